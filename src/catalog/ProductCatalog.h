#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::catalog {

enum class Store { Apple, Google, Amazon, China };

/// Something bought with real money: US dollars, or yuan in the China store.
struct Product {
    std::string id;
    double price = 0;
    std::string name;
    std::string bonus;
    int hundredths = 0;
    std::string priceText;
};

/// The place of the monthly pass among the diamond packs.
inline constexpr int monthlyPassIndex = 2;

/// The in-app products of each store.
class ProductCatalog {
public:
    explicit ProductCatalog(const std::filesystem::path& file);

    std::span<const Product> products(Store store) const { return store == Store::China ? yuan_ : dollars_; }

    /// The product with this id. "restore" is a free product of every store.
    std::optional<Product> loadPurchaseInfo(std::string_view productId, Store store) const;

private:
    std::vector<Product> dollars_;
    std::vector<Product> yuan_;
};

} // namespace torvane::catalog
