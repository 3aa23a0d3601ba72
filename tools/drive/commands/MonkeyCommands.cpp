// A player with no plan and an unreliable device, to find what a sensible one would not.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Finger.h"
#include "drive/Target.h"
#include "drive/TutorialPlayer.h"
#include "drive/Watchdog.h"
#include "drive/autoplay/Hand.h"
#include "drive/commands/QuestCommands.h"
#include "engine/Engine.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/input/Box.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/events/EventSystem.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"
#include "game/tower/battle/skills/SkillShield.h"
#include "game/tower/economy/TowerUtility.h"
#include "game/tower/lobby/PopupTowerLumpetSelect.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/TowerData.h"
#include "platform/local/ServiceFaults.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>

namespace Drive {

namespace {

constexpr float LongestRest = 0.5f;
/// Rests run at a low frame rate, which is cheaper and gives the game uneven frames.
constexpr float RestFrameSeconds = 0.1f;
constexpr float LongestGesture = 0.6f;
constexpr float IdleSeconds = 7;
constexpr float LongestServiceDelay = 8;
constexpr std::array Absences{0.0, 5.0, 200.0, 4000.0, 90000.0};
constexpr std::array WayOn{"NextBtn", "Reward_btn", "nextStageBtn", "quest0", "quest1", "quest2", "worldMapBtn"};
/// In the tower most moves are the tower's own, so that it gets from the lobby into battles and stays there; the rest
/// are anyone's, and now and then they take it out.
constexpr int TowerMovesPerMille = 800;
/// Out of the tower, a monkey that started there heads back in this often.
constexpr int HomingPerMille = 750;
/// Those that lead further in, which it favours.
constexpr std::array TowerWayIn{"enterBtn", "nextBtn", "replayBtn", "resumeBtn"};
/// What leads on, or back, on the tower's screens.
constexpr std::array TowerButtons{
    "enterBtn",         "btn",     "giveUpBtn", "resumeBtn", "adBtn",  "cashBtn", "closeBtn", "backBtn",  "replayBtn",
    "goStageSelectBtn", "nextBtn", "ticketBtn", "doneBtn",   "buyBtn", "YesBtn",  "NoBtn",    "skillBtn", "pauseBtn"};
/// On the event's stage half the moves are the event's own: its machine, its wheel, its missions and its pass.
constexpr int EventMovesPerMille = 500;
/// What the event's screens and stage offer to press.
constexpr std::array EventButtons{"SlotCollider",
                                  "InGameRouletteCoin",
                                  "runRouletteBtn",
                                  "runManaRouletteBtn",
                                  "runGoldRouletteBtn",
                                  "rewardGetBtn",
                                  "rewardMatchingBtn",
                                  "getEventRewardBtn",
                                  "EventTimeBtn",
                                  "EventPassBtn",
                                  "normalRewardBtn",
                                  "goldRewardBtn",
                                  "hireBtn",
                                  "refreshBtn",
                                  "purchaseBtn",
                                  "confirmBtn",
                                  "GetReward_btn",
                                  "YesBtn",
                                  "NoBtn",
                                  "passBtn",
                                  "premiumBtn",
                                  "closeBtn",
                                  "OutGameBtn_two"};
/// The way back to the event's stage, from the main game.
constexpr std::array EventWayIn{"OutGameBtn", "eventBtn", "enterBtn"};
constexpr int LongestDrum = 12;
constexpr float DrumSeconds = 0.12f;
/// How many of the last moves a failure reports.
constexpr size_t TrailLength = 16;

/// This often the monkey shows that the game is not locked, by finding its way back to the stage or the island.
constexpr int MovesBetweenReturns = 150;
constexpr int MovesToReturn = 600;

/// Where the last monkey that started in the tower made its moves.
struct TowerShare {
    int moves = 0;
    int inTower = 0;
    int inBattle = 0;
    /// How often it went from the tower to somewhere else.
    int departures = 0;
    bool wasInTower = false;

