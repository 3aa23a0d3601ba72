/*
 * Holds back a popup's show animation until the stage camera reports the end of its move, then
 * puts a screenshot of the stage behind it. Hide drops the picture and normally sends the camera
 * back.
 */
#include "game/stage/screens/FullScreenUI.h"

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Component.h"
#include "game/core/Utility.h"
#include "game/stage/InGameTycoon.h"
#include "game/ui/HUDAniBase.h"
#include "game/ui/PanAndZoom.h"

REGISTER_COMPONENT(FullScreenUI)

using Kestovan::Utility::SetActiveCheck;

void FullScreenUI::OnCreate() {
    HUDAniBase::OnCreate();
    manualAnimator = true;
}

void FullScreenUI::Show() {
    HUDAniBase::Show();
    // The backdrop stays hidden during the move, or it would cover the stage.
    SetActiveCheck(Ref<Image>(BGImg), false);
    // Reset on each Show, so a request to keep the camera lasts for one hiding.
    focusOutNoWhenHide = false;
    InGameTycoon::Current()->ingameCamera->OnFoucusEnd = {this, [this] { OnCameraMoveEnd(); }};
}

void FullScreenUI::OnCameraMoveEnd() {
    StartShowAnimation();
    if (!BGImg)
        return;
    // The new picture is set before the image is shown, so no earlier one flashes up.
    BGImg->SetSprite(InGameTycoon::Current()->ingameCamera->TakeScreenShot(true));
    BGImg->SetActive(true);
}

void FullScreenUI::Hide() {
    HUDAniBase::Hide();
    if (BGImg) {
        BGImg->SetSprite({});
        BGImg->SetActive(false);
    }
    // The stage may already be gone when the popup closes.
    if (const auto stage = InGameTycoon::Current(); stage && !focusOutNoWhenHide)
        stage->ingameCamera->FocusOut();
}
