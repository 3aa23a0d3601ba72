// The bosses' skills in battle, and the banner of their debuffs.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "drive/commands/TowerBattleCommands.h"
#include "engine/base/Ref.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/PopupTowerDebuffCut.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/ui/UISystem.h"

namespace Drive {

namespace {} // namespace

// Triggers boss skills and their debuff banner on demand and reports what the boss is doing. The
// tower-skill command goes through the boss of the current battle and so needs one, while
// tower-debuff-cut only opens a popup from two table rows. Both step the session once before they
// return. The values read the running skill through Running(), or ask the boss, the battle or the
// banner directly.
DRIVE_COMMAND("tower-skill IDX", "has the boss announce the skill of that TowerMonsterSkill row, as at a threshold",
              [](Session& session, int idx) {
                  // The row is checked first, so an unknown idx is reported before the battle is
                  // looked for or the boss is asked to act.
                  if (!Kestovan::Tables::GetTable<Kestovan::TowerMonsterSkill>()->GetData(idx))
                      Fail("there is no boss skill {}", idx);
                  Battle()->Boss()->OnSkill(idx);
                  session.Step();
              });
DRIVE_COMMAND(
    "tower-debuff-cut DEBUFF SKILL ALL",
    "opens the banner of the debuff of that TowerSkill row, for the boss skill of that TowerMonsterSkill row, "
    "warning for the whole team or not, and landing nothing",
    [](Session& session, int debuff, int skill, bool all) {
        // The two numbers belong to different tables: DEBUFF is a TowerSkill row and SKILL a
        // TowerMonsterSkill row. Swapping them may still find two rows, only not the ones meant.
        const auto debuffRow = Kestovan::Tables::GetTable<Kestovan::TowerSkill>()->GetData(debuff);
        const auto skillRow = Kestovan::Tables::GetTable<Kestovan::TowerMonsterSkill>()->GetData(skill);
        if (!debuffRow || !skillRow)
            Fail("there is no debuff {} or no boss skill {}", debuff, skill);
        // The rows are copied so that the callback below captures the data itself and not the
        // results of the lookups.
        const Kestovan::TowerSkillData debuffData = *debuffRow;
        const Kestovan::TowerMonsterSkillData skillData = *skillRow;
        Screens().OpenUI<PopupTowerDebuffCut>(&Screens(), [=](const Ref<PopupTowerDebuffCut>& banner) {
            // The last two arguments are always opposites: with ALL true they are true and false,
            // with ALL false they are false and true.
            banner->Init(debuffData, skillData, {}, all, !all);
        });
        session.Step();
    });

DRIVE_VALUE("tower-boss-skill", "the type of the boss's skill that runs, 0 while none does", [] {
    // With no type given, Running() looks for the base class, so it returns the first running
    // skill whatever its kind. If several run at once, this value and the time below describe that
    // first one.
    const Ref<MiniGameBossSkillBase> skill = Running();
    return skill ? skill->SkillData().type : 0;
});
DRIVE_VALUE("tower-boss-skill-time", "the seconds left to the boss's skill that runs, 0 while none does", [] {
    const Ref<MiniGameBossSkillBase> skill = Running();
    return skill ? skill->Timer() : 0.0f;
});
DRIVE_VALUE("tower-shield", "the boss's shield is up", [] { return Battle()->Boss()->IsShield(); });
DRIVE_VALUE("tower-perfect", "the battle still counts for its Perfect star: no boss skill has got through",
            [] { return Battle()->IsPerfect(); });
DRIVE_VALUE("tower-debuff-cut", "the debuff banner shows", [] {
    const Ref<PopupTowerDebuffCut> banner = Screens().GetUI<PopupTowerDebuffCut>();
    // The popup may exist without showing, so both tests are needed for a true answer.
    return banner && banner->IsShow();
});

} // namespace Drive
