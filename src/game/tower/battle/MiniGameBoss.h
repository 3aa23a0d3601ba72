#pragma once

// The one boss of a tower battle. Its row of `TowerMonster` gives its look, type, hit points at a level and the
// schedule of its skills: each time its hit points fall below the next threshold it starts the next skill, one at a
// time. It shakes when hit, steers the battle's money piles and ends the battle as a win at 0 hit points.

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Text.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/tables/Table.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Kestovan {
struct TowerMonsterData;
}

/// What a boss's skill does, from `TowerMonsterSkill.type`.
enum class TowerBossSkillType {
    None = 0,
    Blink = 1,
    Stroke = 2,
    Balance = 3,
    Drop = 4,
    Skull = 5,
    Shield = 6,
    Ice = 7,
    Jail = 8
};

class MiniGameBoss : public Component {
public:
    MiniGameBoss();

    /// Sets the boss of row `idx` up at `level` for a battle; `moneyBgAction` is told the money step.
    void Init(int idx, int level, Callback<int> moneyBgAction);
    /// Takes damage; at 0 hit points the battle is won. A boss whose battle has ended takes nothing.
    void Hit(const BigInt& damage);
    /// Removes the live skills and the rest of the schedule.
    void Clear();
    /// Announces the boss skill `idx`: its warning, its line on the top bar and its cut-in, at whose end it starts.
    void OnSkill(int idx);
    /// Ends every running skill as cleared, then makes a skill of class `T` from its template with the row
    /// `skillIdx`. A class that names no template makes nothing.
    template <class T>
    void InitSkill(int skillIdx) {
        if constexpr (HasTowerBossSkill<T>)
            InitSkillFrom(T::TowerBossSkill.Path, skillIdx);
        else
            InitSkillFrom({}, skillIdx);
    }
    /// A skill has been resolved; `isWin` when the player countered it.
    void ShowFeedbackText(bool isWin, const std::string& feedbackDebuffStr);
    /// A skill's object that goes away by itself. Entries whose object is gone are dropped too.
    void RemoveSkill(const Ref<Node>& skillBase);
    /// The running skills, those that are still loading left out.
    std::vector<Ref<MiniGameBossSkillBase>> RunningSkills() const;

    /// The hit points at a level, as the tables give them in whole 32-bit numbers and widened after.
    static BigInt HpAtLevel(const Kestovan::TowerMonsterData& row, int level);
    /// The money step of a hit-point ratio: 5 at full, down to 0 below a fifth.
    static int MoneyStep(float ratio);

    const Reactive<BigInt>& Hp() const { return hp; }
    const BigInt& MaxHp() const { return maxHp; }
    const Maybe<const Kestovan::TowerMonsterData>& MonsterData() const { return monsterData; }
    bool IsShield() const { return isShield; }
    /// How many skills the boss has announced on the top bar: a skill's line there is its own until the next.
    int Announcement() const { return announcement; }
    void SetShield(bool value) { isShield = value; }
    const Ref<Node>& SkillHolder() const { return skillHolder; }
    const std::vector<Ref<Node>>& SkillObjList() const { return skillObjList; }
    const std::deque<int>& HpCondition() const { return hpCondition; }
    const std::deque<int>& SkillQueue() const { return skillQueue; }
    const Ref<SpriteRenderer>& Img() const { return img; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Shake();
    void SetPicture(const std::string& resource) const;
    /// The skill start of the cut-in's end, by the row's type.
    void StartSkill(int idx, int type);
    void InitSkillFrom(std::string_view path, int skillIdx);

    Ref<SpriteRenderer> img;
    Ref<SpriteRenderer> rpsBG;
    Ref<SpriteRenderer> rpsType;
    Ref<Text> bossName;
    Ref<Node> feedbackObj;
    Ref<Text> feedbackText;
    Ref<Node> feedbackDebuffObj;
    Ref<Text> feedbackDebuffText;
    Ref<Node> skillHolder;
    /// The name and type, kept over the picture's head whatever its height.
    OptionalRef<Node> plate;
    float plateGap = 0.6f;
    std::vector<Ref<Node>> skillObjList;
    Reactive<BigInt> hp{BigInt()};
    BigInt maxHp;
    Maybe<const Kestovan::TowerMonsterData> monsterData;
    std::deque<int> hpCondition;
    std::deque<int> skillQueue;
    Vec2 defaultPos;
    Callback<int> bgChanger;
    bool isShield = false;
    bool checkHalf = false;
    int announcement = 0;
    Lifetime shakeSeq;
    Lifetime coHide;
    /// The skills' loads: `Clear` drops those still on their way.
    Lifetime skillLoads;
    TEMPLATE_FIELDS(img, rpsBG, rpsType, bossName, feedbackObj, feedbackText, feedbackDebuffObj, feedbackDebuffText,
                    skillHolder, plate, plateGap)
};
