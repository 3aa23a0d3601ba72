/*
 * Lets the player seat a team for one tower stage and then sends it into battle, or clears the
 * stage at once for a ticket. Init seats the last team, builds the cells of the owned Lumpets and
 * shows the boss and the rewards. Taps on cells and seats change the selection, after which
 * Refresh redraws the seats, works out the power and writes the team back to the player's data.
 * The battle and the instant clear both look at the ticket stock before they go ahead.
 */
#include "game/tower/lobby/PopupTowerLumpetSelect.h"

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/SoundPlayer.h"
#include "game/lumpets/screens/PopupLumpetInventory.h"
#include "game/quests/AchievementModel.h"
#include "game/quests/AchievementSystem.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/PopupTowerHelpRps.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/TowerRps.h"
#include "game/tower/economy/PopupTowerTicket.h"
#include "game/tower/economy/TowerUtility.h"
#include "game/tower/lobby/PopupTowerReward.h"
#include "game/tower/lobby/PopupTowerStageSelect.h"
#include "game/tower/lobby/TowerLobby.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/PlayerProgress.h"
#include "game/userdata/records/UserDataMode.h"

#include <algorithm>
#include <tuple>

REGISTER_COMPONENT(ItemTowerLumpetSelect)
REGISTER_COMPONENT(PopupTowerLumpetSelect)

using Kestovan::LumpetBasic;
using Kestovan::Tables;
using Kestovan::TowerStageData;

namespace {

/// Ids from here on belong to no Lumpet that the player keeps.
constexpr int FirstSpecialLumpet = 99999;
// Turns thousandths into a factor: a value of 1250 becomes a power of 1.25.
constexpr float PowerScale = 1000;
// A difference of up to a hundredth either way counts as none, so small leftovers of the float
// sums bring up no arrow.
constexpr float ArrowThreshold = 0.01f;
constexpr float Percent = 100;

/// The owned Lumpet's earnings bonus at its level, in thousandths; 0 for one that the tables or the roster lack.
int SingleValue(int lumpetIdx) {
    const auto basic = Tables::GetTable<LumpetBasic>()->GetData(lumpetIdx);
    const auto owned = MainData().FindLumpet(lumpetIdx);
    if (!basic || !owned)
        return 0;
    const auto skill = Tables::GetTable<Kestovan::LumpetSkill>()->GetData(basic->lumpet_value_skill);
    const int64_t perLevel = skill ? skill->inc_value : 0;
    // Growth counts from level 1, which gives the base alone: with a base of 200 and 50 a level,
    // level 4 gives 200 + 50 * 3 = 350. The sum is taken in 64 bits and narrowed only at the end.
    return Saturate<int>(basic->value_additive + perLevel * (int64_t{owned->LumpetLvProperty.Get()} - 1));
}

} // namespace

namespace TowerLobby {

float LumpetPower(int lumpetIdx) {
    return static_cast<float>(SingleValue(lumpetIdx)) / PowerScale;
}

} // namespace TowerLobby

void PopupTowerLumpetSelect::OnCreate() {
    UIBase::OnCreate();
    enterBtn->OnClick.Subscribe(this, [this] { OnClickEnter(); });
    helpBtn->OnClick.Subscribe(this, [this] { OnClickHelp(); });
    backBtn->OnClick.Subscribe(this, [this] { OnClickBack(); });
    instantClearBtn->OnClick.Subscribe(this, [this] { OnClickInstantClear(); });
    instantClearInfoBtn->OnClick.Subscribe(this, [this] { OnClickInstantClearInfo(); });
    lumpetInventoryBtn->OnClick.Subscribe(this, [this] { OnClickLumpetInventory(); });
}

