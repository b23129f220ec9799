#pragma once

#include <filesystem>

namespace torvane {

class UnfinishedPayments;

/// Before the book of unfinished payments, the game kept its paid orders and the payments still to be confirmed in
/// files of their own. Whatever those still hold goes into the book, to be credited as any other, and the files go.
void takeOverEarlierPayments(UnfinishedPayments& book, const std::filesystem::path& directory);

} // namespace torvane