    int Percent(int part) const { return moves == 0 ? 0 : part * 100 / moves; }
};

TowerShare lastTowerShare;
/// Where the last monkey that started on the event's stage made its moves.
TowerShare lastEventShare;

class Monkey {
public:
    Monkey(Session& played, uint64_t seed) : session(played), finger(played), random(seed) {}

    void Play(int moves) {
        isTowerMonkey = IsInTower();
        isEventMonkey = IsInEvent();
        share = {};
        eventShare = {};
        modes = {};
        int made = 0;
        try {
            while (made < moves) {
                ++modes[GameRoot::Instance().CurGameType()];
                CountWhere();
                CountEvent();
                MakeMove();
                Rest();
                ++made;
                if (made % MovesBetweenReturns == 0 || made == moves)
                    ReturnToPlay();
            }
        } catch (const Failure& failure) {
            std::string message = fmt::format("{}\n  after {} moves, of which the last were:", failure.what(), made);
            for (const std::string& move : trail)
                message += "\n    " + move;
            throw Failure(message);
        }
        PrintModes(made);
        if (isTowerMonkey) {
            // It may have let a Lumpet go with its last moves: the battle that a script fights next needs four.
            while (Count(MainData().LumpetData) < PopupTowerLumpetSelect::LumpetSelectMax && HireForTeam()) {
            }
            lastTowerShare = share;
            fmt::print("monkey: {} moves, {}% in the tower, {}% in its battles; it left the tower {} times\n",
                       share.moves, share.Percent(share.inTower), share.Percent(share.inBattle), share.departures);
            std::fflush(stdout);
        }
        if (isEventMonkey) {
            lastEventShare = eventShare;
            fmt::print("monkey: {} moves, {}% on the event's stage; it left it {} times\n", eventShare.moves,
                       eventShare.Percent(eventShare.inTower), eventShare.departures);
            std::fflush(stdout);
        }
    }

private:
    /// Where its moves were made, by the game's mode.
    void PrintModes(int made) const {
        std::string where;
        for (const auto& [mode, count] : modes)
            where +=
                fmt::format("{}{}% {}", where.empty() ? "" : ", ", count * 100 / std::max(made, 1), ModeName(mode));
        fmt::print("monkey: {} moves: {}\n", made, where);
        std::fflush(stdout);
    }

    static std::string_view ModeName(GameType mode) {
        switch (mode) {
        case GameType::Main: return "on a stage";
        case GameType::Event: return "on the event's stage";
        case GameType::OutGame: return "on the island";
        case GameType::MiniGame: return "in the tower";
        case GameType::None: break;
        }
        return "starting";
    }

    void MakeMove() {
        struct Move {
            int perMille;
            void (Monkey::*make)();
        };
        static constexpr std::array Moves{
            Move{4, &Monkey::Relaunch},
            Move{8, &Monkey::Pause},
            Move{10, &Monkey::UpsetService},
            Move{15, &Monkey::Idle},
            Move{30, &Monkey::Hold},
            Move{50, &Monkey::Back},
            Move{60, &Monkey::Drag},
            Move{60, &Monkey::TapAnywhere},
            Move{80, &Monkey::TapTwo},
            Move{60, &Monkey::GetAhead},
            Move{150, &Monkey::FollowTutorial},
        };
        // Only for a monkey that started in the tower, so that a run elsewhere makes the same moves as ever.
        if (isTowerMonkey && IsInTower() && random.Exclusive(0, 1000) < TowerMovesPerMille)
            return PlayTower();
        if (isTowerMonkey && !IsInTower() && random.Exclusive(0, 1000) < HomingPerMille && HeadForTower())
            return;
        if (isEventMonkey && IsInEvent() && random.Exclusive(0, 1000) < EventMovesPerMille)
            return PlayEvent();
        if (isEventMonkey && !IsInEvent() && random.Exclusive(0, 1000) < HomingPerMille && HeadForEvent())
            return;
        int roll = random.Exclusive(0, 1000);
        for (const Move& move : Moves) {
            roll -= move.perMille;
            if (roll < 0)
                return (this->*move.make)();
        }
        TapSomething();
    }

