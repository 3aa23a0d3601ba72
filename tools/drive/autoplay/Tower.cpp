// The tower, climbed by a player who never pays and never watches an advert: up through the lobby, four Lumpets
// picked for their power and their type against the boss, a ticket, and the boss drummed on until it falls or the
// time runs out. An empty stock of tickets is waited out with the game put away.
//
// A boss's skill is answered as a person with a mouse answers it, from what shows: after a moment to take it in, the
// objects that it puts up are tapped where they stand, the most pressing first, the plank is tipped back against its
// tilt, a shield is tapped until it breaks, and skulls are drummed down with the boss. Its misses are those of a hand
// and an eye: now and then it looks up late, the pointer takes its time to cross the screen and lands around its mark
// rather than on it, the further it went the wider, and the plank is read a moment late and by eye.

#include "drive/Failure.h"
#include "drive/Finger.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Target.h"
#include "drive/TutorialPlayer.h"
#include "drive/autoplay/Hand.h"
#include "drive/autoplay/Player.h"
#include "engine/Engine.h"
#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Canvas.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/Loading.h"
#include "game/core/ProjectUtility.h"
#include "game/stage/InGameTycoon.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/TowerRps.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"
#include "game/tower/battle/skills/SkillBalance.h"
#include "game/tower/battle/skills/SkillShield.h"
#include "game/tower/economy/TowerUtility.h"
#include "game/tower/lobby/PopupTowerLumpetSelect.h"
#include "game/tower/lobby/PopupTowerStageSelect.h"
#include "game/tower/lobby/TowerLobby.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <set>

namespace Drive {

namespace {

using Kestovan::Tables;
using Kestovan::TowerStageData;
using State = MiniGameTower::TowerState;

/// Five and a half taps a second: a quick thumb, and well below six.
constexpr float DrumPressSeconds = 0.05f;
constexpr double DrumSeconds = 1.0 / 5.5;
constexpr double GlanceSeconds = 0.4;
/// For a lesson or a story to start.
constexpr double SettleSeconds = 3;
constexpr double LookRoundSeconds = 12;
/// The time it takes to see that a skill has begun and to reach for it: about half a second, now and then twice that.
constexpr double ReactionMedianSeconds = 0.55;
constexpr double ReactionSpread = 0.35;
constexpr double FastestReactionSeconds = 0.25;
/// Now and then the player is looking elsewhere and takes this long.
constexpr double LateChance = 0.06;
constexpr double LateSeconds[] = {2.5, 4.5};
/// A move of the pointer onto an object: a start, and a step for each doubling of the distance over its width.
constexpr double PointStartSeconds = 0.1;
constexpr double PointStepSeconds = 0.12;
/// Where a tap lands around its aim: a steady hand's spread on the spot that it tapped last, and more the further the
/// pointer has just come (a part of each pixel travelled).
constexpr float SpreadPixels = 18;
constexpr float SpreadOfTravel = 0.06f;
/// A tap further than this from the middle of its mark is noted as beside it.
constexpr float BesidePixels = 100;
/// How far ahead the eye reads the plank's swing; it sees the plank as it stood a moment ago, its lean to a degree or
/// two and its swing to a part of itself.
constexpr float PlankLookAheadSeconds = 0.4f;
constexpr double PlankSeenLateSeconds = 0.08;
constexpr float PlankLeanError = 1.2f;
constexpr float PlankSwingError = 0.3f;
/// A team this much stronger than a stage asks takes its star for time, as the stars are tuned.
constexpr float StarPowerFactor = 1.6f;
/// It goes back for stars only with a ticket to spare for the quick win that they open.
constexpr int StarTickets = 2;
/// After so many losses on one stage it gives up.
constexpr int MostLosses = 12;
/// A visit leaves a stage that it has lost so many times in a row for another day.
constexpr int LossesPerVisit = 2;
/// No way through the lobby, a battle and its result takes a willing player longer.
constexpr double LongestBattleRoundSeconds = 600;

/// The first stage, in table order, that has never been won.
Maybe<const TowerStageData> NextStage() {
    for (const TowerStageData& row : Tables::GetTable<Kestovan::TowerStage>()->DataList())
        if (row.idx != 0 && !TowerLobby::IsCleared(row.idx))
            return &row;
    return nullptr;
}

int StarsOf(int stageIdx) {
    const auto entry = TowerLobby::ClearEntry(stageIdx);
    return entry ? Count(entry->conditions) : 0;
}

int BossType(const TowerStageData& row) {
    const auto boss = Tables::GetTable<Kestovan::TowerMonster>()->GetData(row.monster_idx);
    return boss ? boss->type : 0;
}

/// What a Lumpet adds to a tap against this boss, as the team popup reckons it.
float PowerAgainst(int lumpet, int bossType) {
    const auto basic = Tables::GetTable<Kestovan::LumpetBasic>()->GetData(lumpet);
    if (!basic)
        return 0;
    const float buff = static_cast<float>(DefineValue("lumpet_type_buff")) / 100;
    float factor = 1;
    switch (ProjectUtility::CheckTowerLumpetProperty(bossType, basic->lumpet_type)) {
    case Config::RpsResult::Win: factor = 1 + buff; break;
    case Config::RpsResult::Defeat: factor = 1 - buff; break;
    case Config::RpsResult::Draw: break;
    }
    return TowerLobby::LumpetPower(lumpet) * factor;
}

Ref<Kestovan::UIBase> TopPopup() {
    return Screens().GetOpenPopupLastUI();
}

std::string TopName() {
    const Ref<Kestovan::UIBase> popup = TopPopup();
    return popup ? std::string(popup->GetNode().Name()) : "";
}

/// The components of that kind on the popup that is on top.
template <class T>
std::vector<Ref<T>> OnTop() {
    std::vector<Ref<T>> found;
    if (const Ref<Kestovan::UIBase> popup = TopPopup())
        ForEachActive(popup->GetNode(), [&](Node& node) {
            if (const auto component = node.GetComponent<T>())
                found.push_back(component);
        });
    return found;
}

constexpr std::string_view SkillNames[] = {"Blink", "Stroke", "Balance", "Drop", "Skull", "Shield", "Ice", "Jail"};
enum SkillKind { Blink = 1, Stroke, Balance, Drop, Skull, Shield, Ice, Jail };

std::string_view SkillName(int type) {
    return type >= 1 && type <= static_cast<int>(std::size(SkillNames)) ? SkillNames[type - 1] : "an unknown skill";
}

/// One skill of the boss as the player met it.
struct SkillMet {
    enum class Outcome { Open, Countered, Failed, Unfinished };

