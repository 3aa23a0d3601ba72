#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "game/ui/UIBase.h"

/// Names the unit whose skill has just fired, and the skill.
class PopupToastTowerLumpetSkill : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupToastTowerLumpetSkill"};

    void Init(int lumpetIdx);
    int LumpetIdx() const { return lumpetIdx; }

private:
    int lumpetIdx = 0;
    Ref<Image> lumpetIcon;
    Ref<Text> skillText;
    TEMPLATE_FIELDS(lumpetIcon, skillText)
};
