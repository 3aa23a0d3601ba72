/*
 * Binds a skill button to the battle's unit with the same Lumpet index and mirrors that unit's
 * cooldown as a shrinking dim layer.
 */
#include "game/tower/battle/MiniGameSkillBtn.h"

#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"

#include <algorithm>

REGISTER_COMPONENT(MiniGameSkillBtn)

using namespace Kestovan;

namespace {

/// The battle's unit of that Lumpet, the first of them.
Ref<MiniGameLumpet> FindUnit(int idx) {
    const Ref<MiniGameTower> tower = TowerBattle();
    if (!tower)
        return nullptr;
    for (const Ref<MiniGameLumpet>& unit : tower->GetTowerLumpetList())
        if (unit->BasicData() && unit->BasicData()->idx == idx)
            return unit;
    return nullptr;
}

} // namespace

void MiniGameSkillBtn::Init(int lumpetIdx) {
    idx = lumpetIdx;
    const auto row = Tables::GetTable<LumpetBasic>()->GetData(idx);
    // Renewed before the early return, so a button reused for a Lumpet without a tower skill also
    // stops following its former unit.
    dispose.Renew();
    if (!row || row->tower_skill < 1)
        return;

    if (const auto skill = Tables::GetTable<LumpetSkill>()->GetData(row->lumpet_skill))
        img->SetSprite(Config::GetDynamicImg(skill->in_game_icon));

    if (const Ref<MiniGameLumpet> unit = FindUnit(idx)) {
        // The fill is the part still to charge: progress 0.25 leaves 0.75 dimmed. Progress above 1
        // is capped, which keeps the fill from going negative.
        unit->CoolTime().Subscribe(dispose,
                                   [this](float progress) { dim->SetFillAmount(1 - std::min(progress, 1.0f)); });
    }
}