    Ref<MiniGameBossSkillBase> skill;
    int type = 0;
    /// On the battle's clock: when the player has taken it in and starts to answer.
    double answersFrom = 0;
    Outcome outcome = Outcome::Open;
};

std::string_view OutcomeName(SkillMet::Outcome outcome) {
    switch (outcome) {
    case SkillMet::Outcome::Countered: return "countered";
    case SkillMet::Outcome::Failed: return "failed";
    case SkillMet::Outcome::Unfinished: return "cut short";
    case SkillMet::Outcome::Open: break;
    }
    return "still open";
}

class Climber {
public:
    Climber(Script& played, Player& climbing) : script(played), player(climbing), dice(climbing.dice) {}

    void Climb(int stages) {
        try {
            // Whatever the game has started outside the tower (a lesson on arriving at a stage, a story) comes first.
            if (!TowerBattle() && !TopName().starts_with("PopupTower")) {
                player.hand.Rest(SettleSeconds);
                ClearScreen(player);
            }
            for (int cleared = 0; cleared < stages; ++cleared) {
                const auto row = NextStage();
                if (!row)
                    Fail("every stage of the tower has been won");
                ClearStage(*row);
            }
            LeaveBattle();
            ReturnForStars();
            std::vector<std::string> kinds;
            for (const int type : kindsMet)
                kinds.emplace_back(SkillName(type));
            fmt::print("tower skills met: {} of {} kinds ({})\n", kindsMet.size(), std::size(SkillNames),
                       fmt::join(kinds, ", "));
            std::fflush(stdout);
            script.Remember("tower_skill_kinds", std::to_string(kindsMet.size()));
            script.Remember("tower_skills_countered", std::to_string(countered));
            script.Remember("tower_skills_failed", std::to_string(failed));
            // With nothing new to fight, what is left of the tickets and coins is spent.
            SpendTowerEarnings(script, player);
        } catch (const Failure& failure) {
            Fail("{}\nlast tap missed: {}\n{}", failure.what(), player.hand.lastMiss, player.timesheet.LastNotes());
        }
    }

