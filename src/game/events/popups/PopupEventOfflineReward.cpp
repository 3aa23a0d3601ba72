/*
 * Adds up the pay for time away from the event stage and hands it over when the popup closes.
 * `Offer` opens the popup or adds to the one already shown, `Set` turns the seconds into coins
 * through `Earnings` and redraws the texts and the gauge, and `Hide` pays the sum. `awaySeconds`
 * and `earnCoin` carry the total from one `Set` to the next until `Hide` clears them.
 */
#include "game/events/popups/PopupEventOfflineReward.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/Config.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/stage/InGameStage.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityRoulette.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"

#include <algorithm>
#include <utility>

REGISTER_COMPONENT(PopupEventOfflineReward)

using namespace Kestovan::Utility;

BigInt PopupEventOfflineReward::Earnings(const BigInt& value, float productionTime, int seconds) {
    int hundredths = static_cast<int>(productionTime * 100);
    // A run shorter than a hundredth of a second would divide by nothing.
    if (hundredths < 1) {
        Log::Warning("the roulette's run of {} s is too short to pay for time away; taken as 0.01 s", productionTime);
        hundredths = 1;
    }
    // A value of 50, a run of 2.5 s and 60 s away give 50 * 60 / 250 * 100 = 1200, the pay for 24
    // runs.
    return value * BigInt(seconds) / BigInt(hundredths) * BigInt(100);
}

void PopupEventOfflineReward::Offer(int seconds, const Callback<>& onClose) {
    if (const auto open = Screens().GetUI<PopupEventOfflineReward>(); open && open->IsShown()) {
        // The new callback joins those already waiting for the popup to hide, and the seconds are
        // added to its total.
        open->OnUIHide += onClose;
        open->Set(seconds);
        return;
    }
    Screens().OpenUI<PopupEventOfflineReward>(
        &Screens(), [seconds](const Ref<PopupEventOfflineReward>& popup) { popup->Set(seconds); }, onClose);
}

void PopupEventOfflineReward::OnCreate() {
    UIBase::OnCreate();
    GetReward_btn->OnClick.Subscribe(this, [this] { Hide(); });
    // This width stands for a full gauge and has to be read before `Set` first overwrites it.
    offlineGuageMaxWidth = OfflineRewardGuage->GetNode().SizeDelta().x;
}

void PopupEventOfflineReward::Set(int _diffTime) {
    awaySeconds += _diffTime;
    OfflineTimeText->SetText(GetTimeStringFormattingShort(awaySeconds));

    const Ref<InGameStage> stage = RunningStage();
    const auto roulette = stage ? stage->FAcilityRoulette() : nullptr;
    if (roulette)
        earnCoin += Earnings(roulette->ObjectValue, roulette->GetTotalProductTime(), _diffTime);
    else
        Log::Warning("the event stage has no roulette to pay {} s away with", _diffTime);
    OfflineRewardText->SetText(CalculateMoneyToString(earnCoin));

    // At least 1, so that the division below has no zero under it.
    const float most = static_cast<float>(std::max(DefineValue("offline_bonus_event_max_time"), 1));
    // With a limit of 7200, 1800 s away fill 25 percent; from 7200 s on the gauge stays full.
    const float filled = std::min(static_cast<float>(awaySeconds) / most * 100.0f, 100.0f);
    Node& gauge = OfflineRewardGuage->GetNode();
    gauge.SetSizeDelta({offlineGuageMaxWidth * filled / 100.0f, gauge.SizeDelta().y});
}

void PopupEventOfflineReward::Hide() {
    UIBase::Hide();
    // Emptied before the payout, so a second `Hide` finds nothing left to pay.
    const BigInt coins = std::exchange(earnCoin, BigInt());
    awaySeconds = 0;
    if (coins > BigInt())
        ProjectUtility::PlayGoodsEffect(Config::RewardType::Currency, Config::CurrencyID::GachaCoin, coins);
}
