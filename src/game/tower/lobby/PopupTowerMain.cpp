/*
 * Fills the lobby's list of floors and decides for each cell whether its floor is open, which
 * stage comes next and how its stars and rewards appear. The popup gathers floor numbers from the
 * stage table, asks TowerLobby for each floor's top row and hands that row to a new cell. Clears
 * and claimed rewards are read from user data while a cell is being filled, so a later change
 * shows only when the list is built again. Tapping an open cell fills the floor's stage popup
 * first and then closes the lobby.
 */
#include "game/tower/lobby/PopupTowerMain.h"

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/Materials.h"
#include "game/core/SoundPlayer.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/tower/battle/MiniGameSystem.h"
#include "game/tower/lobby/PopupTowerStageSelect.h"
#include "game/tower/lobby/TowerLobby.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/PlayerProgress.h"

#include <algorithm>

REGISTER_COMPONENT(ItemTowerSelect)
REGISTER_COMPONENT(PopupTowerMain)

using Kestovan::Tables;
using Kestovan::TowerMonster;
using Kestovan::TowerStageData;

namespace {

// Takes only the outline from the material; if the lookup finds nothing, the text keeps the
// outline it had.
void SetFontMaterial(Text& text, std::string_view key) {
    if (const auto material = Materials::Instance()->GetMaterial(key))
        text.outline = material->outline;
}

} // namespace

void PopupTowerMain::OnCreate() {
    UIBase::OnCreate();
    backBtn->OnClick.Subscribe(this, [this] { OnClickBackBtn(); });
}

void PopupTowerMain::Init() {
    title->SetText(Tr("str_lumpet_tower"));
    // Cells of an earlier call go first, or a second call would list the floors twice.
    for (const auto& item : itemList)
        item->GetNode().Destroy();
    itemList.clear();

    // Floors keep the order of their first row in the table, and the row with idx 0 is left out.
    // Rows of floors 1, 1, 2 give 1, 2. Nothing sorts them, so the table has to start with floor 1
    // for `GetFirstStageBtn` to return that floor's button.
    std::vector<int> floors;
    for (const TowerStageData& row : Tables::GetTable<Kestovan::TowerStage>()->DataList())
        if (row.idx != 0 && std::ranges::find(floors, row.stage) == floors.end())
            floors.push_back(row.stage);
    for (const int floor : floors) {
        const auto top = TowerLobby::TopRow(floor);
        const Ref<ItemTowerSelect> cell = itemTowerStage.Make(content);
        cell->Init(*top);
        itemList.push_back(cell);
    }

    scrollRect->SetVerticalPosition(0);
    SoundPlayer::Instance()->PlayBGM("bgm_tower_main");
}

void PopupTowerMain::OnClickBackBtn() const {
    GameRoot& root = GameRoot::Instance();
    // Tested before the game type changes below, since afterwards it could no longer tell that the
    // mini game was running.
    if (root.CurGameType() == GameType::MiniGame)
        root.MiniGameSystem->Unload();
    SoundPlayer::Instance()->PlayBGM("bgm_island");
    root.ChangeGameType(GameType::OutGame);
}

Ref<Node> PopupTowerMain::GetFirstStageBtn() const {
    // `at` throws on an empty list, so `Init` must have made the cells before this is called.
    return itemList.at(0)->GetEnterBtn();
}

void PopupTowerMain::OnBackKey() {
    // Outside the mini game there is no game type to change back: the popup closes like any other
    // and the island's music returns.
    if (!TowerLobby::InMiniGame()) {
        UIBase::OnBackKey();
        return TowerLobby::PlayIslandMusic();
    }
    OnClickBackBtn();
}

void ItemTowerSelect::OnCreate() {
    enterBtn->OnClick.Subscribe(this, [this] { EnterStage(); });
}

