/*
 * Runs the shop's tabs: one toggle per ShopTab value switches between contents, which come from
 * the normal or the event list according to the game type. A closed shop is opened in two steps:
 * the opener stores the wanted tab and currency, and OpenDefaultTab applies them at the end of the
 * frame. A shop already open is turned at once. ChangeTab is the common path for toggles,
 * refreshes and the default tab.
 */
#include "game/shop/screens/PopupShop.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/shop/screens/IShopContents.h"
#include "game/shop/screens/ShopContentsCurrency.h"
#include "game/ui/HUDAniBase.h"
#include "game/ui/UISystem.h"

REGISTER_COMPONENT(IShopContents)
REGISTER_COMPONENT(PopupShop)

void PopupShop::OpenAt(ShopTab tab, int currency) {
    // Read before OpenUI, since afterwards the shop may count as active either way. Only a shop
    // that was open needs ForceTab; a closed one gets its tab from OpenDefaultTab.
    const Ref<PopupShop> loaded = Screens().GetUI<PopupShop>();
    const bool wasOpen = loaded && loaded->IsActive();
    Screens().OpenUI<PopupShop>(&Screens(), [=](const Ref<PopupShop>& shop) {
        shop->ReOpenCloseBtn();
        shop->SetDefaultOpenTab(tab, currency);
        if (wasOpen)
            shop->ForceTab(tab);
        if (tab == ShopTab::Currency)
            shop->PointOut(currency);
    });
}

void PopupShop::RefreshIfLoaded() {
    // A hidden shop fills its tab again when it is shown; filling it now would mark offers as seen.
    if (const Ref<PopupShop> shop = Screens().GetUI<PopupShop>(); shop && shop->IsActive())
        shop->RefreshCurrentTab();
}

void PopupShop::OnCreate() {
    HUDAniBase::OnCreate();
    for (int i = 0; i < Count(shopToggles); ++i) {
        const auto tab = static_cast<ShopTab>(i);
        // The toggle is switched off before the handler is attached, so the handler cannot run for
        // it. The direct ChangeTab call then hides the contents.
        shopToggles[i]->SetOn(false);
        shopToggles[i]->OnValueChanged.Subscribe(this, [this, tab](bool on) { ChangeTab(tab, on); });
        ChangeTab(tab, false);
    }
}

void PopupShop::OnShowBefore() {
    HUDAniBase::OnShowBefore();
    StartRoutine(OpenDefaultTab());
}

Routine PopupShop::OpenDefaultTab() {
    // The opener chooses the tab after the show has begun.
    co_await Wait::EndOfFrame();
    // Set before the tab is chosen, so that the toggle animations play from here on. The ChangeTab
    // calls in OnCreate run without them.
    init = true;
    // A toggle that is already on has no change to report, so ChangeTab is called directly.
    if (ToggleOf(defualtOption)->IsOn())
        ChangeTab(defualtOption, true);
    else
        ToggleOf(defualtOption)->SetOn(true);

    if (defualtOption == ShopTab::Currency && Sufficient != NoCurrency)
        PointOut(Sufficient);
    else
        GetContents(defualtOption)->Init();
}

void PopupShop::Hide() {
    // The choice is reset for the next show, which otherwise would reopen on the old tab and
    // currency.
    Sufficient = NoCurrency;
    defualtOption = ShopTab::package;
    HUDAniBase::Hide();
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): a parameter, so the name clashes with nothing
void PopupShop::SetDefaultOpenTab(ShopTab defaultTab, int _Sufficent) {
    defualtOption = defaultTab;
    Sufficient = _Sufficent;
}

void PopupShop::ForceTab(ShopTab tab) const {
    ToggleOf(tab)->SetOn(true);
}

void PopupShop::ReOpenCloseBtn() const {
    if (closeBtn)
        WaitCallback(touchLockTime, [this] { closeBtn->SetInteractable(true); });
}

void PopupShop::ChangeTab(ShopTab tab, bool on) {
    // Both lists are hidden, not just the current one, so that contents of the other game type
    // cannot stay visible.
    for (const auto* set : {&shopContents, &eventShopContents})
        for (const Ref<IShopContents>& contents : *set)
            contents->SetActive(false);

    currentTab = tab;
    GetContents(tab)->SetActive(on);
    if (on)
        GetContents(tab)->Init();

    if (const Ref<Animator> animator = ToggleOf(tab)->GetComponent<Animator>(); init && animator) {
        if (on)
            ForceTab(tab);
        animator->SetTrigger(on ? "Selected" : "Normal");
    }
}

Ref<IShopContents> PopupShop::GetContents(ShopTab tab) const {
    const bool isEvent = GameRoot::Instance().CurGameType() == GameType::Event;
    return (isEvent ? eventShopContents : shopContents).at(static_cast<size_t>(tab));
}

void PopupShop::PointOut(int currency) const {
    // Does nothing when the contents in that place are of another class.
    if (const auto currencies = GetContents(ShopTab::Currency).As<ShopContentsCurrency>())
        currencies->SetSufficientInit(currency);
}
