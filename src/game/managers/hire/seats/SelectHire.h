/*
 * Declares a hire seat that keeps a small copy of its record's lock and price for display, while
 * the record itself stays in the user data and is reached through Seat.
 */
#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/managers/hire/seats/HireCardResult.h"

class HireCardData;

/// One hire seat: locked, empty, searching, or showing whom it has found.
class SelectHire : public Component {
public:
    // Exactly one of these is current; SetRenewStatus is where it changes.
    enum class HireStatus { NONE, LOCK, HIREING, COMPLETEHIRE };

    void Set(const HireCardData& record, int seat);
    void SetRenewStatus(HireStatus status);
    void UpdateTime(int remainTime);
    /// Lets the player choose whom to search among.
    void HireClick();
    void OnClickUnlock();
    void OnClickQuickHire();

    // Hands out the live record, so writing through it changes the player's data even from a const
    // method.
    HireCardData& Seat() const;

private:
    void OnCreate() override;
    void ShowTime(int remainTime) const;
    void EndSearch();

    int HierSeatidx = 0;
    // Set fills this only for a locked seat, and OnClickUnlock charges it.
    int Lockprice = 0;
    int HireQuickGem = 0;
    bool IsLock = false;
    // Becomes true at the first Set, once the timer is subscribed.
    bool Isinit = false;
    HireStatus CurrentStatus = HireStatus::NONE;
    Lifetime disposables;

    Ref<HireCardResult> ItemCard;
    Ref<Node> EmptyObj;
    Ref<Node> LockObj;
    Ref<Node> SearchObj;
    Ref<Button> FindHirebtn;
    Ref<Button> UnLock_btn;
    Ref<Button> QuickHire_btn;
    Ref<Text> Quick_Buy;
    Ref<Text> TimerText;
    Ref<Text> LockPriceText;
    TEMPLATE_FIELDS(ItemCard, EmptyObj, LockObj, SearchObj, FindHirebtn, UnLock_btn, QuickHire_btn, Quick_Buy,
                    TimerText, LockPriceText)
};
