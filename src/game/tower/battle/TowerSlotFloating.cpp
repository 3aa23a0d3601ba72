/*
 * Lays out and plays what stands over one tower unit. `Init` sets up the skill button and puts it
 * on the side the unit faces. `PlaceMessage` only arranges the bubble and its tails, while
 * `ShowMessage` fills and plays it, so a placement holds until the next one.
 */
#include "game/tower/battle/TowerSlotFloating.h"

#include "engine/scene/Component.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/tower/battle/MiniGameSkillBtn.h"

#include <algorithm>

REGISTER_COMPONENT(TowerSlotFloating)

using namespace Kestovan;

void TowerSlotFloating::Init(const Ref<Node>& parent, int lumpetIdx, MiniGameLumpet::Direction dir) {
    InGameFloatingUI::Init(parent);
    InitIcon(lumpetIdx);
    // The button stands on the side that the unit faces.
    Node& button = skillBtn->GetNode();
    // Read from the button once only: after a Left the button is already mirrored, and reading it
    // again would swap the sides. With 60 stored, Left gives -60 and any other direction 60.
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

void TowerSlotFloating::PlaceMessage(Vec2 at) {
    textObj->SetAnchoredPosition(at);
    const bool hangs = at.y < 0;
    // A pivot y of 1 fixes the bubble's top edge and 0 its bottom edge, so a taller bubble grows
    // away from its tail.
    bubble->SetPivot({0.5f, hangs ? 1.0f : 0.0f});
    tail->SetActive(!hangs);
    tailUp->SetActive(hangs);
    // The tail on top points back at the unit, as far over as the bubble's rounded corner allows.
    const float lean = std::clamp(-at.x, -tailLean, tailLean);
    // With `tailLean` 40 and the bubble at x 70, -70 is clamped to -40.
    tailUp->SetAnchoredPosition({lean, tailUp->AnchoredPosition().y});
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
