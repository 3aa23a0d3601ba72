#pragma once

#include "engine/base/Lifetime.h"

namespace Kestovan {
struct LumpetSlotData;
}

/// What opens a slot: its row's `slot_open_type`.
enum class ELumpetSlotDisable {
    /// The level of the player's Lumpet power.
    KorvatLevel = 1,
    KorvatMonument,
    CityClear,
    Purchase,
    StageClear,
    /// The roster's bonus, in percent.
    LumpetPower,
    /// The event's quest level.
    Event,
    MonumentLevel,
};

/// One place in the inventory. Once open, it stays so until the list is rebuilt.
class LumpetInventorySlot {
public:
    /// A row's index, modulo this, is the slot's number in its game type.
    static constexpr int EventIdx = 100;

    LumpetInventorySlot(const Kestovan::LumpetSlotData& row, bool open) : slotData(row), isOn(open) {}

    static bool ConditionHolds(const Kestovan::LumpetSlotData& row);
    ELumpetSlotDisable Condition() const;

    /// Has a closed slot watch its condition.
    void Init();
    /// Opens it and tells the player.
    void OnNotify();

    const Kestovan::LumpetSlotData& slotData;
    bool isOn;

private:
    void OpenQuietly();
    void OnPurchased();
    void OnBonusReached();

    Lifetime disposable;
};
