/*
 * Shows a manager's card, home facility and buff, and runs the opener's `OnOk` if the player
 * agrees to move it. The opener calls `SetData` and sets `OnOk` on each opening, because hiding
 * drops the callback.
 */
#include "game/managers/placement/PopupManagerChange.h"

#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/managers/ManagerUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"

REGISTER_COMPONENT(PopupManagerChange)

using Kestovan::Tables;

void PopupManagerChange::OnCreate() {
    UIBase::OnCreate();
    OkBtn->OnClick.Subscribe(this, [this] { OnClickAssign(); });
}

void PopupManagerChange::SetData(int managerIdx) {
    cardInventory->SetData(managerIdx);
    const auto row = ManagerCards::Row(managerIdx);
    // Without a row only the card is filled, and the other fields keep what they had.
    if (!row)
        return;

    const int home = row->manage_type == Config::ManagerType::EventGacha ? Config::RouletteIdx : row->facility_idx;
    ManagerCards::ShowFacility(home, imgFacility, imgProperty);
    textPropertyName->SetText(ProjectUtility::GetManagerTypeName(row->manage_type));
    if (const auto buff = Tables::GetTable<Kestovan::Buff>()->GetData(row->buff_idx)) {
        textBuffName->SetText(Tr(buff->buff_name));
        imgBuffIcon->SetSprite(ManagerCards::BuffIcon(row->buff_idx));
    }
    textBuffValue->SetText(ManagerCards::SpeedText(managerIdx, false));
}

void PopupManagerChange::OnClickAssign() {
    // This has to come before `Hide`, which clears `OnOk`.
    OnOk();
    Hide();
}

void PopupManagerChange::Hide() {
    UIBase::Hide();
    OnOk = nullptr;
}
