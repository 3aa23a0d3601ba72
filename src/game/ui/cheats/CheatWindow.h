#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "game/ui/cheats/Keypad.h"

#include <optional>

/// The developers' buttons for changing the player's progress. Start-up destroys it, unless a tool asks to keep it.
/// An action that takes the typed number does nothing without one.
class CheatWindow : public Component {
public:
    // These add the typed amount.
    void SetMoney() const;
    void SetMaterial() const;
    void SetCash() const;
    void SetKorvatCoin() const;
    void SetTowerCoin() const;
    void SetRoulleteCoin() const;
    void SetLumpetTicket() const;

    // These take a typed index.
    void SetManagerIdx() const;
    void GetFeverCoin() const;
    /// -9999 forgets every tutorial instead.
    void StartTutorial() const;
    void GotoStage() const;
    void GameSpeed() const;

    static void AllclearQuest();
    static void SetManager();
    static void ManagerLevelUp();
    static void Fever();
    static void TutorialAllClear();
    static void SetLumpet();
    static void HistoryClear();
    static void TowerAllClear();
    void Close() const { SetActive(false); }

private:
    /// Clears the field when it holds a number.
    std::optional<BigInt> TakeAmount() const;
    void AddTyped(Reactive<BigInt>& balance) const;
    void AddTyped(Reactive<int>& balance) const;

    Ref<Keypad> inputField;
    TEMPLATE_FIELDS(inputField)
    TEMPLATE_ACTION(SetMoney)
    TEMPLATE_ACTION(SetMaterial)
    TEMPLATE_ACTION(SetCash)
    TEMPLATE_ACTION(SetKorvatCoin)
    TEMPLATE_ACTION(SetTowerCoin)
    TEMPLATE_ACTION(SetRoulleteCoin)
    TEMPLATE_ACTION(SetLumpetTicket)
    TEMPLATE_ACTION(AllclearQuest)
    TEMPLATE_ACTION(SetManager)
    TEMPLATE_ACTION(SetManagerIdx)
    TEMPLATE_ACTION(ManagerLevelUp)
    TEMPLATE_ACTION(Fever)
    TEMPLATE_ACTION(GetFeverCoin)
    TEMPLATE_ACTION(StartTutorial)
    TEMPLATE_ACTION(TutorialAllClear)
    TEMPLATE_ACTION(GotoStage)
    TEMPLATE_ACTION(GameSpeed)
    TEMPLATE_ACTION(SetLumpet)
    TEMPLATE_ACTION(HistoryClear)
    TEMPLATE_ACTION(TowerAllClear)
    TEMPLATE_ACTION(Close)
};
