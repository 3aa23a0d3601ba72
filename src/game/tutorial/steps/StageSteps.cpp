// The steps that act on the stage, or wait for something to happen on it. Without a stage they just finish.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "game/skills/Dust.h"
#include "game/skills/screens/PageFever.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityEnd.h"
#include "game/stage/facilities/InGameFacilityStart.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tutorial/TutorialEntity.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/tutorial/steps/TutorialEntityConversation.h"
#include "game/ui/UISystem.h"

namespace {

// Null when there is no stage or it has no walker yet, so callers test the result. The next two
// helpers likewise give null without a running stage.
Ref<InGameLumpet> FirstWalker() {
    const auto stage = InGameTycoon::Current();
    return stage ? stage->GetActiveProduct(0) : nullptr;
}

Ref<InGameFacilityStart> Lodge() {
    return RunningStage() ? RunningStage()->FacilityStart() : nullptr;
}

Ref<InGameFacilityEnd> Vault() {
    return RunningStage() ? RunningStage()->FacilityEnd() : nullptr;
}

/// Sets the factor on every production time, or with `recovery` has it worked out from the buffs again.
class TutorialEntityPlaySpeed : public TutorialAction {
    // `recovery` wins: with it set, the factor in the template is ignored. Otherwise the factor is
    // set as it stands.
    void Act() override {
        const auto stage = InGameTycoon::Current();
        if (stage && recovery)
            stage->CalculateGameSpeed();
        else if (stage)
            stage->GameSpeedMultiValue.Set(gameSpeedMulitiValue);
    }

    float gameSpeedMulitiValue = 1;
    bool recovery = false;
    TEMPLATE_FIELDS(gameSpeedMulitiValue, recovery)
};

/// Shows or hides the figure at the exit.
class TutorialEntityEndFacilityLumpetOn : public TutorialAction {
    void Act() override {
        if (const auto vault = Vault())
            vault->TutoSetLumpetCeo(isOn);
    }

    bool isOn = false;
    TEMPLATE_FIELDS(isOn)
};

class TutorialEntityLumpetSpawn : public TutorialAction {
    // The index has to be set before ClickCreate, which makes the next walker.
    void Act() override {
        if (const auto lodge = Lodge()) {
            lodge->SetNextLumpetIdx(idx);
            lodge->ClickCreate();
        }
    }

    int idx = 0;
    TEMPLATE_FIELDS(idx)
};

class TutorialEntityLumpetOff : public TutorialAction {
    void Act() override {
        if (const auto lumpet = FirstWalker())
            lumpet->TutoKill();
    }
};

/// A line during which the first walker stands still.
class TutorialEntityLumpetStop : public TutorialEntityConversation {
    void StartEntity() override {
        TutorialEntityConversation::StartEntity();
        // The walker is kept from the start of the line, so Release resumes the very one that was
        // paused, even if another has become the first by then.
        lumpet = FirstWalker();
        if (lumpet)
            lumpet->Pause(false);
    }

    void GoOn() override {
        Release();
        Done();
    }

    /// A skip must not leave it standing.
    void OnDestroy() override { Release(); }

    // Runs on GoOn and again on OnDestroy. The exchange empties `lumpet`, so the second call finds
    // nothing and the walker is resumed only once. One that is no longer active is left alone.
    void Release() {
        if (const Ref<InGameLumpet> held = std::exchange(lumpet, nullptr); held && held->IsActive())
            held->Resume();
    }

