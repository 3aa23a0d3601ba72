// How a busy tower battle is drawn on a large screen.

#include "engine/Engine.h"
#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Renderer.h"
#include "engine/input/Input.h"
#include "game/core/TimeSystem.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/TowerSkillEffect.h"
#include "support/GameTest.h"

#include <algorithm>
#include <array>

namespace {

/// The last floor's boss with its background pieces, and a team of four.
constexpr const char* Battle = R"(island 5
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

/// Ten taps a second over the boss and around it keep a stream of damage numbers and tap effects rising.
constexpr int FramesPerTap = 6;
constexpr std::array<Vec2, 5> TapPoints{{{540, 1000}, {420, 1150}, {660, 900}, {500, 1300}, {600, 1100}}};
/// The skills come round every eight seconds; the clock and the boss are kept from running out.
constexpr int FramesPerRound = 480;
constexpr float LowSeconds = 10;
constexpr float TopUpSeconds = 30;
constexpr int HealBelowParts = 4;

class BusyTowerBattleTest : public GameTest {
protected:
    BusyTowerBattleTest() : GameTest({.width = 1080}) {}

    /// The team's skills all come round at once and go off one after another, their effects lying on the team.
    static void ChargeAllSkills() {
        const DateTime now = TimeSystem::GetCurTime();
        for (const Ref<MiniGameLumpet>& unit : TowerBattle()->GetTowerLumpetList())
            unit->ApplySkillEffect(TowerSkillEffect(0, Kestovan::TowerSkillType::CoolTime, 100, now));
    }

    void Step() {
        if (frame % FramesPerRound == 0)
            ChargeAllSkills();
        const Ref<MiniGameTower> tower = TowerBattle();
        if (tower->GameTime().Get() < LowSeconds)
            tower->AddGameTime(TopUpSeconds);
        const Ref<MiniGameBoss>& boss = tower->Boss();
        if (boss->Hp().Get() * BigInt(HealBelowParts) < boss->MaxHp())
            boss->Hit(boss->Hp().Get() - boss->MaxHp());
        if (frame % FramesPerTap == 0)
            Input::Post({.kind = InputEvent::Kind::Down, .position = TapPoints[tap % TapPoints.size()]});
        else if (frame % FramesPerTap == 1)
            Input::Post({.kind = InputEvent::Kind::Up, .position = TapPoints[tap++ % TapPoints.size()]});
        ++frame;
        session.Step();
    }

    int frame = 0;
    size_t tap = 0;
};

/// The battle's texts and pictures, a tall backdrop among them, fit on one page of the atlas, so the frame does not
/// take turns between pages. When they took two, it was about 50 batches.
TEST_F(BusyTowerBattleTest, AFrameIsAFewBatches) {
    Play(Battle);
    for (int watched = 0; watched < 600; ++watched)
        Step();
    size_t most = 0;
    for (int drawn = 0; drawn < 300; ++drawn) {
        Step();
        Engine::Current().Draw();
        most = std::max(most, Engine::Current().GetRenderer().LastFrame().batches.size());
    }
    ASSERT_EQ(TowerBattle()->State().Get(), MiniGameTower::TowerState::Playing);
    EXPECT_LE(most, 10u);
}

} // namespace
