/*
 * Moves and lifts the HUD bars as a popup opens, and on closing puts back only what differs from
 * the state noted in `Show`.
 */
#include "game/ui/HUDAniBase.h"

#include "game/core/GameRoot.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"

namespace {

/// The first tutorial moves the bars itself.
bool TutorialOwnsBars() {
    return GameRoot::Instance().TutorialSystem->IsActive(TutorialSystem::Tutorial_FirstStage);
}

} // namespace

void HUDAniBase::Show() {
    UIBase::Show();
    // Running on for a popup that is already open would note its own changes as the state to go
    // back to.
    if (IsActiveSelf() || TutorialOwnsBars())
        return;

    Kestovan::UISystem& screens = Screens();
    const bool isAlone = screens.GetOpenPopupCount() == 0;
    if (!isAlone) {
        originAniEnalbe = screens.IsScreenAction(anitype);
        originTopEnalbe = screens.IsScreenTopOn(toptype);
    }
    if (isAlone || originAniEnalbe != showUIAni)
        screens.ScreenAction(showUIAni, anitype);
    if (isAlone || !originTopEnalbe)
        screens.ScreenTopOn(true, toptype);
}

void HUDAniBase::Hide() {
    UIBase::Hide();
    Kestovan::UISystem& screens = Screens();
    if (TutorialOwnsBars() || screens.GetOpenPopupCount() == 0)
        return;

    // If a popup below had already moved the bars away, the two values match and the bars stay
    // away for it.
    if (originAniEnalbe != showUIAni)
        screens.ScreenAction(originAniEnalbe, anitype);
    if (!originTopEnalbe)
        screens.ScreenTopOn(false, toptype);
}
