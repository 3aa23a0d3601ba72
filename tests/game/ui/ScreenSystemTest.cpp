/*
 * Exercises popups, floating panels and effects with small templates registered under Test/. Each
 * component type carries a path constant, which lets the systems find its template from the type
 * alone, and one popup also records its hooks so that their order can be compared. Loading and
 * animation take time, so the tests advance the game with play scripts between a request and its
 * check. Where a second request follows without such a wait, it is meant to arrive during the load
 * or the hiding.
 */
#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/island/screens/OutGameMonumentButton.h"
#include "game/island/screens/OutGameMonumentReward.h"
#include "game/island/screens/OutGameSectorButton.h"
#include "game/ui/Effect.h"
#include "game/ui/EffectSystem.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using Kestovan::UIBase;
using Kestovan::UIPathAttribute;
using testing::ElementsAre;

namespace {

/// Writes its hooks down.
class Spy : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"Test/Spy"};

    // Each hook that calls its base makes its note first, so anything the base sets off is noted
    // after it.
    void OnShowBefore() override { Note("before show"), UIBase::OnShowBefore(); }
    void OnShowAfter() override { Note("after show"), UIBase::OnShowAfter(); }
    void OnHideBefore() override { Note("before hide"); }
    void OnHideAfter() override { Note("after hide"), UIBase::OnHideAfter(); }
    void Note(const char* what) { calls.emplace_back(what); }

    // Holds the hooks in the order they ran, along with notes made by close callbacks. A test that
    // opens the popup repeatedly clears it between rounds.
    std::vector<std::string> calls;
};
REGISTER_COMPONENT(Spy)

struct Second : UIBase {
    static constexpr UIPathAttribute UIPath{"Test/Second"};
};
REGISTER_COMPONENT(Second)

struct Still : UIBase {
    static constexpr UIPathAttribute UIPath{"Test/Still"};
};
REGISTER_COMPONENT(Still)

struct Seasonal : UIBase {
    static constexpr UIPathAttribute UIPath{"Test/Seasonal"};
    // The stage number takes the place of {0}, so stage 10001 looks for Test/10001/Seasonal.
    static constexpr Kestovan::UIEventPathAttribute UIEventPath{"Test/{0}/Seasonal"};
};
REGISTER_COMPONENT(Seasonal)

struct NearPanel : InGameFloatingUI {
    static constexpr UIPathAttribute UIPath{"Test/NearPanel"};
    // The greater depth is drawn in front, so this panel belongs before the one with 20.
    static constexpr Kestovan::FloatingDepthAttribute FloatingDepth{40};
};
REGISTER_COMPONENT(NearPanel)

struct FarPanel : InGameFloatingUI {
    static constexpr UIPathAttribute UIPath{"Test/FarPanel"};
    static constexpr Kestovan::FloatingDepthAttribute FloatingDepth{20};
};
REGISTER_COMPONENT(FarPanel)

struct Puff : Effect {
    static constexpr EffectPathAttribute EffectPath{"Test/Puff"};
};
REGISTER_COMPONENT(Puff)

class ScreenSystem : public GameTest {
protected:
    void SetUp() override {
        Play("wait 4");
        // Unloading comes after the wait, so that screens opened in the meantime go too and the
        // popup counts and orders start from nothing.
        Screens().UnLoadUIAll();
        Assets::AddTemplate("Test/Spy", R"(<Dialog component="Spy"><Button id="payBtn"/></Dialog>)");
        Assets::AddTemplate(
            "Test/Second",
            R"(<Dialog component="Second"><Node id="glow"/><sortingObjects target="glow" order="5"/></Dialog>)");
        // Seasonal is left out because the tests that use it register templates of their own.
        for (const std::string name : {"Still", "NearPanel", "FarPanel", "Puff"})
            Assets::AddTemplate("Test/" + name, "<Node component='" + name + "'/>");
    }

    // Opens a popup and waits 0.6 seconds, long enough for the load and the show animation, so the
    // caller gets it with its show hooks already run. For a popup that is already open it returns
    // the same instance, and the new close callback still takes effect.
    template <class T>
    Ref<T> Open(Callback<> onClose = {}) {
        Screens().OpenUI<T>(life, {}, std::move(onClose));
        Play("wait 0.6");
        return Screens().GetUI<T>();
    }

    Lifetime life;
};

