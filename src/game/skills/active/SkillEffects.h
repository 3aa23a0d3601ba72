#pragma once

// The effects of the active skills. Most are nothing but a template.

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/stage/effects/ClickEffect.h"
#include "game/ui/Effect.h"
#include "game/ui/SpriteAnimation.h"

/// Spare marks for a walker: hearts, notes and bubbles.
struct LumpetSkillEffect01 : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/Skill01"};
};
struct LumpetSkillEffect03 : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/Skill03"};
};
struct LumpetSkillEffect06 : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/Skill06"};
};

/// On a walker that is unseen, or that a flower has reached.
struct LumpetSkillEffect04 : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/Skill04"};
};

/// On a walker that has been cheered on.
struct LumpetSkillEffect05 : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/Skill05"};
};

/// On a walker that has sped itself up.
struct LumpetSkillEffectSpeed : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/Speed"};
};

/// The shower of coins that the money skill finds.
struct LumpetSkillEffectMoney : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/Skill/Money2"};
};

/// A swallowed walker in flight.
struct StarTrailEffect : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/StarTrail"};
};

/// The casts, each named after its skill.
struct LumpetSkillEffectAbsorb : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/Skill/Absorb"};
};
struct LumpetSkillEffectActiveMoney : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/Skill/Money"};
};
struct LumpetSkillEffectActiveSpeed : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/ActiveSpeed"};
};
struct LumpetSkillEffectCopy : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/Skill/Copy"};
};
struct LumpetSkillEffectFlower : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/Skill/Flower"};
};
struct LumpetSkillEffectInfluencer : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/Influencer"};
};
struct LumpetSkillEffectSale : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/Skill/Sale"};
};
struct LumpetSkillEffectStealth : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/Stealth"};
};

/// Over a facility that has a sale on.
struct LumpetSkillEffectSaleFacility : ClickEffect {
    static constexpr EffectPathAttribute EffectPath{"Effect/Skill/SaleFacility"};
};

/// Over a facility that is in fashion.
struct FacilityInfluencerEffect : ClickEffect {
    static constexpr EffectPathAttribute EffectPath{"Effect/FacilityInfluencerEffect"};
};

/// The cast of the buffer skill.
struct LumpetSkillEffectRange : Effect {
    static constexpr EffectPathAttribute EffectPath{"Effect/SkillRange"};

    void SetRange(float range) const;
};

/// A die that tumbles until it is told its face.
class DiceEffect : public ClickEffect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/Skill/Dice"};

    /// The faces are "1" to "6".
    void PlayAnimation(std::string_view key) const;

private:
    void OnEnable() override;

    Ref<SpriteAnimation> ani;
    Ref<Node> tumbling;
    TEMPLATE_FIELDS(ani, tumbling)
};

/// A coin and an amount over a walker's head.
class IconTextEffect : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{.Path = "Effect/IconText", .InWorldUI = true};

    void SetText(const std::string& value, bool playAni) const;

private:
    Ref<Animator> ani;
    Ref<Text> text;
    TEMPLATE_FIELDS(ani, text)
};
