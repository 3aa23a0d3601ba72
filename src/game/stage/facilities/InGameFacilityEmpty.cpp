/*
 * Anchors the build panel to the site of the next floor and covers the time until it has loaded.
 * Until then the wanted visibility waits in active, and the getters answer with the anchor
 * BtnTrans.
 */
#include "game/stage/facilities/InGameFacilityEmpty.h"

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/BindFields.h"
#include "engine/scene/Component.h"
#include "game/core/Utility.h"
#include "game/stage/screens/InGameFacilityAddUI.h"
#include "game/ui/UISystem.h"

REGISTER_COMPONENT(InGameFacilityEmpty)

InGameFacilityEmpty::InGameFacilityEmpty() {
    BIND_FIELDS(BtnTrans, spriteRenderer);
}

void InGameFacilityEmpty::Init() {
    // The flag guards the request, since addUI is still empty while the first load runs.
    if (std::exchange(panelRequested, true))
        return;
    Screens().LoadFloatingUI<InGameFacilityAddUI>(this, [this](const Ref<InGameFacilityAddUI>& panel) {
        addUI = panel;
        panel->Init(BtnTrans);
        panel->OnClick = {this, [this] { OnClickFacility(); }};
        panel->SetActive(active);
    });
}

// The panel's node is released here by hand, provided it has arrived.
void InGameFacilityEmpty::OnDestroy() {
    if (addUI)
        Assets::Release(&addUI->GetNode());
}

void InGameFacilityEmpty::UpdatePos(bool /*init*/) {
    UpdateUI();
    NextFacility();
}

void InGameFacilityEmpty::NextFacility() const {
    spriteRenderer->sprite = {};
    spriteRenderer->SetActive(false);
}

void InGameFacilityEmpty::UpdateUI() const {
    if (addUI)
        addUI->Init(BtnTrans);
}

// The value is kept even without a panel, because the load callback applies it.
void InGameFacilityEmpty::UIActive(bool value) {
    Kestovan::Utility::SetActiveCheck(addUI, value);
    active = value;
}

Ref<Node> InGameFacilityEmpty::GetAddUIBtnTrans() const {
    return addUI ? addUI->GetInfoBtn() : BtnTrans;
}

Ref<Node> InGameFacilityEmpty::GetAddUITrans() const {
    return addUI ? Ref<Node>(&addUI->GetNode()) : BtnTrans;
}
