// The autoplayer's day: which chore comes first, when it goes to the island, the tower and the fair, and when it takes
// a break.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Target.h"
#include "drive/autoplay/EventPlayer.h"
#include "drive/autoplay/Player.h"
#include "drive/autoplay/Timesheet.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/events/EventSystem.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/managers/ManagerUtility.h"
#include "game/quests/QuestSystem.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/StageLookups.h"
#include "game/stage/StageValues.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/tables/StageTables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/StageData.h"
#include "game/userdata/records/UserDataMode.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <set>

namespace Drive {

namespace {

constexpr double Minute = 60;
constexpr double Hour = 3600;

constexpr double SittingSeconds = 60 * Minute;
constexpr double BreakSeconds = 4 * Hour;
/// With nothing to buy for this long, it leaves early.
constexpr double BoredSeconds = 4 * Minute;
constexpr double SecondsBetweenIslandVisits = 12 * Minute;
/// A look at the tower's tickets, after a visit that left them full.
constexpr double SecondsBetweenTowerVisits = 15 * Minute;
constexpr double IdleSeconds = 0.25;
/// It gives up on a stage that has taken this much play, or this many breaks.
constexpr double StuckSeconds = 2 * Hour;
constexpr int StuckBreaks = 5;

int StageIdx() {
    return MainData().StageData->StageIdx;
}

bool AreQuestsDone() {
    return QuestSystem::ReceivedCount() >=
           Kestovan::Tables::GetTable<Kestovan::StageSet>()->GetData(StageIdx())->quest_clear_count;
}

bool IsOnStage() {
    const Ref<InGameTycoon> tycoon = InGameTycoon::Current();
    return GameRoot::Instance().CurGameType() == GameType::Main && tycoon && tycoon->IsReady();
}

/// What the player has, for the diary and for the account of a run that is stuck.
std::string Standing() {
    const UserDataMain& records = MainData();
    std::string text =
        fmt::format("money {}, pile {}, bolts {}, gems {}, rice {}, {} managers of {} levels, {} Lumpets for +{:.0f}%",
                    records.Money.Get().ToString(), records.StoreMoney.Get().ToString(), records.Material.Get(),
                    UserData().Cash.Get(), records.Rice.Get().ToString(), records.ManagerData.size(),
                    ProjectUtility::GetAllManagerLevel(), records.LumpetData.size(),
                    Kestovan::LumpetBasicExtention::ValueAdditive().Get() * 100);
    if (!IsOnStage())
        return text;
    text += fmt::format(", {} of {} walking", InGameTycoon::Current()->CurLumpetCnt.Get(),
                        InGameTycoon::Current()->MaxLumpetCnt.Get());
    for (const auto& [idx, facility] : records.StageData->FacilityState)
        if (facility->IsOpend)
            text += fmt::format("\n    facility {}: level {}, {:.1f} s, {} slots, manager levels {}, {}", idx,
                                facility->Level, FacilityOnStage(idx)->GetTotalProductTime(), facility->SlotCount,
                                ProjectUtility::GetSumManagerLv(idx),
                                facility->AutoProperty.Get() ? "automated" : "by hand");
    for (const Kestovan::StageQuestData* quest : OpenQuests())
        text +=
            fmt::format("\n    quest {} of kind {}: {} of {}", quest->order, quest->quest_type,
                        QuestSystem::Record(quest->order)->QvProperty.Get().ToString(), quest->quest_value.ToString());
    return text;
}

bool IsOnEventStage() {
    const Ref<InGameTycoon> tycoon = InGameTycoon::Current();
    return GameRoot::Instance().CurGameType() == GameType::Event && tycoon && tycoon->IsReady();
}

class Campaign {
public:
    Campaign(Script& played, bool all, bool isAloud) : script(played), player(played.GetSession()), playsAll(all) {
        player.timesheet.isAloud = isAloud;
    }

    void PlayTo(int goal) {
        try {
            for (int stage = StageIdx(); stage < goal; ++stage)
                PlayStage(stage);
            while (goal <= ProjectUtility::MaxStageIdx() && !IsOnStage())
                TakeTurn(goal);
            // An event that runs on past the last stage.
            if (fair)
                fair->Print();
            PrintTotals();
        } catch (const Failure& failure) {
            const std::string standing = player.session.IsRunning() && GameRoot::LoadComplete() ? Standing() : "";
            Fail("{}\n{}\nlast tap missed: {}\n{}", failure.what(), standing, player.hand.lastMiss,
                 player.timesheet.LastNotes());
        }
    }

private:
    /// What the tower and the fair came to beside a stage.
    struct Beside {
        int towerBattles = 0;
        std::set<int> events;
    };