TEST_F(ScreenSystem, HooksFollowTheAnimationAndAnOpenPopupReplaysNothing) {
    int loads = 0;
    Screens().OpenUI<Spy>(life, [&](const Ref<Spy>&) { ++loads; });
    // Adding 100 makes a wrongly kept callback plain to see: the sum would be 101 instead of 1.
    Screens().OpenUI<Spy>(life, [&](const Ref<Spy>&) { loads += 100; });
    Play("wait 0.6");
    EXPECT_EQ(loads, 1) << "an opening made during the load is dropped";

    const Ref<Spy> spy = Open<Spy>([] { Screens().GetUI<Spy>()->Note("closed"); });
    Play("tap Spy/closeBtn\n gone Spy\n wait 0.1");
    // The popup was opened a second time while open, yet there is one pair of show hooks. The note
    // "closed" comes from the second opening's callback, which runs before the hiding starts.
    EXPECT_THAT(spy->calls, ElementsAre("before show", "after show", "closed", "before hide", "after hide"));
    EXPECT_FALSE(Screens().LockScreen->IsActive());
}

TEST_F(ScreenSystem, PopupsStackInOpeningOrderAndCloseTheGap) {
    const Ref<UIBase> first = Open<Spy>();
    const Ref<UIBase> second = Open<Second>();
    const Ref<UIBase> third = Open<Still>();
    // Opening Spy again must not move it to the top: it keeps 10000, the lowest place.
    Open<Spy>();
    EXPECT_EQ(first->GetNode().order, 10000);
    EXPECT_EQ(third->GetNode().order, 10200);
    // Popups stand 100 apart, so the second has 10100, and the template's own order of 5 is added
    // to that.
    EXPECT_EQ(second->GetNode().Find("glow")->order, 10105);

    second->Hide();
    // The third popup moves down from 10200 into the place that the second one left.
    EXPECT_EQ(third->GetNode().order, 10100);

    // This flag keeps the popup open against both closing everything and the back key.
    first->DontCloseInteraction = true;
    Screens().ClosePopupAll();
    Screens().ClosePopupBackBtn();
    EXPECT_EQ(Screens().GetOpenPopupCount(), 1);
    EXPECT_EQ(Screens().GetOpenPopupLastUI(), first);
}

TEST_F(ScreenSystem, TheBackKeyIsHeldOffOnlyWhileAShowIsUnderWay) {
    Screens().OpenUI<Spy>();
    // After 0.1 seconds the show is still under way, so the back key must do nothing.
    Play("wait 0.1");
    Screens().ClosePopupBackBtn();
    EXPECT_EQ(Screens().GetOpenPopupCount(), 1);

    Play("wait 0.5");
    Open<Spy>();
    Open<Still>();
    Screens().ClosePopupBackBtn();
    // No time passes between the two presses, so the hiding begun by the first must not hold off
    // the second.
    Screens().ClosePopupBackBtn();
    EXPECT_EQ(Screens().GetOpenPopupCount(), 0);
}

TEST_F(ScreenSystem, APopupReopenedWhileItHidesIsShownAfresh) {
    const Ref<Spy> spy = Open<Spy>();
    // The first delay reopens the popup as soon as it starts to hide, the second partway through.
    // In both cases the hiding is completed before the new show begins.
    for (const char* delay : {"wait 0", "wait 0.05"}) {
        spy->calls.clear();
        spy->Hide();
        Play(delay);
        Open<Spy>();
        EXPECT_THAT(spy->calls, ElementsAre("before hide", "after hide", "before show", "after show")) << delay;
        // Both buttons must be reachable again, so nothing that blocked taps during the hiding may
        // be left behind.
        Play("expect reachable Spy/payBtn\n expect reachable Spy/closeBtn");
    }

    // Its own close callback may do the reopening.
    Open<Spy>([] { Screens().OpenUI<Spy>(); })->Hide();
    // The popup reopened from its own callback must count once and must not be taken down by the
    // hiding it interrupted.
    Play("wait 0.6\n expect reachable Spy/payBtn\n expect popups == 1");
}

TEST_F(ScreenSystem, AHidingPopupTakesNoTaps) {
    const Ref<Spy> spy = Open<Spy>();
    int payments = 0;
    Find<Button>("Spy/payBtn")->OnClick.Subscribe(life, [&] {
        ++payments;
        spy->Hide();
    });
    // The first poke pays and starts the hiding; the second arrives while the popup is on its way
    // out and must not pay again.
    Play("poke Spy/payBtn\n poke Spy/payBtn\n gone Spy");
    EXPECT_EQ(payments, 1);
}