void PopupTowerLumpetSelect::Init(const TowerStageData& row) {
    // Kept as a pointer for the button handlers, so the caller must pass a row that outlives this
    // popup's use of it, such as one of the table's own.
    data = &row;
    const TowerData& tower = *UserData().towerData;
    selectList.fill(std::nullopt);
    // The saved list may be shorter or longer than the team, so the smaller size sets the limit.
    // Entries of 0 or less, such as the -1 that Refresh writes for a gap, leave their seat empty.
    for (int seat = 0; seat < std::min(Count(tower.lastLumpetList), LumpetSelectMax); ++seat)
        if (tower.lastLumpetList[seat] > 0)
            selectList[seat] = tower.lastLumpetList[seat];

    // Cells of an earlier Init are destroyed first; otherwise the list would show each Lumpet
    // again with every call.
    for (const auto& cell : itemList)
        cell->GetNode().Destroy();
    itemList.clear();

    // This can be null. The boss panel then keeps what it showed, and the power is worked out
    // against type 0.
    bossData = Tables::GetTable<Kestovan::TowerMonster>()->GetData(row.monster_idx);
    stageName->SetText(Tr("str_lumpet_tower_stage_order", row.stage_order));
    if (bossData) {
        bossImg->SetSprite(Config::GetCharacterImg(bossData->resource));
        bossName->SetText(Tr(bossData->name));
        rpsType->Init(static_cast<Config::Rps>(bossData->type));
        // At high levels the sum outgrows an int.
        const int64_t hitPoints = bossData->hp + int64_t{bossData->hp_inc} * (row.monster_lv - 1);
        // The boss grows from level 1 as well: with hp 1000 and hp_inc 100, level 3 shows 1200.
        value->SetText(Tr("str_monster_hp") + ":" + std::to_string(hitPoints));
    }
    // A need_power of 150 becomes 1.5 here, the same scale in which the team's power is shown.
    recommendLumpetPower->SetText(TowerLobby::WholePercent(static_cast<float>(row.need_power) * 0.01f));

    std::vector<std::pair<int, int>> owned;
    for (const auto& lumpet : MainData().LumpetData)
        if (lumpet->LumpetIdx < FirstSpecialLumpet)
            owned.emplace_back(lumpet->LumpetIdx, lumpet->LumpetLvProperty.Get());
    const auto sortKey = [](const std::pair<int, int>& lumpet) {
        const auto basic = Tables::GetTable<LumpetBasic>()->GetData(lumpet.first);
        const int grade = basic ? basic->lumpet_grade : 0;
        const int type = basic ? basic->lumpet_type : 0;
        // Larger first, but the type smaller first.
        return std::make_tuple(SingleValue(lumpet.first), grade, lumpet.second, -type, lumpet.first);
    };
    // The comparison puts larger keys first, so the negated type brings type 1 before type 2. The
    // index closes the key, so that two different Lumpets never tie and the order does not vary
    // between showings.
    std::ranges::sort(owned, [&](const auto& a, const auto& b) { return sortKey(a) > sortKey(b); });
    for (const auto& [idx, level] : owned) {
        const Ref<ItemTowerLumpetSelect> cell = towerLumpetItem.Make(content);
        cell->Init(idx, {this, [this](const Ref<ItemTowerLumpetSelect>& tapped) { OnClickItem(tapped); }});
        // Init of the cell clears its check mark, so the mark for a seated Lumpet has to be set
        // after it.
        if (std::ranges::find(tower.lastLumpetList, idx) != tower.lastLumpetList.end())
            cell->Select();
        itemList.push_back(cell);
    }

    for (const auto& slot : rewardObj)
        slot->SetActive(false);
    const auto entry = TowerLobby::ClearEntry(row.idx);
    // Instant clear takes a recorded clear with enough conditions met. With fewer, the button is
    // disabled and the info button appears in its place as the explanation.
    const bool instantClear = entry && Count(entry->conditions) >= maxConditions;
    // The three pointers switch together from the first-clear lists to the repeat lists, so type,
    // index and value of a reward stay in step.
    const std::vector<int>* types = &row.first_reward_type;
    const std::vector<int>* indices = &row.first_reward_idx;
    const std::vector<int>* values = &row.first_reward_value;
    if (entry) {
        rewardTitle->SetText(Tr("str_lumpet_tower_repeat_reward"));
        types = &row.reward_type;
        indices = &row.reward_idx;
        values = &row.reward_value;
    } else {
        rewardTitle->SetText(Tr("str_lumpet_tower_first_reward"));
    }
    TowerLobby::ShowEarnedStars(row, starList);
    instantClearBtn->SetInteractable(instantClear);
    // The shortest of the row's lists and the popup's widget lists sets the count, which keeps all
    // the indexing in the loop within range.
    const int rewards = std::min(
        {Count(*types), Count(*indices), Count(*values), Count(rewardObj), Count(rewardIcon), Count(rewardValue)});
    for (int i = 0; i < rewards; ++i) {
        rewardObj[i]->SetActive(true);
        TowerLobby::ShowTimedReward(*rewardIcon[i], *rewardValue[i], (*types)[i], (*indices)[i], (*values)[i]);
    }
    instantClearInfoBtn->GetNode().SetActive(!instantClear);
    TowerLobby::ShowConditions(row, textList);

    // Comes after the loops above because it overwrites the saved team that they read to fill the
    // seats and mark the cells.
    Refresh();

    const TutorialSystem& tutorials = *GameRoot::Instance().TutorialSystem;
    // The fifth tutorial waits until the three before it are done, and starts only on the second
    // stage of the first floor.
    if (row.stage == 1 && row.stage_order == 2 && tutorials.IsClearTuto(TutorialSystem::Tutorial_Tower_2) &&
        tutorials.IsClearTuto(TutorialSystem::Tutorial_Tower_3) &&
        tutorials.IsClearTuto(TutorialSystem::Tutorial_Tower_4) &&
        !tutorials.IsClearTuto(TutorialSystem::Tutorial_Tower_5))
        GameRoot::Instance().TutorialSystem->StartTutorial(TutorialSystem::Tutorial_Tower_5);
}

