/*
 * Shows a package and sells it. Set loads the heading from the ShopPackage row, takes the reward
 * group from the current offer or else from the row, and follows the offer's remaining time. A
 * click starts the purchase; on success the offer is marked as bought, the rewards are granted,
 * and badges and shop are refreshed before the close action runs. packageIdx and rewardGroup tie
 * these steps together, so Set has to run before a click can mean anything. The starter variant
 * adds a picture and a description on top.
 */
#include "game/shop/screens/ShopComponentPackage.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/shop/Offers.h"
#include "game/shop/ShopSystem.h"
#include "game/shop/screens/PopupShop.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ShopTables.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/PackageData.h"

REGISTER_COMPONENT(ShopComponentPackage)
REGISTER_COMPONENT(ShopComponentPackageStarter)

using Config::CurrencyID;
using Config::RewardType;
using Kestovan::PackageGroupData;
using Kestovan::Tables;

namespace {

constexpr float SecondsBetweenIcons = 0.2f;

Maybe<const PackageGroupData> GroupOf(int rewardGroup) {
    return Tables::GetTable<Kestovan::PackageGroup>()->GetData(rewardGroup);
}

// Picks the card behind a reward. Normal and event versions of a currency share one frame;
// managers and currencies not listed get an empty sprite.
Sprite SetBg(int rewardtype, int rewardidx) {
    if (rewardtype == RewardType::Item)
        return Config::GetDynamicShop("DynamicShop_Frame_Package_Ticket");
    if (rewardtype != RewardType::Currency)
        return {};
    switch (rewardidx) {
    case CurrencyID::Money:
    case CurrencyID::EventMoney: return Config::GetDynamicShop("DynamicShop_Frame_Package_Coin");
    case CurrencyID::Material:
    case CurrencyID::EventMaterial: return Config::GetDynamicShop("DynamicShop_Frame_Package_Button");
    case CurrencyID::Cash: return Config::GetDynamicShop("DynamicShop_Frame_Package_Gem");
    default: return {};
    }
}

/// Grants every reward now, so that the save that follows holds them all. Only the icons take turns.
void RewardGetting(const PackageGroupData& group, bool ispopup) {
    GameRoot& root = GameRoot::Instance();
    const int rewards = Count(group.reward_type);
    // Spreads the icons evenly with a gap at both edges. On a screen 1080 wide, 3 rewards give a
    // step of 270 and starts at 270, 540 and 810, with delays of 0, 0.2 and 0.4 seconds.
    const int step = static_cast<int>(ScreenSize.x) / (rewards + 1);
    for (int i = 0; i < rewards; ++i) {
        const int type = group.reward_type[i];
        const int idx = group.reward_idx[i];
        const BigInt amount = ProjectUtility::CheckGetTimerReward(type, idx, group.reward_value[i]);
        UserData().SetReward(type, idx, amount);

        const Vec2 start{static_cast<float>(step * (i + 1)), ScreenSize.y / 2};
        // The lambda copies its values because it runs after this loop is over. It passes reward
        // as false, since SetReward has already granted the amount.
        root.WaitTimeAndCallback(static_cast<float>(i) * SecondsBetweenIcons, [=] {
            ProjectUtility::PlayGoodsEffect(type, idx, amount,
                                            {.startPos = start, .ispopup = ispopup, .reward = false});
        });
    }
}

} // namespace

void ShopComponentPackage::OnCreate() {
    PurchaseBtn->OnClick.Subscribe(this, [this] { OnClickPurchase(); });
}

Maybe<const Kestovan::ShopPackageData> ShopComponentPackage::Row() const {
    return Tables::GetTable<Kestovan::ShopPackage>()->GetData(packageIdx);
}

bool ShopComponentPackage::Set(int _packageidx, bool isPopup, Callback<> close) {
    // Drops the countdown of the package shown before, which would otherwise go on calling
    // ChangeValue on an entry that now shows another one.
    disposables.Renew();
    CloseAction = std::move(close);
    bPopup = isPopup;
    packageIdx = _packageidx;

    // The row is used unchecked, so _packageidx must name an existing ShopPackage row.
    const Kestovan::ShopPackageData& row = *Row();
    ShowHeading(row);
    if (const Shared<PackageData> offer = Offers::Find(Offers::Current(), packageIdx)) {
        // By now the heading is new, but the reward group and the frames are still those of the
        // previous package. Offers of other types pass even at 0.
        if (offer->RemainTimeProperty.Get() <= 0 && row.type == Offers::Timed)
            return false;
        rewardGroup = offer->PackagedRewardGroup;
        offer->RemainTimeProperty.Subscribe(disposables, [this](int remainTime) { ChangeValue(remainTime); });
    } else {
        // ShowHeading may have switched the time limit on from the row alone. Without an offer no
        // countdown would fill it, so this has to come after the heading.
        TimeLimitObj->SetActive(false);
        rewardGroup = row.reward_group.empty() ? 0 : row.reward_group.front();
    }

    ShowRewards();
    // In a popup its siblings are the popup's own parts.
    if (row.order >= 0 && !isPopup)
        GetNode().SetSiblingIndex(row.order);
    return true;
}

