#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Reports each of its hooks by name.
struct Witness : Component {
    Callback<std::string> report;

    void OnCreate() override { report("create"); }
    void OnEnable() override { report("enable"); }
    void OnStart() override { report("start"); }
    void Update() override { report("update"); }
    void Animate() override { report("animate"); }
    void LateUpdate() override { report("late"); }
    void OnDisable() override { report("disable"); }
    void OnDestroy() override { report("destroy"); }
};

class LifecycleTest : public EngineTest {
protected:
    /// An inactive node whose hooks are noted, and then passed to `react`.
    Ref<Node> Watched(const std::string& name, Node& parent, Callback<std::string> react = {}) {
        const Ref<Node> node = parent.AddChild(name, false);
        node->AddComponent<Witness>()->report = {life, [this, name, react](const std::string& hook) {
                                                     events.push_back(name + " " + hook);
                                                     react(hook);
                                                 }};
        return node;
    }

    Routine NoteAfter(Wait wait, std::string event) {
        co_await wait;
        events.push_back(event);
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    Lifetime life;
};

TEST_F(LifecycleTest, AFrameRunsItsPhasesInOrder) {
    const Ref<Node> node = Watched("a", engine.Scene());
    node->SetActive(true);
    node->Destroy();
    StartRoutine(life, NoteAfter(Wait::EndOfFrame(), "end of frame"));
    Tween::Start(life).Call([&] { events.push_back("tween"); });
    StartRoutine(life, NoteAfter(Wait::NextFrame(), "routine"));
    Assets::AddTemplate("Bare", "<Node/>");
    Assets::Instantiate("Bare", nullptr, life, [&](const Ref<Node>&) {
        events.push_back(Input::BackReleased() ? "load, after input" : "load");
    });
    Input::Post({InputEvent::Kind::Back});
    TakeEvents();

    Step();
    EXPECT_THAT(events, ElementsAre("load, after input", "a start", "a update", "routine", "tween", "a animate",
                                    "a late", "end of frame", "a disable", "a destroy"));
}

TEST_F(LifecycleTest, WhatALateUpdateMakesIsLaidOutBeforeTheEndOfFrameRoutines) {
    Assets::AddTemplate("Pair", R"(<Row><Node size="30"/><Node size="50"/></Row>)");
    Ref<Node> row;
    Watched("maker", engine.Scene(), [&](const std::string& hook) {
        if (hook == "late")
            row = Assets::InstantiateNow("Pair", nullptr);
    })->SetActive(true);
    float apart = 0;
    const auto measure = [&]() -> Routine {
        co_await Wait::EndOfFrame();
        apart = row->Child(1)->Position().x - row->Child(0)->Position().x;
    };
    StartRoutine(life, measure());

    Step();
    EXPECT_EQ(apart, 40);
}

TEST_F(LifecycleTest, ASubtreeIsCreatedAndThenEnabledChildrenFirstAndStartsOnce) {
    const Ref<Node> parent = Watched("parent", engine.Scene());
    Watched("child", *parent)->SetActive(true);
    Watched("never active", *parent);
    EXPECT_THAT(events, IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("child create", "parent create", "child enable", "parent enable"));
    Step();
    parent->Child(0)->GetComponent<Witness>()->SetEnabled(false);
    TakeEvents();

    parent->SetActive(false);
    parent->SetActive(true);
    parent->Destroy();
    Step();
    EXPECT_THAT(events, ElementsAre("parent disable", "parent enable", "parent update", "parent animate", "parent late",
                                    "parent disable", "parent destroy", "child destroy"));
}

TEST_F(LifecycleTest, ANodeThatHidesItselfWhenCreatedIsNeverEnabled) {
    Ref<Node> shy;
    shy = Watched("shy", engine.Scene(), [&](const std::string&) { shy->SetActive(false); });
    shy->SetActive(true);
    Step();
    EXPECT_THAT(events, ElementsAre("shy create"));
}

TEST_F(LifecycleTest, ADestroyedNodeLastsOutTheFrameAndThenItsRefsAreDead) {
    const Ref<Node> parent = AddNode();
    const Ref<Node> child = parent->AddChild("child");
    const Ref<Node> rescued = parent->AddChild("rescued");
    const Ref<Witness> component = child->AddComponent<Witness>();
    parent->Destroy();
    child->Destroy();
    rescued->SetParent(&engine.Scene());
    EXPECT_TRUE(parent && component->IsRunning());

    Step();
    EXPECT_FALSE(parent || child || component);
    EXPECT_THROW(component->IsActive(), NullReference);
    EXPECT_THAT(engine.Scene().Children(), ElementsAre(rescued));
}

TEST_F(LifecycleTest, ANodeCannotReviveItselfWhileItIsDestroyed) {
    Ref<Node> stubborn;
    stubborn = Watched("a", engine.Scene(), [&](const std::string&) { stubborn->SetActive(true); });
    stubborn->SetActive(true);
    Step();
    stubborn->Destroy();
    Step();
    EXPECT_THAT(std::span(events).last(3), ElementsAre("a late", "a disable", "a destroy"));
}

TEST_F(LifecycleTest, AHookThatThrowsIsLoggedWithItsPathAndTheFrameGoesOn) {
    ExpectedErrors log;
    Watched("clumsy", *AddNode("room"), [](const std::string& hook) {
        if (hook == "update")
            throw std::runtime_error("slipped");
    })->SetActive(true);
    Watched("next", engine.Scene())->SetActive(true);

    Step();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("room/clumsy: slipped")));
    EXPECT_THAT(events, testing::IsSupersetOf({"next update", "clumsy late"}));
}

} // namespace
