/*
 * Advertises the roulette's package offer as a banner, and only for the roulette facility. Show
 * picks the first such offer, fills in its rewards and follows its remaining time, which hides the
 * banner once it runs below zero. A click opens the package popup, whose callback runs Show again,
 * so that the banner reflects the offers as they then stand.
 */
#include "game/shop/screens/GachaPackageBanner.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "game/core/Config.h"
#include "game/shop/Offers.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/PackageData.h"

REGISTER_COMPONENT(GachaPackageBanner)

using Kestovan::Tables;

namespace {

const Kestovan::ShopPackageData& RowOf(const PackageData& offer) {
    // Used unchecked, so the package of each offer must have a row in the table.
    return *Tables::GetTable<Kestovan::ShopPackage>()->GetData(offer.PackageIdx);
}

Shared<PackageData> FirstRouletteOffer() {
    for (const Shared<PackageData>& offer : Offers::InOrder())
        if (RowOf(*offer).open_type == Offers::ByRouletteOnce)
            return offer;
    return nullptr;
}

} // namespace

void GachaPackageBanner::OnCreate() {
    GetComponent<Button>()->OnClick.Subscribe(this, [this] { OnClickPurchase(); });
}

void GachaPackageBanner::Show(int facilityIdx) {
    // Renewed even when nothing will be shown, so that the timer of an earlier offer cannot hide a
    // later one.
    disposables.Renew();
    const Shared<PackageData> offer = facilityIdx == Config::RouletteIdx ? FirstRouletteOffer() : nullptr;
    // A timed offer needs time left; other types show even at zero. No offer at all switches the
    // banner off, so the lines after the check can rely on having one.
    SetActive(offer && (offer->RemainTimeProperty.Get() > 0 || RowOf(*offer).type != Offers::Timed));
    if (!IsActiveSelf())
        return;

    packageIdx = offer->PackageIdx;
    packageDesc->SetText(Tr(RowOf(*offer).name));
    const auto group = Tables::GetTable<Kestovan::PackageGroup>()->GetData(offer->PackagedRewardGroup);
    for (int i = 0; i < Count(rewardList); ++i) {
        // With four slots and three rewards the fourth slot is hidden; rewards beyond the slots
        // are not shown.
        rewardList[i]->SetActive(i < Count(group->reward_type));
        if (rewardList[i]->IsActiveSelf())
            rewardList[i]->Set(group->reward_type[i], group->reward_idx[i], group->reward_value[i]);
    }
    offer->RemainTimeProperty.Subscribe(disposables, [this](int remainTime) { ChangeValue(remainTime); });
}

void GachaPackageBanner::ChangeValue(int remainTime) {
    // Zero must not hide the banner, because an offer that is not timed may stand at zero.
    if (remainTime >= 0)
        return;
    disposables.Renew();
    SetActive(false);
}

void GachaPackageBanner::OnClickPurchase() {
    PopupPackage::Open<PopupPackage>(this, packageIdx, [this] { Show(Config::RouletteIdx); });
}
