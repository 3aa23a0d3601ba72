/*
 * Shows one timed package and follows its remaining time until it runs out. Cells are reused, so
 * Set first cuts the tie to the package shown before.
 */
#include "game/ui/hud/HudPackageComponent.h"

#include "engine/base/Format.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/Utility.h"
#include "game/shop/Offers.h"
#include "game/shop/ShopSystem.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/records/PackageData.h"

REGISTER_COMPONENT(HudPackageComponent)

using Kestovan::Tables;

void HudPackageComponent::OnCreate() {
    Shoppackage->OnClick.Subscribe(this, [this] { Onclickbtn(); });
}

void HudPackageComponent::Set(const PackageData& data) {
    // Done ahead of the check, so that a rejected cell doesn't go on receiving the old package's
    // ticks.
    disposables.Renew();
    const auto row = Tables::GetTable<Kestovan::ShopPackage>()->GetData(data.PackageIdx);
    if (!row || row->type != Offers::Timed) {
        SetActive(false);
        return;
    }
    packageidx = data.PackageIdx;
    data.RemainTimeProperty.Subscribe(disposables, [this](int seconds) { UpdateTime(seconds); });
    // A display_value of 5 reads "X5".
    EfficiencyText->SetText(Format("X{0}", row->display_value));
    icon->SetSprite(Config::GetDynamicImg(row->resource_icon));
}

void HudPackageComponent::UpdateTime(int remainTime) {
    TimeText->SetText(Kestovan::Utility::GetTimeStringFormattingShort(remainTime));
    // Zero is still shown; the icon goes at the first negative value, so 1, 0, -1 hides it on the
    // third tick.
    if (remainTime >= 0)
        return;
    // The subscription ends with the icon, and the cell stays silent until Set gives it another
    // package.
    disposables.Renew();
    SetActive(false);
}

void HudPackageComponent::Onclickbtn() {
    const auto row = Tables::GetTable<Kestovan::ShopPackage>()->GetData(packageidx);
    // The starter package is known by its index and the tower's by how it opens; these two use the
    // starter popup, the others the general one.
    if (packageidx == ShopSystem::StarterPackateIdx || row->open_type == Offers::ByTowerDefeat)
        PopupPackage::Open<PopupPackageStarter>(this, packageidx);
    else
        PopupPackage::Open<PopupPackage>(this, packageidx);
}