TEST_F(ScreenSystem, UnloadingDropsLoadsUnderWayAndLiftsTheLock) {
    const Ref<Spy> spy = Open<Spy>();
    // Two kinds of pending work are set up before the unloading: a popup that is hiding with a
    // reopening requested, and another that is still loading.
    spy->Hide();
    Screens().OpenUI<Spy>();
    Screens().OpenUI<Second>();
    Screens().UnLoadUIAll();
    Play("wait 0.1\n expect popups == 0\n expect hidden Second");
    // A Ref turns false once its object is destroyed, so this shows that the instance is gone and
    // not just hidden.
    EXPECT_FALSE(spy);
    EXPECT_FALSE(Screens().LockScreen->IsActive());
}

TEST_F(ScreenSystem, APopupClosedBeforeItsOwnShowBeginsLiftsTheLock) {
    // With a manual animator that is disabled, the show never gets going, which leaves the popup
    // waiting with the lock on.
    Assets::AddTemplate("Test/Seasonal", R"(<Node component="Seasonal" manualAnimator="true">
        <Animator enabled="false"><State name="Init"/><State name="Hide"/></Animator></Node>)");
    const Ref<UIBase> waiting = Open<Seasonal>();
    // Without the lock in place here, the last check would prove nothing.
    ASSERT_TRUE(Screens().LockScreen->IsActive());
    Screens().ClosePopupAll();
    EXPECT_FALSE(waiting->IsActive());
    EXPECT_FALSE(Screens().LockScreen->IsActive());
}

TEST_F(ScreenSystem, OnlyAnEventStageChoosesTheEventsTemplate) {
    Assets::AddTemplate("Test/Seasonal", "<Node component='Seasonal'/>");
    Assets::AddTemplate("Test/10001/Seasonal", "<Node component='Seasonal'><Node id='snow'/></Node>");
    for (const int stage : {10000, 10001}) {
        // Unloading makes the second round choose its template anew instead of reusing the
        // instance from the first.
        Screens().UnLoadUIAll();
        Screens().OpenUI<Seasonal>(life, {}, {}, true, stage);
        Play("wait 0.1");
        // The child node exists only in the event's template, so the number of children tells
        // which one was used: 0 for stage 10000, 1 for 10001.
        EXPECT_EQ(Screens().GetUI<Seasonal>()->GetNode().ChildCount(), stage == 10001 ? 1 : 0);
    }
}

TEST_F(ScreenSystem, APreloadedScreenWaitsUnseenAndAnUncachedOneIsDiscarded) {
    int told = 0;
    Screens().GetUI<Spy>(life, [&](const Ref<UIBase>&) { told += 100; });
    Screens().GetUI<Spy>(life, [&](const Ref<UIBase>&) { ++told; });
    Screens().PreLoadUI<Spy>();
    Play("wait 0.1\n expect hidden Spy\n expect popups == 0");
    const Ref<Spy> spy = Screens().GetUI<Spy>();
    // Preloading makes the popup available without answering the waits; they are answered when it
    // is opened.
    EXPECT_EQ(told, 0);

    Open<Spy>();
    // The last argument turns off caching for the popup that is already open, so the closing below
    // discards it.
    Screens().OpenUI<Spy>(life, {}, {}, false);
    EXPECT_EQ(told, 1) << "the later wait replaces the earlier, and runs once";

    Screens().CloseUI<Spy>();
    // The popup can no longer be found right after closing, though the object itself may live a
    // little longer, hence the wait before the next check.
    EXPECT_FALSE(Screens().GetUI<Spy>());
    Play("wait 4");
    EXPECT_FALSE(spy);
}

TEST_F(ScreenSystem, APopupIsLiftedOverAnotherAndPutBack) {
    const Ref<UIBase> lower = Open<Spy>();
    Open<Second>();
    Screens().FrontUIbyUI<Spy, Second>();
    // Second stands at 10100, and 99 more puts Spy above it and still below 10200, where a third
    // popup would stand.
    EXPECT_EQ(lower->GetNode().order, 10199);
    Screens().RecoveryUIOrder<Spy>();
    EXPECT_EQ(lower->GetNode().order, 10000);
}

