/*
 * Compares a facility before and after a change of managers and shows what improved. DiffBuffCheck
 * measures the old state at once and returns a callback holding that snapshot; the callback runs
 * Show, which builds the messages and opens the popup over the facility. Speeds are worked out for
 * both teams up front, but automation is read from the live stage twice, so the callback has to
 * run after the change. PreviewManagerLevelUp uses the same path and lets the camera's arrival
 * trigger it.
 */
#include "game/managers/placement/BuffPreview.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/managers/ManagerUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/placement/ManagerTeam.h"
#include "game/managers/placement/PopupManagerSituate.h"
#include "game/managers/placement/PopupProduction.h"
#include "game/stage/AutomationRules.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/PanAndZoom.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/FacilityData.h"

using Kestovan::Tables;

namespace ProjectUtility {
namespace {

constexpr auto LabelColor = "Default_Black";
constexpr auto FigureColor = "LumpetCard_Normal";

/// A facility as it was when the player decided on a change, and the speed that the change leads to.
struct Change {
    // The first three members are filled in order by DiffBuffCheck's initializer, so reordering
    // them breaks it. The speeds stay 0 when the facility has no record or row, which yields no
    // speed messages.
    int facilityIdx = 0;
    Ref<InGameFacilityBase> facility;
    Maybe<const Kestovan::FacilityBasicData> row;
    bool originAuto = false;
    float originBuffValue = 0;
    float newBuffValue = 0;
    Sprite BuffIcon;
};

// Adds the managers' own speed to the set bonus, which depends on how many of the team are at home
// in this facility. `levelledUp` is the manager counted one level higher, or Nobody.
float TotalSpeed(const ManagerTeam& team, int facilityIdx, int levelledUp) {
    return Placement::ManagersSpeed(team, facilityIdx, levelledUp) +
           Placement::BonusOf(Placement::SetBuff(facilityIdx, Placement::CountAtHome(team, facilityIdx)));
}

Sprite FirstBuffIcon(const ManagerTeam& before, const ManagerTeam& after) {
    // The old team is searched first, so its icon wins over one from the new team. Managers
    // without a row, a buff or an icon are passed over.
    for (const ManagerTeam& team : {before, after})
        for (const int managerIdx : team) {
            const auto manager = ManagerCards::Row(managerIdx);
            const auto buff = manager ? Tables::GetTable<Kestovan::Buff>()->GetData(manager->buff_idx) : nullptr;
            if (const Sprite icon = buff ? Config::GetDynamicImg(buff->buff_icon) : Sprite())
                return icon;
        }
    return {};
}

bool IsAutomated(const Change& change) {
    // The roulette is judged by its own rule and needs no facility on the stage; for other indices
    // a missing facility counts as not automated.
    if (change.facilityIdx == Config::RouletteIdx)
        return IsAutoRoulette(-1, false);
    return change.facility && IsAutoFacility(change.facility->FacilityIndex, change.facility->FacilityFloor);
}

std::queue<PopupProduction::Sequence> Messages(const Change& change) {
    std::queue<PopupProduction::Sequence> messages;
    // This asks the stage again and compares with the earlier answer, so a facility that was
    // already automated gives no message.
    if (IsAutomated(change) && !change.originAuto) {
        messages.push({Config::GetDynamicImg("Dynamic_Icon_Auto"),
                       Tr("str_facillity_auto_desc", FacilityName(change.facilityIdx)), LabelColor});
    }
    // An equal or lower speed is not announced; at this point the queue holds at most the
    // automation message.
    if (change.newBuffValue <= change.originBuffValue)
        return messages;

    const Shared<FacilityData> record = Placement::RecordOf(change.facilityIdx);
    const auto seconds =
        record ? Placement::ProductTime(change.facilityIdx, record->Level, change.newBuffValue) : std::nullopt;
    // The time pair is left out when no positive production time can be worked out, while the buff
    // pair still follows. Going from 0.5 to 0.8 with a valid time queues four entries, or five if
    // the facility also became automated.
    if (seconds && *seconds > 0) {
        messages.push({change.BuffIcon, Tr("str_facillity_speed_desc"), LabelColor});
        messages.push({change.BuffIcon, Placement::SecondsText(*seconds), FigureColor});
    }
    messages.push({change.BuffIcon, Tr("str_facillity_buff_value_desc"), LabelColor});
    messages.push({change.BuffIcon, FormatPercent(change.newBuffValue), FigureColor});
    return messages;
}

Ref<PanAndZoom> FocusOn(Vec2 worldPos) {
    // The camera is returned so that a caller can attach work to the end of this move.
    const Ref<PanAndZoom> camera = InGameTycoon::Current()->IngameCamera();
    camera->FocusPosition(worldPos, camera->zoomOutSize);
    return camera;
}

void Show(const Change& change) {
    const auto messages = Messages(change);
    if (messages.empty())
        return;
    const Ref<Node> place = change.facility ? &change.facility->GetNode() : nullptr;
    if (place)
        FocusOn(place->Position());
    // Messages and place are captured by value, so the popup's setup does not depend on this
    // function's locals.
    Screens().OpenUI<PopupProduction>(
        &Screens(), [messages, place](const Ref<PopupProduction>& popup) { popup->Init(messages, place); });
}

} // namespace

Callback<> DiffBuffCheck(int facilityIdx, const ManagerTeam& equipManagerIdx, int upgardeManagerIdx) {
    Change change{facilityIdx, FacilityOnStage(facilityIdx),
                  Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facilityIdx)};
    if (const Shared<FacilityData> record = Placement::RecordOf(facilityIdx); record && change.row) {
        const ManagerTeam before = Placement::TeamOf(*record);
        // The old speed uses current levels; only the new one counts the coming level. With the
        // same team on both sides, the difference is that one level-up.
        change.originBuffValue = TotalSpeed(before, facilityIdx, Placement::Nobody);
        change.newBuffValue = TotalSpeed(equipManagerIdx, facilityIdx, upgardeManagerIdx);
        change.BuffIcon = FirstBuffIcon(before, equipManagerIdx);
    }
    change.originAuto = IsAutomated(change);
    return [change] { Show(change); };
}

void PreviewManagerLevelUp(int managerIdx, int equipFacilityIdx) {
    if (const auto placement = Screens().GetUI<PopupManagerSituate>(); placement && placement->IsActive()) {
        // With the placement popup open, a manager who is not in its team ends the preview here,
        // and the popups stay open.
        if (placement->FindEquipManagerSlot(managerIdx) < 0)
            return;
        placement->OnClickApply(managerIdx);
        Screens().ClosePopupAll();
        return;
    }

    if (GameRoot::Instance().CurGameType() != GameType::Main || !IsEquipManager(managerIdx, -1))
        return;
    const Shared<FacilityData> record = Placement::RecordOf(equipFacilityIdx);
    const Ref<InGameFacilityBase> facility = FacilityOnStage(equipFacilityIdx);
    if (!record || !facility)
        return;
    // The snapshot has to be taken before the camera starts, because the preview runs only when
    // the move ends and would by then find the new level in the record.
    const Callback<> preview = DiffBuffCheck(equipFacilityIdx, Placement::TeamOf(*record), managerIdx);
    FocusOn(facility->ManagerRootTrans->Position())->OnFoucusEnd = preview;
    Screens().ClosePopupAll();
}

} // namespace ProjectUtility