    void Rest() {
        session.Wait(random.Between(0, LongestRest), RestFrameSeconds);
        session.CheckErrors();
        if (session.Machine().device.exited)
            session.Launch();
        watchdog.Check();
    }

    /// Uses only what a player has: the tutorial's hand, the back key and whatever answers a tap.
    void ReturnToPlay() {
        session.Machine().services.faults.delays.clear();
        for (int move = 0; !IsFreeToPlay(); ++move) {
            if (move == MovesToReturn)
                Fail("the input is locked: {}", DescribeLock());
            // With no popup open the back key offers to quit, and a relaunch would hide the lock.
            if (Screens().GetOpenPopupCount() > 0 && !Tutorials().IsActive() && OneIn(2))
                Back();
            else
                FollowTutorial();
            Rest();
        }
    }

    // The hand.

    void TapSomething() { PressSomething("tap", 0); }
    void Hold() { PressSomething("hold", random.Between(0, LongestGesture)); }

    void PressSomething(std::string_view verb, float seconds) {
        const Ref<Node> node = PickNode();
        if (!node)
            return TapAnywhere();
        Note(fmt::format("{} {}", verb, node->Path()));
        finger.Press(Input::CenterOf(*node), seconds);
    }

    /// Two things that are in reach now, perhaps the same one, with no time for the first to cover the second.
    void TapTwo() {
        const Ref<Node> first = PickNode();
        const Ref<Node> second = OneIn(2) ? first : PickNode();
        if (!first)
            return;
        Note(fmt::format("tap {} and at once {}", first->Path(), second->Path()));
        for (const Vec2 point : {Input::CenterOf(*first), Input::CenterOf(*second)})
            finger.Press(point, 0);
    }

    void TapAnywhere() {
        const Vec2 point = PickPoint();
        Note("tap " + Target(point).Name());
        finger.Press(point, 0);
    }

    void Drag() {
        const Ref<Node> node = OneIn(2) ? PickNode() : nullptr;
        const Vec2 from = node ? Input::CenterOf(*node) : PickPoint();
        const Vec2 to = PickPoint();
        Note(fmt::format("drag {} {}", node ? node->Path() : Target(from).Name(), Target(to).Name()));
        finger.Drag(from, to, random.Between(0, LongestGesture));
    }

    void Back() {
        Note("back");
        finger.Back();
    }

    void FollowTutorial() {
        if (TapTutorial(session))
            Note("tap-tutorial");
        else
            TapSomething();
    }

    /// Long enough to sit through an advert.
    void Idle() {
        Note(fmt::format("wait {}", IdleSeconds));
        session.Wait(IdleSeconds, RestFrameSeconds);
    }

    /// Chance alone would never clear a stage, so quests are finished for the monkey and it favours the way on.
    void GetAhead() {
        if (IsFreeToPlay())
            FinishShownQuests();
        for (const char* name : WayOn)
            if (const Ref<Node> button = FindInReach(name)) {
                Note("tap " + button->Path());
                return finger.Press(Input::CenterOf(*button), 0);
            }
    }

    // The event.

    /// On the event's stage, whatever is open over it.
    static bool IsInEvent() { return GameRoot::Instance().CurGameType() == GameType::Event; }

    void CountEvent() {
        const bool isInEvent = IsInEvent();
        ++eventShare.moves;
        eventShare.inTower += isInEvent ? 1 : 0;
        eventShare.departures += eventShare.wasInTower && !isInEvent ? 1 : 0;
        eventShare.wasInTower = isInEvent;
    }

