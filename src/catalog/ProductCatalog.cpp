/*
 * Reads the in-app products and looks them up by id for a store. Each row of the file yields one
 * product priced in dollars and one in yuan, kept in two lists. Both are filled in the same pass,
 * so a product has the same position in either, and an index such as `monthlyPassIndex` fits both.
 */
#include "catalog/ProductCatalog.h"

#include <fmt/format.h>

#include <algorithm>

#include "catalog/DataFile.h"
#include "catalog/Growth.h"

namespace torvane::catalog {
namespace {

/// `offer` is [price, name].
Product readProduct(DataNode row, const char* currency) {
    const std::vector<DataNode> offer = row.at(currency).items(2, 2);
    const double price = offer[0].as<double>();
    return {.id = row.at("id").as<std::string>(),
            .price = price,
            .name = offer[1].as<std::string>(),
            .bonus = row.at("bonus").as<std::string>(),
            .hundredths = nearestInt(price * 100),
            .priceText = fmt::format("{}", price)};
}

} // namespace

ProductCatalog::ProductCatalog(const std::filesystem::path& file) {
    readDataFile(file, [this](DataNode root) {
        for (const DataNode& row : root.items()) {
            dollars_.push_back(readProduct(row, "dollars"));
            yuan_.push_back(readProduct(row, "yuan"));
        }
    });
}

std::optional<Product> ProductCatalog::loadPurchaseInfo(std::string_view productId, Store store) const {
    // Answered before the search, so "restore" needs no row in the file; its price stays at the
    // default of 0.
    if (productId == "restore") {
        return Product{.id = "restore", .name = "restore", .priceText = "0"};
    }
    const std::span<const Product> rows = products(store);
    const auto product = std::ranges::find(rows, productId, &Product::id);
    return product == rows.end() ? std::nullopt : std::optional(*product);
}

} // namespace torvane::catalog
