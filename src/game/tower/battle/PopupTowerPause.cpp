/*
 * Shows how the player stands on the stage's conditions while the battle is held, and carries the
 * choice to give up or go on back to it. The buttons are wired once at creation, while `Init`
 * fills the stars and lines from the stage row and the player's saved clears. Both handlers look
 * the battle up at the moment of the click and hide the popup even when there is none.
 */
#include "game/tower/battle/PopupTowerPause.h"

#include "engine/scene/Component.h"
#include "game/core/SoundPlayer.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/ui/UIBase.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"

#include <algorithm>

REGISTER_COMPONENT(PopupTowerPause)

void PopupTowerPause::OnCreate() {
    UIBase::OnCreate();
    giveUpBtn->OnClick.Subscribe(this, [this] { OnClickGiveUp(); });
    resumeBtn->OnClick.Subscribe(this, [this] { OnClickResume(); });
}

void PopupTowerPause::Init(const Kestovan::TowerStageData& _data) {
    const TowerData& tower = *UserData().towerData;
    const auto clear = std::ranges::find(tower.clearStage, _data.idx, &TowerData::TowerStageData::idx);
    // Star i stands for condition i, not for a count of stars: with conditions 4, 7, 9 and a saved
    // record of 4 and 9, the first and third light up. A stage without a record lights none.
    for (size_t i = 0; i < starList.size(); ++i) {
        const bool earned = clear != tower.clearStage.end() && i < _data.stage_clear_condition.size() &&
                            clear->conditions.contains(_data.stage_clear_condition[i]);
        starList[i]->SetActive(earned);
    }

    const auto conditions = Kestovan::Tables::GetTable<Kestovan::TowerCondition>();
    for (size_t i = 0; i < textList.size() && i < _data.stage_clear_condition.size(); ++i) {
        const auto row = conditions->GetData(_data.stage_clear_condition[i]);
        if (!row)
            continue;
        // A condition with no value at its position is written with 0.
        const int value = i < _data.condition_value.size() ? _data.condition_value[i] : 0;
        textList[i]->SetText(Tr(row->desc, value));
    }
}

void PopupTowerPause::OnClickGiveUp() {
    if (const auto tower = TowerBattle())
        tower->EndGame(false, true);
    Hide();
}

void PopupTowerPause::OnClickResume() {
    if (const auto tower = TowerBattle())
        tower->Resume();
    SoundPlayer::Instance()->ResumeBgm();
    Hide();
}