    void PlayStage(int stage) {
        breaks = 0;
        const bool isLast = stage == ProjectUtility::MaxStageIdx();
        while (isLast ? !AreQuestsDone() : StageIdx() == stage)
            TakeTurn(stage);

        Timesheet& timesheet = player.timesheet;
        timesheet.Work(stage + 1);
        const Timesheet::Stage& times = timesheet.Of(stage);
        const Beside& extras = beside[stage];
        fmt::print("{}; {} tower battles, events played: {}\n", timesheet.Summary(stage), extras.towerBattles,
                   extras.events.empty() ? "none" : fmt::format("{}", fmt::join(extras.events, ", ")));
        std::fflush(stdout);
        const auto keep = [&](std::string_view name, double value) {
            script.Remember(fmt::format("{}{}", name, stage), std::to_string(RoundToInt(value)));
        };
        keep("played", times.played);
        keep("away", times.away);
        keep("wait", times.longestWait);
        keep("tower", times.tower);
        keep("fair", times.fair);
        keep("tower_battles", extras.towerBattles);
        keep("events", static_cast<double>(extras.events.size()));
    }

    /// The whole run's battles and events, printed and kept as `$tower_battles`, `$events` and `$events_settled`.
    void PrintTotals() {
        int battles = 0;
        std::set<int> events;
        for (const auto& [stage, extras] : beside) {
            battles += extras.towerBattles;
            events.insert(extras.events.begin(), extras.events.end());
        }
        fmt::print("beside the stages: {} tower battles, {} events played and {} settled\n", battles, events.size(),
                   eventsSettled);
        std::fflush(stdout);
        script.Remember("tower_battles", std::to_string(battles));
        script.Remember("events", std::to_string(events.size()));
        script.Remember("events_settled", std::to_string(eventsSettled));
    }

    void TakeTurn(int stage) {
        player.timesheet.Work(stage);
        if (player.timesheet.Of(stage).played > StuckSeconds || breaks > StuckBreaks)
            Fail("stuck on {}", player.timesheet.Summary(stage));

        // The end of an event is answered before its popups are taken for any other.
        if (fair && !fair->IsRunning())
            SettleFair();
        ClearScreen(player);
        if (StageIdx() != stage)
            return;
        if (IsOnStage())
            WorkOnStage();
        else if (IsOnEventStage())
            PlayFair(stage);
        else if (Target("HudOutGameBottom").Find())
            VisitIsland(stage);
        player.hand.Rest(Session::FrameSeconds);
        if (const std::string& miss = player.hand.lastMiss; miss != notedMiss)
            player.timesheet.Note("misses " + (notedMiss = miss));
    }

    void WorkOnStage() {
        if (ClaimQuest(player) || ClearStage() || SeatManager(player) || LevelManager(player) || OpenPack(player) ||
            ClaimAchievements(player) || GoToIsland())
            return;
        const bool hasTended = Tend(player);
        // A few purchases at a time, as they tend to stand side by side.
        constexpr int PurchasesPerTurn = 4;
        int bought = 0;
        while (bought < PurchasesPerTurn && Invest(player))
            ++bought;
        if (hasTended || bought > 0)
            return;

        // The tower and the fair come on top of a sitting's hour.
        const double sat = player.timesheet.OnStages() - satDown;
        if (sat > SittingSeconds || std::min(sat, player.timesheet.Waited()) > BoredSeconds)
            TakeBreak();
        else
            player.hand.Rest(IdleSeconds);
    }

    /// Once a sitting, while an event runs that the player has opened.
    bool IsFairDue() const {
        return playsAll && fairSitting != sittings &&
               ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::event_open) &&
               !GameRoot::Instance().EventSystem->IsWaitEvent() && (!fair || fair->IsRunning());
    }

    bool IsTowerDue() const {
        return playsAll && AreTicketsFull() && player.timesheet.Played() - towerLeftAt >= SecondsBetweenTowerVisits;
    }

    /// A sitting at the running event, from the island or from its stage, where its lesson leads; back on the island
    /// after it, or on its stage with its settlement when it has just ended. Keeping to the cities, it goes back at
    /// once.
    void PlayFair(int stage) {
        if (playsAll && !fair && !GameRoot::Instance().EventSystem->IsWaitEvent())
            fair.emplace(script, player, false);
        if (fair && fair->IsRunning() && fairSitting != sittings) {
            fairSitting = sittings;
            beside[stage].events.insert(fair->EventIdx());
            fair->Sit();
            player.timesheet.Work(stage);
        } else if (player.hand.Tap(Target("OutGameBtn_two"))) {
            player.timesheet.Note("leaves the event for the island");
        }
    }

    void SettleFair() {
        fair->Settle();
        fair->Print();
        fair.reset();
        ++eventsSettled;
    }

