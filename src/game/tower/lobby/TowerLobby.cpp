/*
 * Joins the stage table with the player's tower record for the lobby's screens. A floor's rows
 * come from the table, ClearEntry finds a stage's entry in the record by idx, and CountStars puts
 * the two together into the stars that StarShare turns into a fraction. The functions keep no
 * state of their own, so each call reads the record afresh.
 */
#include "game/tower/lobby/TowerLobby.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Utility.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/PlayerProgress.h"

#include <algorithm>

namespace TowerLobby {

using Kestovan::Tables;
using Kestovan::TowerStage;
using Kestovan::TowerStageData;

std::vector<const TowerStageData*> FloorRows(int floor) {
    return Tables::GetTable<TowerStage>()->Where(&TowerStageData::stage, floor);
}

Maybe<const TowerStageData> TopRow(int floor) {
    const auto rows = FloorRows(floor);
    // Taking the maximum of an empty range is undefined, so an empty floor must leave here.
    if (rows.empty())
        return nullptr;
    const auto top = std::ranges::max(rows, {}, &TowerStageData::stage_order);
    return Tables::GetTable<TowerStage>()->GetData(floor, top->stage_order);
}

Maybe<const TowerData::TowerStageData> ClearEntry(int stageIdx) {
    const auto& clears = UserData().towerData->clearStage;
    const auto found = std::ranges::find(clears, stageIdx, &TowerData::TowerStageData::idx);
    return found == clears.end() ? nullptr : &*found;
}

bool IsCleared(int stageIdx) {
    return static_cast<bool>(ClearEntry(stageIdx));
}

Stars CountStars(const std::vector<const TowerStageData*>& rows) {
    Stars stars;
    for (const TowerStageData* row : rows) {
        // The total grows for uncleared rows too: with two rows of three conditions, one of them
        // cleared with two met, this gives 2 of 6.
        stars.total += Count(row->condition_value);
        if (const auto entry = ClearEntry(row->idx))
            stars.got += Count(entry->conditions);
    }
    return stars;
}

float StarShare(Stars stars) {
    // The casts come before the division, or 2 of 6 would be cut to 0.
    return stars.total == 0 ? 1.0f : static_cast<float>(stars.got) / static_cast<float>(stars.total);
}

void ShowTimedReward(Image& icon, Text& amount, int type, int idx, int value) {
    icon.SetSprite(ProjectUtility::GetRewardIconImg(type, idx));
    amount.SetText(Kestovan::Utility::CalculateMoneyToString(ProjectUtility::CheckGetTimerReward(type, idx, value)));
}

bool InMiniGame() {
    return GameRoot::Instance().CurGameType() == GameType::MiniGame;
}

void PlayIslandMusic() {
    SoundPlayer::Instance()->PlayBGM("bgm_island");
}

std::string WholePercent(float value) {
    return FormatPercent(value);
}

} // namespace TowerLobby
