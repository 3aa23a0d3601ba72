/*
 * Turns button presses into direct edits of the player's progress and of the running game.
 * Handlers that need a number parse the keypad's text and stop when it is not one. The currency
 * handlers go through TakeAmount and AddTyped, which empty the keypad as they take the amount,
 * while those that take an index leave it there, so that the same index can be sent again. The
 * remaining handlers need no input and work over whole tables or the records of the current mode.
 */
#include "game/ui/cheats/CheatWindow.h"

#include "engine/base/Format.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/skills/FeverSystem.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/InGameTycoon.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/QuestTables.h"
#include "game/tables/TowerTables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HUDBottom.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/HistoryData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/TowerData.h"

REGISTER_COMPONENT(CheatWindow)

using Config::RewardType;
using Kestovan::Tables;

namespace {

// The amount that goes with a granted manager, item or Lumpet; Fever hands out a single coin
// instead.
constexpr int Handful = 10;
constexpr int ForgetTutorials = -9999;
constexpr int LastTutorial = 19;
constexpr int BeyondAnyQuest = 1'000'000'000;

bool InEvent() {
    return GameRoot::Instance().CurGameType() == GameType::Event;
}

} // namespace

std::optional<BigInt> CheatWindow::TakeAmount() const {
    // Typed() refers to the display's own text, so the parse has to finish before Clear() empties
    // it. Text that does not parse stays on the display.
    const std::optional<BigInt> amount = BigInt::Parse(inputField->Typed());
    if (amount)
        inputField->Clear();
    return amount;
}

void CheatWindow::AddTyped(Reactive<BigInt>& balance) const {
    if (const auto amount = TakeAmount()) {
        balance.Add(*amount);
        UserData().Save(false);
    }
}

void CheatWindow::AddTyped(Reactive<int>& balance) const {
    // The sum is made as a BigInt and narrowed to an int only at the end: 7 typed on a balance of
    // 5 sets 12.
    if (const auto amount = TakeAmount())
        balance.Set((*amount + balance.Get()).ToInt());
}

void CheatWindow::SetMoney() const {
    // Taken once and kept, because TakeAmount empties the keypad and the event branch needs the
    // same amount again.
    const auto amount = TakeAmount();
    if (!amount)
        return;
    CurMode().Money.Add(*amount);
    if (InEvent())
        CurMode().EventData->QuestValue.Add(*amount);
}

void CheatWindow::SetMaterial() const {
    AddTyped(CurMode().Material);
}

void CheatWindow::SetCash() const {
    AddTyped(UserData().Cash);
}

void CheatWindow::SetKorvatCoin() const {
    AddTyped(CurMode().KorvatCoin);
}

void CheatWindow::SetTowerCoin() const {
    AddTyped(UserData().towerData->towerCoin);
}

void CheatWindow::SetRoulleteCoin() const {
    // Without a roulette the amount is never taken, so the typed number stays on the keypad.
    if (const auto roulette = UserData().CurEventData->EventData->RouletteData)
        AddTyped(roulette->RouletteCoin);
}

void CheatWindow::SetLumpetTicket() const {
    AddTyped(CurMode().Rice);
}

void CheatWindow::SetManagerIdx() const {
    const auto idx = ParseInt(inputField->Typed());
    // The row is looked up first, so that an index missing from the table grants nothing.
    if (idx && Tables::GetTable<Kestovan::ManagerBasic>()->GetData(*idx))
        UserData().SetReward(RewardType::Manager, *idx, Handful);
}

void CheatWindow::GetFeverCoin() const {
    if (const auto item = ParseInt(inputField->Typed()))
        UserData().SetReward(RewardType::Item, *item, Handful);
}

void CheatWindow::StartTutorial() const {
    const auto number = ParseInt(inputField->Typed());
    if (!number)
        return;
    // Compared before the key is made, so this number never reaches the tutorial system as a
    // tutorial.
    if (*number == ForgetTutorials) {
        UserData().Tutorial.clear();
        return;
    }
    const std::string key = std::to_string(*number);
    Tutorials().InitTuto(key);
    GameRoot::Instance().TutorialSystem->StartTutorial(key);
}

void CheatWindow::GotoStage() const {
    if (const auto stage = ParseInt(inputField->Typed()))
        GameRoot::Instance().InGameSystem->CheatGoToGameStage(*stage);
}

void CheatWindow::GameSpeed() const {
    // Zero is let through as a scale, and only negative numbers are refused. Typing 3 sets a scale
    // of 3.0; fractions cannot be entered, as the text is parsed as an int.
    if (const auto speed = ParseInt(inputField->Typed()); speed && *speed >= 0)
        Time::SetScale(static_cast<float>(*speed));
}

void CheatWindow::AllclearQuest() {
    // Progress is overwritten, not added to, so pressing again changes nothing more. One save
    // after the loop covers all the quests.
    for (const auto& quest : CurMode().QuestData)
        quest->QvProperty.Set(BeyondAnyQuest);
    UserData().Save(false);
}

void CheatWindow::SetManager() {
    // Only managers of the mode being played are granted: those with show_type 1 in an event, and
    // 0 elsewhere.
    for (const auto* row :
         Tables::GetTable<Kestovan::ManagerBasic>()->Where(&Kestovan::ManagerBasicData::show_type, InEvent() ? 1 : 0))
        UserData().SetReward(RewardType::Manager, row->manager_idx, Handful);
}

void CheatWindow::ManagerLevelUp() {
    for (const auto& manager : CurMode().ManagerData)
        manager->ManagerLevelUp();
}

void CheatWindow::Fever() {
    UserData().SetReward(RewardType::Item, FeverSystem::FeverCoinItemIdx, 1);
    GameRoot::Instance().FeverSystem->StartFever();
}

void CheatWindow::TutorialAllClear() {
    // The bound is inclusive, so the keys run from "1" to "19". A tutorial added after these needs
    // LastTutorial raised.
    for (int number = 1; number <= LastTutorial; ++number)
        GameRoot::Instance().TutorialSystem->TutoClear(std::to_string(number));
    // The bottom bar and the stage may each be absent, and their steps are then skipped while the
    // rest still runs.
    if (const auto bar = Screens().GetUI<HUDBottom>()) {
        bar->UnlockInven();
        bar->UnlockShop();
    }
    if (const auto stage = InGameTycoon::Current())
        stage->CalculateGameSpeed();
    Screens().ScreenAction(true, Kestovan::UIBase::HUDType::All);
    Screens().SetFloatingUIActiveAll(true);
}

void CheatWindow::SetLumpet() {
    for (const auto& row : Tables::GetTable<Kestovan::LumpetBasic>()->DataList())
        if (row.idx != ProjectUtility::ReservedLumpetIdx)
            UserData().SetReward(RewardType::Lumpet, row.idx, Handful);
}

void CheatWindow::HistoryClear() {
    // Emptied before the refill, so that a second press does not leave every row in the list
    // twice.
    UserData().CompleteHistory.clear();
    for (const auto& row : Tables::GetTable<Kestovan::HistoryCondition>()->DataList())
        UserData().CompleteHistory.emplace_back(std::make_shared<HistoryData>(row.idx, true));
}

void CheatWindow::TowerAllClear() {
    auto& cleared = UserData().towerData->clearStage;
    cleared.clear();
    // Rows with an index of zero or less are left out; each other row is recorded with its own
    // clear condition.
    for (const auto& row : Tables::GetTable<Kestovan::TowerStage>()->DataList())
        if (row.idx > 0)
            cleared.emplace_back(row.idx, row.stage_clear_condition);
}
