/*
 * Runs the event roulette: a wheel turned for coins or gems, an optional second spin to multiply
 * its prize, and a gold wheel that opens when the mileage gauge is full. A press draws the slot
 * first and keeps it in resultData; StartAction then turns the board to it, and the price is taken
 * only in the callback at the end. The prize itself waits for OnClickGetReward. The state decides
 * which buttons show and which presses count, and the turning flag blocks them all while a wheel
 * moves. Subscriptions keep the coin, cash and price labels current while the popup is open.
 */
#include "game/events/roulette/PopupEventRoulette.h"

#include "engine/base/BigInt.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/machine/services/Adverts.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/events/EventSystem.h"
#include "game/quests/QuestKind.h"
#include "game/quests/QuestSystem.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/services/KsMaxProp.h"
#include "game/tables/EventGachaExtention.h"
#include "game/tables/EventGachaRandomExtention.h"
#include "game/tables/EventTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/widgets/ItemReward.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/RouletteData.h"
#include "game/userdata/records/StageData.h"

#include <cmath>

REGISTER_COMPONENT(PopupEventRoulette)

using Config::CurrencyID;
using Config::RewardType;
using Kestovan::EventGacha;
using Kestovan::EventGachaData;
using Kestovan::EventGachaRandom;
using Kestovan::Tables;
using Kestovan::Utility::CalculateMoneyToString;

namespace {

/// The wheel's slots are this far apart.
constexpr float SlotDegrees = 45;
constexpr float FullTurn = 360;

/// In the fair stage's lesson, the coin spin and its second spin always land on the same slot.
bool InLesson() {
    return Tutorials().IsActive(TutorialSystem::Tutorial_EventStage);
}

// The current mode's record, which holds the coins, the mileage, the run count and the facility
// level.
RouletteData& Roulette() {
    return *CurMode().EventData->RouletteData;
}

// The gacha row for the roulette's facility level, which names both slot groups and the gem cost.
// It can be empty, so callers test it before use.
Maybe<const EventGachaData> LevelRow() {
    return Tables::GetTable<EventGacha>()->GetData(Roulette().facilityData->Level);
}

// Returns a copy of the slot, so that a result can be kept through the spin and until it is
// collected.
std::optional<Kestovan::EventGachaRandomData> SlotOf(int group, int order) {
    if (const auto slot = Tables::GetTable<EventGachaRandom>()->GetData(group, order))
        return *slot;
    return std::nullopt;
}

bool HasBanner() {
    return MainData().StageData->StageIdx >= GameRoot::Instance().QuestSystem->interstitial_appear_stage;
}

void GrantCurrency(int currency, const BigInt& amount) {
    UserData().SetReward(RewardType::Currency, currency, amount);
}

/// Every quest of the stage that counts gem spins counts this one.
void CountGemSpin() {
    bool counted = false;
    const int stage = CurMode().StageData->StageIdx;
    for (const Shared<QuestData>& quest : CurMode().QuestData) {
        // The quest's type stands in the stage table and not in its record, so each one is looked
        // up by stage and order.
        const auto row = Tables::GetTable<Kestovan::StageQuest>()->GetData(stage, quest->QuestOrder);
        if (!row || row->quest_type != QuestKind::RouletteSpins)
            continue;
        quest->QvProperty.Add(1);
        counted = true;
    }
    // Saves once after the loop, however many quests counted, and not at all if none did.
    if (counted)
        UserData().Save(false);
}

} // namespace

void PopupEventRoulette::OnCreate() {
    UIBase::OnCreate();
    roulette_mileage_max = DefineValue("roulette_mileage_max");
    roulette_mileage_point = DefineValue("roulette_mileage_point");
    roulette_bonus_ratio = DefineValue("roulette_bonus_ratio");
    // Needs the ratio read just above.
    successMessageText->SetText(Tr("str_roulette_again_success", roulette_bonus_ratio));

    runRouletteBtn->OnClick.Subscribe(this, [this] { OnClickRun(); });
    runManaRouletteBtn->OnClick.Subscribe(this, [this] { OnClickManaRun(); });
    runGoldRouletteBtn->OnClick.Subscribe(this, [this] { OnClickGoldRun(); });
    rewardGetBtn->OnClick.Subscribe(this, [this] { OnClickGetReward(); });
    // This button is optional in the template, so each use of it is guarded.
    if (rewardGoldGetBtn)
        rewardGoldGetBtn->OnClick.Subscribe(this, [this] { OnClickGetReward(); });
    rewardMatchingBtn->OnClick.Subscribe(this, [this] { OnClickMatching(); });
}

