/*
 * Checks how queued loads, scene changes and object pools deliver their instances. Requests go
 * through Load or a pool, and Receiver notes the request's number and instance when it is served,
 * so the order in served is the order of delivery. Nothing queued arrives until Step advances the
 * engine. ObjectPoolTest starts with a pool of two that is already filled.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectPool.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Pebble : Component {
    bool wasCreated = false;

    void OnCreate() override { wasCreated = true; }
};
REGISTER_COMPONENT(Pebble)

class LoadingTest : public EngineTest {
protected:
    LoadingTest() { Assets::AddTemplate("Pebble", "<Pebble/>"); }

    void Load(int number, const Ref<Node>& parent, Owner owner, std::string_view key = "Pebble") {
        Assets::Instantiate<Pebble>(key, parent, std::move(owner), Receiver(number));
    }

    Callback<Ref<Pebble>> Receiver(int number) {
        return [this, number](const Ref<Pebble>& pebble) {
            // An instance must arrive with OnCreate done and its node active.
            EXPECT_TRUE(pebble->wasCreated && pebble->IsActive());
            served.push_back(number);
            pebbles.push_back(pebble);
        };
    }

    Lifetime life;
    std::vector<int> served;
    std::vector<Ref<Pebble>> pebbles;
};

TEST_F(LoadingTest, LoadsFinishOnALaterFrameInOrderAndABadOneStopsNoOther) {
    ExpectedErrors log;
    Load(1, nullptr, life);
    // The load queued inside this callback waits for the Step after the one that delivers its
    // outer load, so 4 arrives after 3.
    Assets::Instantiate("Pebble", nullptr, life, [&](const Ref<Node>&) { Load(4, nullptr, life); });
    Load(2, nullptr, life, "No/Such");
    Load(3, nullptr, life);
    EXPECT_EQ(engine.Scene().ChildCount(), 0);

    Step();
    EXPECT_THAT(served, ElementsAre(1, 3));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("No/Such")));
    Step();
    EXPECT_THAT(served, ElementsAre(1, 3, 4));
}

TEST_F(LoadingTest, ALoadWhoseOwnerOrParentHasDiedMakesNothing) {
    const Ref<Node> parent = AddNode();
    Assets::Release(parent);
    // Releasing the same node twice must do no harm.
    Assets::Release(parent);
    Step();

    Load(1, parent, Owner::Forever());
    Load(2, nullptr, life);
    // Renewing ends the life that the second load was tied to before it could finish.
    life.Renew();
    Step();
    EXPECT_THAT(served, IsEmpty());
    EXPECT_EQ(engine.Scene().ChildCount(), 0);
}

TEST_F(LoadingTest, ASceneChangesInOrderWithTheOtherLoadsAndSparesTheRoot) {
    ExpectedErrors log;
    Ref<Node> scene;
    Load(1, nullptr, life);
    Load(2, &engine.Root(), life);
    Assets::LoadScene("Pebble", life, [&](const Ref<Node>& loaded) { scene = loaded; });
    Load(3, nullptr, life);
    // A scene that cannot be loaded leaves the current one in place.
    Assets::LoadScene("No/Such", life, {});
    Step();
    ASSERT_THAT(served, ElementsAre(1, 2, 3));
    // Load 1 went into the old scene and vanished with it. Load 2 hangs from the root and load 3
    // was queued after the change, so both survive.
    EXPECT_FALSE(pebbles[0]);
    EXPECT_TRUE(pebbles[1] && pebbles[2] && scene);

    bool unloaded = false;
    // The old scene must already be gone when the callback runs.
    Assets::UnloadScene(life, [&] { unloaded = !scene; });
    Step();
    EXPECT_TRUE(unloaded && pebbles[1]);
}

class ObjectPoolTest : public LoadingTest {
protected:
    ObjectPoolTest() {
        // The Step after Init delivers the two spares, so tests begin with a ready pool.
        pool.Init("Pebble", parent, 2, [this] { sparesWhenReady.push_back(pool.SpareCount()); });
        Step();
    }

    Ref<Node> parent = AddNode();
    ObjectPool<Pebble> pool;
    std::vector<int> sparesWhenReady;
};

TEST_F(ObjectPoolTest, SparesAreHandedOutAtOnceOldestFirst) {
    EXPECT_THAT(sparesWhenReady, ElementsAre(2));
    EXPECT_FALSE(parent->Child(0)->IsActive());

    pool.Get(Receiver(1));
    pool.Return(pebbles.at(0));
    // The second return must be ignored, or the same pebble would be handed out twice. The spares
    // are now the untouched pebble and then this one, so requests 2 and 3 get them in that order
    // and 4 waits.
    pool.Return(pebbles.at(0));
    EXPECT_FALSE(pebbles[0]->IsActive());
    for (const int number : {2, 3, 4})
        pool.Get(Receiver(number));
    ASSERT_THAT(served, ElementsAre(1, 2, 3));
    EXPECT_NE(pebbles[1], pebbles[0]);
    EXPECT_EQ(pebbles[2], pebbles[0]);
}

TEST_F(ObjectPoolTest, EveryRequestOfAnEmptyPoolIsServedInOrderFromBatchesOfFive) {
    for (int number = 1; number <= 8; ++number)
        pool.Get(Receiver(number));
    EXPECT_THAT(served, ElementsAre(1, 2));
    Step();
    EXPECT_THAT(served, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    // Six requests are left after the two spares. Two batches bring ten instances, which leaves
    // four.
    EXPECT_EQ(pool.SpareCount(), 4);
    EXPECT_THAT(sparesWhenReady, ElementsAre(2));
}

TEST_F(LoadingTest, APoolAskedBeforeItsFirstInstancesCameStillReportsThemReady) {
    ObjectPool<Pebble> pool;
    int readyWith = -1;
    pool.Init("Pebble", nullptr, 3, [&] { readyWith = pool.SpareCount(); });
    pool.Get(Receiver(1));
    pool.Get(Receiver(2));
    Step();
    // The callback sees all three instances before the two waiting requests take theirs.
    EXPECT_EQ(readyWith, 3);
    EXPECT_THAT(served, ElementsAre(1, 2));
    EXPECT_EQ(pool.SpareCount(), 1);
}

TEST_F(ObjectPoolTest, ClearingLeavesOnlyWhatWasHandedOut) {
    pool.Get(Receiver(1));
    pool.Clear();
    // The pool is empty here, so this request waits, and the next Clear must drop it along with
    // its batch.
    pool.Get(Receiver(2));
    pool.Clear();
    Step(2);
    EXPECT_THAT(served, ElementsAre(1));
    EXPECT_THAT(parent->Children(), ElementsAre(Ref<Node>(&pebbles[0]->GetNode())));
}

} // namespace
