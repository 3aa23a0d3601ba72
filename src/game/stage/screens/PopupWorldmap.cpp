#include "game/stage/screens/PopupWorldmap.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "game/stage/StageToy.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(WorldMapCellStage)
REGISTER_COMPONENT(WorldMapCell)
REGISTER_COMPONENT(PopupWorldmap)

namespace {

/// An event stage's number would ask for a thousand pages.
int MainStageIdx() {
    return MainData().StageData->StageIdx;
}

} // namespace

void WorldMapCellStage::SetData(int stage, const std::string& stageText, bool showIcon) {
    stageIdx = stage;
    worldIcon->SetSprite(StageToy(stageIdx));
    worldIcon->SetActive(showIcon);
    notWonMark->SetActive(!showIcon);
    stageName->SetText(stageText);
}

void WorldMapCell::Init(int startStageIdx) const {
    int stage = startStageIdx;
    for (const Ref<WorldMapCellStage>& cell : listCell) {
        cell->SetData(stage, Tr("str_playing_stage_count", stage), stage < MainStageIdx());
        // The last page has shelves only for the stages there are.
        cell->GetNode().SetActive(static_cast<bool>(Kestovan::Tables::GetTable<Kestovan::StageSet>()->GetData(stage)));
        ++stage;
    }
}

void PopupWorldmap::OnCreate() {
    UIBase::OnCreate();
    for (int first = 1; first <= MainStageIdx(); first += WorldMapCell::StagesPerPage)
        listWorldMap.emplace_back(cellPrefab.Make(scrollSnap->Content()))->Init(first);

    scrollSnap->OnPageChanged.Subscribe(this, [this](int page) { ChangePage(page); });
    LeftArrowsObj->OnClick.Subscribe(this, [this] { scrollSnap->GlideToPage(scrollSnap->Page() - 1); });
    RightArrowsObj->OnClick.Subscribe(this, [this] { scrollSnap->GlideToPage(scrollSnap->Page() + 1); });
    ChangePage(0);
}

void PopupWorldmap::OnShowBefore() {
    UIBase::OnShowBefore();
    scrollSnap->JumpToPage(Count(listWorldMap) - 1);
}

void PopupWorldmap::ChangePage(int pageIdx) const {
    RightArrowsObj->SetActive(pageIdx == 0 && listWorldMap.size() > 1);
    LeftArrowsObj->SetActive(pageIdx > 0);
    if (const auto world = Kestovan::Tables::GetTable<Kestovan::World>()->GetData(pageIdx + 1))
        curStageName->SetText(Tr(world->name));
}