    /// Presses one of the event's buttons that is in reach: on the popup on top when one is open.
    void PlayEvent() {
        std::vector<Ref<Node>> buttons;
        const Ref<Kestovan::UIBase> popup = Screens().GetOpenPopupLastUI();
        ForEachActive(popup ? popup->GetNode() : Engine::Current().Root(), [&](Node& node) {
            if (std::ranges::find(EventButtons, node.Name()) != EventButtons.end() && Finger::Obstacle(node).empty())
                buttons.emplace_back(&node);
        });
        if (buttons.empty())
            return TapSomething();
        const Ref<Node> button = PickFrom(buttons);
        Note("tap " + button->Path());
        finger.Press(Input::CenterOf(*button), 0);
    }

    /// One step back to the event's stage while its event runs: the lesson, the popup closed, the island, its door.
    bool HeadForEvent() {
        if (GameRoot::Instance().EventSystem->IsWaitEvent())
            return false;
        if (Tutorials().IsActive()) {
            FollowTutorial();
            return true;
        }
        const Ref<Kestovan::UIBase> popup = Screens().GetOpenPopupLastUI();
        if (popup && popup->GetNode().Name() != "PopupEventEnter") {
            Back();
            return true;
        }
        for (const char* name : EventWayIn)
            if (const Ref<Node> button = FindInReach(name)) {
                Note("tap " + button->Path());
                finger.Press(Input::CenterOf(*button), 0);
                return true;
            }
        return false;
    }

    // The tower.

    /// In the tower's scene, whatever is open over it, or on one of the tower's screens over the island.
    static bool IsInTower() {
        const Ref<Kestovan::UIBase> popup = Screens().GetOpenPopupLastUI();
        return TowerBattle() || GameRoot::Instance().CurGameType() == GameType::MiniGame ||
               (popup && popup->GetNode().Name().starts_with("PopupTower"));
    }

    void CountWhere() {
        const bool isInTower = IsInTower();
        ++share.moves;
        share.inTower += isInTower ? 1 : 0;
        share.departures += share.wasInTower && !isInTower ? 1 : 0;
        share.wasInTower = isInTower;
        if (const Ref<MiniGameTower> battle = TowerBattle();
            battle && battle->State().Get() != MiniGameTower::TowerState::End)
            ++share.inBattle;
    }

    /// One step back towards the tower, as a player who wandered off would take it: the lesson first, then the
    /// popup closed, then the stage left for the island, then the tower tapped.
    bool HeadForTower() {
        if (Tutorials().IsActive()) {
            FollowTutorial();
            return true;
        }
        if (Screens().GetOpenPopupCount() > 0) {
            Back();
            return true;
        }
        if (const Ref<Node> island = FindInReach("OutGameBtn")) {
            Note("tap " + island->Path());
            finger.Press(Input::CenterOf(*island), 0);
            return true;
        }
        if (IsFreeToPlay() && Count(MainData().LumpetData) < PopupTowerLumpetSelect::LumpetSelectMax)
            return HireForTeam();
        return GoUpTower();
    }

    /// A monkey that has let a Lumpet go finds the tower shut to a team short of four: it is given one, as it is given
    /// its quests, so that it can go back up.
    bool HireForTeam() {
        for (const Kestovan::LumpetBasicData& lumpet : Kestovan::Tables::GetTable<Kestovan::LumpetBasic>()->DataList())
            if (!MainData().FindLumpet(lumpet.idx)) {
                Note(fmt::format("is given Lumpet {} for a team of four", lumpet.idx));
                UserData().SetReward(Config::RewardType::Lumpet, lumpet.idx, 1);
                Kestovan::LumpetBasicExtention::CalculateLumpetStat();
                return true;
            }
        return false;
    }

    /// Back up the tower from the island, once it is open.
    bool GoUpTower() {
        const Ref<Node> tower = Target("towerObj/tap").Find();
        if (!tower || !Finger::Obstacle(*tower).empty() || !ProjectUtility::CheckTowerEnable() || !IsFreeToPlay())
            return false;
        Note("tap the tower");
        finger.Press(Input::CenterOf(*tower), 0);
        return true;
    }

