/*
 * Shows the stages of one floor with their locks and stars, and grants the floor's star reward
 * once. `PopupTowerStageSelect::Init` makes a cell for each row, counts the stars and sets the
 * reward button from that count and from the claimed floors in user data. Claiming changes user
 * data and then runs `Init` again, so the screen follows the data instead of being patched.
 * Entering a stage passes its table row on to the team popup. The smaller popups read the same
 * rows through the helpers in TowerLobby.
 */
#include "game/tower/lobby/PopupTowerStageSelect.h"

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/quests/HistoryUnlock.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/services/KsMaxProp.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/tower/lobby/PopupTowerLumpetSelect.h"
#include "game/tower/lobby/PopupTowerMain.h"
#include "game/tower/lobby/TowerLobby.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/PlayerProgress.h"

#include <algorithm>

REGISTER_COMPONENT(ItemTowerStageSelect)
REGISTER_COMPONENT(ItemTowerStageSelectBoss)
REGISTER_COMPONENT(PopupTowerStageSelect)
REGISTER_COMPONENT(PopupTowerFloorReward)
REGISTER_COMPONENT(PopupTowerWinCondition)
REGISTER_COMPONENT(PopupTowerClearInfo)

using Kestovan::Tables;
using Kestovan::TowerMonster;
using Kestovan::TowerStageData;

namespace {

// Used only by the tutorial test in `Init`; the boss cell itself is chosen by position, as the
// floor's last row.
constexpr int BossOrder = 10;
constexpr int AllConditions = 3;

// A floor is claimed when its number is in the list, which `OnClickGetReward` extends.
bool IsClaimed(int floor) {
    const auto& claimed = UserData().towerData->floorReward;
    return std::ranges::find(claimed, floor) != claimed.end();
}

} // namespace

namespace TowerLobby {

// Text j belongs to condition j. A text without both a condition and a value is left as it is:
// with two conditions and three texts, the third keeps its old words.
void ShowConditions(const TowerStageData& row, const std::vector<Ref<Text>>& textList) {
    for (int j = 0; j < Count(textList); ++j) {
        if (j >= Count(row.stage_clear_condition) || j >= Count(row.condition_value))
            continue;
        if (const auto condition = Tables::GetTable<Kestovan::TowerCondition>()->GetData(row.stage_clear_condition[j]))
            textList[j]->SetText(Tr(condition->desc, row.condition_value[j]));
    }
}

// A star stands for its own condition, not for a count: if only the third condition has been met,
// only the third star lights. Without a clear entry all of them are off.
void ShowEarnedStars(const TowerStageData& row, const std::vector<Ref<Node>>& starList) {
    const auto entry = ClearEntry(row.idx);
    for (int j = 0; j < Count(starList); ++j)
        starList[j]->SetActive(entry && j < Count(row.stage_clear_condition) &&
                               entry->conditions.contains(row.stage_clear_condition[j]));
}

} // namespace TowerLobby

void PopupTowerStageSelect::OnCreate() {
    UIBase::OnCreate();
    // The slider and the button share one handler, which decides between claiming and showing what
    // the reward is.
    floorRewardSliderBtn->OnClick.Subscribe(this, [this] { OnClickGetReward(); });
    floorRewardBtn->OnClick.Subscribe(this, [this] { OnClickGetReward(); });
    backBtn->OnClick.Subscribe(this, [this] { OnClickBack(); });
}

