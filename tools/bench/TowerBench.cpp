// The cost of the busiest tower battle: a floor's boss with its three background pieces, four units whose skills go
// off one after another, the boss's bombs dropping on them, and a player tapping fast enough to keep a stream of
// damage numbers and tap effects rising, and fragments bursting from the bombs.

#include "bench/Frames.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "game/core/TimeSystem.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/TowerSkillEffect.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

/// The last floor's boss, with the three background pieces of a boss's floor. The four units have the shortest
/// cooldowns among the skills, two of them reaching the whole team.
constexpr const char* Setup = R"(island 5
lumpet 11
lumpet 8
lumpet 17
lumpet 18
open-tower
skip-tutorials
tower-tickets 5
tower-battle 50 11 8 17 18
until tower-state == "playing" within 10
)";

/// A quick player's thumbs: ten taps a second, over the boss and around it.
constexpr int FramesPerTap = 6;
constexpr std::array<Vec2, 5> TapPoints{{{540, 1000}, {420, 1150}, {660, 900}, {500, 1300}, {600, 1100}}};
/// Every so often all four skills come round at once, so that one goes off every two seconds and their effects
/// lie on the team.
constexpr int FramesPerRound = 480;
/// The battle's clock is kept from running out, and the boss is healed whole when it is down to a quarter.
constexpr float LowSeconds = 10;
constexpr float TopUpSeconds = 30;
constexpr int HealBelowParts = 4;
/// The boss always has a skill up: its three bombs, each a counter with hit points that bursts into fragments at a
/// tap. Every other tap goes to one of them while they stand; once they are gone the boss drops its next three, the
/// cut-in that announces them having had its time.
constexpr int BombsSkill = 402;
constexpr int FramesBetweenCasts = 180;

class BusyBattle {
public:
    explicit BusyBattle(int width = Drive::SessionOptions{}.width) : session({.width = width}) {
        Drive::Script(session).Play(Setup);
        tower = TowerBattle();
    }

    void Step() {
        if (frame % FramesPerRound == 0)
            ChargeAllSkills();
        const Ref<MiniGameBoss>& boss = tower->Boss();
        if (frame - castFrame >= FramesBetweenCasts && boss->RunningSkills().empty()) {
            boss->OnSkill(BombsSkill);
            castFrame = frame;
        }
        if (frame % FramesPerTap == 0) {
            tapPoint = TapPoints[tap % TapPoints.size()];
            if (tap % 2 == 1)
                if (const Ref<MiniGameSkillClicker> bomb = StandingBomb()) {
                    tapPoint = Input::CenterOf(bomb->GetNode());
                    ++bombTaps;
                }
            Input::Post({.kind = InputEvent::Kind::Down, .position = tapPoint});
        } else if (frame % FramesPerTap == 1) {
            Input::Post({.kind = InputEvent::Kind::Up, .position = tapPoint});
            ++tap;
        }
        if (tower->GameTime().Get() < LowSeconds)
            tower->AddGameTime(TopUpSeconds);
        if (boss->Hp().Get() * BigInt(HealBelowParts) < boss->MaxHp())
            boss->Hit(boss->Hp().Get() - boss->MaxHp());
        ++frame;
        session.Step();
    }

    /// Whether the fight is still on; a benchmark that ends in a won or a lost battle measured something else.
    bool Fighting() const { return tower->State().Get() == MiniGameTower::TowerState::Playing; }
    /// How many taps went to the boss's bombs; with none, the busiest moment was not measured.
    int BombTaps() const { return bombTaps; }

    Drive::Session session;

private:
    /// A full charge, as a skill that speeds the others' cooldowns gives: each skill then waits its turn in the queue.
    void ChargeAllSkills() const {
        const DateTime now = TimeSystem::GetCurTime();
        for (const Ref<MiniGameLumpet>& unit : tower->GetTowerLumpetList())
            unit->ApplySkillEffect(TowerSkillEffect(0, Kestovan::TowerSkillType::CoolTime, 100, now));
    }

    /// One of the boss's bombs that still stands on the screen, or none.
    Ref<MiniGameSkillClicker> StandingBomb() const {
        for (const Ref<MiniGameBossSkillBase>& skill : tower->Boss()->RunningSkills())
            for (const Ref<MiniGameSkillClicker>& bomb :
                 skill->GetNode().GetComponentsInChildren<MiniGameSkillClicker>())
                if (bomb->IsInit() && !bomb->IsBroken() && bomb->GetNode().IsActive() &&
                    Rect{{0, 0}, ScreenSize}.Contains(Input::CenterOf(bomb->GetNode())))
                    return bomb;
        return {};
    }

    Ref<MiniGameTower> tower;
    int frame = 0;
    int castFrame = -FramesBetweenCasts;
    size_t tap = 0;
    Vec2 tapPoint;
    int bombTaps = 0;
};

void Finish(benchmark::State& state, BusyBattle& battle) {
    if (!battle.Fighting())
        state.SkipWithError("the battle ended while it was measured");
    else if (battle.BombTaps() == 0)
        state.SkipWithError("the boss's bombs were never up to be tapped");
    battle.session.Finish();
}

/// One step of the battle, not drawn.
void Step(benchmark::State& state) {
    BusyBattle battle;
    for (int step = 0; step < Bench::WatchedSteps; ++step)
        battle.Step();
    for ([[maybe_unused]] const auto iteration : state)
        battle.Step();
    Finish(state, battle);
}

/// A whole frame of the battle, or only its quads handed over again.
void Frame(benchmark::State& state, bool playing) {
    BusyBattle battle(Bench::FrameWidth);
    Bench::Frames(state, battle.session, [&] { battle.Step(); }, playing);
    Finish(state, battle);
}

} // namespace

BENCHMARK(Step)->Name("Step/tower")->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, tower_bare, false)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, tower, true)->Iterations(300)->Unit(benchmark::kMillisecond);
