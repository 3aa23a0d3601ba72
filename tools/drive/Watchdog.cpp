#include "drive/Watchdog.h"

#include "drive/Failure.h"
#include "drive/Finger.h"
#include "drive/Target.h"
#include "engine/Engine.h"
#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "game/core/GameRoot.h"
#include "game/core/Loading.h"
#include "game/events/roulette/PopupEventRoulette.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HUDBar.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/ItemData.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/MonumentData.h"
#include "game/userdata/records/RouletteData.h"
#include "game/userdata/records/TowerData.h"
#include "game/userdata/records/UserDataMode.h"

#include <algorithm>

namespace Drive {

namespace {

using State = InGameLumpet::State;

/// No stop on the road and no cast takes this long.
constexpr double StuckOnRoadSeconds = 20;
/// Nor does any work, or the wait for the next place in a queue.
constexpr double StuckAtWorkSeconds = 120;
/// A battle in play whose clock stands this long has stopped: nothing in play holds it.
constexpr double StuckClockSeconds = 2;
/// The countdown takes four seconds, and what may come before it (a story, the first battle's lesson) waits for the
/// player while it is on the screen; with neither, a battle that has not started by then never will.
constexpr double StuckReadySeconds = 15;
/// A paused battle goes on from its pause popup or its retry offer, and an ended one from its result; the end banner
/// comes after a beat. With nothing of the kind on the screen for this long, it will neither go on nor end.
constexpr double HaltedSeconds = 15;
/// No screen takes this long to come in, nor a scene to load behind the curtain; the slowest wait under the spinner is
/// a service that the monkey has slowed, by eight seconds at most, and perhaps a second one after it.
constexpr double ShutInputSeconds = 20;
/// A boss's skill that counts down does so on the battle's clock; one whose timer stands this long while that clock
/// runs will never be decided.
constexpr double StuckSkillSeconds = 2;
/// A spin of the event's wheel takes a few seconds; one that turns this long will never stop, and a prize or a gold
/// spin whose button stays shut this long leaves the wheel with no way on but out.
constexpr double StuckWheelSeconds = 30;
constexpr double ShutWheelSeconds = 3;

/// The running skill that counts its time down, not yet decided. A shield and an ice wait for the player's taps.
Ref<MiniGameBossSkillBase> CountingSkill(const MiniGameTower& battle) {
    for (const Ref<MiniGameBossSkillBase>& skill : battle.Boss()->RunningSkills()) {
        const auto type = static_cast<TowerBossSkillType>(skill->SkillData().type);
        if (type != TowerBossSkillType::Shield && type != TowerBossSkillType::Ice && skill->IsInit() &&
            !skill->IsChecked() && skill->Timer() > 0)
            return skill;
    }
    return {};
}

void CheckBalance(std::string_view name, const BigInt& balance) {
    if (balance < 0)
        Fail("the balance of {} is {}", name, balance.ToString());
}

/// The cards and items that a record set holds, and what its monuments have made and not yet paid.
void CheckCounts(std::string_view set, const IUserDataMode& records) {
    for (const Shared<ManagerData>& manager : records.ManagerData)
        if (manager && manager->ManagerCntProperty.Get() < 0)
            Fail("{} holds {} cards of manager {}", set, manager->ManagerCntProperty.Get(), manager->ManagerIdx);
    for (const Shared<LumpetData>& lumpet : records.LumpetData)
        if (lumpet && lumpet->LumpetCntProperty.Get() < 0)
            Fail("{} holds {} cards of Lumpet {}", set, lumpet->LumpetCntProperty.Get(), lumpet->LumpetIdx);
    for (const Shared<ItemData>& item : records.ItemData)
        if (item && item->CountProperty.Get() < 0)
            Fail("{} holds {} of item {}", set, item->CountProperty.Get(), item->ItemID);
    for (const auto& [idx, monument] : records.MonumentDic)
        if (monument && monument->curReward < 0)
            Fail("monument {} of {} has made {}", idx, set, monument->curReward.ToString());
}

void CheckBalances() {
    const UserDataSystem& player = UserData();
    const UserDataMain& records = *player.mainData;
    CheckBalance("gems", player.Cash.Get());
    CheckBalance("money", records.Money.Get());
    CheckBalance("stored money", records.StoreMoney.Get());
    CheckBalance("material", records.Material.Get());
    CheckBalance("rice", records.Rice.Get());
    CheckBalance("coins", records.KorvatCoin.Get());
    CheckCounts("the main set", records);
    if (const UserDataEvent* fair = player.CurEventData.get()) {
        CheckBalance("the event's money", fair->Money.Get());
        CheckBalance("the event's stored money", fair->StoreMoney.Get());
        CheckBalance("the event's material", fair->Material.Get());
        CheckBalance("the event's rice", fair->Rice.Get());
        CheckCounts("the event's set", *fair);
        if (const auto& roulette = fair->EventData ? fair->EventData->RouletteData : nullptr) {
            CheckBalance("roulette coins", roulette->RouletteCoin.Get());
            CheckBalance("roulette mileage", roulette->Mileage.Get());
        }
    }
    CheckBalance("tower coins", player.towerData->towerCoin.Get());
    if (player.towerData->ticketCount.Get() < 0)
        Fail("the tower's ticket count is {}", player.towerData->ticketCount.Get());
}

bool IsAtFacility(const InGameLumpet& walker) {
    const State state = walker.CurState();
    return state == State::Wait || state == State::WaitQueue || state == State::WaitFacility;
}

bool WaitsForPlayer(const InGameLumpet& walker) {
    return IsAtFacility(walker) && walker.TargetFacility() && !walker.TargetFacility()->Auto();
}

/// One that has slid away, or stands above the popups.
Ref<Node> BarOutOfPlace() {
    Ref<Node> found;
    ForEachActive(Engine::Current().Root(), [&](Node& node) {
        if (const auto bar = node.GetComponent<HUDBar>(); bar && (!bar->IsScreenAction() || bar->IsScreenTopOn()))
            found = &node;
    });
    return found;
}

} // namespace

void Watchdog::Check() {
    CheckBalances();
    CheckInput();
    CheckWalkers();
    CheckBattle();
    CheckWheel();
}

void Watchdog::CheckInput() {
    const std::string shutBy = InputShutBy();
    const double now = Time::Game();
    if (shutBy.empty() || shutBy != lock) {
        lock = shutBy;
        lockedSince = shutBy.empty() ? -1 : now;
    } else if (now - lockedSince > ShutInputSeconds) {
        Fail("the input has been shut out by {} for {:.0f} s", lock, now - lockedSince);
    }
}

void Watchdog::CheckWheel() {
    using WheelState = PopupEventRoulette::State;
    const Ref<PopupEventRoulette> wheel = Screens().GetUI<PopupEventRoulette>();
    const bool isUp = wheel && wheel->IsShown() && !wheel->IsAppearing();
    const double now = Time::Game();

    if (!isUp || !wheel->IsTurning()) {
        turningSince = -1;
    } else if (turningSince < 0) {
        turningSince = now;
    } else if (now - turningSince > StuckWheelSeconds) {
        Fail("the event's wheel has turned for {:.0f} s", now - turningSince);
    }

    // On a prize the claim leads on; on the gold wheel its spin does. Either shut, with the wheel still, is a dead end.
    const WheelState state = isUp ? wheel->CurState() : WheelState::None;
    const bool isGold = state == WheelState::Gold;
    const bool waitsForClaim = state == WheelState::Reward || state == WheelState::GoldReward;
    // A lesson holds the buttons itself, and a prize's notice over the wheel holds it up.
    const bool isWatched = isUp && (isGold || waitsForClaim) && !wheel->IsTurning() && !Tutorials().IsActive() &&
                           Screens().GetOpenPopupLastUI() == wheel;
    Ref<Button> button;
    if (isWatched)
        ForEachActive(wheel->GetNode(), [&](Node& node) {
            if (!button && node.Name() == (isGold ? "runGoldRouletteBtn" : "rewardGetBtn"))
                button = node.GetComponent<Button>();
        });
    const bool isShut = isWatched && (!button || !button->IsInteractable());
    if (!isShut) {
        wheelStuckSince = -1;
    } else if (wheelStuckSince < 0) {
        wheelStuckSince = now;
    } else if (now - wheelStuckSince > ShutWheelSeconds) {
        Fail("the event's wheel stands on {} with its button shut", isGold ? "a gold spin" : "a prize");
    }
}

void Watchdog::CheckBattle() {
    using State = MiniGameTower::TowerState;
    const Ref<MiniGameTower> battle = TowerBattle();
    const State state = battle ? battle->State().Get() : State::Idle;
    const double now = Time::Game();

    const bool isClockRunning = state == State::Playing && battle->GameTime().Get() != lastClock;
    lastClock = battle ? battle->GameTime().Get() : 0;
    CheckSkill(battle, isClockRunning);

    if (state != State::Playing) {
        battleClockSince = -1;
    } else if (battleClockSince < 0 || battle->GameTime().Get() != battleClock) {
        battleClock = battle->GameTime().Get();
        battleClockSince = now;
    } else if (now - battleClockSince > StuckClockSeconds) {
        Fail("the tower battle is in play and its clock has stood at {:.2f} s for {:.1f} s", battleClock,
             now - battleClockSince);
    }

    // Whatever waits for the player holds the start (a lesson, a story, any popup but the countdown's own).
    const Ref<Kestovan::UIBase> top = Screens().GetOpenPopupLastUI();
    const bool isHeld = Tutorials().IsActive() || (top && top->GetNode().Name() != "PopupTowerCountDown");
    if (state != State::Ready || isHeld) {
        readySince = state == State::Ready ? now : -1;
    } else if (readySince < 0) {
        readySince = now;
    } else if (now - readySince > StuckReadySeconds) {
        Fail("the tower battle has waited to start for {:.0f} s with nothing on the screen to hold it",
             now - readySince);
    }

    const bool isHalted = (state == State::Pause || state == State::End) && !isHeld && !top && InputShutBy().empty();
    if (!isHalted) {
        haltedSince = -1;
    } else if (haltedSince < 0) {
        haltedSince = now;
    } else if (now - haltedSince > HaltedSeconds) {
        Fail("the tower battle has stood {} for {:.0f} s with nothing on the screen to go on from",
             state == State::Pause ? "paused" : "ended", now - haltedSince);
    }
}

void Watchdog::CheckSkill(const Ref<MiniGameTower>& battle, bool isClockRunning) {
    const Ref<MiniGameBossSkillBase> counting = isClockRunning ? CountingSkill(*battle) : Ref<MiniGameBossSkillBase>();
    if (!counting) {
        // Whatever stands the battle's clock stands the skills' too; their watch starts again once it runs.
        skill = {};
        skillTimerSince = -1;
        return;
    }
    const double now = Time::Game();
    if (counting != skill || counting->Timer() != skillTimer) {
        skill = counting;
        skillTimer = counting->Timer();
        skillTimerSince = now;
    } else if (now - skillTimerSince > StuckSkillSeconds) {
        Fail("the boss's skill {} is alive with the battle in play, and its timer has stood at {:.2f} s for {:.1f} s",
             counting->SkillData().idx, skillTimer, now - skillTimerSince);
    }
}

void Watchdog::CheckWalkers() {
    const std::vector<Sighting> before = std::exchange(sightings, {});
    const auto tycoon = InGameTycoon::Current();
    if (!tycoon || !tycoon->IsReady() || Tutorials().IsActive())
        return;

    for (const Ref<InGameLumpet>& walker : tycoon->ActiveProducts()) {
        if (WaitsForPlayer(*walker))
            continue;
        const auto last = std::ranges::find_if(
            before, [&](const Sighting& seen) { return seen.walker == walker && seen.position == walker->Position(); });
        const double since = last == before.end() ? Time::Game() : last->since;
        if (Time::Game() - since > (IsAtFacility(*walker) ? StuckAtWorkSeconds : StuckOnRoadSeconds))
            Fail("a walker is stuck in state {} at facility {}", static_cast<int>(walker->CurState()),
                 walker->FacilityIndex());
        sightings.push_back({walker, walker->Position(), since});
    }
}

Ref<Node> FindInReach(std::string_view name) {
    Ref<Node> found;
    ForEachActive(Engine::Current().Root(), [&](Node& node) {
        if (!found && node.Name() == name && Finger::Obstacle(node).empty())
            found = &node;
    });
    return found;
}

bool IsFreeToPlay() {
    const Ref<MiniGameTower> battle = TowerBattle();
    const bool isInBattle = battle && battle->State().Get() == MiniGameTower::TowerState::Playing;
    return !Tutorials().IsActive() && Screens().GetOpenPopupCount() == 0 && !BarOutOfPlace() &&
           (FindInReach("MenuBtn") || FindInReach("worldMapBtn") || (isInBattle && FindInReach("pauseBtn")));
}

std::string DescribeLock() {
    const Ref<Kestovan::UIBase> popup = Screens().GetOpenPopupLastUI();
    const Ref<Node> cover = Input::WidgetAt(ScreenSize / 2);
    const Ref<Node> bar = BarOutOfPlace();
    return fmt::format("tutorial {}, popup {}, bar out of place {}, in the middle {}",
                       Tutorials().IsActive() ? Tutorials().ActiveTutorialKey : "none",
                       popup ? popup->GetNode().Name() : "none", bar ? bar->Name() : "none",
                       cover ? cover->Path() : "nothing");
}

std::string InputShutBy() {
    if (const Ref<Node>& lock = Screens().LockScreen; lock && lock->IsActive())
        return "the lock over a screen on its way in";
    // The stand-ins' screens of an advert or a purchase lie above the curtain and its spinner, and take taps.
    const Ref<Loading>& curtain = GameRoot::Instance().Loading;
    const Ref<Node> middle = Input::WidgetAt(ScreenSize / 2);
    if (curtain && curtain->IsActive() && !curtain->IsLifted() && middle && middle->IsWithin(curtain->GetNode()))
        return "the curtain";
    if (const Ref<Kestovan::UIBase> popup = Screens().GetOpenPopupLastUI(); popup && popup->IsAppearing())
        return fmt::format("{}, still coming in", popup->GetNode().Name());
    return {};
}

} // namespace Drive