    /// A visit with the tickets full, from the island: the next stages never won while the tickets last, then what the
    /// rest of them and the coins buy, and back down to the island. Two losses in a row on one stage, the rice spent
    /// between them, tell it that the team must grow with the cities first. Gives the battles fought.
    int Visit() {
        player.timesheet.Go(Timesheet::Place::Tower);
        buysTickets = false;
        int lossesInARow = 0;
        int lostOn = 0;
        while (UserData().towerData->ticketCount.Get() > 0) {
            const auto row = NextStage();
            if (!row || (row->idx == lostOn && lossesInARow >= LossesPerVisit))
                break;
            if (row->idx != lostOn)
                lossesInARow = 0;
            wantsRice = lossesInARow > 0;
            if (Fight(*row)) {
                lossesInARow = 0;
            } else {
                ++lossesInARow;
                lostOn = row->idx;
            }
        }
        LeaveBattle();
        ReturnForStars();
        SpendTowerEarnings(script, player);
        GoDown();
        return battles;
    }

private:
    Session& session() { return player.session; }

    void ClearStage(const TowerStageData& row) {
        for (losses = 0; !TowerLobby::IsCleared(row.idx); ++losses) {
            if (losses == MostLosses)
                Fail("cannot get past floor {} stage {}: lost {} times with a team of {:.0f}%, {} asked", row.stage,
                     row.stage_order, losses, TeamPower(row) * 100, row.need_power);
            // A replay with the same team would deal the same taps: it spends its rice on its Lumpets first.
            wantsRice = losses > 0;
            Fight(row);
        }
    }

    /// From the lobby, or wherever a visit ended, to the island.
    void GoDown() {
        const auto isOnIsland = [] {
            return !GameRoot::Instance().Loading->IsActive() && TopName().empty() && Target("HudOutGameBottom").Find();
        };
        for (int step = 0; step < 40 && !isOnIsland(); ++step) {
            if (TopName() == "PopupTowerMain")
                Decline("PopupTowerMain/closeBtn");
            else if (!AnswerScreen(player))
                player.hand.Rest(GlanceSeconds);
        }
        if (!isOnIsland())
            Fail("could not go down from the tower to the island; {}", Describe());
    }

    /// With tickets to spare, it goes back down to the highest stage won without all its stars that its team now
    /// outclasses, once each, for a stage with all three is won again at once.
    void ReturnForStars() {
        std::set<int> tried;
        while (UserData().towerData->ticketCount.Get() >= StarTickets) {
            const TowerStageData* stage = nullptr;
            for (const TowerStageData& row : Tables::GetTable<Kestovan::TowerStage>()->DataList())
                if (row.idx != 0 && TowerLobby::IsCleared(row.idx) && !tried.contains(row.idx) &&
                    StarsOf(row.idx) < std::ssize(row.stage_clear_condition) &&
                    TeamPower(row) * 100 >= StarPowerFactor * static_cast<float>(row.need_power))
                    stage = &row;
            if (!stage)
                return;
            tried.insert(stage->idx);
            fmt::print("tower goes back for the stars of floor {} stage {}, which has {}\n", stage->stage,
                       stage->stage_order, StarsOf(stage->idx));
            player.timesheet.Note(
                fmt::format("goes back for the stars of floor {} stage {}", stage->stage, stage->stage_order));
            wantsRice = false;
            Fight(*stage);
            LeaveBattle();
        }
    }

    /// The four strongest against this boss.
    std::vector<int> BestTeam(const TowerStageData& row) const {
        std::vector<int> candidates;
        for (const Ref<ItemTowerLumpetSelect>& cell : OnTop<ItemTowerLumpetSelect>())
            if (IsInList(cell->GetNode()) && std::ranges::find(candidates, cell->lumpetIdx) == candidates.end())
                candidates.push_back(cell->lumpetIdx);
        const int bossType = BossType(row);
        std::ranges::stable_sort(candidates, std::ranges::greater{},
                                 [&](int lumpet) { return PowerAgainst(lumpet, bossType); });
        candidates.resize(std::min<size_t>(candidates.size(), PopupTowerLumpetSelect::LumpetSelectMax));
        return candidates;
    }

