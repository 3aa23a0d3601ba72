#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Toggle.h"
#include "game/shop/screens/IShopContents.h"
#include "game/ui/HUDAniBase.h"
#include "game/ui/UIBase.h"

enum class ShopTab { package, Cardpack, Currency, Vip };

/// The shop, with its four tabs.
class PopupShop : public HUDAniBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/Shop"};
    static constexpr int NoCurrency = -1;

    /// Opens the shop on a tab, or turns the open shop to it. The currency tab points out `currency`.
    static void OpenAt(ShopTab tab, int currency = NoCurrency);
    /// After a purchase made anywhere.
    static void RefreshIfLoaded();

    /// For the next show only.
    void SetDefaultOpenTab(ShopTab defaultTab, int _Sufficent); // NOLINT(bugprone-reserved-identifier): a parameter
    void ForceTab(ShopTab tab) const;
    void RefreshCurrentTab() { ChangeTab(currentTab, true); }
    void ReOpenCloseBtn() const;
    void ChangeTab(ShopTab tab, bool on);

    ShopTab CurrentTab() const { return currentTab; }
    Ref<IShopContents> GetContents(ShopTab tab) const;

    void OnShowBefore() override;
    void Hide() override;

private:
    void OnCreate() override;
    Routine OpenDefaultTab();
    const Ref<Toggle>& ToggleOf(ShopTab tab) const { return shopToggles.at(static_cast<size_t>(tab)); }
    void PointOut(int currency) const;

    ShopTab currentTab = ShopTab::package;
    ShopTab defualtOption = ShopTab::package;
    /// The currency that the player lacks.
    int Sufficient = NoCurrency;
    /// The first show has been laid out.
    bool init = false;

    /// All three in the order of `ShopTab`.
    std::vector<Ref<Toggle>> shopToggles;
    std::vector<Ref<IShopContents>> shopContents;
    std::vector<Ref<IShopContents>> eventShopContents;
    TEMPLATE_FIELDS(shopToggles, shopContents, eventShopContents)
};