    bool ClearStage() {
        if (!AreQuestsDone() || !player.hand.TapNow(Target("HUDQuest/nextStageBtn").Find()))
            return false;
        player.timesheet.Achieve("clears the stage with " + Standing());
        player.hand.Tap(Target("PopupStageClear/NextBtn"));
        return true;
    }

    /// The island is the way to the fair and the tower too.
    bool GoToIsland() {
        return (IsFairDue() || IsTowerDue() || player.IsTimeFor("island", SecondsBetweenIslandVisits)) &&
               player.hand.TapNow(Target("HUDBottom/OutGameBtn").Find());
    }

    void VisitIsland(int stage) {
        if (IsFairDue())
            return PlayFair(stage);
        DoIslandRound(player);
        SpendRice(player);
        if (IsTowerDue()) {
            beside[stage].towerBattles += VisitTower(script, player);
            towerLeftAt = player.timesheet.Played();
            player.timesheet.Work(stage);
        }
        player.lastDone["island"] = player.timesheet.Played();
        if (!LeaveIsland(player))
            TakeBreak();
    }

    void TakeBreak() {
        player.timesheet.Note("takes a break");
        player.timesheet.Work(StageIdx());
        if (fair)
            fair->BeforeBreak();
        script.Play(fmt::format("relaunch {}", BreakSeconds), "autoplay");
        player.timesheet.Return();
        satDown = player.timesheet.OnStages();
        ++breaks;
        ++sittings;
    }

    Script& script;
    Player player;
    /// False when it keeps to the cities and leaves the tower and the events alone.
    const bool playsAll;
    /// The start of this sitting, in seconds played.
    double satDown = 0;
    /// On this stage.
    int breaks = 0;
    std::string notedMiss;
    /// The sittings so far, and the one that last went to the fair.
    int sittings = 0;
    int fairSitting = -1;
    /// The event being played, from its first sitting to its settlement.
    std::optional<EventPlayer> fair;
    int eventsSettled = 0;
    /// In seconds played, when a visit to the tower last ended.
    double towerLeftAt = -SecondsBetweenTowerVisits;
    std::map<int, Beside> beside;
};

} // namespace

DRIVE_COMMAND("autoplay STAGE [only]|tower N|event [premium] [ALOUD]",
              "plays by taps until it stands on that stage (one past the last finishes the last one's quests), and "
              "the tower and each running event on the way; prints each stage's seconds, its tower battles and the "
              "events played beside it and keeps them as $played1, $away1, $wait1, $tower1, $fair1, "
              "$tower_battles1, $events1 and so on, and the whole run's as $tower_battles, $events and "
              "$events_settled; with `only` it keeps to the cities. `tower N` wins the tower's "
              "next N stages and prints each battle with the bosses' skills that it met and how each went, and keeps "
              "$tower_skill_kinds, $tower_skills_countered and $tower_skills_failed. `event` plays the running event, "
              "or waits for the next, to its settlement, with `premium` buying the premium pass, prints the level, "
              "spins and payouts and keeps $event_level, $event_coin_spins, $event_gold_spins, $event_pass_rows and "
              "the like. 1 also prints all that it does",
              [](Script& script, const std::string& what, std::vector<std::string> words) {
                  const auto number = [](const std::string& word) -> std::optional<int> {
                      int value = 0;
                      if (const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
                          error != std::errc() || end != word.data() + word.size())
                          return std::nullopt;
                      return value;
                  };
                  const auto isAloud = [&](std::size_t at) {
                      if (words.size() > at + 1 || (words.size() == at + 1 && number(words[at]) != 1))
                          Fail("autoplay {} takes {} more words at most, the last of them 1", what, at + 1);
                      return words.size() == at + 1;
                  };
                  if (what == "event") {
                      const bool premium = !words.empty() && words.front() == "premium";
                      return PlayEvent(script, premium, isAloud(premium ? 1 : 0));
                  }
                  if (what == "tower") {
                      const std::optional<int> stages = words.empty() ? std::nullopt : number(words.front());
                      if (!stages || *stages < 1)
                          Fail("autoplay tower needs a number of stages");
                      return ClimbTower(script, *stages, isAloud(1));
                  }
                  const std::optional<int> stage = number(what);
                  if (!stage)
                      Fail("autoplay takes a stage, `tower N` or `event`, not {}", what);
                  if (*stage < 1 || *stage > ProjectUtility::MaxStageIdx() + 1)
                      Fail("there is no stage {}", *stage);
                  const bool only = !words.empty() && words.front() == "only";
                  Campaign(script, !only, isAloud(only ? 1 : 0)).PlayTo(*stage);
              });

} // namespace Drive