    float TeamPower(const TowerStageData& row) const {
        float power = 0;
        for (const int lumpet : UserData().towerData->lastLumpetList)
            power += lumpet > 0 ? PowerAgainst(lumpet, BossType(row)) : 0;
        return power;
    }

    /// One battle of the stage, from wherever the game stands to its result; true when it was won.
    bool Fight(const TowerStageData& row) {
        const double start = player.timesheet.Played();
        const bool wasCleared = TowerLobby::IsCleared(row.idx);
        double playingSince = -1;
        double played = 0;
        bool fought = false;
        while (true) {
            player.timesheet.Go(Timesheet::Place::Tower);
            if (player.timesheet.Played() - start > LongestBattleRoundSeconds)
                Fail("floor {} stage {} took too long; {}", row.stage, row.stage_order, Describe());
            const Ref<MiniGameTower> battle = TowerBattle();
            const State state = battle ? battle->State().Get() : State::Idle;
            if (battle)
                WatchSkills(*battle);
            if (battle && state == State::Playing) {
                if (playingSince < 0)
                    playingSince = Time::Game();
                fought = true;
            } else if (playingSince >= 0) {
                played += Time::Game() - playingSince;
                playingSince = -1;
            }
            if (fought && (state == State::End || state == State::Idle) && TopName() == "PopupTowerComplete") {
                // A stage won before stays cleared: a battle on it again was won if its boss is down.
                const bool bossDown = battle && battle->Boss() && battle->Boss()->Hp().Get() <= BigInt();
                const bool won = bossDown || (!wasCleared && TowerLobby::IsCleared(row.idx));
                Report(row, played, won);
                return won;
            }
            TakeStep(row);
        }
    }

    void Report(const TowerStageData& row, double seconds, bool won) {
        ++battles;
        fmt::print("tower floor {} stage {:2}: {}, {:.0f} s, {} stars, {} tickets left, a team of {:.0f}%\n", row.stage,
                   row.stage_order, won ? "won" : "lost", seconds, StarsOf(row.idx),
                   UserData().towerData->ticketCount.Get(), TeamPower(row) * 100);
        for (SkillMet& met : skillsMet) {
            if (met.outcome == SkillMet::Outcome::Open)
                met.outcome = SkillMet::Outcome::Unfinished;
            countered += met.outcome == SkillMet::Outcome::Countered;
            failed += met.outcome == SkillMet::Outcome::Failed;
        }
        if (!skillsMet.empty()) {
            std::vector<std::string> skills;
            for (const SkillMet& met : skillsMet)
                skills.push_back(fmt::format("{} {}", SkillName(met.type), OutcomeName(met.outcome)));
            fmt::print("  skills: {}\n", fmt::join(skills, ", "));
        }
        skillsMet.clear();
        std::fflush(stdout);
        player.timesheet.Achieve(
            fmt::format("{} floor {} stage {}", won ? "wins" : "loses", row.stage, row.stage_order));
    }

    std::string Describe() const {
        const Ref<MiniGameTower> battle = TowerBattle();
        return fmt::format("on top: popup {}, tutorial {}, battle state {}", TopName().empty() ? "none" : TopName(),
                           Tutorials().IsActive() ? Tutorials().ActiveTutorialKey : "none",
                           battle ? static_cast<int>(battle->State().Get()) : -2);
    }

