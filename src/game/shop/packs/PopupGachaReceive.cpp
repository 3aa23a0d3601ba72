// Taking the cards of an opening: the further draws that an advert or VIP adds, and the counters that they move.

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/quests/QuestSystem.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/services/KsMaxProp.h"
#include "game/shop/ShopSystem.h"
#include "game/shop/packs/PopupGacha.h"
#include "game/shop/screens/PopupVIP.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HUDBottom.h"
#include "game/ui/screens/PopupAddReward.h"
#include "game/ui/screens/RewardGauge.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

namespace {

/// After a doubled receive the popup stays this long, for the gauge to be seen.
constexpr float LingerSeconds = 1.5f;

bool HasVip() {
    return GameRoot::Instance().ShopSystem->VIP;
}

/// The first cards open the collection. The tutorial that seats them does so itself.
void UnlockCollection() {
    if (const auto bar = Screens().GetUI<HUDBottom>();
        bar && !GameRoot::Instance().TutorialSystem->IsActive(TutorialSystem::Tutorial_Seating))
        bar->UnlockInven();
}

} // namespace

void PopupGacha::ShowRewardButtons(bool canDouble) const {
    // One of the plain and the VIP button is on, not both: a VIP who can double gets only the VIP
    // one. Without VIP, the advert and the way to VIP join the plain button while doubling is
    // possible.
    BaseReward_btn->SetActive(!canDouble || !HasVip());
    VipReward_btn->SetActive(canDouble && HasVip());
    AdReward_btn->SetActive(canDouble && !HasVip());
    GoVip_btn->SetActive(canDouble && !HasVip());
    for (const Ref<Node>& mark : rewardImage)
        mark->SetActive(canDouble);
    gauge->SetActive(canDouble || draws > 1);
    CheckRewardCountImage();
}

void PopupGacha::DrawAgain(int times) {
    // Sends the next AdwillShowup down its branch for further draws, which lingers before hiding.
    IsOnlyRecive = true;
    // Outside an exchange, an opening not marked for the effect would otherwise fly nothing after
    // its further draws.
    opening.isGoodEffect = true;
    interstitialText->SetActive(false);
    for (int i = 0; i < times; ++i)
        CardSetReward();
    if (!SelectCardData.empty())
        ClearGacha();
}

void PopupGacha::AdReward() {
    // Set before the result of the advert is known, but an unwatched one is not tracked as 2:
    // AdwillShowup puts it back to 1 while IsOnlyRecive is false.
    adsView_2 = 2;
    Adverts().ShowRewardAD(KsMaxProp::AdRewardType::Quest, disposables, [this](bool watched) {
        if (watched)
            DrawAgain(1);
    });
}

void PopupGacha::govipClick() {
    PopupVIP::Open(disposables, [this] { VipCheck(); });
}

void PopupGacha::VipCheck() const {
    if (HasVip())
        ShowRewardButtons(true);
}

void PopupGacha::ExtraRewardCheck() {
    if (!IsRewardOpening() || IsOnlyRecive) {
        AdwillShowup();
        return;
    }

    const GameRoot& root = GameRoot::Instance();
    UserDataSystem& user = UserData();
    const int limit = DefineValue("force_quest_reward_ads_watch_interval");
    // Neither a VIP nor an opening whose extra advert was already started moves the counters. The
    // sums are made in 64 bits, so that adding one cannot overflow an int.
    if (!isExtraReward && !HasVip()) {
        user.WatchCount = Saturate(int64_t{user.WatchCount} + 1);
        // Held at the limit: with a limit of 3, 2 becomes 3 and then stays 3. An offer withheld in
        // the tutorial or on stage 1 thus comes at a later receive, where a higher count would
        // miss the equality test below.
        user.WatchInterval = Saturate(std::min(int64_t{user.WatchInterval} + 1, int64_t{limit}));
        user.Save(false);
    }
    if (root.TutorialSystem->IsActive() || user.CurMode->StageData->StageIdx == 1 || user.WatchInterval != limit) {
        AdwillShowup();
        return;
    }

    ExtraRewardPopup();
    // The wait starts over whatever the player answers.
    user.WatchInterval = 0;
    user.Save(false);
}

void PopupGacha::ExtraRewardPopup() {
    PopupAddReward::Offer(
        disposables, {opening.type, opening.idx, opening.value}, [this] { AdRewardExtra(); },
        [this] { AdwillShowup(); });
}

void PopupGacha::AdRewardExtra() {
    // Keeps this opening from being counted again when the advert is not watched and the cards are
    // then taken without it. AdwillShowup clears it.
    isExtraReward = true;
    Adverts().ShowRewardAD(KsMaxProp::AdRewardType::Quest, disposables, [this](bool watched) {
        if (!watched)
            return;
        multiple = PopupAddReward::Multiplier();
        // The opening's own draw is the first of them, so a multiple of 3 draws twice more.
        DrawAgain(multiple - 1);
    });
}

void PopupGacha::FlyReward(int times, const Callback<>& onLanded) const {
    ProjectUtility::PlayGoodsEffect(opening.type, opening.idx, opening.value * times,
                                    {.OnEnd = onLanded, .reward = false});
}

void PopupGacha::AdwillShowup() {
    // Nothing that is still under way, an offer or an advert, may come back to cards that have been taken.
    disposables.Renew();
    UserDataSystem& user = UserData();

    if (!IsOnlyRecive) {
        adsView = 0;
        adsView_2 = 1;
        if (opening.isGoodEffect)
            FlyReward(1, UnlockCollection);
    } else if (opening.gachatype == OpenType::Exchange) {
        // An exchange flies a single amount and leaves the advert counters alone.
        FlyReward(1);
    } else if (opening.isGoodEffect) {
        CheckRewardCount();
        FlyReward(draws, UnlockCollection);
        adsView = 1;
        // Further draws, by advert or by VIP, also restart the count towards the next offer.
        user.WatchCount = 0;
        user.WatchInterval = 0;
        user.Save(false);
    }

    Track("m_quest_reward_ads_1", {{"stage", TrackedStage()}, {"view", adsView}, {"multiple", multiple}});
    Track("m_quest_reward_ads_3", {{"stage", TrackedStage()}, {"view", adsView_2}, {"gauge", RewardGauge::Size()}});
    if (opening.gachatype == OpenType::Quest && draws == 1)
        GameRoot::Instance().QuestSystem->InterstitialAdCheck();
    isExtraReward = false;

    // Read and cleared in one step, so that the next opening starts as a plain one.
    if (!std::exchange(IsOnlyRecive, false)) {
        Hide();
        return;
    }
    // Off during the wait, as another press could receive the same cards again.
    for (const Ref<Button>& button : {VipReward_btn, AdReward_btn, BaseReward_btn})
        button->SetActive(false);
    ::After(disposables, LingerSeconds, [this] { Hide(); });
}
