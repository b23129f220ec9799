#pragma once

#include <map>

#include "catalog/DataFile.h"
#include "catalog/LevelRecord.h"

namespace torvane::catalog {

/// Reads the rows of records.json.
class RecordReader {
public:
    RecordReader(DataNode dropPatterns, const HeroCatalog& heroes);

    /// Changes the fields that the row has.
    void read(DataNode row, LevelRecord& record) const;

private:
    DropTable readDrops(DataNode node) const;

    const HeroCatalog& heroes_;
    std::map<std::string, DropTable> patterns_;
};

} // namespace torvane::catalog