    /// One thing that leads towards the stage's battle, or on in it.
    void TakeStep(const TowerStageData& row) {
        Hand& hand = player.hand;
        if (GameRoot::Instance().Loading->IsActive())
            return hand.Rest(GlanceSeconds);
        // The tower's lessons go first, by their hand; while one waits for the game, the game goes on.
        if (Tutorials().IsActive() && FollowTowerLesson(player)) {
            player.timesheet.Note("follows the tutorial");
            return hand.Rest(GlanceSeconds);
        }
        const std::string top = TopName();
        if (top == "PopupTowerLumpetSelect")
            return OnTeam(row);
        if (top == "PopupTowerStageSelect")
            return OnFloor(row);
        if (top == "PopupTowerMain")
            return OnLobby(row);
        if (top == "PopupTowerComplete")
            return OnResult(row);
        if (top == "PopupTowerRewardRetry")
            return Decline("PopupTowerRewardRetry/closeBtn");
        const Ref<MiniGameTower> battle = TowerBattle();
        // The debuff's banner takes no taps, and the battle goes on under it.
        if (top == "PopupTowerDebuffCut" && battle && battle->State().Get() == State::Playing)
            return Answer();
        if (top == "PopupTowerEndGame" || top == "PopupTowerCountDown")
            return hand.Rest(GlanceSeconds);
        if (top == "PopupTowerTicket")
            return Decline("PopupTowerTicket/closeBtn");
        if (!top.empty() || Tutorials().IsActive()) {
            if (!AnswerScreen(player))
                hand.Rest(GlanceSeconds);
            return;
        }
        if (battle && battle->State().Get() == State::Playing)
            return Answer();
        if (battle && battle->State().Get() != State::Idle)
            return hand.Rest(GlanceSeconds);
        if (Target("HudOutGameBottom").Find()) {
            if (std::exchange(wantsRice, false))
                SpendRice(player);
            else if (!hand.TapInWorld(Target("towerObj/tap").Find()))
                hand.Rest(GlanceSeconds);
            return;
        }
        // On a stage it takes a look round first, as what the stage has to teach starts a few seconds in.
        const Ref<InGameTycoon> tycoon = InGameTycoon::Current();
        if (GameRoot::Instance().CurGameType() == GameType::Main && tycoon && tycoon->IsReady()) {
            if (onStageSince < 0)
                onStageSince = player.timesheet.Played();
            if (player.timesheet.Played() - onStageSince < LookRoundSeconds) {
                if (!AnswerScreen(player))
                    hand.Rest(GlanceSeconds);
                return;
            }
            if (hand.TapNow(Target("HUDBottom/OutGameBtn").Find()))
                return;
        }
        if (!AnswerScreen(player))
            hand.Rest(GlanceSeconds);
    }

    void Decline(const std::string& button) {
        if (!player.hand.Tap(Target(button)))
            player.hand.Back();
    }

    void OnLobby(const TowerStageData& row) {
        if (VisitTowerShop(player, buysTickets, wantsRice))
            return;
        if (wantsRice)
            return player.hand.Back();
        player.hand.Tap(Target(fmt::format("PopupTowerMain/ItemTowerSelect[{}]/enterBtn", row.stage - 1)));
    }

    void OnFloor(const TowerStageData& row) {
        const auto page = Screens().GetUI<PopupTowerStageSelect>();
        if (wantsRice || !page || page->StageIdx() != row.stage)
            return player.hand.Back();
        // The path is long: the wheel brings the stage into view.
        const auto find = [&]() -> Ref<Node> {
            for (const Ref<ItemTowerStageSelect>& cell : OnTop<ItemTowerStageSelect>())
                if (cell->data && cell->data->idx == row.idx && Hand::CanTap(cell->GetEnterBtn()))
                    return cell->GetEnterBtn();
            return nullptr;
        };
        if (!player.hand.TapInList(Target("PopupTowerStageSelect/scrollRect"), find))
            player.hand.Back();
    }

    void OnTeam(const TowerStageData& row) {
        const auto popup = Screens().GetUI<PopupTowerLumpetSelect>();
        if (wantsRice || !popup || !popup->data || popup->data->idx != row.idx)
            return player.hand.Back();
        const std::vector<int> best = BestTeam(row);
        if (best.size() < PopupTowerLumpetSelect::LumpetSelectMax)
            Fail("a team needs four Lumpets, and the player has {}", best.size());
        const auto isSeated = [](int lumpet) {
            return std::ranges::count(UserData().towerData->lastLumpetList, lumpet) > 0;
        };
        // Those who are not wanted stand down first, so that a seat is free for each who is.
        for (const int lumpet : std::vector<int>(UserData().towerData->lastLumpetList))
            if (lumpet > 0 && std::ranges::count(best, lumpet) == 0)
                TapCell(lumpet);
        for (const int lumpet : best)
            if (!isSeated(lumpet))
                TapCell(lumpet);
        if (!std::ranges::all_of(best, isSeated))
            return;
        WaitForTicket();
        if (player.hand.Tap(Target("PopupTowerLumpetSelect/enterBtn")))
            player.timesheet.Note(fmt::format("enters floor {} stage {} with a team of {:.0f}%", row.stage,
                                              row.stage_order, TeamPower(row) * 100));
    }