void PopupEventRoulette::OnDestroy() {
    // Both the subscriptions and the wheel's end callback use this popup, so they are dropped
    // before the base is torn down.
    disposables.Renew();
    spin.Renew();
    UIBase::OnDestroy();
}

// Showing.

void PopupEventRoulette::OnShowBefore() {
    UIBase::OnShowBefore();
    if (HasBanner() && !Tutorials().IsActive())
        Adverts().ShowBannerAD(BannerPosition::TopCenter);

    // Each showing starts afresh: a match or a result of the last one pays nothing here.
    StopTurning();
    successMatching = false;
    resultData.reset();

    // Clears what an earlier showing subscribed, so that each change is handled once.
    disposables.Renew();
    Roulette().RunCountProperty.Subscribe(disposables, [this](int count) { UpdateGachaRun(count); });
    Roulette().RouletteCoin.Subscribe(disposables, [this](const BigInt& coin) { UpdateCoin(coin); });
    UserData().Cash.Subscribe(disposables, [this](int cash) { UpdateCash(cash); });

    rouletteAnimator->Play("Idle");
    // The controls of the last showing may have been left as a spin or a gold result had them.
    state = State::None;
    ChangeState(State::Normal);
    SetRewards();
    UpdateMileage();
}

void PopupEventRoulette::OnHideBefore() {
    UIBase::OnHideBefore();
    // Stops the wheel as hiding begins, so that its end cannot charge or change state on a closing
    // popup; OnHideAfter does it once more when hiding is complete.
    StopTurning();
}

void PopupEventRoulette::OnHideAfter() {
    UIBase::OnHideAfter();
    StopTurning();
    if (HasBanner())
        Adverts().HideBannerAD();
    disposables.Renew();
}

void PopupEventRoulette::StopTurning() {
    // The wheel's end is dropped with it, so a spin cut short pays nothing and costs nothing.
    spin.Renew();
    turning = false;
}

// What it shows.

void PopupEventRoulette::UpdateGachaRun(int /*count*/) {
    // The price is asked for again on each change of the run count, which a finished coin spin
    // raises.
    needCost = Kestovan::EventGachaExtention::GetGachaPrice();
    ShowCoinPrice();
}

void PopupEventRoulette::UpdateCoin(const BigInt& coin) {
    curCoin = coin;
    ShowCoinPrice();
}

void PopupEventRoulette::ShowCoinPrice() const {
    rouletteCoinText->SetText(CalculateMoneyToString(curCoin) + "/" + CalculateMoneyToString(needCost));
    ShowControls();
}

void PopupEventRoulette::UpdateCash(int cash) {
    curCash = cash;
    if (const auto row = LevelRow())
        rouletteCashText->SetText(Format("{0}/{1}", cash, row->gacha_mana_cost));
    ShowControls();
}

void PopupEventRoulette::ShowControls() const {
    // While a wheel turns nothing takes a press, however many coins come in meanwhile.
    const auto row = LevelRow();
    // Coins equal to the price are enough; gems additionally need a level row, since that names
    // their cost.
    runRouletteBtn->SetInteractable(!turning && needCost <= curCoin);
    runManaRouletteBtn->SetInteractable(!turning && row && curCash >= row->gacha_mana_cost);
    runGoldRouletteBtn->SetInteractable(!turning);
    rewardGetBtn->SetInteractable(!turning);
    if (rewardGoldGetBtn)
        rewardGoldGetBtn->SetInteractable(!turning);
    rewardMatchingBtn->SetInteractable(!turning);
}

