// The player's Lumpets, and what they add up to.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "engine/base/Math.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/island/OutGameSystem.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"

namespace Drive {

namespace {

// Checks everything against the table first, so a refused line leaves the roster alone; then
// grants, sets the level and works out the stats.
void OwnLumpet(Session& session, int idx, std::optional<int> level) {
    const auto row = Kestovan::Tables::GetTable<Kestovan::LumpetBasic>()->GetData(idx);
    if (!row)
        Fail("there is no Lumpet {}", idx);
    // Both ends are allowed: with a max_level of 50, levels 1 and 50 pass while 0 and 51 fail.
    if (level && (*level < 1 || *level > row->max_level))
        Fail("Lumpet {} has the levels 1 to {}", idx, row->max_level);

    // Granted only when missing, so that repeating the line to change the level does not hand out
    // the Lumpet again.
    if (!CurMode().FindLumpet(idx))
        UserData().SetReward(Config::RewardType::Lumpet, idx, 1);
    if (level)
        CurMode().FindLumpet(idx)->LumpetLvProperty.Set(*level);
    // The level was written directly into the record, so the totals drawn from the roster are
    // worked out again here, before the step shows them.
    Kestovan::LumpetBasicExtention::CalculateLumpetStat();
    session.Step();
}

void SetSkillChance(int idx, int perMille) {
    const auto lumpet = Kestovan::Tables::GetTable<Kestovan::LumpetBasic>()->GetData(idx);
    // An unknown Lumpet looks up skill 0, so it can end in the same message as a Lumpet that has
    // no active skill.
    const auto skill = Kestovan::Tables::GetTable<Kestovan::LumpetSkill>()->GetData(lumpet ? lumpet->lumpet_skill : 0);
    if (!skill)
        Fail("Lumpet {} has no active skill", idx);
    // Writes into the loaded table itself, which is why the change is not saved with the player
    // and why it reaches every Lumpet that shares this skill row. The unit is thousandths: 250
    // means one time in four.
    const_cast<Kestovan::LumpetSkillData&>(*skill).probability = perMille;
}

} // namespace

DRIVE_COMMAND("lumpet IDX [LEVEL]", "owns that Lumpet for free, whether or not a slot is empty", OwnLumpet);
DRIVE_COMMAND("skill-chance IDX PER_MILLE", "sets how often its active skill fires, until the next launch",
              SetSkillChance);

DRIVE_VALUE("lumpet-level IDX", "its level; 0 when it is not owned", [](int idx) {
    const auto owned = CurMode().FindLumpet(idx);
    return owned ? owned->LumpetLv : 0;
});
// The bonus is held as a fraction, so 0.35 reads as 35. It is rounded because a product that falls
// just short of a whole number would otherwise lose one percent.
DRIVE_VALUE("lumpet-bonus", "the roster's earnings bonus, in percent",
            [] { return RoundToInt(Kestovan::LumpetBasicExtention::ValueAdditive().Get() * 100); });
DRIVE_VALUE("lumpet-slots", "the open inventory slots",
            [] { return GameRoot::Instance().OutGameSystem->lumpetInventoryManager.GetUsableSlotCount(); });

} // namespace Drive
