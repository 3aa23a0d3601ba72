#pragma once

// A tower unit stands in one of the battle's four slots. It adds its power to every tap on the boss and, when it has a
// tower skill, charges it on the battle's clock and fires it through the battle's queue, so that one skill plays at a
// time. Its timed effects (`TowerSkillEffect`) come from skills, its own and others', and from the boss's debuffs.

#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/core/Config.h"
#include "game/tables/Table.h"
#include "game/tower/battle/TowerSkillEffect.h"

#include <memory>
#include <string>
#include <vector>

class ILumpet;
class SpriteAnimation;
class TowerSlotFloating;

namespace Kestovan {
struct LumpetBasicData;
struct TowerSkillData;
} // namespace Kestovan

class MiniGameLumpet : public Component {
public:
    enum class Direction { Left = 0, Right = 1 };

    MiniGameLumpet();
    ~MiniGameLumpet() override;

    /// Sets the unit up for one battle against the boss `bossIdx`.
    void Init(int pickIdx, Direction dir, int bossIdx);
    void Clear();

    /// This unit's share of one tap.
    BigInt GetDamage() const;
    /// Plays the working clip, unless the unit is stopped.
    void StartWorking();
    /// Run by the battle's queue: plays the skill, applies it, and unlocks the queue 2 s later.
    void SkillAction();
    void OnSkill();

    void ApplySkillEffect(const TowerSkillEffect& effect);
    /// Removes the first entry equal to `effect`, as a broken ice block does; one that has run out already is not
    /// found.
    void RemoveSkillEffect(const TowerSkillEffect& effect);
    void CalcSkillEffect();
    void UpdateSkillVisualEffect();

    void SetFloatingMessage(const std::string& msg);
    /// The warning marker for 2 s.
    void ShowWarning();
    /// True plays.
    void StopSpriteAnim(bool value);

    ILumpet* Lumpet() const { return lumpet.get(); }
    const Maybe<const Kestovan::LumpetBasicData>& BasicData() const { return basicData; }
    const Ref<TowerSlotFloating>& FloatingUi() const { return floatingUi; }
    /// Progress of the cooldown, 0 to 1; 0 while the skill waits in the queue.
    const Reactive<float>& CoolTime() const { return coolTime; }
    float ValueAdditive() const { return valueAdditive; }
    std::vector<TowerSkillEffect>& SkillEffectList() { return skillEffectList; }
    const std::vector<TowerSkillEffect>& SkillEffectList() const { return skillEffectList; }
    int PickLumpetIdx() const { return pickLumpetIdx; }
    Config::RpsResult Advantage() const { return advantage; }
    bool IsInit() const { return isInit; }
    bool SkillBlock() const { return skillBlock; }
    bool WorkStop() const { return workStop; }
    bool CoolTimeStop() const { return coolTimeStop; }
    bool Absorb() const { return absorb; }
    float BuffValueAdditive() const { return buffValueAdditive; }
    bool QueueWait() const { return queueWait; }
    bool UseOnce() const { return useOnce; }
    float DeltaTime() const { return deltaTime; }

private:
    void Update() override;
    /// Whether the unit has a tower skill that it can fire.
    bool HasSkill() const;
    void ChargeSkill();
    void ExpireEffects();
    void ReleaseFigure();
    void PlayAni(std::string_view clip) const;
    Routine coOffSkill();
    Routine coShowWarning();

    Direction dir = Direction::Right;
    Ref<Node> CharacterRoot;
    int pickLumpetIdx = 0;
    std::unique_ptr<ILumpet> lumpet;
    Ref<Node> LoadCharactorInst;
    Ref<SpriteAnimation> curProductAni;
    Maybe<const Kestovan::LumpetBasicData> basicData;
    Maybe<const Kestovan::TowerSkillData> skillData;
    std::vector<TowerSkillEffect> skillEffectList;
    Ref<Node> valueAdditiveBuffObj;
    Ref<Node> valueDecreaseBuffObj;
    Ref<Node> skillIceObj;
    Ref<Node> skillLockObj;
    Ref<Node> skillJailObj;
    Ref<Text> skillOutCount;
    Ref<Node> skillStunObj;
    Ref<Node> warningObj;
    Ref<TowerSlotFloating> floatingUi;
    /// The floating UI has been asked for and is on its way.
    bool floatingAsked = false;
    float deltaTime = 0;
    Reactive<float> coolTime{0.0f};
    bool skillBlock = false;
    float valueAdditive = 0;
    float buffValueAdditive = 0;
    bool absorb = false;
    bool workStop = false;
    bool coolTimeStop = false;
    bool isInit = false;
    Config::RpsResult advantage = Config::RpsResult::Draw;
    bool useOnce = false;
    bool queueWait = false;

    /// Where the unit's words stand on its floating UI, from its feet: over the head of a unit whose head is clear,
    /// and, below zero, hanging under the feet of one whose head stands against the boss.
    Vec2 messageAt{0, 350};

    /// The loads and waits of one battle, which `Clear` ends.
    Lifetime battle;
    TEMPLATE_FIELDS(CharacterRoot, valueAdditiveBuffObj, valueDecreaseBuffObj, skillIceObj, skillLockObj, skillJailObj,
                    skillOutCount, skillStunObj, warningObj, messageAt)
};
