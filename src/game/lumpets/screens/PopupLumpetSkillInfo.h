#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/skills/SkillTypes.h"
#include "game/ui/UIBase.h"

/// A level that a skill has yet to reach.
class LumpetSkillInfoSub : public Component {
public:
    /// With `subOn` it says which level of the Lumpet brings it.
    void Init(int skillLv, const std::string& description, bool subOn, int needLv) const;

private:
    Ref<Text> lv;
    Ref<Text> desc;
    Ref<Node> subObj;
    Ref<Text> subDesc;
    TEMPLATE_FIELDS(lv, desc, subObj, subDesc)
};

/// A Lumpet's walking or working skill, now and at the levels to come.
class PopupLumpetSkillInfo : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupLumpetSkillInfo"};

    void Init(int id, LumpetStat stat) const;

private:
    Ref<Text> skillName;
    Ref<Image> skillIcon;
    Ref<Text> mainDesc;
    Ref<Text> skillLevel;
    /// One for each skill level, from the first.
    std::vector<Ref<LumpetSkillInfoSub>> subList;
    TEMPLATE_FIELDS(skillName, skillIcon, mainDesc, skillLevel, subList)
};