void PopupTowerLumpetSelect::Refresh() {
    for (int seat = 0; seat < std::min(Count(selectedIconList), LumpetSelectMax); ++seat) {
        const Ref<ItemTowerLumpetSelect>& icon = selectedIconList[seat];
        icon->GetNode().SetActive(selectList[seat].has_value());
        if (selectList[seat])
            icon->Init(*selectList[seat],
                       {this, [this](const Ref<ItemTowerLumpetSelect>& tapped) { OnClickDeselect(tapped); }});
    }
    CalcLumpetPower();
    // Gaps are written as -1 rather than left out, so each Lumpet keeps its seat when the popup is
    // next opened: 7, empty, 3 is stored as 7, -1, 3.
    std::vector<int> team;
    for (const auto& seat : selectList)
        team.push_back(seat && *seat > 0 ? *seat : -1);
    UserData().towerData->lastLumpetList = std::move(team);
}

void PopupTowerLumpetSelect::CalcLumpetPower() const {
    float plain = 0;
    float matched = 0;
    // The buff is given in percent: 20 becomes 0.2, so a power of 1.5 counts as 1.8 when its type
    // beats the boss and as 1.2 when it loses.
    const float buff = static_cast<float>(DefineValue("lumpet_type_buff")) / Percent;
    for (const auto& seat : selectList) {
        if (!seat || *seat < 1)
            continue;
        const auto basic = Tables::GetTable<LumpetBasic>()->GetData(*seat);
        if (!basic)
            continue;
        const float power = TowerLobby::LumpetPower(*seat);
        plain += power;
        float factor = 1;
        switch (ProjectUtility::CheckTowerLumpetProperty(bossData ? bossData->type : 0, basic->lumpet_type)) {
        case Config::RpsResult::Win: factor = 1 + buff; break;
        case Config::RpsResult::Defeat: factor = 1 - buff; break;
        case Config::RpsResult::Draw: break;
        }
        matched += power * factor;
    }
    lumpetPowerText->SetText("+" + TowerLobby::WholePercent(matched));

    // What the match-ups alone add or take away. One Lumpet of 1.5 that wins with a buff of 0.2
    // gives 0.3, which is past the threshold and shows red with the up arrow.
    const float diff = matched - plain;
    lumpetPowerCalcedText->SetText((diff > 0 ? "+" : "") + TowerLobby::WholePercent(diff));
    lumpetPowerCalcedText->color = Config::GetTextColor("Default_Black");
    // Both arrows go off first, since one may still be showing for the previous team; a difference
    // within the threshold leaves it at that.
    upArrow->SetActive(false);
    downArrow->SetActive(false);
    if (diff > ArrowThreshold) {
        lumpetPowerCalcedText->color = Config::GetTextColor("Default_Red");
        upArrow->SetActive(true);
    } else if (diff < -ArrowThreshold) {
        lumpetPowerCalcedText->color = Config::GetTextColor("Default_Blue");
        downArrow->SetActive(true);
    }
}