void PopupEventRoulette::UpdateMileage() const {
    const int mileage = Roulette().Mileage.Get();
    // Mileage 30 of 100 fills 0.3. The value can pass the maximum, because a second spin adds
    // points before the gauge is next checked.
    if (mileageSlider)
        mileageSlider->SetFillAmount(static_cast<float>(mileage) / static_cast<float>(roulette_mileage_max));
    if (mileageText)
        mileageText->SetText(Format("{0}/{1}", mileage, roulette_mileage_max));
}

void PopupEventRoulette::SetRewards() const {
    const auto row = LevelRow();
    if (!row)
        return;
    const auto fill = [](const std::vector<Ref<ItemReward>>& cells, int group) {
        const auto slots = Tables::GetTable<EventGachaRandom>()->Where(&Kestovan::EventGachaRandomData::idx, group);
        // Cells and table rows are paired by position, up to the shorter list: eight cells and six
        // rows leave the last two cells untouched.
        for (int index = 0; index < std::min(Count(cells), Count(slots)); ++index)
            cells[index]->Set(slots[index]->reward_type, slots[index]->reward_idx, slots[index]->reward_value);
    };
    fill(normalRewardsList, row->random_idx);
    fill(goldRewardsList, row->gold_random_idx);
}

void PopupEventRoulette::ChangeState(State next) {
    // Repeating the current state does nothing, so its animation is not restarted; a caller that
    // needs the controls set again puts the state to None first.
    if (state == next)
        return;
    state = next;
    const bool normal = state == State::Normal;
    const bool reward = state == State::Reward || state == State::GoldReward;
    switch (state) {
    case State::Gold: rouletteAnimator->Play("Gold_Show"); break;
    case State::Reward: rouletteAnimator->Play("Reward"); break;
    case State::GoldReward: rouletteAnimator->Play("Gold_Reward"); break;
    case State::None:
    case State::Normal: break;
    }
    if (state == State::None)
        return;
    runRouletteBtn->SetActive(normal);
    runManaRouletteBtn->SetActive(normal);
    // The gold state shows this button alone, so the gold wheel must be turned before the normal
    // one can be used again.
    runGoldRouletteBtn->SetActive(state == State::Gold);
    rewardGetBtn->SetActive(reward);
    rewardMatchingBtn->SetActive(state == State::Reward);
    // The lesson's second spin plays no advert, so its icon is hidden.
    rewardMatchingAdIcon->SetActive(!InLesson());
    ShowControls();
}

// Spins.

void PopupEventRoulette::OnClickRun() {
    if (turning || state != State::Normal || needCost > curCoin)
        return;
    const auto row = LevelRow();
    if (!row)
        return;
    // Only the coin spin and the second spin use the lesson's fixed slot; the gem and gold spins
    // draw as usual.
    const int order = InLesson() ? DefineValue("event_gacha_tutorial_fix_reward_order")
                                 : Kestovan::EventGachaRandomExtention::GetRandomReward(row->random_idx);
    resultData = SlotOf(row->random_idx, order);
    if (!resultData)
        return;

    // Copied at the press, since needCost can be renewed while the wheel turns; the spin charges
    // the price it was started at.
    const BigInt price = needCost;
    StartAction(false, order, [this, price] {
        ChangeState(State::Reward);
        GrantCurrency(CurrencyID::GachaCoin, -price);
        GrantCurrency(CurrencyID::EventMileage, roulette_mileage_point);
        UpdateMileage();
        // Comes after the charge, because a new run count makes UpdateGachaRun ask for the next
        // price.
        Roulette().IncreaseRunCount();
        ShowResult();
        SendLog(0, 0);
    });
}

