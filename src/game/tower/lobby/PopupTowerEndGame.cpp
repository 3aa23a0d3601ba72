/*
 * Shows the banner for a win or a loss, and after a delay opens the popup that follows it. On a
 * win the delay starts only when the story check calls back; on a loss it starts at once. What is
 * still pending hangs on one shared lifetime, which each showing renews.
 */
#include "game/tower/lobby/PopupTowerEndGame.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/SoundPlayer.h"
#include "game/quests/HistoryUnlock.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/lobby/PopupTowerComplete.h"
#include "game/tower/lobby/PopupTowerRewardRetry.h"
#include "game/ui/UISystem.h"

REGISTER_COMPONENT(PopupTowerEndGame)

namespace {

constexpr float ResultDelay = 2;

} // namespace

void PopupTowerEndGame::Init(bool _isWin, bool isRetry) {
    // This has to come before any waiting is set up: renewed later, it would drop the wait that
    // this very showing had started.
    wait.Renew();
    isWin = _isWin;
    winObj->SetActive(isWin);
    failObj->SetActive(!isWin);
    if (isWin) {
        img->SetSprite(Config::GetTowerImg("Tower_Txt_Success"));
        outcomeText->SetText(Tr("str_tower_result_success"));
        PlaySound("effect_tower_win");
        const int stageIdx = TowerBattle()->StageData().idx;
        // A story that the clear unlocks is told first, and the result waits for its end.
        ProjectUtility::CheckHistory(HistoryUnLockType::TowerStageClear, stageIdx, 2,
                                     {wait, [this] { StartResultWait(); }});
    } else {
        img->SetSprite(Config::GetTowerImg("Tower_Txt_Failed"));
        outcomeText->SetText(Tr("str_tower_result_failed"));
        PlaySound("effect_tower_gameover");
        if (isRetry)
            StartRetryWait();
        else
            StartResultWait();
    }
    outcome->SetActive(true);
}

void PopupTowerEndGame::StartResultWait() {
    // The outcome is read when the delay runs out. It still belongs to this showing, because
    // another Init would have renewed the lifetime and dropped this callback.
    After(ResultDelay, {wait, [this] {
                            Screens().OpenUI<PopupTowerComplete>(
                                this, [this](const Ref<PopupTowerComplete>& popup) { popup->Init(isWin); });
                        }});
}

void PopupTowerEndGame::StartRetryWait() {
    After(ResultDelay, {wait, [] { Screens().OpenUI<PopupTowerRewardRetry>(); }});
}
