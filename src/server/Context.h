#pragma once

#include "base/Random.h"
#include "server/Moment.h"
#include "server/Tables.h"

namespace torvane::server {

class Database;

/// What every request works with, inside its transaction.
struct Context {
    Database& database;
    const Tables& tables;
    Random& random;
    const Moment now;
};

} // namespace torvane::server
