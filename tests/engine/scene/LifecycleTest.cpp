/*
 * Checks the order in which the engine runs component hooks, routines, tweens, loading and input
 * within a frame, and what creation, switching, destruction and exceptions do to that order. Small
 * components report their hooks to a list in the fixture, and some tests answer a report by
 * changing the very node that sent it. A second fixture looks at the update pass alone: which
 * components it visits, and in what order, while others rest, leave or come back. Destruction is
 * delayed to the end of the frame, except when the whole scene is replaced.
 */
#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

#include <gmock/gmock.h>

#include <map>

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

/// Notes its name in each update, and may rest.
struct Walker : Component {
    // Points to the fixture's list and must be set before the first update.
    std::vector<std::string>* seen = nullptr;
    Callback<> onUpdate;

    void Update() override {
        // Noted before the callback runs, since the callback may destroy this component.
        seen->push_back(GetNode().Name());
        onUpdate();
    }
    using Component::SetResting;
};

class LifecycleTest : public EngineTest {
protected:
    /// An inactive node whose hooks are noted, and then passed to `react`.
    Ref<Node> Watched(const std::string& name, Node& parent, Callback<std::string> react = {}) {
        // Created inactive so that no hook runs before the report is attached; the caller switches
        // it on.
        const Ref<Node> node = parent.AddChild(name, false);
        node->AddComponent<Witness>()->report = {life, [this, name, react](const std::string& hook) {
                                                     // Noted before the reaction, so hooks that the
                                                     // reaction sets off come after their cause in the
                                                     // list.
                                                     events.push_back(name + " " + hook);
                                                     react(hook);
                                                 }};
        return node;
    }

    // Both parameters are taken by value, so the coroutine holds its own copies while it waits.
    Routine NoteAfter(Wait wait, std::string event) {
        co_await wait;
        events.push_back(event);
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    Lifetime life;
};

TEST_F(LifecycleTest, AFrameRunsItsPhasesInOrder) {
    // The work is queued in another order than it must run in. Destroy comes before the frame, yet
    // the node still gets its start, update and late hooks and is taken down last.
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
    // Drops the create and enable notes, which came at once from SetActive.
    TakeEvents();

    Step();
    EXPECT_THAT(events, ElementsAre("load, after input", "a start", "a update", "routine", "tween", "a animate",
                                    "a late", "end of frame", "a disable", "a destroy"));
}

TEST_F(LifecycleTest, WhatALateUpdateMakesIsLaidOutBeforeTheEndOfFrameRoutines) {
    Assets::AddTemplate("Pair", R"(<Row><Node size="30"/><Node size="50"/></Row>)");
    Ref<Node> row;
    // The row is made in the late update, after the usual work of the frame, and must still be
    // laid out before the routine measures it. The middles of widths 30 and 50 lie 15 + 25 = 40
    // apart.
    Watched("maker", engine.Scene(), [&](const std::string& hook) {
        if (hook == "late")
            row = Assets::InstantiateNow("Pair", nullptr);
    })->SetActive(true);
    float apart = 0;
    // A coroutine outlives what it captures, so it is handed pointers to what it reads and writes.
    const auto measure = [](const Ref<Node>* pair, float* gap) -> Routine {
        co_await Wait::EndOfFrame();
        *gap = (*pair)->Child(1)->Position().x - (*pair)->Child(0)->Position().x;
    };
    StartRoutine(life, measure(&row, &apart));

    Step();
    EXPECT_EQ(apart, 40);
}

TEST_F(LifecycleTest, ASubtreeIsCreatedAndThenEnabledChildrenFirstAndStartsOnce) {
    const Ref<Node> parent = Watched("parent", engine.Scene());
    // Switching on a child under an inactive parent runs no hook yet; the hooks come when the
    // parent is shown.
    Watched("child", *parent)->SetActive(true);
    Watched("never active", *parent);
    EXPECT_THAT(events, IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("child create", "parent create", "child enable", "parent enable"));
    Step();
    // A disabled component keeps silent while its parent is hidden and shown again, but still
    // hears its destruction. The child that was never active reports nothing at all, not even
    // that.
    parent->Child(0)->GetComponent<Witness>()->SetEnabled(false);
    TakeEvents();

    parent->SetActive(false);
    parent->SetActive(true);
    // Start is not repeated after the second showing. Destruction goes from parent to child, the
    // reverse of creation.
    parent->Destroy();
    Step();
    EXPECT_THAT(events, ElementsAre("parent disable", "parent enable", "parent update", "parent animate", "parent late",
                                    "parent disable", "parent destroy", "child destroy"));
}

TEST_F(LifecycleTest, ANodeThatHidesItselfWhenCreatedIsNeverEnabled) {
    Ref<Node> shy;
    // The reaction runs inside the create hook, so activation must look again whether the node is
    // still active before enabling it.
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
    // The child is marked both through its parent and by itself, and must be destroyed once. The
    // rescued node moves out before the frame ends and so escapes its old parent's end.
    parent->Destroy();
    child->Destroy();
    rescued->SetParent(&engine.Scene());
    EXPECT_TRUE(parent && component->IsRunning());

    Step();
    EXPECT_FALSE(parent || child || component);
    // Using a dead reference throws instead of touching freed memory.
    EXPECT_THROW(component->IsActive(), NullReference);
    EXPECT_THAT(engine.Scene().Children(), ElementsAre(rescued));
}

TEST_F(LifecycleTest, ANodeCannotReviveItselfWhileItIsDestroyed) {
    Ref<Node> stubborn;
    // Answers each hook by switching the node on, also during disable and destroy, where it must
    // have no effect; otherwise more hooks would follow the last three.
    stubborn = Watched("a", engine.Scene(), [&](const std::string&) { stubborn->SetActive(true); });
    stubborn->SetActive(true);
    Step();
    stubborn->Destroy();
    Step();
    EXPECT_THAT(std::span(events).last(3), ElementsAre("a late", "a disable", "a destroy"));
}

TEST_F(LifecycleTest, AHookThatThrowsIsLoggedWithItsPathAndTheFrameGoesOn) {
    ExpectedErrors log;
    // The component that throws in its update still gets its late update in the same frame, and
    // other nodes go on as usual.
    Watched("clumsy", *AddNode("room"), [](const std::string& hook) {
        if (hook == "update")
            throw std::runtime_error("slipped");
    })->SetActive(true);
    Watched("next", engine.Scene())->SetActive(true);

    Step();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("room/clumsy: slipped")));
    EXPECT_THAT(events, testing::IsSupersetOf({"next update", "clumsy late"}));
}

