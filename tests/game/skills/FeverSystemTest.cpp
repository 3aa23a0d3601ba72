/*
 * Sets the gauge's growth and size through the remote config, then runs the fever clock with dust
 * switched on by hand and again after a refresh.
 */
#include "game/skills/FeverSystem.h"

#include "game/core/GameRoot.h"
#include "support/GameTest.h"

namespace {

using FeverSystemTest = GameTest;

TEST_F(FeverSystemTest, TheGaugeGrowsByItselfOnlyWhileDustIsOnAndStopsWhenFull) {
    ASSERT_TRUE(session.Machine().files.Write("remote-config.json",
                                              R"({"fever_afk_value_per_sec": 4, "fever_full_gauge": 10})"));
    Play("stage 2");
    FeverSystem& fever = *GameRoot::Instance().FeverSystem;
    fever.dustGenerateEnable = true;
    // Two seconds may give one or two ticks of 4; three more would pass 10, so the gauge must stop
    // there.
    Play("fever-run 2\n expect fever-points >= 4\n expect fever-points <= 8");
    Play("fever-run 3\n expect fever-points == 10");

    fever.RefreshDustGenerate();
    Play("fever-fill 0\n fever-run 3\n expect fever-points == 0");
}

} // namespace
