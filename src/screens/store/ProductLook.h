#pragma once

#include <string>

namespace torvane {

class App;

/// How an offer of the store reads in the current language.
struct ProductLook {
    /// A frame of the atlas vip_obj.
    std::string icon;
    std::string title;
    /// Empty when there is nothing more to say.
    std::string content;
    /// Empty for a free offer.
    std::string unit;
    std::string price;
};

ProductLook lookOf(App& app, int productIndex);

} // namespace torvane
