#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameSkillBtn.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

#include <string>

/// What stands over a tower unit: its speech bubble, the success and out marks, the skill's flash and its button.
class TowerSlotFloating : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/MiniGame/TowerSlotFloating"};
    static constexpr Kestovan::FloatingDepthAttribute FloatingDepth{1};

    void Init(const Ref<Node>& parent, int lumpetIdx, MiniGameLumpet::Direction dir);
    void InitIcon(int lumpetIdx);
    void ShowMessage(const std::string& str);
    /// Stands the unit's words at `at` from its feet. Above them the bubble rises from its tail under it; below them
    /// it hangs from its tail on top, which leans toward the unit.
    void PlaceMessage(Vec2 at);
    void SkillOn();
    /// A boss's debuff on this unit was broken.
    void ShowSuccess();
    /// The unit is knocked out for a while.
    void ShowOut();
    void HideOut();

    const Ref<MiniGameSkillBtn>& SkillBtn() const { return skillBtn; }

private:
    using InGameFloatingUI::Init;

    Ref<Node> textObj;
    Ref<Node> bubble;
    Ref<Node> tail;
    Ref<Node> tailUp;
    /// How far from the bubble's middle its tail on top may stand.
    float tailLean = 0;
    Ref<Text> textStr;
    Ref<Animator> textAni;
    Ref<Node> successObj;
    Ref<Animator> successAni;
    Ref<Node> outObj;
    Ref<Animator> outAni;
    Ref<MiniGameSkillBtn> skillBtn;
    Ref<Animator> skillOnAni;
    /// Where the button stands over a unit that faces right.
    std::optional<float> skillBtnX;
    TEMPLATE_FIELDS(textObj, bubble, tail, tailUp, tailLean, textStr, textAni, successObj, successAni, outObj, outAni,
                    skillBtn, skillOnAni)
};