    void TapCell(int lumpet) {
        for (const Ref<ItemTowerLumpetSelect>& cell : OnTop<ItemTowerLumpetSelect>())
            if (cell->lumpetIdx == lumpet && IsInList(cell->GetNode())) {
                player.hand.Tap(Below(&cell->GetNode(), "btn"));
                return;
            }
    }

    static bool IsInList(const Node& cell) {
        const Ref<Node> list = Target("PopupTowerLumpetSelect/content").Find();
        for (const Node* node = &cell; node; node = node->Parent().Get())
            if (list && node == list.Get())
                return true;
        return false;
    }

    /// With no ticket left it puts the game away until one has come back.
    void WaitForTicket() {
        TowerData& tower = *UserData().towerData;
        if (tower.ticketCount.Get() > 0)
            return;
        const int seconds = DefineValue("lumpet_tower_ticket_time") + 5;
        player.timesheet.Note(fmt::format("waits {} s for a ticket", seconds));
        player.timesheet.Go(Timesheet::Place::Tower);
        script.Play(fmt::format("away {}", seconds), "autoplay tower");
        player.timesheet.Return();
        if (tower.ticketCount.Get() <= 0)
            Fail("no ticket came back in {} s", seconds);
    }

    void OnResult(const TowerStageData& row) {
        Hand& hand = player.hand;
        const bool won = TowerLobby::IsCleared(row.idx);
        const auto next = NextStage();
        const bool hasTicket = UserData().towerData->ticketCount.Get() > 0;
        if (!wantsRice && !won && hasTicket && hand.Tap(Target("PopupTowerComplete/replayBtn")))
            return;
        if (!wantsRice && won && next && next->idx == row.idx + 1 && next->stage == row.stage &&
            hand.Tap(Target("PopupTowerComplete/nextBtn")))
            return;
        hand.Tap(Target("PopupTowerComplete/goStageSelectBtn"));
    }

    double Between(const double (&range)[2]) {
        return std::uniform_real_distribution<double>(range[0], range[1])(dice);
    }
    bool Chance(double chance) { return std::bernoulli_distribution(chance)(dice); }

    /// Notes each skill of the boss as it shows, and how it went once the boss's bubble says so.
    void WatchSkills(const MiniGameTower& battle) {
        const Ref<MiniGameBoss>& boss = battle.Boss();
        if (!boss)
            return;
        for (const Ref<MiniGameBossSkillBase>& skill : boss->RunningSkills())
            if (skill && std::ranges::none_of(skillsMet, [&](const SkillMet& met) { return met.skill == skill; })) {
                const bool late = Chance(LateChance);
                const double reaction =
                    late ? Between(LateSeconds)
                         : std::max(FastestReactionSeconds, std::lognormal_distribution<double>(
                                                                std::log(ReactionMedianSeconds), ReactionSpread)(dice));
                skillsMet.push_back({skill, skill->SkillData().type, Time::Game() + reaction});
                kindsMet.insert(skill->SkillData().type);
                player.timesheet.Note(fmt::format("sees the boss cast {} and answers {:.1f} s later{}",
                                                  SkillName(skill->SkillData().type), reaction,
                                                  late ? ", having looked away" : ""));
            }
        for (SkillMet& met : skillsMet)
            if (met.outcome == SkillMet::Outcome::Open && (!met.skill || met.skill->IsChecked()))
                met.outcome = OutcomeShown(battle);
        WatchPlank(*boss);
    }

    /// What the eye has seen of the plank, a moment behind.
    struct PlankSeen {
        double at = 0;
        float angle = 0;
        float speed = 0;
    };

