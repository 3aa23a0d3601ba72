#include "game/stage/screens/PopupStageSelect.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/stage/screens/SelectStageItem.h"
#include "game/stage/screens/SubPopupCitySelect.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HudOutGameBottom.h"
#include "game/ui/hud/HudOutGameTop.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/UserDataMode.h"

REGISTER_COMPONENT(PopupStageSelect)

void IslandMapPopup::OnHideAfter() {
    UIBase::OnHideAfter();
    ShowIslandBars();
}

void IslandMapPopup::ShowIslandBars() {
    if (GameRoot::Instance().CurGameType() != GameType::OutGame)
        return;
    Screens().OpenUI<HudOutGameTop>();
    Screens().OpenUI<HudOutGameBottom>();
}

void PopupStageSelect::Init() {
    ShowIslandBars();
    content->DestroyChildren();
    clearContent->DestroyChildren();
    const auto& cities = Kestovan::Tables::GetTable<Kestovan::CityList>()->DataList();
    if (cities.empty())
        return;

    const UserDataMain& records = MainData();
    std::set<int> clearCitySet(records.ClearCityIdx.begin(), records.ClearCityIdx.end());
    clearCitySet.insert(records.CityIdx);
    progress->SetText(Tr("str_worldmap_stage_conquest", Count(clearCitySet) * 100 / Count(cities)));

    for (const Ref<Node>& flag : FlagList)
        flag->SetActive(false);
    for (int number = 1; number <= Count(cities); ++number) {
        const Kestovan::CityListData& city = cities[number - 1];
        if (!clearCitySet.contains(number)) {
            itemPrefab.Make(content)->Init(city, number, false, [this, number] { Pick(number); });
            continue;
        }
        clearItemPrefab.Make(clearContent)->Init(city, number, true, {});
        if (city.nation_group >= 1 && city.nation_group <= Count(FlagList))
            FlagList[city.nation_group - 1]->SetActive(true);
    }
    scrollRect->SetVerticalPosition(1);
}

void PopupStageSelect::Pick(int city) {
    selectItemIdx = city;
    Screens().OpenUI<SubPopupCitySelect>(this,
                                         [this](const Ref<SubPopupCitySelect>& popup) { popup->Init(selectItemIdx); });
}