    Ref<InGameLumpet> lumpet;
};

class TutorialEntityWaitProduct : public TutorialEntity {
    void StartEntity() override {
        TutorialEntity::StartEntity();
        // Looks the walker up afresh at each test, since it may appear well after the step has
        // started.
        FinishWhen([] { return static_cast<bool>(FirstWalker()); });
    }
};

/// Waits for the first walker to hand over its money.
class TutorialEntityLumpetAniWait : public TutorialEntity {
    void StartEntity() override {
        TutorialEntity::StartEntity();
        // Watches the walker that was first when the step began and no other. If there was none,
        // the first test already ends the step.
        FinishWhen([lumpet = FirstWalker()] { return !lumpet || lumpet->TutoWaitAni("Money"); });
    }
};

/// Waits for the crane to come back from the safe.
class TutorialEntityWaitClaw : public TutorialEntity {
    void StartEntity() override {
        TutorialEntity::StartEntity();
        // The assignment replaces a handler set before, so one step at a time can wait for the
        // crane.
        if (const auto vault = Vault())
            vault->OnEndClaw = WhenDone();
        else
            Done();
    }
};

class TutorialEntityGenericDust : public TutorialAction {
    void Act() override {
        if (const auto lodge = Lodge())
            InGameTycoon::Current()->CreateDust(false, lodge->Position().x, lodge->Position().y);
    }
};

/// Opens the dustpan and shows the drag with its first shown node, until the page closes.
class TutorialEntityDragDust : public TutorialEntity {
    static constexpr float DragSeconds = 1;
    // At one second each, the repeats keep the hint moving for about 999 seconds, more than 16
    // minutes.
    static constexpr int Repeats = 999;

    // Two callbacks carry the step: the first runs with the opened page and starts the hint, the
    // second runs when the page closes and ends the step.
    void StartEntity() override {
        TutorialEntity::StartEntity();
        Screens().OpenUI<PageFever>(
            this, [this](const Ref<PageFever>& page) { tweenAction(page); }, [this] { Close(); });
    }

    void tweenAction(const Ref<PageFever>& page) {
        pageFever = page;
        page->TutorialMode(true);
        // Without dust or a shown node the hint is left out, but the page stays in tutorial mode
        // and the step still ends when it closes.
        const Ref<Node> dust = TutorialSystem::GetTarget(TutorialIdent::IngameDust);
        if (!dust || activeList.empty())
            return;
        const Ref<Node> hand = activeList.front();
        hand->SetPosition(Canvas::ScreenPosition(*dust));
        // The node has been put where the dust is on screen and moves to the page's CollectorRect.
        // Join makes the recolouring run alongside the move, not after it.
        Tween::Start(this)
            .Append(Tweens::Move(hand, page->GetNode().Find("CollectorRect")->Position(), DragSeconds))
            .Join(Tweens::Recolor(hand->GetComponent<Image>(), Color{}, DragSeconds))
            .Loops(Repeats);
    }

    void Close() {
        // The dust is looked up again, as it may have gone while the page was open. If it is still
        // there, it is deleted.
        if (const Ref<Node> found = TutorialSystem::GetTarget(TutorialIdent::IngameDust))
            if (const auto dust = found->GetComponent<Dust>())
                dust->Delete();
        Done();
        if (pageFever)
            pageFever->TutorialMode(false);
    }

    Ref<PageFever> pageFever;
};

class TutorialEntityTowerGameStart : public TutorialAction {
    void Act() override {
        if (const auto tower = TowerBattle())
            tower->TutorialGameStart();
    }
};

REGISTER_COMPONENT(TutorialEntityPlaySpeed)
REGISTER_COMPONENT(TutorialEntityEndFacilityLumpetOn)
REGISTER_COMPONENT(TutorialEntityLumpetSpawn)
REGISTER_COMPONENT(TutorialEntityLumpetOff)
REGISTER_COMPONENT(TutorialEntityLumpetStop)
REGISTER_COMPONENT(TutorialEntityWaitProduct)
REGISTER_COMPONENT(TutorialEntityLumpetAniWait)
REGISTER_COMPONENT(TutorialEntityWaitClaw)
REGISTER_COMPONENT(TutorialEntityGenericDust)
REGISTER_COMPONENT(TutorialEntityDragDust)
REGISTER_COMPONENT(TutorialEntityTowerGameStart)

} // namespace