    /// The plank as it stood the eye's delay ago, between the two looks around that moment.
    PlankSeen PlankAsSeen() const {
        const double at = Time::Game() - PlankSeenLateSeconds;
        if (plankSeen.size() < 2 || at <= plankSeen[0].at)
            return plankSeen.front();
        const PlankSeen& before = plankSeen[0];
        const PlankSeen& after = plankSeen[1];
        const float part = after.at > before.at ? static_cast<float>((at - before.at) / (after.at - before.at)) : 1;
        const float clamped = std::min(part, 1.0f);
        return {at, before.angle + (after.angle - before.angle) * clamped,
                before.speed + (after.speed - before.speed) * clamped};
    }

    void WatchPlank(const MiniGameBoss& boss) {
        Ref<SkillBalance> plank;
        for (const Ref<MiniGameBossSkillBase>& skill : boss.RunningSkills())
            if (const auto balance = skill.As<SkillBalance>())
                plank = balance;
        if (!plank) {
            plankSeen.clear();
            return;
        }
        plankSeen.push_back({Time::Game(), plank->EulerAngle(), plank->AngularSpeed()});
        // What is older than the eye's delay, but for the newest of it, will never be read.
        while (plankSeen.size() > 1 && plankSeen[1].at <= Time::Game() - PlankSeenLateSeconds)
            plankSeen.pop_front();
    }

    /// What the boss's bubble says of the skill that has just ended: its taunt over a debuff, or its dismay.
    static SkillMet::Outcome OutcomeShown(const MiniGameTower& battle) {
        const Ref<Node> boss = &battle.Boss()->GetNode();
        if (Below(boss, "feedbackObj"))
            return Below(boss, "feedbackDebuffObj") ? SkillMet::Outcome::Failed : SkillMet::Outcome::Countered;
        return battle.State().Get() == State::Playing ? SkillMet::Outcome::Countered : SkillMet::Outcome::Unfinished;
    }

    /// The skill that the player is answering now, once it has taken it in.
    const SkillMet* Answering() const {
        for (const SkillMet& met : skillsMet)
            if (met.outcome == SkillMet::Outcome::Open && met.skill && !met.skill->IsChecked())
                return Time::Game() >= met.answersFrom ? &met : nullptr;
        return nullptr;
    }

    /// One tap of the battle, on the boss or on what its skill asks for.
    void Answer() {
        const SkillMet* const met = Answering();
        if (!met)
            return Drum();
        switch (met->type) {
        case Balance: return TipPlank(met->skill.As<SkillBalance>());
        case Shield: return BreakShield(met->skill.As<SkillShield>());
        case Skull: return Drum();
        default: return BreakObject(*met->skill);
        }
    }

    /// As fast as a thumb goes, on the boss.
    void Drum() {
        const Ref<Node> area = Target("tapArea").Find();
        Strike(area ? Input::CenterOf(*area) : ScreenSize / 2);
    }

    void Strike(Vec2 point) {
        pointer = point;
        Finger(session()).Press(point, DrumPressSeconds);
        player.hand.Rest(DrumSeconds - DrumPressSeconds);
    }

    /// Where a tap aimed at `point` lands: around it, the wider the further the pointer has just come.
    Vec2 Aim(Vec2 point) {
        const float spread = SpreadPixels + SpreadOfTravel * (point - pointer).Length();
        std::normal_distribution<float> off(0, spread);
        const Vec2 landed = point + Vec2{off(dice), off(dice)};
        if ((landed - point).Length() > BesidePixels)
            player.timesheet.Note(fmt::format("taps {:.0f} px beside its mark", (landed - point).Length()));
        return landed;
    }

    /// The narrower side of what takes an object's taps, on the screen.
    static float WidthOf(MiniGameSkillClicker& object) {
        const Ref<Node> area = Below(&object.GetNode(), "touchArea");
        const Vec2 size = Canvas::ScreenRect(area ? *area : object.GetNode()).Size();
        return std::min(std::abs(size.x), std::abs(size.y));
    }

    /// The time that the pointer takes to reach an object of that width from where it is.
    double PointingSeconds(Vec2 point, float width) const {
        return PointStartSeconds + PointStepSeconds * std::log2((point - pointer).Length() / std::max(width, 1.0f) + 1);
    }

    static bool OnScreen(Vec2 point) { return Rect{{0, 0}, ScreenSize}.Contains(point); }

