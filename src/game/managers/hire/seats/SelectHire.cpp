/*
 * Runs one hire seat from its saved record: Set picks a status from the lock, the card and the
 * remaining time, and SetRenewStatus turns that status into visible nodes. EndSearch finishes a
 * search, reached when the timer falls below 1 or when the player pays to skip it. Seat looks the
 * record up by the index that Set stores, so Set has to come before clicks and timer updates.
 */
#include "game/managers/hire/seats/SelectHire.h"

#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/managers/HireSystem.h"
#include "game/managers/hire/HirePayment.h"
#include "game/managers/hire/seats/PopupHireinventory.h"
#include "game/shop/ShopSystem.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/HireCardData.h"

REGISTER_COMPONENT(SelectHire)

using enum SelectHire::HireStatus;

void SelectHire::OnCreate() {
    HireQuickGem = DefineValue("hire_quick_gem");
    FindHirebtn->OnClick.Subscribe(this, [this] { HireClick(); });
    UnLock_btn->OnClick.Subscribe(this, [this] { OnClickUnlock(); });
    QuickHire_btn->OnClick.Subscribe(this, [this] { OnClickQuickHire(); });
}

HireCardData& SelectHire::Seat() const {
    return HireSeat(HierSeatidx);
}

void SelectHire::Set(const HireCardData& record, int seat) {
    HierSeatidx = seat;
    IsLock = record.isLock;
    Quick_Buy->SetText(std::to_string(HireQuickGem));
    // Set may run again on the same component; the flag keeps it to one timer subscription.
    if (!std::exchange(Isinit, true))
        record.FCRemainTimeProperty.Subscribe(disposables, [this](int remainTime) { UpdateTime(remainTime); });

    if (IsLock) {
        const ShopSystem& shop = *GameRoot::Instance().ShopSystem;
        Lockprice = seat == 1 ? shop.hire_addslot_gem1 : shop.hire_addslot_gem2;
        LockPriceText->SetText(std::to_string(Lockprice));
        return SetRenewStatus(LOCK);
    }
    const int remainTime = record.FCRemainTimeProperty.Get();
    // Card 0 or a remaining time of 0 means an empty seat. With a card chosen, 90 left gives
    // HIREING and a negative value gives COMPLETEHIRE.
    if (record.cardIdx == 0 || remainTime == 0)
        return SetRenewStatus(NONE);
    SetRenewStatus(remainTime > 0 ? HIREING : COMPLETEHIRE);
}

void SelectHire::SetRenewStatus(HireStatus status) {
    // LOCK on a seat that is not locked falls back to NONE. LockObj follows IsLock, not the
    // status, so IsLock has to be up to date before this call.
    CurrentStatus = status == LOCK && !IsLock ? NONE : status;
    LockObj->SetActive(IsLock);
    EmptyObj->SetActive(CurrentStatus == NONE);
    SearchObj->SetActive(CurrentStatus == HIREING);
    ItemCard->SetActive(CurrentStatus == COMPLETEHIRE);
    if (CurrentStatus == HIREING)
        ShowTime(Seat().FCRemainTimeProperty.Get());
    if (CurrentStatus == COMPLETEHIRE)
        ItemCard->SetData(Seat().cardIdx, this);
}

void SelectHire::ShowTime(int remainTime) const {
    TimerText->SetText(Tr("str_hire_time", Kestovan::Utility::GetTimeStringFormattingLong(remainTime)));
}

void SelectHire::UpdateTime(int remainTime) {
    ShowTime(remainTime);
    // An empty seat also has no time left; without the NONE check it would turn into a finished
    // search.
    if (remainTime < 1 && CurrentStatus != NONE)
        EndSearch();
}

void SelectHire::EndSearch() {
    Seat().FCRemainTimeProperty.Set(HireSystem::Found);
    Seat().createTime = DateTime();
    SetRenewStatus(COMPLETEHIRE);
    // Saving comes last so that the new remaining time and the reset createTime are both in what
    // is written.
    UserData().Save(false);
}

void SelectHire::HireClick() {
    const auto onClose = [this] {
        // Closing the popup with no card chosen leaves the seat's status as it was.
        if (Seat().cardIdx != 0)
            SetRenewStatus(HIREING);
    };
    Screens().OpenUI<PopupHireinventory>(
        this, [this](const Ref<PopupHireinventory>& popup) { popup->ShowInventory(HierSeatidx); }, onClose);
}

void SelectHire::OnClickUnlock() {
    if (!PayForHire(Config::CurrencyID::Cash, Lockprice))
        return;
    IsLock = Seat().isLock = false;
    SetRenewStatus(NONE);
}

void SelectHire::OnClickQuickHire() {
    if (PayForHire(Config::CurrencyID::Cash, HireQuickGem))
        EndSearch();
}
