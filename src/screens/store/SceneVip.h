#pragma once

#include "screens/store/VipScene.h"

namespace torvane {

class ScrollView;
struct ProductLook;

/// The store: the free offers of the build, then its eight products.
class SceneVip final : public VipScene {
public:
    explicit SceneVip(App& app) : VipScene(app, "VipUI") {}

private:
    void createUI() override;
    void destroyUI() override;
    void addFreeTile(const std::string& icon, std::string_view titleKey, Action action);
    void addTile(const ProductLook& look, Action action);
    void showVideo();
    void showOfferWall();
    void takeOffer(int amount, const std::string& currencyName);
    void redeem(const std::string& code);

    ScrollView* list_ = nullptr;
    int tileCount_ = 0;
};

} // namespace torvane
