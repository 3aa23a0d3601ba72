#include "game/ui/hud/HudPackageComponent.h"

#include "engine/base/Format.h"
#include "game/core/ConfigAsset.h"
#include "game/core/Utility.h"
#include "game/shop/ShopSystem.h"
#include "game/tables/ShopTables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/records/PackageData.h"

REGISTER_COMPONENT(HudPackageComponent)

using Kestovan::Tables;

namespace {

constexpr int TimedOfferType = 1;

} // namespace

void HudPackageComponent::OnCreate() {
    Shoppackage->OnClick.Subscribe(this, [this] { Onclickbtn(); });
}

void HudPackageComponent::Set(const PackageData& data) {
    disposables.Renew();
    const auto row = Tables::GetTable<Kestovan::ShopPackage>()->GetData(data.PackageIdx);
    if (!row || row->type != TimedOfferType) {
        SetActive(false);
        return;
    }
    packageidx = data.PackageIdx;
    data.RemainTimeProperty.Subscribe(disposables, [this](int seconds) { UpdateTime(seconds); });
    EfficiencyText->SetText(Format("X{0}", row->display_value));
    icon->SetSprite(Config::GetDynamicImg(row->resource_icon));
}

void HudPackageComponent::UpdateTime(int remainTime) {
    TimeText->SetText(Kestovan::Utility::GetTimeStringFormattingShort(remainTime));
    if (remainTime >= 0)
        return;
    disposables.Renew();
    SetActive(false);
}

void HudPackageComponent::Onclickbtn() {
    // TODO(shop): PopupPackageStarter for ShopSystem::StarterPackateIdx or open_type 6, else PopupPackage;
    // Set(packageidx)
}
