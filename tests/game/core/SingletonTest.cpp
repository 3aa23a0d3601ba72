/*
 * Checks two kinds of single instance. A component singleton is found by its node's name or made
 * on demand, and is moved under the engine's root. An asset singleton exists only after its
 * `Create` routine has run.
 */
#include "game/core/Singleton.h"

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace {

struct Keeper : Kestovan::Singleton<Keeper> {};
REGISTER_COMPONENT(Keeper)

struct Almanac : Kestovan::SingletonScriptableObject<Almanac> {
    static constexpr std::string_view AssetName = "Test/Almanac";
    // Counts its calls, so the test can tell that creating the asset loads it once.
    void Load() override { ++loads; }
    int loads = 0;
};
REGISTER_COMPONENT(Almanac)

using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheOneObjectIsTakenByItsNameOrMadeAndOutlivesTheScene) {
    const Ref<Keeper> placed = AddNode("Keeper")->AddComponent<Keeper>();
    Step();
    EXPECT_EQ(placed->GetNode().Parent().Get(), &engine.Root());
    EXPECT_EQ(&Keeper::Instance(), placed.Get());

    // With the placed object gone, the next `Instance` call has to make a new one, named after the
    // type.
    Keeper::Destroy();
    Step();
    EXPECT_FALSE(placed);
    const Keeper& made = Keeper::Instance();
    EXPECT_EQ(made.GetNode().Name(), "Keeper");
    EXPECT_EQ(made.GetNode().Parent().Get(), &engine.Root());
    EXPECT_EQ(&Keeper::Instance(), &made);
}

TEST_F(SingletonTest, AnAssetIsThereOnlyOnceItsCreationHasRunToItsEnd) {
    Assets::AddTemplate("Test/Almanac", "<Almanac/>");
    // Asking for the instance neither creates it nor starts its creation, even though the template
    // is there.
    EXPECT_FALSE(Almanac::Instance());
    Step();
    EXPECT_FALSE(Almanac::IsCreate());
    EXPECT_FALSE(engine.Root().GetComponentInChildren<Almanac>());

    AddNode()->AddComponent<Component>()->StartRoutine(Almanac::Create());
    // Starting the routine is not enough; it needs a frame to finish.
    EXPECT_FALSE(Almanac::IsCreate());
    Step();
    ASSERT_TRUE(Almanac::IsCreate());
    EXPECT_EQ(Almanac::Instance()->loads, 1);
}

} // namespace