class UpdateOrderTest : public EngineTest {
protected:
    // Gives the walker its list and an empty callback before it is first updated.
    Ref<Walker> Add(const std::string& name, Node& parent) {
        const Ref<Walker> walker = parent.AddChild(name)->AddComponent<Walker>();
        walker->seen = &seen;
        walker->onUpdate = {life, [] {}};
        return walker;
    }
    // Clears first, so the result holds one frame's updates.
    std::vector<std::string> Frame() {
        seen.clear();
        Step();
        return seen;
    }

    std::vector<std::string> seen;
    Lifetime life;
};

TEST_F(UpdateOrderTest, ComponentsKeepTheirOrderWhileOthersRestLeaveAndReturn) {
    std::map<std::string, Ref<Walker>> walkers;
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        walkers[name] = Add(name, engine.Scene());
    EXPECT_THAT(Frame(), ElementsAre("a", "b", "c", "d", "e", "f"));

    // Resting walkers are passed over but keep their place. The third one goes off and on between
    // two passes and keeps its place as well, while the destroyed one still gets this last update.
    walkers["b"]->SetResting(true);
    walkers["e"]->SetResting(true);
    walkers["c"]->SetActive(false);
    walkers["c"]->SetActive(true);
    walkers["f"]->GetNode().Destroy();
    EXPECT_THAT(Frame(), ElementsAre("a", "c", "d", "f"));

    // One woken by an earlier one in the same pass runs in its place; one stopped by an earlier one does not run,
    // and comes back last.
    walkers["a"]->onUpdate = {life, [&] {
                                  walkers["e"]->SetResting(false);
                                  walkers["d"]->SetActive(false);
                              }};
    Add("g", engine.Scene());
    EXPECT_THAT(Frame(), ElementsAre("a", "c", "e", "g"));
    // Without this the first walker would stop d again in the next frame.
    walkers["a"]->onUpdate = {life, [] {}};
    // This one was off during a whole pass, so it comes back behind g; b only rested and returns
    // between a and c.
    walkers["d"]->SetActive(true);
    walkers["b"]->SetResting(false);
    EXPECT_THAT(Frame(), ElementsAre("a", "b", "c", "e", "g", "d"));
}

TEST_F(UpdateOrderTest, MostLeavingAtOnceLeaveTheRestInOrder) {
    std::vector<Ref<Walker>> walkers;
    for (int index = 0; index < 20; ++index)
        walkers.push_back(Add(std::to_string(index), engine.Scene()));
    // Sixteen of twenty leave at once, so closing the gaps moves nearly all that remain. The tenth
    // rests meanwhile and must still be found between 5 and 15 when it wakes.
    for (int index = 0; index < 20; ++index)
        if (index % 5 != 0)
            walkers[index]->GetNode().Destroy();
    walkers[10]->SetResting(true);
    Frame();

    Add("new", engine.Scene());
    walkers[10]->SetResting(false);
    EXPECT_THAT(Frame(), ElementsAre("0", "5", "10", "15", "new"));
    // Rests and wakes once more after the gaps were closed, to show that the place it remembers is
    // the new one.
    walkers[5]->SetResting(true);
    EXPECT_THAT(Frame(), ElementsAre("0", "10", "15", "new"));
    walkers[5]->SetResting(false);
    EXPECT_THAT(Frame(), ElementsAre("0", "5", "10", "15", "new"));
}

TEST_F(UpdateOrderTest, AHookThatReplacesTheSceneEndsItsOwnComponentAndThePassGoesOn) {
    Add("outside", engine.Root());
    Ref<Walker> leaving = Add("leaving", engine.Scene());
    Add("also gone", engine.Scene());
    // The scene goes while one of its components is updating, so its reference is dead at once and
    // the next one in the scene gets no update. The two under the root lie on both sides of them
    // in the order and must both still run.
    leaving->onUpdate = {life, [&] { engine.ReplaceScene(); }};
    Add("last", engine.Root());

    EXPECT_THAT(Frame(), ElementsAre("outside", "leaving", "last"));
    EXPECT_FALSE(leaving);
    EXPECT_THAT(Frame(), ElementsAre("outside", "last"));
}

} // namespace
