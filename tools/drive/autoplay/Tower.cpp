// The tower, climbed by a player who never pays and never watches an advert: up through the lobby, four Lumpets
// picked for their power and their type against the boss, a ticket, and the boss drummed on until it falls or the
// time runs out. An empty stock of tickets is waited out with the game put away.

#include "drive/Failure.h"
#include "drive/Finger.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Target.h"
#include "drive/TutorialPlayer.h"
#include "drive/autoplay/Hand.h"
#include "drive/autoplay/Player.h"
#include "engine/Engine.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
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
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/TowerRps.h"
#include "game/tower/economy/TowerUtility.h"
#include "game/tower/lobby/PopupTowerLumpetSelect.h"
#include "game/tower/lobby/PopupTowerStageSelect.h"
#include "game/tower/lobby/TowerLobby.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"

#include <algorithm>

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
/// After so many losses on one stage it gives up.
constexpr int MostLosses = 12;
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

class Climber {
public:
    Climber(Script& played, bool isAloud) : script(played), player(played.GetSession()) {
        player.timesheet.isAloud = isAloud;
    }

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
        } catch (const Failure& failure) {
            Fail("{}\nlast tap missed: {}\n{}", failure.what(), player.hand.lastMiss, player.timesheet.LastNotes());
        }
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

    /// One battle of the stage, from wherever the game stands to its result.
    void Fight(const TowerStageData& row) {
        const double start = player.timesheet.Played();
        double playingSince = -1;
        double played = 0;
        bool fought = false;
        while (true) {
            player.timesheet.Work(row.idx);
            if (player.timesheet.Played() - start > LongestBattleRoundSeconds)
                Fail("floor {} stage {} took too long; {}", row.stage, row.stage_order, Describe());
            const Ref<MiniGameTower> battle = TowerBattle();
            const State state = battle ? battle->State().Get() : State::Idle;
            if (battle && state == State::Playing) {
                if (playingSince < 0)
                    playingSince = Time::Game();
                fought = true;
            } else if (playingSince >= 0) {
                played += Time::Game() - playingSince;
                playingSince = -1;
            }
            if (fought && (state == State::End || state == State::Idle) && TopName() == "PopupTowerComplete") {
                Report(row, played);
                return;
            }
            TakeStep(row);
        }
    }

    void Report(const TowerStageData& row, double seconds) {
        const bool won = TowerLobby::IsCleared(row.idx);
        fmt::print("tower floor {} stage {:2}: {}, {:.0f} s, {} stars, {} tickets left, a team of {:.0f}%\n", row.stage,
                   row.stage_order, won ? "won" : "lost", seconds, StarsOf(row.idx),
                   UserData().towerData->ticketCount.Get(), TeamPower(row) * 100);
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
        if (Tutorials().IsActive() && TapTutorial(session())) {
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
        if (top == "PopupTowerEndGame" || top == "PopupTowerCountDown")
            return hand.Rest(GlanceSeconds);
        if (top == "PopupTowerTicket")
            return Decline("PopupTowerTicket/closeBtn");
        if (!top.empty() || Tutorials().IsActive()) {
            if (!AnswerScreen(player))
                hand.Rest(GlanceSeconds);
            return;
        }
        const Ref<MiniGameTower> battle = TowerBattle();
        if (battle && battle->State().Get() == State::Playing)
            return Drum();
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
        player.timesheet.Work(0);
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

    /// As fast as a thumb goes, on the boss.
    void Drum() {
        const Ref<Node> area = Target("tapArea").Find();
        const Vec2 point = area ? Input::CenterOf(*area) : ScreenSize / 2;
        Finger(session()).Press(point, DrumPressSeconds);
        player.hand.Rest(DrumSeconds - DrumPressSeconds);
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
    Player player;
    int losses = 0;
    bool wantsRice = false;
    double onStageSince = -1;
};

} // namespace

void ClimbTower(Script& script, int stages, bool isAloud) {
    if (!ProjectUtility::CheckTowerEnable())
        Fail("the tower is not open: it needs its sector and four Lumpets");
    Climber(script, isAloud).Climb(stages);
}

} // namespace Drive
