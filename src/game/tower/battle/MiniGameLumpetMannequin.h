#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/tower/battle/MiniGameLumpet.h"

class SpriteAnimation;

/// A second figure of a slot's unit, for a skill pose; hidden unless asked.
class MiniGameLumpetMannequin : public Component {
public:
    void Init(int lumpetIdx, MiniGameLumpet::Direction direction);
    void SkillOn();
    void SkillOff();
    int LumpetIdx() const { return lumpetIdx; }

private:
    void Release();

    int lumpetIdx = 0;
    Ref<Node> CharacterRoot;
    Ref<Node> LoadCharactorInst;
    Ref<SpriteAnimation> curProductAni;
    Lifetime load;
    TEMPLATE_FIELDS(CharacterRoot)
};
