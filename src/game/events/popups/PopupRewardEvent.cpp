/*
 * Shows a single pass reward with its icon and amount. Set fills it in and also decides whether
 * the event stage note appears, while the show and hide hooks put up and take down a banner from a
 * certain main stage on. Nothing is credited here.
 */
#include "game/events/popups/PopupRewardEvent.h"

#include "engine/machine/services/Adverts.h"
#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/quests/QuestSystem.h"
#include "game/services/KsMaxProp.h"
#include "game/ui/UIBase.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"
#include "game/userdata/records/UserDataMode.h"

#include <fmt/format.h>

REGISTER_COMPONENT(PopupRewardEvent)

namespace {

// Reads the main record's stage, even while the event stage is being played.
bool HasBanner() {
    return MainData().StageData->StageIdx >= GameRoot::Instance().QuestSystem->interstitial_appear_stage;
}

} // namespace

void PopupRewardEvent::Set(int reward_type, int reward_idx, int reward_value) {
    rewardImg->SetSprite(ProjectUtility::GetRewardIconImg(reward_type, reward_idx));
    rewardText->SetText(fmt::format("x{}", reward_value));
    // The note concerns leaving the event stage, so elsewhere it is hidden.
    InfoObj->SetActive(GameRoot::Instance().CurGameType() == GameType::Event);
}

void PopupRewardEvent::OnShowBefore() {
    UIBase::OnShowBefore();
    if (HasBanner())
        Adverts().ShowBannerAD(BannerPosition::TopCenter);
}

void PopupRewardEvent::OnHideAfter() {
    UIBase::OnHideAfter();
    if (HasBanner())
        Adverts().HideBannerAD();
}
