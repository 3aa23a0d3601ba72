#include "game/tower/battle/TowerSlotFloating.h"

#include "engine/scene/Component.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/tower/battle/MiniGameSkillBtn.h"

REGISTER_COMPONENT(TowerSlotFloating)

using namespace Kestovan;

void TowerSlotFloating::Init(const Ref<Node>& parent, int lumpetIdx, MiniGameLumpet::Direction dir) {
    InGameFloatingUI::Init(parent);
    InitIcon(lumpetIdx);
    // The button stands on the side that the unit faces.
    Node& button = skillBtn->GetNode();
    if (!skillBtnX)
        skillBtnX = button.AnchoredPosition().x;
    const float x = dir == MiniGameLumpet::Direction::Left ? -*skillBtnX : *skillBtnX;
    button.SetAnchoredPosition({x, button.AnchoredPosition().y});
}

void TowerSlotFloating::InitIcon(int lumpetIdx) {
    if (const auto row = Tables::GetTable<LumpetBasic>()->GetData(lumpetIdx)) {
        skillBtn->Init(lumpetIdx);
        skillBtn->SetActive(row->tower_skill > 0);
    }
    textStr->SetActive(false);
}

void TowerSlotFloating::ShowMessage(const std::string& str) {
    textStr->SetText(str);
    textObj->SetActive(true);
    textAni->Play("Common_Text_Animation");
}

void TowerSlotFloating::SkillOn() {
    skillOnAni->Play("Outgame_lumpet_Levelup");
}

void TowerSlotFloating::ShowSuccess() {
    successObj->SetActive(true);
    successAni->Play("Show");
}

void TowerSlotFloating::ShowOut() {
    outObj->SetActive(true);
    outAni->Play("Show");
}

void TowerSlotFloating::HideOut() {
    outObj->SetActive(false);
}
