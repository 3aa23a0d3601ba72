/*
 * Shows either the filling gauge or the countdown of a running fever. The fever system gets hold
 * of the gauge through SetUI in OnCreate, and UpdateValue draws whichever state applies. A full
 * gauge also sets outlineFrame, which makes Update cycle the frame's colour.
 */
#include "game/skills/screens/FeverProgress.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/skills/FeverSystem.h"
#include "game/skills/screens/PopupFever.h"
#include "game/stage/StageValues.h"
#include "game/ui/UISystem.h"

#include <cmath>

REGISTER_COMPONENT(FeverProgress)

namespace {

FeverSystem& Fever() {
    return *GameRoot::Instance().FeverSystem;
}

/// The colour that far round the colour wheel, from 0 to 1.
Color Rainbow(float turn) {
    // Each channel is the same clamped wave, shifted by its lead. A turn of 0 gives (1, 0, 0),
    // red; a third of a turn gives (0, 1, 0), green.
    const auto channel = [turn](float lead) { return Clamp01(std::abs(std::fmod(turn * 6 + lead, 6.0f) - 3) - 1); };
    return {channel(0), channel(4), channel(2)};
}

} // namespace

void FeverProgress::OnCreate() {
    button->OnClick.Subscribe(this, [] { OnClickFever(); });
    // The gauge shows what it holds from the first frame: one that is full already offers its coin.
    Fever().SetUI(this);
}

void FeverProgress::UpdateValue(int cur, int max) {
    // While a fever runs, both parameters are ignored and the countdown is drawn instead.
    if (Fever().FeverTime.Get()) {
        const float remaining = Fever().FeverRemindTime.Get();
        FeverOnText->SetText(Kestovan::Utility::GetTimeStringFormattingBoost(static_cast<int>(remaining)));
        FeverOnImg->SetFillAmount(remaining / Fever().feverTimer);
        return;
    }

    // Cast before dividing, as whole numbers would give 0 until the gauge is full.
    const float ratio = static_cast<float>(cur) / static_cast<float>(max);
    const bool isFull = cur >= max;
    textCnt->SetText(FormatPercent(ratio));
    sliderImg->SetFillAmount(ratio);
    fullObj->SetActive(isFull);
    notEnoughObj->SetActive(!isFull);

    outlineFrame = isFull;
    if (isFull)
        return;
    // Below full the frame loses its tint and the cycle rewinds, so the next full gauge starts
    // from red.
    timeDelta = 0;
    if (hsv)
        hsv->tint = {};
}

void FeverProgress::ShowFever(bool isOn) const {
    FeverOnObj->SetActive(isOn);
    FeverOffObj->SetActive(!isOn);
}

void FeverProgress::SetValueText(int count) const {
    if (FeverCountText)
        FeverCountText->SetText(std::to_string(count));
}

void FeverProgress::OnClickFever() {
    // The call itself attempts the exchange; the popup opens only when it returns false.
    if (!Fever().GetFeverCoin())
        Screens().OpenUI<PopupFever>(ProjectUtility::GetRunStage());
}

void FeverProgress::Update() {
    if (!outlineFrame || !hsv)
        return;
    // Round the wheel in the first half of a cycle, and back in the second.
    hsv->tint = Rainbow(1 - std::abs(2 * Clamp01(timeDelta / hsvTime) - 1));
    // With an hsvTime of 2 the turn is 0 at the start, 0.5 after half a second, 1 after one second
    // and 0 again after two, so the restart makes no jump in colour.
    timeDelta = timeDelta >= hsvTime ? 0 : timeDelta + Time::Delta();
}
