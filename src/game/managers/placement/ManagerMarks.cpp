/*
 * Draws two ticked conditions from values the caller passes in; nothing is stored, so a changed
 * count needs another Init.
 */
#include "game/managers/placement/ManagerMarks.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Format.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"

REGISTER_COMPONENT(ManagerAutoComponent)
REGISTER_COMPONENT(ManagerBestComponent)

void ManagerAutoComponent::Init(int lv, int hasCnt, int limitCnt) const {
    // Reaching the limit is enough: 3 of 3 reads "3" and "/3" with the tick and the yellow
    // background, while 2 of 3 has neither.
    const bool met = hasCnt >= limitCnt;
    textLv->SetText(std::to_string(lv));
    textHasCnt->SetText(std::to_string(hasCnt));
    textLimitCnt->SetText(Format("/{0}", limitCnt));
    completeCheck->SetActive(met);
    bgImg->color = Config::GetImageColor(met ? "Image_Card_Yellow" : "Image_Disable");
}

void ManagerBestComponent::Init(const Sprite& property, bool checkActive) const {
    propertyIcon->SetSprite(property);
    completeCheck->SetActive(checkActive);
}
