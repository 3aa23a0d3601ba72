/*
 * Fills the premium pass offer once, at creation, from the bundle in EventPassReward row 1, the
 * event's missions and the store price, and sells the pass. A press on the purchase button goes to
 * the shop system, whose success callback marks the pass as owned, credits the bundle in one go
 * and then animates it. Crediting and flying are static and need no open popup, so a purchase that
 * ends after the popup has gone still pays in full.
 */
#include "game/events/popups/PopupEventPremiumPass.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/events/EventSystem.h"
#include "game/events/popups/EventPass.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/shop/InAppPurchaseLocation.h"
#include "game/shop/ShopSystem.h"
#include "game/tables/EventTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/ui/widgets/ItemReward.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/UserDataMode.h"

#include <string>

REGISTER_COMPONENT(PopupEventPremiumPass)

using Kestovan::EventMission;
using Kestovan::EventPassReward;
using Kestovan::ManagerBasic;
using Kestovan::ShopVip;
using Kestovan::Tables;

namespace {

/// The bundle's goods set off one after another.
constexpr float BundleStagger = 0.2f;

} // namespace

void PopupEventPremiumPass::OnCreate() {
    UIBase::OnCreate();
    purchaseBtn->OnClick.Subscribe(this, [this] { OnClickPurchase(); });

    if (const auto bundle = Tables::GetTable<EventPassReward>()->GetData(1)) {
        passName->SetText(Tr(bundle->name));
        for (int i = 0; i < Count(slotDatas); ++i) {
            const slotData& slot = slotDatas[i];
            // Slots beyond the bundle's ids are hidden: with five slots and three ids, indexes 3
            // and 4 go.
            if (i >= Count(bundle->reward_idx)) {
                slot.root->SetActive(false);
                continue;
            }
            const auto manager = Tables::GetTable<ManagerBasic>()->GetData(bundle->reward_idx[i]);
            // An id without a manager row leaves its slot as the template has it.
            if (!manager)
                continue;
            slot.root->SetActive(true);
            slot.icon->SetSprite(Config::GetManagerImg(manager->manager_icon));
            slot.nameText->SetText(Tr(manager->name));
            slot.gradeBG->color = Config::GetManagerGradeBGColor(manager->manage_grade);
            if (i < Count(bundle->reward_value))
                slot.cntText->SetText(std::to_string(bundle->reward_value[i]));
        }
    }

    for (const auto& mission : Tables::GetTable<EventMission>()->DataList()) {
        const Ref<ItemReward> cell = itemObj.Make(rewardScrollRect->Content());
        // A mission whose order has no pass reward still gets a cell, switched off so that no
        // template content shows.
        if (const auto reward = EventPass::Reward(mission.order))
            cell->Set(reward->premium_reward_type, reward->premium_reward_idx, reward->premium_reward_value);
        else
            cell->SetActive(false);
    }

    // Without a store row or a price the label keeps its template text.
    if (const auto product = Tables::GetTable<ShopVip>()->GetData(passProductIdx))
        if (const auto price = ShopSystem::PriceText(product->product_id))
            purchasePriceText->SetText(*price);
}

void PopupEventPremiumPass::OnClickPurchase() {
    const auto product = Tables::GetTable<ShopVip>()->GetData(passProductIdx);
    // An owned pass is not sold again, and without a store row there is nothing to order.
    if (GameRoot::Instance().ShopSystem->EventPass || !product)
        return;
    // The store may answer after the popup has gone, so the callback tests this reference before
    // it closes anything.
    const Ref<PopupEventPremiumPass> self = this;
    GameRoot::Instance().ShopSystem->InappPurchase(
        product->product_id, passProductIdx, InAppPurchaseLocation::popup,
        [self] {
            Track("m_season_pass", {{"season", GameRoot::Instance().EventSystem->CurOpenedEventIdx.Get()},
                                    {"level", CurMode().EventData->QuestLevel.Get()}});
            GameRoot::Instance().ShopSystem->SetEventPass(true);
            // The bundle is in the record before the purchase's save, which follows this at once; only its flight
            // to the counters waits.
            CreditBundle();
            if (const auto bundle = Tables::GetTable<EventPassReward>()->GetData(1)) {
                const int n = Count(bundle->reward_type);
                // Splits the width into n + 1 parts: three goods on a width of 1080 give a step of
                // 270 and starts at 270, 540 and 810. An empty bundle divides by 1 and flies
                // nothing.
                const int step = static_cast<int>(ScreenSize.x) / (n + 1);
                for (int i = 0; i < n; ++i)
                    RewardGetting(static_cast<float>(i) * BundleStagger, bundle->reward_type[i],
                                  bundle->reward_idx.at(i), bundle->reward_value.at(i),
                                  static_cast<float>(step * (i + 1)));
            }
            if (self)
                self->Hide();
        },
        [] { PopupToastmessage::Tell(Tr("str_purchase_failure")); });
}

void PopupEventPremiumPass::CreditBundle() {
    const auto bundle = Tables::GetTable<EventPassReward>()->GetData(1);
    if (!bundle)
        return;
    // The type list sets the number of entries; at() throws if the id or value list is shorter.
    for (int i = 0; i < Count(bundle->reward_type); ++i)
        UserData().SetReward(bundle->reward_type[i], bundle->reward_idx.at(i), bundle->reward_value.at(i), false, true);
}

void PopupEventPremiumPass::RewardGetting(float delay, int rewardType, int rewardIdx, int rewardCnt, float pos) {
    // The captures are copies and hold no popup, so the flight still starts after Hide. The effect
    // is told not to reward, because CreditBundle has already paid.
    GameRoot::Instance().WaitTimeAndCallback(delay, [=] {
        const Vec2 start{pos, ScreenSize.y / 2};
        ProjectUtility::PlayGoodsEffect(rewardType, rewardIdx, rewardCnt, {.startPos = start, .reward = false});
    });
}