void PopupEventRoulette::OnClickManaRun() {
    const auto row = LevelRow();
    if (turning || state != State::Normal || !row || curCash < row->gacha_mana_cost)
        return;
    // A gem spin draws from the same group as a coin spin. It differs in its currency, in leaving
    // the run count alone and in counting towards quests.
    const int order = Kestovan::EventGachaRandomExtention::GetRandomReward(row->random_idx);
    resultData = SlotOf(row->random_idx, order);
    if (!resultData)
        return;

    const int price = row->gacha_mana_cost;
    StartAction(false, order, [this, price] {
        ChangeState(State::Reward);
        GrantCurrency(CurrencyID::Cash, -price);
        GrantCurrency(CurrencyID::EventMileage, roulette_mileage_point);
        UpdateMileage();
        ShowResult();
        SendLog(0, 1);
        // Sent after the charge, so the gems reported as possessed are those left over.
        Track("m_use_Mana", {{"stage", CurMode().StageData->StageIdx},
                             {"purchase_type", "event_roulette"},
                             {"level", CurMode().EventData->QuestLevel.Get()},
                             {"use_mana_count", price},
                             {"possessed_mana", UserData().Cash.Get()}});
        CountGemSpin();
    });
}

void PopupEventRoulette::OnClickGoldRun() {
    if (turning || state != State::Gold)
        return;
    const auto row = LevelRow();
    if (!row)
        return;
    // The gold wheel has its own group of slots and takes neither coins nor gems; its cost is the
    // mileage, emptied when the wheel stops.
    const int order = Kestovan::EventGachaRandomExtention::GetRandomReward(row->gold_random_idx);
    resultData = SlotOf(row->gold_random_idx, order);
    if (!resultData)
        return;

    // Hides the controls for the whole turn; the change to GoldReward brings the collect button
    // back.
    for (const Ref<Button>& control :
         {runRouletteBtn, runManaRouletteBtn, runGoldRouletteBtn, rewardGetBtn, rewardMatchingBtn})
        control->SetActive(false);
    StartAction(true, order, [this] {
        ChangeState(State::GoldReward);
        // The gauge empties, however far past full it had gone.
        GrantCurrency(CurrencyID::EventMileage, -Roulette().Mileage.Get());
        UpdateMileage();
        rewardOrigin->Set(resultData->reward_type, resultData->reward_idx, resultData->reward_value);
        SendLog(1, 0);
    });
}

// Needs resultData to be set, as it is by both spins that call this. The left side of the match
// shows the same prize, ready for a second spin.
void PopupEventRoulette::ShowResult() const {
    rewardOrigin->Set(resultData->reward_type, resultData->reward_idx, resultData->reward_value);
    rewardMatchingLeft->Set(resultData->reward_type, resultData->reward_idx, resultData->reward_value);
}

void PopupEventRoulette::OnClickMatching() {
    if (turning || state != State::Reward || !resultData)
        return;
    if (InLesson()) {
        StartMatching();
        return;
    }
    // An advert that ends after the popup has gone starts nothing.
    Adverts().ShowRewardAD(KsMaxProp::AdRewardType::roulette, WhileActive(), [this](bool watched) {
        if (watched)
            StartMatching();
    });
}

void PopupEventRoulette::StartMatching() {
    const auto row = LevelRow();
    // Checked again here, because the state may have changed while the advert ran.
    if (turning || state != State::Reward || !resultData || !row)
        return;
    // The second spin earns its mileage at the start, unlike the other spins, which settle theirs
    // when the wheel stops.
    GrantCurrency(CurrencyID::EventMileage, roulette_mileage_point);
    UpdateMileage();
    // One second spin for each prize: the button returns only when the Reward state is entered
    // anew.
    rewardMatchingBtn->SetActive(false);

    const int slots =
        Count(Tables::GetTable<EventGachaRandom>()->Where(&Kestovan::EventGachaRandomData::idx, row->random_idx));
    // Outside the lesson the slot is drawn from 1 to the group's slot count, so 1 to 8 for eight
    // slots, and not through GetRandomReward. An empty group still gives the dice a valid range.
    const int order =
        InLesson() ? DefineValue("event_gacha_tutorial_fix_reward_order") : Dice().Inclusive(1, std::max(slots, 1));
    const auto second = SlotOf(row->random_idx, order);
    if (!second)
        return;
    rewardMatchingRight->Set(second->reward_type, second->reward_idx, second->reward_value);

    StartAction(false, order, [this, second = *second] {
        // A match means the same slot order, so two slots with equal prizes do not count as one.
        // The first prize stays in resultData either way; only the flag changes what collecting
        // pays.
        successMatching = second.order == resultData->order;
        rouletteAnimator->Play(successMatching ? "Success" : "Fail");
        (successMatching ? rewardSuccess : rewardFail)->Set(second.reward_type, second.reward_idx, second.reward_value);
    });
}