// Also runs again after a claim, so everything an earlier call made or set has to be reset here.
void PopupTowerStageSelect::Init(int floor) {
    maxStarCnt = 0;
    stageIdx = floor;
    curStarCnt = 0;
    const auto rows = TowerLobby::FloorRows(floor);

    const auto top = TowerLobby::TopRow(floor);
    const auto topBoss = top ? Tables::GetTable<TowerMonster>()->GetData(top->monster_idx) : nullptr;
    stageTitleText->SetText(Tr("str_lumpet_tower_stage", topBoss ? Tr(topBoss->name) : std::string()));

    for (const auto& item : itemList)
        item->Destroy();
    itemList.clear();

    for (int i = 0; i < Count(rows); ++i) {
        const TowerStageData& row = *rows[i];
        // With ten rows, positions 0 to 8 alternate left and right, starting on the left, and
        // position 9 gets the boss cell. The list holds nodes because the two kinds of cell are
        // different components.
        if (i == Count(rows) - 1) {
            const Ref<ItemTowerStageSelectBoss> cell = stageItemBoss.Make(content);
            cell->Init(row, true);
            itemList.push_back(&cell->GetNode());
        } else {
            const Ref<ItemTowerStageSelect> cell = (i % 2 == 0 ? stageItemLeft : stageItemRight).Make(content);
            cell->Init(row, false);
            itemList.push_back(&cell->GetNode());
        }
    }
    const TowerLobby::Stars stars = TowerLobby::CountStars(rows);
    maxStarCnt = stars.total;
    curStarCnt = stars.got;

    curStarText->SetText(std::to_string(curStarCnt));
    maxStarText->SetText("/" + std::to_string(maxStarCnt));
    starSlider->SetValue(TowerLobby::StarShare(stars));
    floorRewardSliderBtn->SetInteractable(true);
    floorRewardBtn->SetInteractable(true);
    // Lights when no star is missing, for example at 30 of 30, whether or not the reward has been
    // taken; the claimed case is corrected further down.
    floorRewardBtnRedDot->SetActive(curStarCnt >= maxStarCnt);

    const bool claimed = IsClaimed(floor);
    floorRewardBtn->GetNode().SetActive(!claimed);
    received->SetActive(claimed);
    starTextObj->SetActive(!claimed);
    clearObj->SetActive(claimed);
    // Has to follow the line that lights the dot, since a claimed floor normally has all its stars
    // too.
    if (claimed)
        floorRewardBtnRedDot->SetActive(false);

    // Tutorial 2 is started from the callback, and only while it has not been cleared.
    ProjectUtility::CheckHistory(HistoryUnLockType::TowerFloor, floor, 1,
                                 {this, [] {
                                      TutorialSystem& tutorials = *GameRoot::Instance().TutorialSystem;
                                      if (!tutorials.IsClearTuto(TutorialSystem::Tutorial_Tower_2))
                                          tutorials.StartTutorial(TutorialSystem::Tutorial_Tower_2);
                                  }});

    TutorialSystem& tutorials = *GameRoot::Instance().TutorialSystem;
    // Tutorial 6 needs tutorial 4 to be cleared and a stage other than the boss with all three
    // conditions met.
    if (tutorials.IsClearTuto(TutorialSystem::Tutorial_Tower_4))
        for (const TowerStageData* row : rows)
            if (const auto entry = TowerLobby::ClearEntry(row->idx);
                row->stage_order != BossOrder && entry && Count(entry->conditions) == AllConditions)
                tutorials.StartTutorial(TutorialSystem::Tutorial_Tower_6);

    // The path climbs from the first stage at the bottom.
    scrollRect->SetVerticalPosition(0);
}

// The lobby is filled before this popup closes.
void PopupTowerStageSelect::OnClickBack() const {
    Screens().OpenUI<PopupTowerMain>(this, [](const Ref<PopupTowerMain>& popup) {
        popup->Init();
        Screens().CloseUI<PopupTowerStageSelect>();
    });
}

