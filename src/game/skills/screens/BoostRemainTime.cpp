/*
 * Follows the boost's remaining seconds and shows them as text and, where the template has one, as
 * a filled image.
 */
#include "game/skills/screens/BoostRemainTime.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/skills/BoostSystem.h"

REGISTER_COMPONENT(BoostRemainTime)

void BoostRemainTime::OnCreate() {
    GameRoot::Instance().BoostSystem->RemainBoostTime.Subscribe(this, [this](int time) { UpdateTime(time); });
}

void BoostRemainTime::UpdateTime(int time) const {
    remainText->SetText(Kestovan::Utility::GetTimeStringFormattingShort(std::max(time, 0)));
    // A negative time shows as zero in the text but leaves the image at its last fill.
    if (FillAmount && time >= 0)
        FillAmount->SetFillAmount(static_cast<float>(time) /
                                  static_cast<float>(GameRoot::Instance().BoostSystem->booster_max_limit_time));
}
