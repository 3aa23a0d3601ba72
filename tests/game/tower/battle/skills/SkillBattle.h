#pragma once

// A tower battle in play against the first stage's boss, with four Lumpets that never fire their own skills, so that a
// boss skill and its debuff are all that act on them. The skills are made as the boss makes them, from their
// templates and their table rows.

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/PopupTowerDebuffCut.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/TowerSkillEffect.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/ui/UISystem.h"
#include "support/GameTest.h"

#include <algorithm>
#include <vector>

class SkillBattle : public GameTest {
protected:
    using State = MiniGameTower::TowerState;

    void SetUp() override {
        Play("include setup/tower.play\n skip-tutorials");
        using namespace Kestovan;
        for (const LumpetBasicData& lumpet : Tables::GetTable<LumpetBasic>()->DataList())
            if (const auto skill = Tables::GetTable<TowerSkill>()->GetData(lumpet.tower_skill))
                const_cast<TowerSkillData&>(*skill).cooltime = 100000;

        const TowerStageData& stage = Tables::GetTable<TowerStage>()->DataList().front();
        StartTowerBattle(stage, {1, 2, 3, 4});
        ASSERT_TRUE(session.WaitUntil([] { return Battle() && Battle()->State().Get() == State::Playing; }, 10));
    }

    static Ref<MiniGameTower> Battle() { return TowerBattle(); }
    static MiniGameBoss& Boss() { return *Battle()->Boss(); }
    static const std::vector<Ref<MiniGameLumpet>>& Units() { return Battle()->GetTowerLumpetList(); }

    /// A row of the tables, to be changed for one test.
    static Kestovan::TowerMonsterSkillData& SkillRow(int idx) {
        return const_cast<Kestovan::TowerMonsterSkillData&>(
            *Kestovan::Tables::GetTable<Kestovan::TowerMonsterSkill>()->GetData(idx));
    }
    static Kestovan::TowerSkillData& DebuffRow(int idx) {
        return const_cast<Kestovan::TowerSkillData&>(*Kestovan::Tables::GetTable<Kestovan::TowerSkill>()->GetData(idx));
    }

    /// The skill of row `idx`, made by the boss as its cut-in ends, once its template has loaded.
    template <class T>
    Ref<T> Start(int idx) {
        Boss().InitSkill<T>(idx);
        EXPECT_TRUE(session.WaitUntil([] { return Boss().RunningSkills().size() == 1; }, 2));
        return Boss().RunningSkills().empty() ? Ref<T>() : Boss().RunningSkills().front().template As<T>();
    }

    /// A tap on the battle's field, away from every counter object.
    static void TapField() { Battle()->OnClick({540, 1500}); }

    static int EffectsOf(const MiniGameLumpet& unit, int debuff) {
        return static_cast<int>(std::ranges::count(unit.SkillEffectList(), debuff, &TowerSkillEffect::skillIdx));
    }
    /// The units that carry the debuff.
    static std::vector<Ref<MiniGameLumpet>> Struck(int debuff) {
        std::vector<Ref<MiniGameLumpet>> struck;
        for (const Ref<MiniGameLumpet>& unit : Units())
            if (EffectsOf(*unit, debuff) > 0)
                struck.push_back(unit);
        return struck;
    }
    static bool Warned(const MiniGameLumpet& unit) { return unit.GetNode().Find("warningObj")->IsActiveSelf(); }
    static int WarnedCount() {
        return static_cast<int>(
            std::ranges::count_if(Units(), [](const Ref<MiniGameLumpet>& unit) { return Warned(*unit); }));
    }
    static Ref<PopupTowerDebuffCut> Banner() { return Screens().GetUI<PopupTowerDebuffCut>(); }
    static bool BannerShown() { return Banner() && Banner()->IsShow(); }
    /// The boss's bubble, and whether it names a debuff.
    static bool Feedback() { return Boss().GetNode().Find("feedbackObj")->IsActiveSelf(); }
    static bool FeedbackDebuff() { return Boss().GetNode().Find("feedbackDebuffObj")->IsActiveSelf(); }
};
