/*
 * Runs one drag from show to close: Update moves the dust while the pointer is down, and Drop then
 * ends the drag and starts a short wait before the page hides. InDust carries the last drag
 * position over to the drop.
 */
#include "game/skills/screens/PageFever.h"

#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "game/ui/UIBase.h"

REGISTER_COMPONENT(PageFever)
REGISTER_COMPONENT(PageFeverInsertCoin)

namespace {

constexpr int OverTheBars = 200;

} // namespace

void PageFever::OnShowBefore() {
    UIBase::OnShowBefore();
    dust->SetPosition(Input::PointerPosition());
    dust->SetActive(!tutorialMode);
    Collector->SetActive(false);
    timeDelta = 0;
    InDust = disable = false;
}

void PageFever::CustomSortingOrder() {
    GetNode().order = OverTheBars;
}

// Works before or after the page is shown: it sets the dust at once, and OnShowBefore reads the
// flag. The mode lasts until it is switched off here.
void PageFever::TutorialMode(bool value) {
    dust->SetActive(!value);
    tutorialMode = value;
}

void PageFever::Update() {
    if (disable) {
        // Only this branch advances timeDelta, so the wait counts from the drop and leaves the
        // puff time to be seen.
        if (timeDelta > HideTime)
            Hide();
        timeDelta += Time::Delta();
        return;
    }

    if (tutorialMode && Input::PointerWentDown())
        dust->SetActive(true);
    if (Input::PointerIsDown())
        Drag();
    // A quick tap is over before the page has loaded, so outside a tutorial a lifted finger is a drop too.
    else if (Input::PointerWentUp() || !tutorialMode)
        Drop();
}

void PageFever::Drag() {
    const bool isInside = CollectorRect->WorldRect().Contains(Input::PointerPosition());
    // Compared with the previous frame, so the animation plays on entering the pan and not on
    // every frame over it.
    if (isInside && !InDust)
        CollectorAni->Play("ScaleShow");
    InDust = isInside;
    dust->SetPosition(Input::PointerPosition());
}

void PageFever::Drop() {
    disable = true;
    // A drop outside the pan closes the page too, but without running the callback.
    if (InDust)
        OnDelete.RunOnce();
    dust->SetActive(false);
    Collector->SetActive(true);
}

void PageFeverInsertCoin::OnShowBefore() {
    UIBase::OnShowBefore();
    StartRoutine(InsertCoin());
}

Routine PageFeverInsertCoin::InsertCoin() {
    machine->Play("Coin_Show");
    co_await Wait::Seconds(machine->Duration("Coin_Show"));
    Hide();
}