void PopupTowerStageSelect::OnClickGetReward() {
    TowerData& tower = *UserData().towerData;
    // Only a full count on an unclaimed floor goes on to the claim. At 29 of 30, or after
    // claiming, the tap opens the popup that shows the reward. The counts are those of the last
    // `Init`.
    if (curStarCnt < maxStarCnt || IsClaimed(stageIdx)) {
        const int floor = stageIdx;
        Screens().OpenUI<PopupTowerFloorReward>(
            this, [floor](const Ref<PopupTowerFloorReward>& popup) { popup->Init(floor); });
        return;
    }

    const auto row = Tables::GetTable<Kestovan::TowerFloorReward>()->GetData(stageIdx);
    // The floor is marked even when the table has no reward row for it; it then simply grants
    // nothing. The mark is what stops a second claim.
    tower.floorReward.push_back(stageIdx);
    std::vector<Config::RewardItemData> granted;
    if (row) {
        const int count = std::min({Count(row->reward_type), Count(row->reward_idx), Count(row->reward_value)});
        for (int i = 0; i < count; ++i) {
            UserData().SetReward(row->reward_type[i], row->reward_idx[i], row->reward_value[i], true, false);
            granted.push_back({row->reward_type[i], row->reward_idx[i], row->reward_value[i]});
        }
    }
    // The mark and the rewards are both in place before this save, which comes ahead of the advert
    // and the effects.
    UserData().Save(true);
    Adverts().ShowInterstitialAD(KsMaxProp::EInterstitialType::TowerFloorReward);
    // The amounts were granted in the loop above, so the effects are played with `reward` off.
    for (const auto& reward : granted)
        ProjectUtility::PlayGoodsEffect(reward.rewardType, reward.rewardIdx, reward.rewardValue, {.reward = false});
    // Rebuilds the screen from the changed data, which hides the reward button and shows the floor
    // as received.
    Init(stageIdx);
    Track("m_tower_floor_reward", {{"floor", stageIdx}});
}

Ref<Node> PopupTowerStageSelect::GetFirstStageBtn() const {
    // Needs an earlier `Init` for a floor of at least two rows, so that the first node is an
    // ordinary stage cell and not the boss's.
    return itemList.at(0)->GetComponent<ItemTowerStageSelect>()->GetEnterBtn();
}

// The parameter is a row's idx and hides the member of the same name, which holds the floor. Nodes
// without an `ItemTowerStageSelect` are passed over, and null comes back when no cell matches.
Ref<ItemTowerStageSelect> PopupTowerStageSelect::GetStageItem(int stageIdx) const {
    for (const auto& item : itemList)
        if (const auto cell = item->GetComponent<ItemTowerStageSelect>();
            cell && cell->data && cell->data->idx == stageIdx)
            return cell;
    return nullptr;
}

void PopupTowerStageSelect::OnBackKey() {
    // In the mini game the key goes one step back, to the list of floors; elsewhere it closes the
    // popup and brings back the island's music.
    if (!TowerLobby::InMiniGame()) {
        UIBase::OnBackKey();
        return TowerLobby::PlayIslandMusic();
    }
    OnClickBack();
}

void ItemTowerStageSelect::OnCreate() {
    enterBtn->OnClick.Subscribe(this, [this] { OnClickEnter(); });
}

void ItemTowerStageSelect::Init(const TowerStageData& row, bool isBoss) {
    // The address is kept for `OnClickEnter` and `GetStageItem`, so the row has to outlive the
    // cell.
    data = &row;
    const auto boss = Tables::GetTable<TowerMonster>()->GetData(row.monster_idx);
    img->SetSprite(Config::GetTowerImg(boss ? boss->icon : std::string()));
    rpsType->Init(static_cast<Config::Rps>(boss ? boss->type : 0));

    lineDown->SetActive(row.stage_order != 1);
    // The final word for the first stage, which is never locked. From the second stage on, the
    // test further down sets it again.
    lockObj->SetActive(row.stage_order != 1);

    // A stage shows either its first-clear rewards or its earned stars, never both.
    if (!TowerLobby::IsCleared(row.idx)) {
        firstRewardObj->SetActive(true);
        // All slots go dark first and only the used ones come back, so a row with one reward
        // leaves the others hidden.
        for (const auto& icon : firstRewardIcon)
            icon->GetNode().SetActive(false);
        for (const auto& text : firstRewardText)
            text->GetNode().SetActive(false);
        const int count = std::min({Count(row.first_reward_idx), Count(row.first_reward_type),
                                    Count(row.first_reward_value), Count(firstRewardIcon), Count(firstRewardText)});
        for (int i = 0; i < count; ++i) {
            firstRewardIcon[i]->GetNode().SetActive(true);
            firstRewardText[i]->GetNode().SetActive(true);
            TowerLobby::ShowTimedReward(*firstRewardIcon[i], *firstRewardText[i], row.first_reward_type[i],
                                        row.first_reward_idx[i], row.first_reward_value[i]);
        }
        for (const auto& star : starList)
            star->SetActive(false);
    } else {
        firstRewardObj->SetActive(false);
        TowerLobby::ShowEarnedStars(row, starList);
    }

    // The stage before is taken to be `idx - 1`, so a floor's rows need consecutive numbers: the
    // stage with idx 12 unlocks when 11 is cleared.
    if (row.stage_order >= 2)
        lockObj->SetActive(!TowerLobby::IsCleared(row.idx - 1));

    order->SetText(isBoss ? Tr("str_lumpet_tower_boss") : Tr("str_lumpet_tower_stage_order", row.stage_order));
}

