// A timed event, played from the island's countdown to its settlement.

#include "drive/autoplay/EventPlayer.h"

#include "drive/Failure.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Target.h"
#include "drive/autoplay/Hand.h"
#include "drive/autoplay/Player.h"
#include "drive/autoplay/Timesheet.h"
#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/core/TimeSystem.h"
#include "game/events/EventSystem.h"
#include "game/events/monument/EventMonumentModel.h"
#include "game/events/popups/PassItemReward.h"
#include "game/events/popups/PopupEventEnter.h"
#include "game/events/roulette/PopupEventRoulette.h"
#include "game/island/MonumentManager.h"
#include "game/island/MonumentModel.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/island/scene/OutGameMonument.h"
#include "game/shop/ShopSystem.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityRoulette.h"
#include "game/stage/facilities/InGameRouletteCoin.h"
#include "game/tables/EventTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/RouletteData.h"
#include "game/userdata/records/StageData.h"

#include <fmt/format.h>

#include <map>
#include <optional>

namespace Drive {

namespace {

using Kestovan::Tables;

constexpr double Minute = 60;
constexpr double Hour = 3600;

/// Three sittings a day: a quarter of an hour at the fair, then most of a working day away.
constexpr double SittingSeconds = 15 * Minute;
// With a sitting of 15 minutes this makes a round of 7 h 15 min, so a little over three fit into a
// day. PlayAtSittings shortens the break when the event ends sooner.
constexpr double BreakSeconds = 7 * Hour;
/// For a screen to finish opening, or a stage to load.
constexpr double GlanceSeconds = 0.4;
// Also bounds the waits for a purchase, for the settlement and for an event to start.
constexpr double LoadSeconds = 30;
// A turn that lasts longer than this fails the run, in AwaitStop.
constexpr double SpinSeconds = 30;
constexpr double LessonSeconds = 3;
/// A sitting with nothing to do for this long ends early.
constexpr double BoredSeconds = 3 * Minute;
/// It spins for gems only while it holds so many spins' worth of them.
constexpr int GemSpinsInHand = 10;
/// A wheel that has not given a spin in this many tries is left alone.
constexpr int MostSpinsAtOnce = 60;

Kestovan::EventSystem& Events() {
    return *GameRoot::Instance().EventSystem;
}

bool IsOnEventStage() {
    const Ref<InGameTycoon> tycoon = InGameTycoon::Current();
    return GameRoot::Instance().CurGameType() == GameType::Event && tycoon && tycoon->IsReady();
}

bool IsOnMainStage() {
    const Ref<InGameTycoon> tycoon = InGameTycoon::Current();
    return GameRoot::Instance().CurGameType() == GameType::Main && tycoon && tycoon->IsReady();
}

// Like the two checks above, a plain function without captures, since WaitFor takes a function
// pointer.
bool IsOnIsland() {
    return Target("HudOutGameBottom").Find() != nullptr;
}

Ref<Kestovan::UIBase> TopPopup() {
    return Screens().GetOpenPopupLastUI();
}

// False while the popup is still coming in or lies under another one, so a branch that asks this
// acts only on a screen that stands.
bool IsOnTop(std::string_view name) {
    const Ref<Kestovan::UIBase> popup = TopPopup();
    return popup && popup->GetNode().Name() == name && popup->IsShown() && !popup->IsAppearing();
}

// Needs event data to exist. StayAtFair tests CurMode().EventData before it reads the level
// through this.
EventData& Record() {
    return *CurMode().EventData;
}

// Keys are a reward's type and index, and the map sorts by them: 30 of type 1, index 2 and 5 of
// type 1, index 4 read "30 of 1/2, 5 of 1/4".
std::string Describe(const std::map<std::pair<int, int>, BigInt>& paid) {
    if (paid.empty())
        return "nothing";
    std::string text;
    for (const auto& [kind, amount] : paid)
        text += fmt::format("{}{} of {}/{}", text.empty() ? "" : ", ", amount.ToString(), kind.first, kind.second);
    return text;
}

} // namespace

// The event that runs at this moment is the one it stays with, so it must be made after the start.
// IsRunning compares against this index, and a later event therefore doesn't pass for this one.
EventPlayer::EventPlayer(Script& played, Player& playing, bool buysPremium)
    : script(played), player(playing), premium(buysPremium), eventIdx(Events().CurStartedEventIdx.Get()) {
    player.timesheet.Note(fmt::format("plays event {}", eventIdx));
}

// One visit from wherever the game stands to the event's stage and, if the event outlasts it, back
// to the island. When the event ends during the sitting it stays where it is, and the settlement
// is left to Settle.
void EventPlayer::Sit() {
    player.timesheet.Go(Timesheet::Place::Fair);
    gemSpunThisSitting = false;
    if (!GoToEvent())
        Fail("could not get onto the event's stage");
    // Asked at each sitting, so a purchase that didn't come through is tried again at the next.
    if (premium && !GameRoot::Instance().ShopSystem->EventPass)
        BuyPremium();
    StayAtFair();
    if (IsRunning())
        LeaveForIsland();
}

// Must run before the game is put away, because the event may end during the break and its
// material be settled by the time the game is back. NoteSettlement subtracts the figure kept here:
// 500 before and 620 after give 120 converted.
void EventPlayer::BeforeBreak() {
    materialBefore = MainData().Material.Get();
    if (UserData().CurEventData)
        takings.materialSettled = UserData().CurEventData->Material.Get();
}

// Index 0 counts as no event, so a player made while none ran is never running.
bool EventPlayer::IsRunning() const {
    return eventIdx != 0 && Events().CurStartedEventIdx.Get() == eventIdx;
}

// Each attempt makes one hop and then looks again at where the game stands. From a city the first
// goes to the island, the second enters the event and the third finds itself there, which leaves
// one spare for a missed tap or a lesson.
bool EventPlayer::GoToEvent() {
    for (int attempt = 0; attempt < 4; ++attempt) {
        ClearScreen(player);
        if (IsOnEventStage())
            return true;
        if (IsOnMainStage()) {
            player.hand.Tap(Target("HUDBottom/OutGameBtn"));
            WaitFor(IsOnIsland);
            continue;
        }
        // A lesson of the island's may be about to start, and lead in by its own hand.
        player.hand.Rest(LessonSeconds);
        // Whatever was answered may have moved the game elsewhere, so the place is judged anew, at
        // the cost of an attempt.
        if (AnswerScreen(player))
            continue;
        if (IsOnIsland() && player.hand.Tap(Target("HudOutGameBottom/eventBtn")) &&
            player.hand.Tap(Target("PopupEventEnter/enterBtn"))) {
            WaitFor(IsOnEventStage);
            continue;
        }
        player.hand.Rest(1);
    }
    // The last attempt may have arrived during its own wait, after the check at the top of the
    // loop.
    return IsOnEventStage();
}

// Returns on arrival or after about 75 rounds (30 s in steps of 0.4), without telling which, so
// callers check for themselves. A round that answers a screen counts as one step however long the
// answer takes. AnswerEvent goes first, since the general answers would treat the event's own
// popups like any other.
void EventPlayer::WaitFor(bool (*isThere)()) {
    for (double waited = 0; !isThere() && waited < LoadSeconds; waited += GlanceSeconds)
        if (!AnswerEvent() && !AnswerScreen(player))
            player.hand.Rest(GlanceSeconds);
}

// One round does one thing and starts over, so that a popup opened by a tap is answered before the
// next chore. It ends with the event, after a quarter of an hour, after three idle minutes, or
// when the way back to the stage is not found.
void EventPlayer::StayAtFair() {
    const double sat = player.timesheet.Played();
    while (IsRunning() && player.timesheet.Played() - sat < SittingSeconds) {
        player.timesheet.Go(Timesheet::Place::Fair);
        // Kept while the record can be read, since Print may run after the settlement. The maximum
        // keeps the highest level seen.
        if (CurMode().EventData)
            takings.levelReached = std::max(takings.levelReached, Record().QuestLevel.Get());
        if (AnswerEvent())
            continue;
        if (TopPopup() || !IsOnEventStage()) {
            if (const Ref<Kestovan::UIBase> top = TopPopup())
                player.timesheet.Note(fmt::format("answers {}", top->GetNode().Name()));
            if (!AnswerScreen(player))
                player.hand.Rest(GlanceSeconds);
            // Off the stage with nothing open, no answer would lead back, so it walks back by
            // itself.
            if (!IsOnEventStage() && !TopPopup() && !GoToEvent())
                return;
            continue;
        }
        // Evaluation stops at the first chore that gets done, so the order is the priority: what
        // can be claimed, then staff and packs, then the machine and the wheel. Tending and buying
        // get their turn only when none of these had anything to do.
        if (ClaimMission() || SeatManager(player) || LevelManager(player) || OpenPack(player) || RunMachine() || Spin())
            continue;
        const bool hasTended = Tend(player);
        int bought = 0;
        while (bought < 4 && Invest(player))
            ++bought;
        if (hasTended || bought > 0)
            continue;
        // Reached only in a round that found nothing to do.
        if (player.timesheet.Waited() > BoredSeconds)
            return;
        player.hand.Rest(0.25);
    }
}

// Gives the event's popups the answers that the general list would get wrong. True means that it
// acted or waited and the caller should look again; false leaves the screen to AnswerScreen.
bool EventPlayer::AnswerEvent() {
    // A lesson leads by its own hand.
    if (GameRoot::Instance().TutorialSystem->IsActive())
        return false;
    // A seat opened by a mission leads on to the free Lumpet shop: the message is answered yes while it opens.
    if (const Ref<Kestovan::UIBase> top = TopPopup(); seatOffered && top && top->GetNode().Name() == "PopupMessage" &&
                                                      player.hand.Tap(Target("PopupMessage/YesBtn"))) {
        // One claimed mission is good for one yes. Without the flag a PopupMessage goes to the
        // general answers, where NoBtn stands before YesBtn and would decline the offer.
        seatOffered = false;
        return true;
    }
    // A screen that is still opening is looked at once it stands.
    if (const Ref<Kestovan::UIBase> top = TopPopup(); top && top->IsAppearing()) {
        player.hand.Rest(GlanceSeconds);
        return true;
    }
    if (IsOnTop("PopupEventLumpetShop"))
        return TakeFreeLumpet();
    // A level that ends a stall's automation is still the way on: the stall is then served by hand.
    if (IsOnTop("PopupManagerAutomation")) {
        if (!player.hand.Tap(Target("PopupManagerAutomation/OkBtn")))
            player.hand.Back();
        return true;
    }
    // The same popup comes with and without the pass. Without passScroll it falls through to
    // AnswerScreen, whose list holds enterBtn.
    if (IsOnTop("PopupEventEnter") && Below(&TopPopup()->GetNode(), "passScroll")) {
        // The pass ends what a claim brings.
        seatOffered = false;
        return ClaimPass();
    }
    // Bought only when asked for and not yet owned; otherwise the back key closes it.
    if (IsOnTop("PopupEventPremiumPass")) {
        if (premium && !GameRoot::Instance().ShopSystem->EventPass)
            Purchase();
        else
            player.hand.Back();
        return true;
    }
    if (IsOnTop("PopupEventRoulette")) {
        SpinWheel();
        return true;
    }
    if (IsOnTop("PopupEventOfflineReward")) {
        if (player.hand.Tap(Target("PopupEventOfflineReward/GetReward_btn")))
            player.timesheet.Achieve("collects the coins that the machine made meanwhile");
        return true;
    }
    if (IsOnTop("PopupEventStageReward")) {
        // The rewards and the material are read while the notice still stands, before the tap that
        // confirms it.
        NoteSettlement();
        if (!player.hand.Tap(Target("PopupEventStageReward/confirmBtn")))
            player.hand.Back();
        return true;
    }
    return false;
}

// The tap alone doesn't prove a claim: a mission counts only when the level has risen, from 4 to 5
// for mission 5. It returns true after any tap that landed, so that the caller looks at what it
// opened.
bool EventPlayer::ClaimMission() {
    const int level = Record().QuestLevel.Get();
    if (!player.hand.TapNow(Target("getEventRewardBtn").Find()))
        return false;
    player.hand.Rest(GlanceSeconds);
    if (Record().QuestLevel.Get() > level) {
        ++takings.missions;
        seatOffered = true;
        player.timesheet.Achieve(fmt::format("claims mission {}", Record().QuestLevel.Get()));
    }
    return true;
}

// Tries offers 0 to 2 and takes the first whose button is found and takes the tap. It returns true
// even with none taken, because the back key has then dealt with the popup.
bool EventPlayer::TakeFreeLumpet() {
    // Its cells come in one by one: the first that stands is taken.
    player.hand.Rest(1);
    for (int offer = 0; offer < 3; ++offer)
        if (const Target hire(fmt::format("PopupEventLumpetShop/offer{}/hireBtn", offer));
            hire.Find() && player.hand.Tap(hire)) {
            ++takings.freeLumpets;
            player.timesheet.Achieve("takes a free star of the fair");
            return true;
        }
    player.timesheet.Note("finds no star of the fair to take: " + player.hand.lastMiss);
    player.hand.Back();
    return true;
}

// Claims the free rows, then the premium ones if the pass is owned, each from the level after the
// last claimed up to the level reached: with 3 claimed at level 5 it takes rows 4 and 5.
bool EventPlayer::ClaimPass() {
    const auto claim = [&](bool gold) {
        // A reference, so that each Get below sees what the last claim changed.
        const Reactive<int>& claimed = gold ? Record().PremiumReceiveLevelProperty : Record().ReceiveLevelProperty;
        while (claimed.Get() < Record().QuestLevel.Get()) {
            const int level = claimed.Get() + 1;
            // Looked up for each row, since the screens that follow a claim may have closed the
            // popup or put it up anew.
            const auto popup = Screens().GetUI<PopupEventEnter>();
            const Ref<PassItemReward> row = popup ? popup->GetPassRow(level) : nullptr;
            if (!row || !player.hand.Tap(gold ? row->GetGoldBtn() : row->GetNormalBtn()))
                return;
            // What a claim brings up covers the rows, so it is answered before the result is
            // checked and the next row is tapped.
            BackTo(player, "PopupEventEnter");
            // The record hasn't moved, so the same row would come up again without end.
            if (claimed.Get() < level)
                return;
            // The payout is read from the table and not measured on the balances. A level without
            // a row there still counts as claimed below.
            if (const auto paid = Tables::GetTable<Kestovan::EventReward>()->GetData(Events().CurRewardIdx, level))
                takings.passPaid[{gold ? paid->premium_reward_type : paid->reward_type,
                                  gold ? paid->premium_reward_idx : paid->reward_idx}] +=
                    BigInt(gold ? paid->premium_reward_value : paid->reward_value);
            ++(gold ? takings.premiumRows : takings.passRows);
            player.timesheet.Achieve(fmt::format("claims {}pass level {}", gold ? "the premium " : "the ", level));
        }
    };
    claim(false);
    if (GameRoot::Instance().ShopSystem->EventPass)
        claim(true);
    if (!player.hand.Tap(Target("PopupEventEnter/closeBtn")))
        player.hand.Back();
    return true;
}

// Taps the machine only while it is idle and not automatic. In any other state it returns false,
// which leaves the turn free for other chores.
bool EventPlayer::RunMachine() {
    const Ref<InGameStage> stage = RunningStage();
    const Ref<InGameFacilityRoulette> machine = stage ? stage->FAcilityRoulette() : nullptr;
    if (!machine || !machine->GetNode().IsActive() || machine->Auto() ||
        machine->CurState() != InGameFacilityRoulette::State::Idle)
        return false;
    return player.hand.TapInWorld(Below(&machine->GetNode(), "SlotCollider"));
}

// Depends on the level of the wheel's facility. Zero stands for no price known, which
// HasGemsToSpare takes as no spin.
int EventPlayer::GemSpinPrice() const {
    const auto& roulette = Record().RouletteData;
    const auto row = roulette && roulette->facilityData
                         ? Tables::GetTable<Kestovan::EventGacha>()->GetData(roulette->facilityData->Level)
                         : Maybe<const Kestovan::EventGachaData>();
    return row ? row->gacha_mana_cost : 0;
}

// At a price of 30 it takes 300 gems in hand. SpinWheel sets the flag after a gem spin and Sit
// clears it, so there is one such spin a sitting.
bool EventPlayer::HasGemsToSpare() const {
    const int price = GemSpinPrice();
    return !gemSpunThisSitting && price > 0 && UserData().Cash.Get() >= price * GemSpinsInHand;
}

// Only opens the wheel: the spins are made by SpinWheel once AnswerEvent finds the popup standing.
// It goes there for enough coins, a full gauge or gems to spare.
bool EventPlayer::Spin() {
    const auto& roulette = Record().RouletteData;
    const Ref<Node> coinNode = Target("InGameRouletteCoin").Find();
    const Ref<InGameRouletteCoin> coins = coinNode ? coinNode->GetComponent<InGameRouletteCoin>() : nullptr;
    if (!roulette || !coins)
        return false;
    const bool isGaugeFull = roulette->Mileage.Get() >= static_cast<int>(DefineValue("roulette_mileage_max"));
    if (roulette->RouletteCoin.Get() < coins->Price() && !isGaugeFull && !HasGemsToSpare())
        return false;
    // The last look at the wheel found no spin to make, and nothing has come in since.
    if (fruitlessAt && *fruitlessAt == roulette->RouletteCoin.Get() && !isGaugeFull)
        return false;
    if (!player.hand.TapInWorld(coinNode))
        return false;
    player.hand.Rest(GlanceSeconds);
    return true;
}

// Makes one press per round according to the wheel's state, then looks again. A spin and the
// taking of its prize are two rounds, so the limit covers more than the spins alone. Failing to
// find anything to press ends the loop and closes the wheel.
void EventPlayer::SpinWheel() {
    // Compared with the same sum at the end, to tell whether this visit made any spin.
    const int spins = takings.coinSpins + takings.gemSpins + takings.goldSpins;
    for (int round = 0; round < MostSpinsAtOnce; ++round) {
        const Ref<PopupEventRoulette> wheel = Screens().GetUI<PopupEventRoulette>();
        if (!wheel || !IsOnTop("PopupEventRoulette")) {
            if (!AnswerScreen(player))
                player.hand.Rest(GlanceSeconds);
            // The wheel has gone, so there is nothing left to close.
            if (!Screens().GetUI<PopupEventRoulette>() || !Screens().GetUI<PopupEventRoulette>()->IsShown())
                return;
            continue;
        }
        using State = PopupEventRoulette::State;
        const State state = wheel->CurState();
        // A prize is taken before anything else is pressed, as the wheel doesn't return to a spin
        // state until then.
        if (state == State::Reward || state == State::GoldReward) {
            if (!player.hand.Tap(Target("PopupEventRoulette/rewardGetBtn")))
                break;
            player.timesheet.Achieve("takes the wheel's prize");
            continue;
        }
        if (state == State::Gold && player.hand.Tap(Target("PopupEventRoulette/runGoldRouletteBtn"))) {
            ++takings.goldSpins;
            AwaitStop(*wheel);
            continue;
        }
        // Also ends the loop for a gold spin whose button took no tap, since the state is then
        // still Gold.
        if (state != State::Normal)
            break;
        // Coins go first; gems are tried only when the coin button takes no tap.
        if (player.hand.TapNow(Target("PopupEventRoulette/runRouletteBtn").Find())) {
            ++takings.coinSpins;
            AwaitStop(*wheel);
            continue;
        }
        if (HasGemsToSpare() && player.hand.TapNow(Target("PopupEventRoulette/runManaRouletteBtn").Find())) {
            ++takings.gemSpins;
            gemSpunThisSitting = true;
            AwaitStop(*wheel);
            continue;
        }
        break;
    }
    // A visit that spun clears the mark. One that didn't keeps the coins it had, say 8, and Spin
    // then stays away while the count is 8 and the gauge isn't full; otherwise a sitting could go
    // by in opening and closing the wheel.
    fruitlessAt.reset();
    if (takings.coinSpins + takings.gemSpins + takings.goldSpins == spins && Record().RouletteData)
        fruitlessAt = Record().RouletteData->RouletteCoin.Get();
    if (!player.hand.Tap(Target("PopupEventRoulette/closeBtn")))
        player.hand.Back();
    player.hand.Rest(GlanceSeconds);
}

// The first rest gives the wheel time to begin turning, as one asked at once might still seem to
// stand.
void EventPlayer::AwaitStop(const PopupEventRoulette& wheel) {
    player.hand.Rest(GlanceSeconds);
    for (double waited = 0; wheel.IsTurning(); waited += GlanceSeconds) {
        if (waited > SpinSeconds)
            Fail("the wheel has turned for {} s", SpinSeconds);
        player.hand.Rest(GlanceSeconds);
    }
}

// Gives up quietly if the button can't be tapped; Sit asks again next time.
void EventPlayer::BuyPremium() {
    ClearScreen(player);
    if (!player.hand.Tap(Target("HudRight/EventPassBtn")))
        return;
    Purchase();
}

// Expects the premium pass popup to be open. The pass arrives some time after the store's
// confirmation, so it waits for the flag itself and notes the purchase only when that is set.
void EventPlayer::Purchase() {
    if (!player.hand.Tap(Target("PopupEventPremiumPass/purchaseBtn")) ||
        !player.hand.Tap(Target("StandInStore/confirmBtn")))
        return;
    for (double waited = 0; !GameRoot::Instance().ShopSystem->EventPass && waited < LoadSeconds;
         waited += GlanceSeconds)
        player.hand.Rest(GlanceSeconds);
    if (GameRoot::Instance().ShopSystem->EventPass)
        player.timesheet.Achieve("buys the premium pass");
}

// Ends the sitting with a round of the island. If the way there fails it just returns, and the
// next sitting finds its way from wherever the game stands.
void EventPlayer::LeaveForIsland() {
    ClearScreen(player);
    if (!IsOnEventStage() || !player.hand.Tap(Target("OutGameBtn_two")))
        return;
    WaitFor(IsOnIsland);
    if (!IsOnIsland())
        return;
    // The round builds what the cards have come for, the event monuments among them.
    const auto built = [] {
        return std::ranges::count_if(Monuments().monumentModelList, [](const auto& model) {
            return model->isOn && dynamic_cast<const EventMonumentModel*>(model.get());
        });
    };
    // DoIslandRound isn't asked what it built, so the event monuments that are on are counted
    // before and after: 3 and then 5 make 2 built.
    const auto before = built();
    DoIslandRound(player);
    takings.monumentsBuilt += static_cast<int>(built() - before);
    TendEventMonuments();
    SpendRice(player);
}

// Collects first and then upgrades, for each event monument that has a plot on the island. Needs
// the island to be loaded, as it is used without a check.
void EventPlayer::TendEventMonuments() {
    OutGameIsland& island = *GameRoot::Instance().OutGameSystem->Island();
    for (const auto& model : Monuments().monumentModelList) {
        const auto* monument = dynamic_cast<const EventMonumentModel*>(model.get());
        const Ref<OutGameMonument> plot = monument ? island.GetMonument(monument->id) : nullptr;
        if (!plot)
            continue;
        const std::string name(plot->GetNode().Name());
        // The reward's button hangs under a node named after the plot: a plot called "A" has
        // "AReward/openBtn".
        if (monument->isOn && monument->isRewardComplete() &&
            player.hand.TapInWorld(Target(name + "Reward/openBtn").Find())) {
            ++takings.monumentCollections;
            player.timesheet.Achieve(fmt::format("collects from event monument {}", monument->id));
            player.hand.Rest(1);
            // What the collection brings up would lie over the plot that is tapped next.
            ClearScreen(player);
        }
        if (monument->isOn && monument->CheckUpgrade() && player.hand.TapInWorld(Below(&plot->GetNode(), "tap"))) {
            // Each level changes what the next one needs, so the check is made again before every
            // tap.
            while (monument->CheckUpgrade() && player.hand.Tap(Target("PopupEventMonument/upgradeBtn"))) {
                ++takings.monumentLevels;
                player.timesheet.Achieve(
                    fmt::format("raises event monument {} to {}", monument->id, monument->level.Get()));
                player.hand.Rest(GlanceSeconds);
            }
            ClearScreen(player);
        }
    }
}

// Runs once: the notice can be met again while it is still up, and a second pass would add the
// rewards twice. Rewards of the same type and index are summed.
void EventPlayer::NoteSettlement() {
    if (settled)
        return;
    settled = true;
    for (const Config::RewardItemData& reward : Events().RewardDatas)
        takings.settlementPaid[{reward.rewardType, reward.rewardIdx}] += reward.rewardValue;
    takings.materialConverted = MainData().Material.Get() - materialBefore;
}

// Waits for the notice, which AnswerEvent answers and NoteSettlement records. If it doesn't come,
// the record decides: one that is gone or belongs to another event means that the settlement is
// done, while one that still holds this event is a failure.
void EventPlayer::Settle() {
    for (double waited = 0; !settled && waited < LoadSeconds; waited += GlanceSeconds)
        if (!AnswerEvent() && !AnswerScreen(player))
            player.hand.Rest(GlanceSeconds);
    const auto& fair = UserData().CurEventData;
    // Minus one stands for no record, which never equals the index of an event that was played.
    const int recordOf = fair && fair->EventData ? fair->EventData->EventIdx : -1;
    if (!settled && recordOf != eventIdx) {
        // The record is settled, but its notice never stood on the screen.
        fmt::print("event {}: settled with no notice of it shown\n", eventIdx);
        takings.materialConverted = MainData().Material.Get() - materialBefore;
        settled = true;
    }
    if (!settled) {
        const Ref<Kestovan::UIBase> top = TopPopup();
        Fail("the event {} ended with no settlement; its record holds event {}, and {} is on top", eventIdx, recordOf,
             top ? top->GetNode().Name() : "nothing");
    }
    ClearScreen(player);
    // The calls do the work, and the loop runs until neither finds anything to answer.
    while (AnswerEvent() || AnswerScreen(player))
        ;
}

// May also be called while the event still runs, as the campaign does when it ends first; the
// settlement's figures are then left out of the text.
void EventPlayer::Print() {
    fmt::print("event {}: level {}, {} missions claimed, pass rows {} and premium {}, spins {} for coins, {} for gems, "
               "{} gold; {} free Lumpets; monuments {} built, {} collected, {} levels raised\n",
               eventIdx, takings.levelReached, takings.missions, takings.passRows, takings.premiumRows,
               takings.coinSpins, takings.gemSpins, takings.goldSpins, takings.freeLumpets, takings.monumentsBuilt,
               takings.monumentCollections, takings.monumentLevels);
    fmt::print("  the pass paid {}\n", Describe(takings.passPaid));
    if (settled)
        fmt::print("  the settlement paid {}, and {} material for the event's {}\n", Describe(takings.settlementPaid),
                   takings.materialConverted, takings.materialSettled);
    else
        fmt::print("  it runs on, to be settled when it ends\n");
    std::fflush(stdout);
    script.Remember("event_level", std::to_string(takings.levelReached));
    script.Remember("event_missions", std::to_string(takings.missions));
    script.Remember("event_pass_rows", std::to_string(takings.passRows));
    script.Remember("event_premium_rows", std::to_string(takings.premiumRows));
    script.Remember("event_coin_spins", std::to_string(takings.coinSpins));
    script.Remember("event_gem_spins", std::to_string(takings.gemSpins));
    script.Remember("event_gold_spins", std::to_string(takings.goldSpins));
    script.Remember("event_free_lumpets", std::to_string(takings.freeLumpets));
    script.Remember("event_monuments_built", std::to_string(takings.monumentsBuilt));
    script.Remember("event_monument_collections", std::to_string(takings.monumentCollections));
    script.Remember("event_monument_levels", std::to_string(takings.monumentLevels));
    // Counts the kinds of reward, not the amounts: two rewards of one type and index count as one,
    // and an event not yet settled gives 0.
    script.Remember("event_settled_rewards", std::to_string(takings.settlementPaid.size()));
}

namespace {

/// Puts the game away until the next event has started, when none has.
void WaitForStart(Script& script, Player& player) {
    if (!Events().IsWaitEvent())
        return;
    const int countdown = Events().OnEventCoolTime.Get();
    if (countdown < 0)
        Fail("no event lies ahead");
    player.timesheet.Note(fmt::format("waits {} s for the next event", countdown));
    // Five seconds over, so that the start already lies behind when the game comes back: a
    // countdown of 3600 gives 3605.
    script.Play(fmt::format("away {}", countdown + 5), "autoplay");
    // The event system may need a moment after the return to start the event.
    for (double waited = 0; Events().IsWaitEvent(); waited += GlanceSeconds) {
        if (waited > LoadSeconds)
            Fail("the event did not start when its countdown ran out");
        player.hand.Rest(GlanceSeconds);
    }
    ClearScreen(player);
}

/// Three sittings a day, the last break ending just past the event's end.
void PlayAtSittings(Script& script, Player& player, EventPlayer& fair) {
    // Read once before the first sitting, since the system's value need not describe this event
    // any longer once it has ended.
    const DateTime end = Events().cur_opened_event_end_date;
    while (fair.IsRunning()) {
        fair.Sit();
        // An event that ended during the sitting needs no break; the caller settles it at once.
        if (!fair.IsRunning())
            break;
        // Seven hours, or the time left and a minute if that is less, but at least one second: 10
        // h left give 25200 s, 2 h left give 7260 s, and an end long past gives 1 s.
        const double seconds =
            std::max(1.0, std::min(BreakSeconds, (end - TimeSystem::GetCurTime()).TotalSeconds() + Minute));
        player.timesheet.Note(fmt::format("takes a break of {:.0f} s", seconds));
        player.timesheet.Go(Timesheet::Place::Fair);
        fair.BeforeBreak();
        script.Play(fmt::format("relaunch {}", RoundToInt(seconds)), "autoplay");
        player.timesheet.Return();
    }
}

} // namespace

// The player is made outside the try block, so that a failure can be passed on with its last
// missed tap and its notes.
void PlayEvent(Script& script, bool buysPremium, bool isAloud) {
    Player player(script.GetSession());
    player.timesheet.isAloud = isAloud;
    try {
        if (!ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::event_open))
            Fail("the events are not open yet");
        ClearScreen(player);
        WaitForStart(script, player);
        // Made only after the wait, because its constructor takes the event that is running at
        // that moment.
        EventPlayer fair(script, player, buysPremium);
        PlayAtSittings(script, player, fair);
        fair.Settle();
        fair.Print();
    } catch (const Failure& failure) {
        Fail("{}\nlast tap missed: {}\n{}", failure.what(), player.hand.lastMiss, player.timesheet.LastNotes());
    }
}

} // namespace Drive