    /// The star, car, bomb, block or cage to tap: the one in hand until it breaks, then the one with least time left.
    void BreakObject(const MiniGameBossSkillBase& skill) {
        const auto stands = [](const Ref<MiniGameSkillClicker>& object) {
            return object && object->IsInit() && !object->IsBroken() && object->GetNode().IsActive() &&
                   OnScreen(Input::CenterOf(object->GetNode()));
        };
        if (!stands(aimedAt)) {
            Ref<MiniGameSkillClicker> next;
            for (const Ref<MiniGameSkillClicker>& object :
                 skill.GetNode().GetComponentsInChildren<MiniGameSkillClicker>())
                if (stands(object) && (!next || object->Timer() < next->Timer()))
                    next = object;
            // Nothing to break yet (ice forms a second in) or any more: back to the boss.
            if (!next)
                return Drum();
            aimedAt = next;
            const Vec2 point = Input::CenterOf(next->GetNode());
            const double seconds = PointingSeconds(point, WidthOf(*next));
            player.timesheet.Note(fmt::format("moves {:.0f} px onto an object {:.0f} px wide in {:.2f} s",
                                              (point - pointer).Length(), WidthOf(*next), seconds));
            return player.hand.Rest(seconds);
        }
        Strike(Aim(Input::CenterOf(aimedAt->GetNode())));
    }

    void BreakShield(const Ref<SkillShield>& shield) {
        if (!shield || shield->Hp() <= BigInt() || !shield->ClickBlock())
            return Drum();
        const Vec2 point = Input::CenterOf(shield->ClickBlock()->GetNode());
        if (!OnScreen(point))
            return Drum();
        Strike(Aim(point));
    }

    /// A tap on the half of the screen that tips the plank back towards level, by how it leans and swings.
    void TipPlank(const Ref<SkillBalance>& plank) {
        if (!plank || plankSeen.empty())
            return Drum();
        const PlankSeen seen = PlankAsSeen();
        const float lean = seen.angle + std::normal_distribution<float>(0, PlankLeanError)(dice);
        const float swing = seen.speed * (1 + std::normal_distribution<float>(0, PlankSwingError)(dice));
        // A tap on the left half turns it counter-clockwise, one on the right clockwise.
        const bool right = lean + PlankLookAheadSeconds * swing > 0;
        const Ref<Node> area = Target("tapArea").Find();
        const float y = area ? Input::CenterOf(*area).y : ScreenSize.y / 2;
        Strike({ScreenSize.x * (right ? 0.75f : 0.25f), y});
    }

    /// Ends a run standing in the lobby, with no battle going on.
    void LeaveBattle() {
        for (int step = 0; step < 40 && TopName() != "PopupTowerStageSelect" && TopName() != "PopupTowerMain"; ++step) {
            if (TopName() == "PopupTowerComplete")
                player.hand.Tap(Target("PopupTowerComplete/goStageSelectBtn"));
            else if (TopName() == "PopupTowerLumpetSelect")
                player.hand.Back();
            else if (!AnswerScreen(player))
                player.hand.Rest(GlanceSeconds);
        }
    }

    Script& script;
    Player& player;
    std::mt19937_64& dice;
    /// The skills of this battle, in the order that they came.
    std::vector<SkillMet> skillsMet;
    std::set<int> kindsMet;
    int countered = 0;
    int failed = 0;
    int battles = 0;
    Ref<MiniGameSkillClicker> aimedAt;
    /// Where the pointer was last put down.
    Vec2 pointer = ScreenSize / 2;
    std::deque<PlankSeen> plankSeen;
    int losses = 0;
    bool wantsRice = false;
    /// A climb buys tickets when it runs short; a visit makes do with those that have come back.
    bool buysTickets = true;
    double onStageSince = -1;
};

} // namespace

void ClimbTower(Script& script, int stages, bool isAloud) {
    if (!ProjectUtility::CheckTowerEnable())
        Fail("the tower is not open: it needs its sector and four Lumpets");
    Player player(script.GetSession());
    player.timesheet.isAloud = isAloud;
    Climber(script, player).Climb(stages);
}

bool AreTicketsFull() {
    return ProjectUtility::CheckTowerEnable() &&
           UserData().towerData->ticketCount.Get() >= DefineValue("lumpet_tower_ticket_count");
}

int VisitTower(Script& script, Player& player) {
    return Climber(script, player).Visit();
}

} // namespace Drive