    /// What stands of the boss's skills to be tapped: their stars, cars, bombs, blocks and cages, and a shield.
    static std::vector<Ref<Node>> SkillObjects(const MiniGameTower& battle) {
        std::vector<Ref<Node>> objects;
        for (const Ref<MiniGameBossSkillBase>& skill : battle.Boss()->RunningSkills()) {
            for (const Ref<MiniGameSkillClicker>& clicker :
                 skill->GetNode().GetComponentsInChildren<MiniGameSkillClicker>())
                if (clicker->IsInit() && !clicker->IsBroken() && clicker->GetNode().IsActive())
                    objects.emplace_back(&clicker->GetNode());
            if (const Ref<SkillShield> shield = skill.As<SkillShield>(); shield && shield->ClickBlock())
                objects.emplace_back(&shield->ClickBlock()->GetNode());
        }
        std::erase_if(objects,
                      [](const Ref<Node>& node) { return !Rect{{0, 0}, ScreenSize}.Contains(Input::CenterOf(*node)); });
        return objects;
    }

    /// Drums on the boss, pauses, gives up, retries, or takes one of the lobby's ways on or back.
    void PlayTower() {
        const Ref<MiniGameTower> battle = TowerBattle();
        const bool isInPlay =
            battle && battle->State().Get() == MiniGameTower::TowerState::Playing && Screens().GetOpenPopupCount() == 0;
        if (isInPlay && !OneIn(4)) {
            const std::vector<Ref<Node>> answers = SkillObjects(*battle);
            const Ref<Node> area = FindInReach("tapArea");
            Vec2 point = area ? Input::CenterOf(*area) : ScreenSize / 2;
            // A boss's skill on the battle is answered about half the time, on one of its objects where it stands.
            const bool isAnswer = !answers.empty() && OneIn(2);
            if (isAnswer)
                point = Input::CenterOf(*answers[random.Exclusive(0, static_cast<int>(answers.size()))]);
            const int taps = random.Inclusive(1, LongestDrum);
            Note(isAnswer ? fmt::format("drum {} times on the boss's skill", taps)
                          : fmt::format("drum {} times", taps));
            for (int tap = 0; tap < taps; ++tap) {
                finger.Press(point, 0);
                session.Wait(DrumSeconds, RestFrameSeconds);
            }
            return;
        }
        std::vector<Ref<Node>> buttons;
        const Ref<Kestovan::UIBase> popup = Screens().GetOpenPopupLastUI();
        ForEachActive(popup ? popup->GetNode() : Engine::Current().Root(), [&](Node& node) {
            if (std::ranges::find(TowerButtons, node.Name()) != TowerButtons.end() && Finger::Obstacle(node).empty())
                buttons.emplace_back(&node);
        });
        if (buttons.empty())
            return TapSomething();
        std::vector<Ref<Node>> wayIn;
        std::ranges::copy_if(buttons, std::back_inserter(wayIn), [](const Ref<Node>& node) {
            return std::ranges::find(TowerWayIn, node->Name()) != TowerWayIn.end();
        });
        // A team short of four goes in by a seat filled.
        const auto& team = UserData().towerData->lastLumpetList;
        if (popup && popup->GetNode().Name() == "PopupTowerLumpetSelect" &&
            std::ranges::count_if(team, [](int lumpet) { return lumpet > 0; }) < 4) {
            wayIn.clear();
            ForEachActive(popup->GetNode(), [&](Node& node) {
                const auto cell = node.GetComponent<ItemTowerLumpetSelect>();
                if (cell && node.Parent() && node.Parent()->Name() == "content" &&
                    std::ranges::count(team, cell->lumpetIdx) == 0)
                    if (const Ref<Node> button = Below(&node, "btn"); button && Finger::Obstacle(*button).empty())
                        wayIn.push_back(button);
            });
        }
        const Ref<Node> button = !wayIn.empty() && !OneIn(3) ? PickFrom(wayIn) : PickFrom(buttons);
        Note("tap " + button->Path());
        finger.Press(Input::CenterOf(*button), 0);
    }

