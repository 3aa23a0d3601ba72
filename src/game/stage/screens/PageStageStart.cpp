/*
 * Shows the current stage's toy whenever the page is enabled, and hides the page once Idle_Toy has
 * run its length. A skip only moves the animator to that state, so both ways close through the
 * same callback.
 */
#include "game/stage/screens/PageStageStart.h"

#include "engine/draw/Image.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "game/stage/StageToy.h"
#include "game/ui/UIBase.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(PageStageStart)

void PageStageStart::OnCreate() {
    UIBase::OnCreate();
    SkipBtn->OnClick.Subscribe(this, [this] { OnClickSkip(); });
}

void PageStageStart::OnEnable() {
    UIBase::OnEnable();
    SkipBtn->SetActive(true);
    ImgProduct->SetSprite(StageToy(CurMode().StageData->StageIdx));
    activeAnimator->OnStateUpdate.Subscribe(WhileActive(), [this](const std::string& state, float time) {
        if (state == "Idle_Toy" && time >= 1)
            Hide();
    });
}

void PageStageStart::OnClickSkip() const {
    SkipBtn->SetActive(false);
    // A tap in Idle_Toy itself must not restart it, which would put off the closing.
    if (const std::string& state = activeAnimator->CurrentState(); state == "Show" || state == "Idle")
        activeAnimator->Play("Idle_Toy");
}
