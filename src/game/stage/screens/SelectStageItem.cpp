/*
 * Fills the rows of the city list and answers their clicks. `CityRow` sets what both kinds of row
 * share, while `SelectStageItem` also chooses between a playable, an openable and a blocked
 * button. A row has to be filled before it is clicked, since filling it stores the action and the
 * city that the click handlers use.
 */
#include "game/stage/screens/SelectStageItem.h"

#include "engine/base/Callback.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/stage/screens/PopupStageSelect.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/StageTables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(SelectStageItem)
REGISTER_COMPONENT(SelectStageClearItem)

void CityRow::OnCreate() {
    // The button is optional, so a row without one simply takes no stage clicks.
    if (stageBtn)
        stageBtn->OnClick.Subscribe(this, [this] { OnClickStage(); });
}

void CityRow::ShowCity(const Kestovan::CityListData& city, int number, const Callback<>& action) {
    stageIdx = number;
    clickAction = action;
    nameText->SetText(Tr(city.city_name));
    flagImg->SetSprite(Config::GetHistoryImg(city.flat_flag_icon));
    rewardImg->SetSprite(Config::GetStageRewardImg(city.reward_icon_0));
}

void SelectStageItem::OnCreate() {
    CityRow::OnCreate();
    sectorOpenableButton->OnClick.Subscribe(this, [this] { OnClickOpenableSector(); });
}

void SelectStageItem::Init(const Kestovan::CityListData& city, int number, bool isClear, const Callback<>& action) {
    // The click on the sector button reads this later, so the record has to outlive the row's use
    // of it.
    cityData = &city;
    ShowCity(city, number, action);

    const bool isOpen = MainData().IslandOpenedSector.contains(city.sector);
    const auto island = GameRoot::Instance().OutGameSystem->island;
    const auto sector = island ? island->GetSector(city.sector) : nullptr;
    // Without an island or that sector this is false, so a closed sector shows as blocked.
    const bool isOpenable = sector && sector->condition;
    // Exactly one of the three is active: a closed sector whose condition holds shows only
    // `sectorOpenableButton`.
    stageBtn->SetActive(isOpen);
    sectorOpenableButton->SetActive(!isOpen && isOpenable);
    sectorDisableButton->SetActive(!isOpen && !isOpenable);

    btnText->SetText(Tr(isClear ? "str_worldmap_stage_clear" : "str_city_lumpit_start"));
    sectorDisableText->SetText(Tr("str_outgame_stage_select_sector", city.sector));
    sectorOpenableText->SetText(Tr("str_outgame_stage_select_sector_open", city.sector));
}

void SelectStageItem::OnClickOpenableSector() const {
    Screens().CloseUI<PopupStageSelect>();
    // Looked up afresh on the click; without an island or sector the list just closes.
    const auto island = GameRoot::Instance().OutGameSystem->island;
    if (const auto sector = island ? island->GetSector(cityData->sector) : nullptr)
        island->camera->FocusPosition(sector->Position(), island->camera->zoomOutSize);
}