void ItemTowerSelect::Init(const TowerStageData& data) {
    const int floor = data.stage;
    // Keeps the row's address, not a copy, so the row has to outlive the cell; `EnterStage` reads
    // the floor from it.
    stageData = &data;
    const auto boss = Tables::GetTable<TowerMonster>()->GetData(data.monster_idx);
    const std::string bossSprite = boss ? boss->resource : std::string();
    bossImage->SetSprite(Config::GetCharacterImg(bossSprite));
    bossImage->color = Color{};
    bossName->SetText(Tr("str_lumpet_tower_stage", boss ? Tr(boss->name) : std::string()));

    const auto rows = TowerLobby::FloorRows(floor);
    bool open = true;
    // Floor 1 is open whatever has been cleared. This branch does not go through `ShowLock`, so
    // `lockObj2`, `textWarning`, `namePlate` and the name's outline stay as the prototype has
    // them.
    if (floor == 1) {
        enterBtn->SetInteractable(true);
        lockObj->SetActive(false);
        rewardDim->SetActive(false);
        bossName->color = Config::GetTextColor("Default_White");
        bgImage->color = Color{0, 0, 0, 1};
    } else {
        const auto previousRows = TowerLobby::FloorRows(floor - 1);
        // A floor that nothing comes before stands open.
        const TowerStageData* previous = previousRows.empty() ? nullptr : previousRows.back();
        // Only the last row of the floor below counts: floor 3 opens once the last row of floor 2
        // is cleared.
        open = !previous || TowerLobby::IsCleared(previous->idx);
        ShowLock(open);
        if (!open) {
            // Replaces the sprite set above with the locked one. `open` can be false only when
            // `previous` exists, so it needs no null check here.
            bossImage->SetSprite(Config::GetCharacterImg(bossSprite + "_Lock"));
            const auto previousBoss = Tables::GetTable<TowerMonster>()->GetData(previous->monster_idx);
            conditionChallenge->GetNode().SetActive(true);
            conditionChallenge->SetText(
                Tr("str_tower_admit_desc", previousBoss ? Tr(previousBoss->name) : std::string()));
        }
    }

    curChallenge->GetNode().SetActive(true);
    const auto next =
        std::ranges::find_if(rows, [](const TowerStageData* row) { return !TowerLobby::IsCleared(row->idx); });
    // Counted from 0 and shown from 1: with the first two stages cleared the position is 2 and the
    // text says 3. With every stage cleared it equals the row count, and the text is replaced
    // below.
    const int nextPosition = static_cast<int>(next - rows.begin());
    curChallenge->SetText(Tr("str_lumpet_tower_stage_challenge", nextPosition + 1));
    // A floor not yet begun shows its next stage only when it is open.
    if (nextPosition == 0 && floor != 1)
        curChallenge->GetNode().SetActive(open);

    clearObj->SetActive(false);
    rewardObj->SetActive(true);
    // A floor without rows ends up here too, because `next` is then the end from the start.
    if (next == rows.end()) {
        curChallenge->SetText(Tr("str_lumpet_tower_stage_complete"));
        clearObj->SetActive(true);
        rewardObj->SetActive(false);
    }

    if (!rows.empty()) {
        const TowerStageData& last = *rows.back();
        // The shortest of the five lists sets the count, so three rewards with two icons fill two
        // slots and no index runs past an end.
        const int slots = std::min({Count(last.first_reward_idx), Count(last.first_reward_type),
                                    Count(last.first_reward_value), Count(rewardIcon), Count(rewardText)});
        for (int i = 0; i < slots; ++i)
            TowerLobby::ShowTimedReward(*rewardIcon[i], *rewardText[i], last.first_reward_type[i],
                                        last.first_reward_idx[i], last.first_reward_value[i]);
    }

    // Floors are added to this list when their star reward is claimed in the stage popup.
    const auto& claimed = UserData().towerData->floorReward;
    const bool isClaimed = std::ranges::find(claimed, floor) != claimed.end();
    for (const auto& mark : checkFloorReward)
        mark->SetActive(isClaimed);

    const TowerLobby::Stars stars = TowerLobby::CountStars(rows);
    curStarText->SetText(std::to_string(stars.got));
    maxStarText->SetText("/" + std::to_string(stars.total));
    curStarSlider->SetValue(TowerLobby::StarShare(stars));
    // The count gives way to the complete mark once the two numbers are equal, which also holds
    // for 0 of 0.
    starTextHolder->SetActive(stars.got != stars.total);
    completeText->SetActive(stars.got == stars.total);
}

// Sets each part both ways, so the result does not depend on the cell's earlier state.
void ItemTowerSelect::ShowLock(bool open) const {
    enterBtn->SetInteractable(open);
    lockObj->SetActive(!open);
    lockObj2->SetActive(!open);
    textWarning->SetActive(!open);
    rewardDim->SetActive(!open);
    namePlate->SetEnabled(open);
    SetFontMaterial(*bossName, open ? "fontBlack" : "fontDefault");
    bossName->color = Config::GetTextColor(open ? "Default_White" : "Default_Black");
    bgImage->color = open ? Color{0, 0, 0, 1} : Config::GetImageColor("TowerGray");
}

void ItemTowerSelect::EnterStage() const {
    const int floor = stageData->stage;
    // The floor is captured by value, so the callback needs nothing from this cell, which belongs
    // to the popup it closes.
    Screens().OpenUI<PopupTowerStageSelect>(this, [floor](const Ref<PopupTowerStageSelect>& popup) {
        popup->Init(floor);
        Screens().CloseUI<PopupTowerMain>();
    });
}
