#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "game/ui/UIBase.h"

/// Tells that a Lumpet's new level has raised its walking or its working skill. The one that rose stands out; the other
/// shows the level that it keeps.
class PopupLumpetSkillLevel : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupLumpetSkillLevel"};

    void Set(int lumpetIdx, int lv) const;

private:
    Ref<Image> lumpetImg;
    Ref<Image> lumpetGradeImg;
    Ref<Text> nameText;
    Ref<Text> lvText;
    Ref<Text> prevLvText1;
    Ref<Text> prevLvText2;
    Ref<Text> newLvText1;
    Ref<Text> newLvText2;
    /// The lines of the walking and the working skill; a Lumpet without that skill has none.
    Ref<Node> skillRow1;
    Ref<Node> skillRow2;
    TEMPLATE_FIELDS(lumpetImg, lumpetGradeImg, nameText, lvText, prevLvText1, prevLvText2, newLvText1, newLvText2,
                    skillRow1, skillRow2)
};
