#include "game/ui/hud/HUDLeft.h"

#include "game/core/GameRoot.h"
#include "game/shop/ShopSystem.h"
#include "game/skills/screens/PopupBoost.h"
#include "game/tables/ShopTables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

#include <algorithm>

REGISTER_COMPONENT(HUDLeft)

namespace {

constexpr size_t MaxOffers = 4;
constexpr int TowerPackageIdx = 5001; // TODO(shop): ShopSystem::TowerPackageIdx

Maybe<const Kestovan::ShopPackageData> RowOf(const Shared<PackageData>& package) {
    return Kestovan::Tables::GetTable<Kestovan::ShopPackage>()->GetData(package->PackageIdx);
}

} // namespace

void HUDLeft::OnCreate() {
    HUDBar::OnCreate();
    Vip_btn->OnClick.Subscribe(this, [this] { ClickVip(); });
}

void HUDLeft::Init() {
    // TODO(quests): HangFrom(Screens().GetUI<HUDQuest>()->hudLeftTrans), when the panel is loaded
    ShowPackages(false);
}

void HUDLeft::ShowPackages(bool withTowerPackage) {
    for (const Ref<HudPackageComponent>& icon : cachedComponets)
        icon->SetActive(false);

    std::vector<Shared<PackageData>> packages = GameRoot::Instance().UserData->CurMode->ShopData->packageDatas;
    std::erase_if(packages, [=](const auto& package) {
        return !RowOf(package) || (!withTowerPackage && package->PackageIdx == TowerPackageIdx);
    });
    std::ranges::stable_sort(packages, {}, [](const auto& package) { return RowOf(package)->order; });
    packages.resize(std::min(packages.size(), MaxOffers));

    for (const Shared<PackageData>& package : packages) {
        const Ref<HudPackageComponent> icon = FreeIcon();
        icon->SetActive(true);
        icon->Set(*package);
    }
    Vip_btn->GetNode().SetAsLastSibling();
}

Ref<HudPackageComponent> HUDLeft::FreeIcon() {
    for (const Ref<HudPackageComponent>& icon : cachedComponets)
        if (!icon->IsActiveSelf())
            return icon;
    return cachedComponets.emplace_back(packagePrefab.Make(iconRoot));
}

void HUDLeft::ClickVip() {
    // TODO(shop): Screens().OpenUI<PopupVIP>(this, [](const auto& popup) { popup->Set(ShopSystem::ShopVipTableIdx); });
}

void HUDLeft::ClickBoost() {
    Screens().OpenUI<PopupBoost>();
}

void HUDLeft::ClickPass() {
    // TODO(events): Screens().OpenUI<PopupEventPremiumPass>();
}