void ShopComponentPackage::ShowHeading(const Kestovan::ShopPackageData& row) const {
    PackageName->SetText(Tr(row.name));
    // Without a price from the store the text stays as it was.
    if (const auto price = ShopSystem::PriceText(row.product_id))
        PurchasePriceText->SetText(*price);

    const Color outline = Config::GetImageColor(row.shop_package_outline_frame);
    PackageFrameImage->color = Config::GetImageColor(row.shop_package_frame);
    PackageFrameOutlineImage->color = outline;

    // The sale tag needs both a value of at least 1 and its switch on; a value of 30 with
    // display_on at 0 stays hidden.
    SaleObj->SetActive(row.display_value >= 1 && row.display_on >= 1);
    if (SaleObj->IsActiveSelf()) {
        SaleImg->SetSprite(Config::GetDynamicShop(row.display_value_icon));
        SaleText->SetText(Tr("str_shop_package_efficiency_amount", row.display_value));
        SaleText->color = EfficiencyText->color = outline;
    }
    TimeLimitObj->SetActive(row.limit_time >= 1 && row.limit_time_on >= 1);
}

void ShopComponentPackage::ShowRewards() const {
    const PackageGroupData& group = *GroupOf(rewardGroup);
    std::vector<std::string> names;
    for (int i = 0; i < Count(packageFrames); ++i) {
        // Frames without a reward are hidden: with 5 frames and 3 rewards, frames 3 and 4 go dark
        // and the name line reads like A/B/C.
        packageFrames[i]->SetActive(i < Count(group.reward_type));
        if (i >= Count(group.reward_type))
            continue;
        const int type = group.reward_type[i];
        const int idx = group.reward_idx[i];
        // Managers use their own icon; other rewards use the picture named in the group.
        const Sprite picture = type == RewardType::Manager ? ProjectUtility::GetRewardIconImg(type, idx)
                                                           : Config::GetDynamicShop(group.reward_icon[i]);
        packageFrames[i]->Set(type, idx, SetBg(type, idx), group.reward_value[i], picture);
        names.push_back(ProjectUtility::GetRewardString(type, idx));
    }
    if (!names.empty())
        PackageItemsName->SetText(Join(names, "/"));
}

void ShopComponentPackage::ChangeValue(int remainTime) {
    TimeLimitText->SetText(Tr("str_remaining_time", Kestovan::Utility::GetTimeStringFormattingLong(remainTime)));
    // Zero still counts as running, so the entry closes at -1. A standing offer without a buying
    // limit stays at any value.
    if (remainTime >= 0 || (Row()->type == Offers::Standing && Row()->limit_buy == Offers::Unlimited))
        return;
    disposables.Renew();
    SetActive(false);
}

void ShopComponentPackage::OnClickPurchase() {
    // The offer, group and close action are captured at the click, not read when the purchase
    // completes. The entry may show another package by then, and the player must get what was on
    // display. The lambda does not use this object, so it does not depend on the entry still
    // existing.
    const auto onSuccess = [offer = Offers::Find(Offers::Current(), packageIdx), group = GroupOf(rewardGroup),
                            ispopup = bPopup, close = CloseAction] {
        if (offer)
            offer->BuyPackage();
        RewardGetting(*group, ispopup);
        Badges().UpdateNotification(NotificationCategory::ShopPackage);
        // Comes after the offer and the rewards are updated, so the refilled tab draws the new
        // state.
        PopupShop::RefreshIfLoaded();
        close();
    };
    GameRoot::Instance().ShopSystem->InappPurchase(Row()->product_id, packageIdx, location, onSuccess,
                                                   [] { PopupToastmessage::Tell(Tr("str_purchase_failure")); });
}

bool ShopComponentPackageStarter::Set(int _packageidx, bool isPopup, Callback<> close) {
    // The base call comes first because Row() reads the packageIdx that it stores.
    const bool isOnOffer = ShopComponentPackage::Set(_packageidx, isPopup, std::move(close));
    img->SetSprite(Config::GetDynamicShop(Row()->image));
    desc->SetText(Tr(Row()->desc));
    return isOnOffer;
}
