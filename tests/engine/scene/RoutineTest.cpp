/*
 * Coroutines append letters to one shared string, and the tests read it between steps of a clock
 * that they drive themselves. What was written, and in which order, shows when each routine ran,
 * waited or ended. An outer Bracket that never closes shows that its caller did not finish.
 */
#include "engine/scene/Routine.h"
#include "engine/assets/LoadQueue.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class RoutineTest : public EngineTest {
protected:
    // Takes the word by value because the coroutine outlives the call, and a reference to a
    // temporary would dangle after the first wait. It waits after the last letter too, so a
    // Bracket around it closes one wait later.
    Routine Spell(std::string word, Wait wait = Wait::NextFrame()) {
        for (const char letter : word) {
            written += letter;
            co_await Wait(wait);
        }
    }

    Routine Bracket(Routine inner) {
        written += '(';
        co_await inner;
        written += ')';
    }

    static Routine Stumble() {
        co_await Wait::NextFrame();
        throw std::runtime_error("stumbled");
    }

    std::string written;
    Ref<Component> host = AddNode("host")->AddComponent<Component>();
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndThroughNestedRoutines) {
    host->StartRoutine(Bracket(Bracket(Spell("ab"))));
    EXPECT_EQ(written, "((a");
    Step();
    EXPECT_EQ(written, "((ab");
    Step();
    EXPECT_EQ(written, "((ab))");
}

TEST_F(RoutineTest, EndsForGoodWithItsNodesActivityOrItsOwnerButOutlastsDisabling) {
    Lifetime owner;
    host->StartRoutine(Bracket(Spell("abcd")));
    host->StartRoutine(owner, Spell("xyz"));
    // Both routines have run to their first wait, giving (ax. Renewing the owner ends the second,
    // so y never comes, while b still does on the disabled host.
    owner.Renew();
    host->SetEnabled(false);
    Step();
    EXPECT_EQ(written, "(axb");

    host->SetActive(false);
    host->StartRoutine(Spell("never"));
    host->SetActive(true);
    Step(5);
    EXPECT_EQ(written, "(axb");
}

TEST_F(RoutineTest, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    Time::SetScale(0.5f);
    host->StartRoutine(Spell("gG", Wait::Seconds(1)));
    host->StartRoutine(Spell("rR", Wait::RealSeconds(1)));
    host->StartRoutine(Spell("uU", Wait::Until([&] { return written.ends_with('G'); })));
    // At half scale a game second takes two real ones. After 1.9 real seconds R is due, and after
    // 2.1 game time stands at 1.05, so G follows. The Until routine, started last, sees that G in
    // the same frame.
    StepSeconds(0.9f);
    EXPECT_EQ(written, "gru");
    StepSeconds(1);
    EXPECT_EQ(written, "gruR");
    StepSeconds(0.2f);
    EXPECT_EQ(written, "gruRGU");
}

TEST_F(RoutineTest, TheNextFrameHasWorkOnlyWhenALoadOrARoutineIsDueHoweverSoonItComes) {
    host->StartRoutine(Spell("ab", Wait::Seconds(1)));
    host->StartRoutine(Spell("rs", Wait::RealSeconds(1)));
    host->StartRoutine(Spell("uv", Wait::Until([] { return false; })));
    EXPECT_FALSE(engine.HasWorkForNextFrame());
    // Real time passes between frames too, game time only in them.
    clock.Advance(1);
    EXPECT_TRUE(engine.HasWorkForNextFrame());
    Step();
    EXPECT_EQ(written, "arus");
    EXPECT_FALSE(engine.HasWorkForNextFrame());

    host->StartRoutine(Spell("n"));
    EXPECT_TRUE(engine.HasWorkForNextFrame());
    Step();
    EXPECT_FALSE(engine.HasWorkForNextFrame());
    Lifetime owner;
    engine.Loads().Add("a picture", owner, [] {});
    EXPECT_TRUE(engine.HasWorkForNextFrame());
}

TEST_F(RoutineTest, AnExceptionEndsItsCallersAndIsLoggedOnceWithTheNodesPath) {
    ExpectedErrors log;
    // The throw comes a frame later, inside the inner routine, so the outer bracket stays open
    // while the separate Spell runs on.
    host->StartRoutine(Bracket(Stumble()));
    host->StartRoutine(Spell("abc"));
    Step(3);
    EXPECT_EQ(written, "(abc");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Scene/host: stumbled")));
}

} // namespace