void PopupEventRoulette::OnClickGetReward() {
    if (turning)
        return;
    if (state == State::GoldReward && resultData) {
        rouletteAnimator->Play("Gold_Hide");
        // Leaving GoldReward ends this branch for further presses, even though resultData keeps
        // its value.
        ChangeState(State::Normal);
        ProjectUtility::PlayGoodsEffect(resultData->reward_type, resultData->reward_idx, resultData->reward_value);
        runGoldRouletteBtn->SetInteractable(true);
    } else if (state == State::Reward && resultData) {
        // Takes the flag and clears it in one step, so the bonus counts for one prize: with a
        // ratio of 3, a prize of 50 pays 150 after a match and 50 otherwise.
        const BigInt amount = std::exchange(successMatching, false) ? resultData->reward_value * roulette_bonus_ratio
                                                                    : resultData->reward_value;
        // The result is taken out before the payment, so a second press finds nothing to collect.
        const Slot won = *std::exchange(resultData, std::nullopt);
        ProjectUtility::PlayGoodsEffect(won.reward_type, won.reward_idx, amount);
        // A full gauge is noticed here and not when the points are earned, so the prize is
        // collected before the gold wheel appears.
        if (Roulette().Mileage.Get() < roulette_mileage_max) {
            rouletteAnimator->Play("Idle");
            ChangeState(State::Normal);
        } else {
            ChangeState(State::Gold);
        }
    }
    UpdateMileage();
}

// The wheel.

void PopupEventRoulette::StartAction(bool gold, int selectOrder, Callback<> end) {
    // From this slot on, the wheel comes round the other way, for twice as long.
    const int farSlot = gold ? 5 : 7;
    const Ref<Node>& board = gold ? goldBoard : normalBoard;
    rouletteAnimator->Play(gold ? "Gold_Spin" : "Show");

    // The board starts from where it rests within one turn, so that each spin winds up the same way.
    const float rest = std::fmod(board->Rotation(), FullTurn);
    // A board at -495 has a remainder of -135 and is set to 225, which looks the same. The wind-up
    // to -720 thus covers at least two turns and less than three.
    board->SetRotation(rest < 0 ? rest + FullTurn : rest);

    const bool near = selectOrder < farSlot;
    // Both formulas stop at the slot's own angle and differ by whole turns. On the normal wheel
    // slot 3 goes to -720 + 90 = -630, back from the wind-up, and slot 8 to -900 + 135 = -765,
    // onward past it, which is the same angle as 315.
    const float target = near ? -720 + static_cast<float>(selectOrder - 1) * SlotDegrees
                              : -900 + static_cast<float>(selectOrder - 5) * SlotDegrees;
    // Drops any earlier turn along with its callback before the new one starts, so only one spin
    // can settle.
    spin.Renew();
    turning = true;
    ShowControls();
    // A near slot takes 1.5 seconds in all and a far one 2, including the pause at the start.
    Tween::Start(spin)
        .Delay(0.5f)
        .Append(Tweens::Rotate(board, -720, 0.5f, Ease::InBack))
        .Append(Tweens::Rotate(board, target, near ? 0.5f : 1.0f, Ease::OutCubic))
        .Call([this, end = std::move(end)]() mutable {
            // Cleared before the end callback, so that the state change inside it shows buttons
            // that can be pressed. ShowControls runs once more afterwards, when the charges are
            // in.
            turning = false;
            end.RunOnce();
            ShowControls();
        });
}

// The type is 0 for the normal wheel and 1 for the gold one; the index is 1 for a spin paid with
// gems and 0 otherwise. The second spin sends nothing.
void PopupEventRoulette::SendLog(int type, int idx) const {
    Track("m_season_roulette",
          {{"season", GameRoot::Instance().EventSystem->CurOpenedEventIdx.Get()}, {"type", type}, {"idx", idx}});
}