    // The device.

    void Pause() {
        const double seconds = PickFrom(Absences);
        Note(fmt::format("pause {}", seconds));
        session.Pause(seconds);
    }

    void Relaunch() {
        const double seconds = PickFrom(Absences);
        const bool killed = OneIn(2);
        Note(fmt::format("{} {}", killed ? "kill" : "relaunch", seconds));
        if (killed)
            session.Kill();
        else
            session.Quit();
        session.Machine().clock.Advance(seconds);
        session.Launch();
    }

    void UpsetService() {
        ServiceFaults& faults = session.Machine().services.faults;
        const auto& service = PickFrom(NamesOf(Service{}));
        if (OneIn(4)) {
            Note("mend every service");
            faults.failing.clear();
            faults.delays.clear();
        } else if (OneIn(2)) {
            Note(fmt::format("fail {}", service.name));
            faults.failing.insert(service.value);
        } else {
            faults.delays[service.value] = random.Between(0, LongestServiceDelay);
            Note(fmt::format("slow {} {:.1f}", service.name, faults.delays[service.value]));
        }
    }

    // The dice.

    bool OneIn(int odds) { return random.Exclusive(0, odds) == 0; }

    template <class List>
    typename List::value_type PickFrom(const List& list) {
        return list[random.Exclusive(0, static_cast<int>(list.size()))];
    }

    Vec2 PickPoint() { return {random.Between(0, ScreenSize.x), random.Between(0, ScreenSize.y)}; }

    Ref<Node> PickNode() {
        // Trying every node under an open popup is slow, and finds nothing.
        const Ref<Kestovan::UIBase> popup = Screens().GetOpenPopupLastUI();
        const Ref<Node> inPopup = popup ? PickNodeBelow(popup->GetNode()) : nullptr;
        return inPopup ? inPopup : PickNodeBelow(Engine::Current().Root());
    }

    Ref<Node> PickNodeBelow(const Node& top) {
        std::vector<Ref<Node>> nodes;
        ForEachActive(top, [&](Node& node) {
            if (node.GetComponent<PointerTarget>() || node.GetComponent<Box>())
                nodes.emplace_back(&node);
        });
        random.Shuffle(nodes);
        const auto found =
            std::ranges::find_if(nodes, [](const auto& node) { return Finger::Obstacle(*node).empty(); });
        return found == nodes.end() ? nullptr : *found;
    }

    void Note(std::string move) {
        trail.push_back(std::move(move));
        if (trail.size() > TrailLength)
            trail.pop_front();
    }

    Session& session;
    Finger finger;
    Random random;
    Watchdog watchdog;
    std::deque<std::string> trail;
    std::map<GameType, int> modes;
    /// It started in the tower, and goes back up it when it can.
    bool isTowerMonkey = false;
    TowerShare share;
    /// It started on the event's stage, and goes back there while the event runs.
    bool isEventMonkey = false;
    TowerShare eventShare;
};

} // namespace

DRIVE_COMMAND(
    "monkey MOVES [SEED]",
    "taps, drags, goes back, pauses, relaunches and upsets services at random, fights in the tower and plays the "
    "event's stage and wheel; fails on a negative balance, locked input, a stuck walker, a stuck tower battle or a "
    "stuck wheel",
    [](Session& session, int moves, std::optional<int> seed) {
        Monkey(session, seed ? *seed : session.Seed()).Play(moves);
    });
DRIVE_VALUE("monkey-event-share",
            "the share of its moves that the last monkey to start on the event's stage made there, in percent",
            [] { return lastEventShare.Percent(lastEventShare.inTower); });
DRIVE_VALUE("monkey-tower-share",
            "the share of its moves that the last monkey to start in the tower made there, in percent",
            [] { return lastTowerShare.Percent(lastTowerShare.inTower); });

} // namespace Drive
