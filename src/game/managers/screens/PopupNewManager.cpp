/*
 * Fills a popup with one manager's picture, texts, grade and buffs, all looked up by the manager's
 * index. Open asks the screen system for the popup and calls Set on it; closing goes through a
 * check for a story scene, made with the index that Set stored. The base class hides the popup
 * only once that check calls back.
 */
#include "game/managers/screens/PopupNewManager.h"

#include "engine/base/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/managers/ManagerUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/quests/HistoryUnlock.h"
#include "game/shop/packs/PopupGacha.h"
#include "game/stage/StageLookups.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/HUDAniBase.h"
#include "game/ui/UISystem.h"

REGISTER_COMPONENT(PopupNewManager)

void PopupNewManager::Open(int managerIdx, Callback<> onClose) {
    Screens().OpenUI<PopupNewManager>(
        &Screens(), [managerIdx](const Ref<PopupNewManager>& popup) { popup->Set(managerIdx); }, std::move(onClose));
}

void PopupNewManager::Set(int _manager_idx) {
    Manager_idx = _manager_idx;
    BuffValueText->SetText(ManagerCards::SpeedText(Manager_idx, false));
    const auto row = ManagerCards::Row(Manager_idx);
    if (!row)
        return;

    ManagerImg->SetSprite(Config::GetManagerImg(row->manager_icon));
    NameText->SetText(Tr(row->name));
    ManagerScriptText->SetText(Tr(row->script));
    ShowBuffs(*row);
    GradeText->SetText(ProjectUtility::GetManagerGradeText(row->manage_grade));
    // Managers of the event gacha type show the roulette's icon in place of a facility of their
    // own.
    BuffFacilityImg->SetSprite(
        FacilityIcon(row->manage_type == Config::ManagerType::EventGacha ? Config::RouletteIdx : row->facility_idx));
}

void PopupNewManager::ShowBuffs(const Kestovan::ManagerBasicData& row) const {
    const auto buffs = Kestovan::Tables::GetTable<Kestovan::Buff>();
    DefaultBuffObj->SetActive(row.buff_idx >= 1);
    if (const auto buff = buffs->GetData(row.buff_idx)) {
        BuffManagerImg->SetSprite(ManagerCards::BuffIcon(row.buff_idx));
        BuffValueNameText->SetText(Tr(buff->buff_name));
    }

    PlusBuffObj->SetActive(row.skill_buff_idx >= 1);
    if (const auto bonus = buffs->GetData(row.skill_buff_idx)) {
        // The table holds thousandths: 150 becomes 0.15 and reads as 15%, while 1500 becomes 1.5
        // and reads as x1.5.
        const float value = static_cast<float>(bonus->buff_value) / 1000;
        FacilityBuffValueText->SetText(value < 1 ? FormatTrimmed(value * 100, 2) + "%" : "x" + FormatTrimmed(value, 2));
        BuffSpecialImg->SetSprite(ManagerCards::BuffIcon(row.skill_buff_idx));
        FacilityBuffNameText->SetText(Tr(bonus->buff_name));
    }
}

void PopupNewManager::Show() {
    // Deactivated first, so the base Show begins from an inactive popup even if it was open.
    SetActive(false);
    HUDAniBase::Show();
}

void PopupNewManager::Hide() {
    const auto leave = [this] {
        // The gacha popup may not be there, so the flag is cleared only when it is found.
        if (const auto pack = Screens().GetUI<PopupGacha>())
            pack->IsNewCard = false;
        HUDAniBase::Hide();
    };
    ProjectUtility::CheckHistory(HistoryUnLockType::Manager, Manager_idx, 1, {this, leave});
}