int PopupTowerLumpetSelect::SeatOf(int lumpetIdx) const {
    // The index is wrapped in an optional so that only a filled seat can match; an empty one
    // equals no index.
    const auto found = std::ranges::find(selectList, std::optional<int>(lumpetIdx));
    return found == selectList.end() ? -1 : static_cast<int>(found - selectList.begin());
}

Ref<ItemTowerLumpetSelect> PopupTowerLumpetSelect::CellOf(int lumpetIdx) const {
    const auto found = std::ranges::find(itemList, lumpetIdx, &ItemTowerLumpetSelect::lumpetIdx);
    return found == itemList.end() ? nullptr : *found;
}

void PopupTowerLumpetSelect::OnClickItem(const Ref<ItemTowerLumpetSelect>& cell) {
    if (const int seat = SeatOf(cell->lumpetIdx); seat >= 0) {
        selectList[seat].reset();
        cell->Unselect();
    } else {
        // The first empty seat is taken, so a gap in the middle is filled again without moving the
        // others.
        const auto empty = std::ranges::find_if(selectList, [](const auto& seat) { return !seat; });
        if (empty == selectList.end()) {
            PopupToastmessage::Tell(Tr("str_lumpet_tower_lumpit_max_toast"));
            return;
        }
        *empty = cell->lumpetIdx;
        cell->Select();
    }
    Refresh();
    PlaySound("effect_facility_work");
}

void PopupTowerLumpetSelect::OnClickDeselect(const Ref<ItemTowerLumpetSelect>& icon) {
    const int seat = SeatOf(icon->lumpetIdx);
    if (seat < 0)
        return;
    selectList[seat].reset();
    // The cell can be missing, because the seats come from the saved team while the cells come
    // from the Lumpets owned now.
    if (const auto cell = CellOf(icon->lumpetIdx))
        cell->Unselect();
    PlaySound("effect_facility_work");
    Refresh();
}

void PopupTowerLumpetSelect::OnClickEnter() {
    // Once on its way into the battle, the popup takes nothing more, however it is asked.
    if (!GetNode().interactive)
        return;
    // A full team is required, and the loop further down relies on it when it reads each seat
    // without a check.
    if (std::ranges::count_if(selectList, [](const auto& seat) { return seat.has_value(); }) < LumpetSelectMax) {
        PopupToastmessage::Tell(Tr("str_lumpet_tower_admission_toast_popup"));
        return;
    }
    TowerData& tower = *UserData().towerData;
    if (tower.ticketCount.Get() <= 0) {
        Screens().OpenUI<PopupTowerTicket>(this, [](const Ref<PopupTowerTicket>& popup) { popup->Init(); });
        return;
    }
    std::vector<int> chosen;
    for (const auto& seat : selectList)
        chosen.push_back(*seat);
    tower.lastLumpetList = chosen;

    // From here until the battle stands a second press would load the battle twice.
    GetNode().interactive = false;
    // Outside the mini game the popup is left open at this point, with its input already off.
    if (TowerLobby::InMiniGame())
        Hide();
    StartTowerBattle(*data, chosen);
}

void PopupTowerLumpetSelect::OnClickInstantClear() const {
    // The conditions are checked again on the press, as the button's state was set once in Init
    // and is only a display of them.
    const auto entry = data ? TowerLobby::ClearEntry(data->idx) : nullptr;
    if (!entry || Count(entry->conditions) < maxConditions)
        return;
    if (UserData().towerData->ticketCount.Get() < 1) {
        Screens().OpenUI<PopupTowerTicket>(this, [](const Ref<PopupTowerTicket>& popup) { popup->Init(); });
        return;
    }
    // The clear comes with the reward popup that shows it and offers it again.
    const TowerStageData row = *data;
    TowerInstantClear(row);
    // The row is captured by value and the clear is passed without an instance, so the reward
    // popup can repeat the clear without relying on this one.
    Screens().OpenUI<PopupTowerReward>(this, [row](const Ref<PopupTowerReward>& popup) {
        popup->Init(row, &PopupTowerLumpetSelect::TowerInstantClear);
    });
}

