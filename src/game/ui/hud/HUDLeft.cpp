/*
 * Fills the stage's left column with up to four package icons taken from a cell cache, and keeps
 * the VIP button below them. A refresh hides the old cells and builds the list anew.
 */
#include "game/ui/hud/HUDLeft.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/events/popups/PopupEventPremiumPass.h"
#include "game/quests/screens/HUDQuest.h"
#include "game/shop/Offers.h"
#include "game/shop/ShopSystem.h"
#include "game/shop/screens/PopupVIP.h"
#include "game/skills/screens/PopupBoost.h"
#include "game/stage/StageValues.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HUDBar.h"
#include "game/userdata/records/PackageData.h"

#include <algorithm>

REGISTER_COMPONENT(HUDLeft)

namespace {

constexpr size_t MaxOffers = 4;

} // namespace

void HUDLeft::OnCreate() {
    HUDBar::OnCreate();
    Vip_btn->OnClick.Subscribe(this, [this] { ClickVip(); });
}

void HUDLeft::Init() {
    // The quest panel must be loaded by now for the column to line up with it; otherwise the
    // position is left alone.
    if (const auto quests = Screens().GetUI<HUDQuest>())
        SetPosition(quests->LeftColumnCorner());
    ShowPackages(false);
}

void HUDLeft::ShowPackages(bool withTowerPackage) {
    cachedComponets.HideAll();

    std::vector<Shared<PackageData>> packages = Offers::InOrder();
    // Filtered before the cut, so the tower's package doesn't use up one of the four places.
    if (!withTowerPackage)
        std::erase_if(packages, [](const auto& package) { return package->PackageIdx == ShopSystem::TowerPackageIdx; });
    // A plain resize to four would pad a shorter list with null pointers, which the loop below
    // dereferences.
    packages.resize(std::min(packages.size(), MaxOffers));

    for (const Shared<PackageData>& package : packages)
        cachedComponets.Take(packagePrefab, iconRoot)->Set(*package);
    // Newly taken cells may come after the button among the children, so it is moved to the end
    // each time.
    Vip_btn->GetNode().SetAsLastSibling();
}

void HUDLeft::ClickVip() {
    PopupVIP::Open(this);
}

void HUDLeft::ClickBoost() {
    Screens().OpenUI<PopupBoost>(ProjectUtility::GetRunStage());
}

void HUDLeft::ClickPass() {
    Screens().OpenUI<PopupEventPremiumPass>(ProjectUtility::GetRunStage());
}
