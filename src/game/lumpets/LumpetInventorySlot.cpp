/*
 * Decides whether a slot's opening condition holds, and has a closed slot wait for it.
 * `ConditionHolds` answers from the player's current progress. `Init` subscribes to the value
 * behind the slot's condition, and each handler tests again before it opens the slot. The ways of
 * opening all pass through `OpenQuietly` and differ in what they tell the player and refresh
 * afterwards.
 */
#include "game/lumpets/LumpetInventorySlot.h"

#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/island/MonumentManager.h"
#include "game/island/OutGameSystem.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/lumpets/screens/PopupLumpetInventory.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/LumpetShopData.h"
#include "game/userdata/records/StageData.h"
#include "game/userdata/records/UserDataMode.h"

using Kestovan::LumpetBasicExtention::ValueAdditive;

namespace {

/// A message would interrupt the story that follows this stage.
constexpr int FirstStage = 1;

void RefreshBadge() {
    GameRoot::Instance().GameNotification->UpdateNotification(
        GameNotificationSystem::NotificationCategory::LumpetInventoryOpenable);
}

// Does nothing while the inventory is not on screen.
void RefreshInventoryScreen() {
    if (const auto popup = Screens().GetUI<PopupLumpetInventory>())
        popup->Init();
}

} // namespace

ELumpetSlotDisable LumpetInventorySlot::Condition() const {
    return static_cast<ELumpetSlotDisable>(slotData.slot_open_type);
}

// Static, so that the manager can ask before the slot exists and pass the answer to its
// constructor.
bool LumpetInventorySlot::ConditionHolds(const Kestovan::LumpetSlotData& row) {
    const UserDataSystem& user = UserData();
    const UserDataMain& main = *user.mainData;
    const int value = row.slot_open_type_value;

    switch (static_cast<ELumpetSlotDisable>(row.slot_open_type)) {
    case ELumpetSlotDisable::KorvatLevel: return user.GetCurrentLumpetPowerData()->level >= value;
    case ELumpetSlotDisable::KorvatMonument: return main.MonumentDic.Contains(value);
    case ELumpetSlotDisable::CityClear:
        // The city being played is judged by the clear flag, and any other by the list of cleared
        // cities.
        return value == main.CityIdx ? main.StageClearFlag.Get() : main.ClearCityIdx.Contains(value);
    // Purchases are recorded by the slot's own index, so the row's value plays no part.
    case ELumpetSlotDisable::Purchase: return main.LumpetShopData->purchaseSlot.Contains(row.idx);
    case ELumpetSlotDisable::StageClear: {
        // For a value of 5, stage 6 passes and stage 4 fails, while on stage 5 itself the clear
        // flag decides.
        const int stage = user.CurMode->StageData->StageIdx;
        return stage == value ? main.StageClearFlag.Get() : stage > value;
    }
    // The row holds a percentage and the bonus is a fraction, so a value of 25 asks for a bonus of
    // 0.25.
    case ELumpetSlotDisable::LumpetPower: return value * 0.01 <= static_cast<double>(ValueAdditive().Get());
    case ELumpetSlotDisable::Event:
        // The game type is tested first, so that event data is read only during an event.
        return GameRoot::Instance().CurGameType() == GameType::Event &&
               user.CurEventData->EventData->QuestLevel.Get() >= value;
    case ELumpetSlotDisable::MonumentLevel: {
        // Two columns are in use here: the id names the monument and the value is the level it
        // needs. A monument that the player does not have keeps the slot closed.
        const auto monument = main.MonumentDic.ValueOr(row.slot_open_type_id);
        return monument && monument->level >= value;
    }
    }
    // A type that the enum does not list leaves the slot closed.
    return false;
}

void LumpetInventorySlot::Init() {
    if (isOn)
        return;
    const UserDataSystem& user = UserData();
    const UserDataMain& main = *user.mainData;
    // Wraps a way of opening in a handler that ignores whatever the source passes and tests the
    // condition again. Sources such as `MonumentDic.OnAdd` also fire for changes that have nothing
    // to do with this slot.
    const auto onceItHolds = [this](void (LumpetInventorySlot::*open)()) {
        return [this, open](const auto&...) {
            if (ConditionHolds(slotData))
                (this->*open)();
        };
    };
    const auto announce = onceItHolds(&LumpetInventorySlot::OnNotify);
    const auto openQuietly = onceItHolds(&LumpetInventorySlot::OpenQuietly);

    switch (Condition()) {
    case ELumpetSlotDisable::KorvatLevel: main.LumpetPower.Subscribe(disposable, announce); break;
    case ELumpetSlotDisable::KorvatMonument: main.MonumentDic.OnAdd.Subscribe(disposable, announce); break;
    case ELumpetSlotDisable::CityClear: main.StageClearFlag.Subscribe(disposable, announce); break;
    case ELumpetSlotDisable::Purchase:
        main.LumpetShopData->purchaseSlot.OnAdd.Subscribe(disposable, onceItHolds(&LumpetInventorySlot::OnPurchased));
        break;
    case ELumpetSlotDisable::StageClear:
        // The first stage opens its slot without a message; later ones announce it.
        main.StageClearFlag.Subscribe(disposable, slotData.slot_open_type_value == FirstStage ? openQuietly : announce);
        break;
    case ELumpetSlotDisable::LumpetPower:
        ValueAdditive().Subscribe(disposable, onceItHolds(&LumpetInventorySlot::OnBonusReached));
        break;
    case ELumpetSlotDisable::Event:
        // Tests the level it is handed instead of calling `ConditionHolds`.
        user.CurEventData->EventData->QuestLevel.Subscribe(disposable, [this](int level) {
            if (level >= slotData.slot_open_type_value)
                OpenQuietly();
        });
        break;
    case ELumpetSlotDisable::MonumentLevel:
        // With no model for that monument, the slot has nothing to watch.
        if (const auto model = Monuments().GetMonumentModel(slotData.slot_open_type_id))
            model->level.When(
                disposable, [this](int level) { return level >= slotData.slot_open_type_value; },
                [this] { OnNotify(); });
        break;
    }
}

void LumpetInventorySlot::OpenQuietly() {
    isOn = true;
    // The subscriptions hang on `disposable`; renewing it ends the watch, so a later change cannot
    // open and announce the slot a second time.
    disposable.Renew();
}

void LumpetInventorySlot::OnNotify() {
    OpenQuietly();
    if (GameRoot::Instance().CurGameType() != GameType::Event)
        PopupMessage::Tell(Tr("str_shop_lumpet_slot_open_popup_title"), Tr("str_shop_lumpet_slot_open_popup"));
    // Comes after the opening, so that the badge is worked out with the slot already open.
    RefreshBadge();
}

void LumpetInventorySlot::OnPurchased() {
    OnNotify();
    // The slot is open by now, so an inventory on screen redraws with it usable.
    RefreshInventoryScreen();
}

void LumpetInventorySlot::OnBonusReached() {
    OpenQuietly();
    RefreshBadge();
    // Set before the refresh, so that an inventory already on screen is rebuilt with the flag up.
    // This path shows no message itself.
    GameRoot::Instance().OutGameSystem->lumpetInventoryManager.onNotify = true;
    RefreshInventoryScreen();
}