void ItemTowerStageSelect::OnClickEnter() const {
    // The lock's picture covers the button, but a locked stage must not open however the tap arrives.
    if (!data || lockObj->IsActiveSelf())
        return;
    const TowerStageData& row = *data;
    // The captured reference is bound to the row itself and not to this cell, which goes away with
    // the popup closed here.
    Screens().OpenUI<PopupTowerLumpetSelect>(this, [&row](const Ref<PopupTowerLumpetSelect>& popup) {
        popup->Init(row);
        Screens().CloseUI<PopupTowerStageSelect>();
    });
}

// Fills both sides and shows one, which carries on the left and right alternation of the stages
// below: order 9 would stand on the left, order 10 stands on the right.
void ItemTowerStageSelectBoss::Init(const TowerStageData& row, bool isBoss) const {
    left->Init(row, isBoss);
    right->Init(row, isBoss);
    const bool odd = row.stage_order % 2 != 0;
    left->GetNode().SetActive(odd);
    right->GetNode().SetActive(!odd);
}

// Only shows the reward and the progress towards it; the claim is made in `PopupTowerStageSelect`.
void PopupTowerFloorReward::Init(int floor) {
    floorIdx = floor;
    const TowerLobby::Stars stars = TowerLobby::CountStars(TowerLobby::FloorRows(floor));
    maxStarCnt = stars.total;
    curStarCnt = stars.got;
    curStarText->SetText(std::to_string(curStarCnt));
    maxStarText->SetText("/" + std::to_string(maxStarCnt));
    completeTextObj->SetActive(curStarCnt >= maxStarCnt);
    incompleteTextObj->SetActive(curStarCnt < maxStarCnt);

    for (const auto& slot : rewardObj)
        slot->SetActive(false);
    const auto row = Tables::GetTable<Kestovan::TowerFloorReward>()->GetData(floor);
    // All slots are already hidden at this point, so a floor without a reward row shows none.
    if (!row)
        return;
    // Limited by the shortest list, of the row's data and of the popup's slots alike.
    const int count = std::min({Count(row->reward_idx), Count(row->reward_type), Count(row->reward_value),
                                Count(rewardObj), Count(rewardIcon), Count(rewardText)});
    for (int i = 0; i < count; ++i) {
        rewardObj[i]->SetActive(true);
        rewardIcon[i]->SetSprite(ProjectUtility::GetRewardIconImg(row->reward_type[i], row->reward_idx[i]));
        rewardText[i]->SetText(Kestovan::Utility::CalculateMoneyToString(row->reward_value[i]));
    }
}

// Star j and text j both stand for the row's condition j, so the two lists have to be in the same
// order.
void PopupTowerWinCondition::Init(const TowerStageData& row) const {
    TowerLobby::ShowEarnedStars(row, starList);
    TowerLobby::ShowConditions(row, textList);
}