void PopupTowerLumpetSelect::TowerInstantClear(const TowerStageData& row) {
    // The ticket is taken without a look at the stock, so whoever calls this must have checked it.
    MiniGameTower::ConsumeTicket();
    GameRoot::Instance().AchievementSystem->AddProgress(EAchievementType::TowerChallenge, 1);
    // The type list sets the count. The index and value lists must be at least as long, since at
    // throws on a shorter one.
    for (size_t i = 0; i < row.reward_type.size(); ++i) {
        const int type = row.reward_type[i];
        const int idx = row.reward_idx.at(i);
        UserData().SetReward(type, idx, ProjectUtility::CheckGetTimerReward(type, idx, row.reward_value.at(i)), true,
                             false);
    }
    // Counted before the check, so that this very clear can be the one that brings the advert.
    ProjectUtility::AddTowerInterstitial();
    ProjectUtility::CheckShowTowerInterstitial();
    // Reported with a type of its own, which tells these clears from others under the same event.
    Track("m_tower_lv_clear", {{"floor", row.stage},
                               {"level", row.stage_order},
                               {"type", static_cast<int>(MiniGameTower::TowerClearType::InstantClear)}});
}

void PopupTowerLumpetSelect::OnClickBack() const {
    // Falls back to the first floor as long as Init has given no row.
    const int floor = data ? data->stage : 1;
    Screens().OpenUI<PopupTowerStageSelect>(this, [floor](const Ref<PopupTowerStageSelect>& popup) {
        // This popup is closed only after the stage popup has been filled, so the new one is set
        // up before the old one goes.
        popup->Init(floor);
        Screens().CloseUI<PopupTowerLumpetSelect>();
    });
}

void PopupTowerLumpetSelect::OnClickHelp() const {
    Screens().OpenUI<PopupTowerHelpRps>(this, [](const Ref<PopupTowerHelpRps>& popup) { popup->Init(); });
}

void PopupTowerLumpetSelect::OnClickInstantClearInfo() const {
    Screens().OpenUI<PopupTowerClearInfo>();
}

void PopupTowerLumpetSelect::OnClickLumpetInventory() const {
    Screens().OpenUI<PopupLumpetInventory>(this, [](const Ref<PopupLumpetInventory>& popup) { popup->Init(); });
}

Ref<Node> PopupTowerLumpetSelect::GetFirstLumpet() const {
    // Needs at least one cell, as at throws on an empty list. By the sorting in Init it is the
    // Lumpet with the highest earnings bonus.
    return &itemList.at(0)->GetNode();
}

void PopupTowerLumpetSelect::OnBackKey() {
    // On its way into the battle the popup takes no input.
    if (!GetNode().interactive)
        return;
    // Outside the mini game the key takes the usual way of the base class, and the island's music
    // has to be started again. Inside it, the key does the same as the back button.
    if (!TowerLobby::InMiniGame()) {
        UIBase::OnBackKey();
        return TowerLobby::PlayIslandMusic();
    }
    OnClickBack();
}

void ItemTowerLumpetSelect::OnCreate() {
    btn->OnClick.Subscribe(this, [this] { OnClickBtn(); });
}

void ItemTowerLumpetSelect::Init(int idx, Callback<Ref<ItemTowerLumpetSelect>> callback) {
    btnAction = std::move(callback);
    // Set even when the tables do not know the Lumpet, because the popup finds seats and cells by
    // this number. The picture, colour and type icon then stay as they were.
    lumpetIdx = idx;
    const auto basic = Tables::GetTable<LumpetBasic>()->GetData(idx);
    if (basic) {
        img->SetSprite(Config::GetLumpetIconImg(basic->icon));
        bg->color = Config::GetLumpetGradeBGColor(basic->lumpet_grade);
        rpsIcon->Init(static_cast<Config::Rps>(basic->lumpet_type));
    }
    checkObj->SetActive(false);
    lumpetPowerText->SetText("+" + TowerLobby::WholePercent(TowerLobby::LumpetPower(idx)));
}

void ItemTowerLumpetSelect::OnClickBtn() {
    // The cell hands itself over, so one handler can serve the whole list and tell the cells apart
    // by their index. Without a callback a tap does nothing.
    if (btnAction)
        btnAction(Ref<ItemTowerLumpetSelect>(this));
}