TEST_F(ScreenSystem, HidingEverythingForAPictureBringsOnlyThePagesBack) {
    Play("stage 2\n options\n until PopupOption");
    Screens().AllUIHide();
    EXPECT_TRUE(Screens().GetOpendedUI().empty());
    Screens().AllUIShow();
    // The option popup was closed and not just hidden, so showing everything again does not bring
    // it back.
    Play("expect shown HUD/MenuBtn\n expect hidden PopupOption");
}

TEST_F(ScreenSystem, DeeperFloatingPanelsAreDrawnInFront) {
    Screens().LoadFloatingUI<NearPanel>(life, {});
    Screens().LoadFloatingUI<FarPanel>(life, {});
    Play("wait 0.1");
    // Each panel sits in a holder node, and it is the holders that are sorted, a higher index
    // being drawn later and so in front.
    EXPECT_GT(Screens().GetFloatingUI<NearPanel>()->Parent()->SiblingIndex(),
              Screens().GetFloatingUI<FarPanel>()->Parent()->SiblingIndex());

    Screens().FloatingUIFirstDepth<NearPanel>();
    const Ref<Node> holder = Screens().GetFloatingUI<NearPanel>()->Parent();
    EXPECT_EQ(holder->SiblingIndex(), 0);

    Screens().LoadFloatingUI<NearPanel>(life, {}, true);
    Play("wait 0.1");
    EXPECT_EQ(holder->ChildCount(), 1) << "a cached panel is handed over again";
    // Loading the panel again also undoes the move to the back, since its holder leaves index 0.
    EXPECT_GT(holder->SiblingIndex(), 0);
}

TEST_F(ScreenSystem, OnTheIslandASectorsButtonStandsBeforeABuildingsRewardAndItsButton) {
    Play("island\n wait 2");
    // Loaded after the others, so that only the depths can put it behind them.
    Screens().LoadFloatingUI<OutGameMonumentButton>(life, {});
    Play("wait 0.1");
    const auto place = [](const Ref<Node>& panel) { return panel->Parent()->SiblingIndex(); };
    const int button = place(Screens().GetFloatingUI<OutGameMonumentButton>());
    const int reward = place(Screens().GetFloatingUI<OutGameMonumentReward>());
    EXPECT_LT(button, reward);
    EXPECT_LT(reward, place(Screens().GetFloatingUI<OutGameSectorButton>()));
}

TEST_F(ScreenSystem, ASharedEffectIsLoadedOnceAndMovedForEachPlay) {
    int plays = 0;
    const auto count = [&](const Ref<Puff>&) { ++plays; };
    Effects().Play<Puff>({1, 0}, count);
    Effects().Play<Puff>({2, 0}, count);
    Play("wait 0.1");
    const Ref<Puff> puff = Effects().Get<Puff>();
    EXPECT_EQ(puff->Position(), (Vec2{1, 0})) << "a request made during the load is dropped";

    // The effect is loaded by now, so this play takes effect at once, without a wait. The count is
    // 2 because the dropped request never ran its callback.
    Effects().Play<Puff>({3, 0}, count);
    EXPECT_EQ(puff->Position(), (Vec2{3, 0}));
    EXPECT_EQ(plays, 2);
}

TEST_F(ScreenSystem, PooledEffectsComeBackOnceAndAreReused) {
    std::vector<Ref<Puff>> played;
    const auto play = [&] {
        Effects().MultiPlay<Puff>({}, [&](const Ref<Puff>& puff) {
            // The puff goes back to the pool by itself after 0.5 seconds, so the explicit return
            // after the one-second wait is a second return of the same instance.
            puff->SetAutoRemove(true, 0.5f);
            played.push_back(puff);
        });
    };
    play();
    Play("wait 1");
    Effects().ReturnMultiEffect(played[0]);
    play();
    play();
    Play("wait 0.1");
    // The checks below index the list, so a wrong size has to end the test here.
    ASSERT_EQ(played.size(), 3);
    EXPECT_EQ(played[1], played[0]);
    EXPECT_NE(played[2], played[0]) << "a second return must not hand one instance to two callers";

    Effects().Clear();
    Play("wait 0.1");
    // Clearing destroys both the reused puff and the new one.
    EXPECT_FALSE(played[1] || played[2]);
}

} // namespace
