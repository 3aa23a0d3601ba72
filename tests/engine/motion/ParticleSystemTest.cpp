/*
 * Checks how many particles an effect holds and whether it still plays after a given time, and
 * that it can be reused without leftovers.
 */
#include "engine/motion/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/motion/MotionTest.h"

namespace {

using ParticleSystemTest = MotionTest;

TEST_F(ParticleSystemTest, ThrowsWhatItsTemplateAsks) {
    // Forty frames of a sixteenth make 2.5 seconds. The looping case bursts at 0, 1 and 2 seconds,
    // so 15; a rate of 8 over 2 seconds gives 16; a delay of 3 has not yet run out, so that effect
    // plays with nothing thrown.
    const std::tuple<std::string, int, bool> cases[] = {
        {R"(burst="5" life="9")", 5, true},
        {R"(burst="5" life="1 2")", 0, false},
        {R"(burst="5" life="9" loop="true")", 15, true},
        {R"(burst="5" life="9" delay="3")", 0, true},
        {R"(burst="5" life="9" autoPlay="false")", 0, false},
        {R"(rate="8" life="9" duration="2")", 16, true},
    };
    for (const auto& [fields, count, playing] : cases) {
        const auto particles = Make("<ParticleSystem " + fields + "/>")->GetComponent<ParticleSystem>();
        for (int frame = 0; frame < 40; ++frame)
            engine.Step(1.0f / 16);
        EXPECT_EQ(particles->ParticleCount(), count) << fields;
        EXPECT_EQ(particles->IsPlaying(), playing) << fields;
    }
}

TEST_F(ParticleSystemTest, APooledEffectStartsCleanAndLeavesTheDiceAlone) {
    const auto particles = Make(R"(<ParticleSystem burst="4" autoPlay="false"/>)")->GetComponent<ParticleSystem>();
    // A copy of the shared generator; equal draws at the end show that the effect took none from
    // it.
    Random before = Dice();
    for (int use = 0; use < 2; ++use) {
        particles->SetActive(false);
        // Played while inactive, as a pool would do. Particles left from the first use would make
        // the second count 8.
        particles->Play();
        particles->SetActive(true);
        Step();
        EXPECT_EQ(particles->ParticleCount(), 4);
    }
    EXPECT_EQ(Dice().Exclusive(0, 1000000), before.Exclusive(0, 1000000));
}

} // namespace
