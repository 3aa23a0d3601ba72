/*
 * Answers questions about rewards and costs, each named by a type and an index whose meaning
 * depends on that type. Icons and names come from the tables, balances from the user data, and a
 * type that these lookups do not handle gives an empty result or false. The code also decides
 * whether a feature is unlocked, grants a reward while showing its flight, and stores the frame
 * rate option.
 */
#include "game/core/ProjectUtility.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/base/BigInt.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/machine/Device.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/events/monument/EventMonumentModel.h"
#include "game/island/IslandUtility.h"
#include "game/island/MonumentManager.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/SharedTables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/GoodEffect.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/ItemData.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/StageData.h"
#include "game/userdata/records/TowerData.h"
#include "game/userdata/records/UserDataMode.h"

using Config::CurrencyID;
using Config::RewardType;
using Kestovan::Tables;

namespace {

// In a ContentsOpen row this value marks a condition as not set.
constexpr int NoCondition = -1;
constexpr int FullFrameRate = 60;
constexpr int SlowFrameRate = 30;

// The row holds a text key, which Tr turns into the shown name. An index without a row gives an
// empty string.
template <class Table>
std::string NameInTable(int idx) {
    const auto row = Tables::GetTable<Table>()->GetData(idx);
    return row ? Tr(row->name) : "";
}

/// The balance that `SetReward` takes a cost in that currency from.
std::optional<BigInt> CurrencyHeld(int idx) {
    const UserDataSystem& user = UserData();
    // Money, material and rice share a case with their event twins because CurMode already points
    // at the set in play. The id alone does not choose between the two sets.
    switch (idx) {
    case CurrencyID::Money:
    case CurrencyID::EventMoney: return user.CurMode->Money.Get();
    case CurrencyID::Material:
    case CurrencyID::EventMaterial: return user.CurMode->Material.Get();
    case CurrencyID::Cash: return user.Cash.Get();
    case CurrencyID::KorvatCoin: return user.mainData->KorvatCoin.Get();
    case CurrencyID::KorvatRice:
    case CurrencyID::EventKorvatRice: return user.CurMode->Rice.Get();
    case CurrencyID::TowerCoin: return user.towerData->towerCoin.Get();
    case CurrencyID::GachaCoin: {
        // The roulette's coins are the event set's, whichever set is in play.
        const auto roulette = user.CurEventData->EventData->RouletteData;
        return roulette ? roulette->RouletteCoin.Get() : 0;
    }
    case CurrencyID::StoreMoney: return user.CurMode->StoreMoney.Get();
    // Not the same as a balance of 0: CheckCost would let a cost of 0 pass against that, but it
    // refuses a currency with no balance at all.
    default: return std::nullopt;
    }
}

} // namespace

namespace ProjectUtility {

Sprite GetRewardIconImg(int type, int idx) {
    switch (type) {
    case RewardType::Currency: return Config::GetCurrencyImg(idx);
    case RewardType::Manager:
        // Needs both a row and a positive index. Otherwise control falls through to the general
        // card icon.
        if (const auto row = Tables::GetTable<Kestovan::ManagerBasic>()->GetData(idx); row && idx > 0)
            return Config::GetManagerImg(row->manager_icon);
        [[fallthrough]];
    case RewardType::Card: return Config::GetDynamicImg("Dynamic_Icon_Card");
    case RewardType::Item: return GetItemImg(idx);
    // The index is padded to three digits, so 7 asks for Toy_007. The capsules below use two
    // digits.
    case RewardType::StageClearDoll: return Config::GetToyImg(fmt::format("Toy_{:03}", idx));
    case RewardType::Monument: {
        const auto row = Tables::GetTable<Kestovan::MonumentList>()->GetData(idx);
        return row ? Config::GetStageRewardImg(row->resource_icon) : Sprite();
    }
    case RewardType::MiniGameTicket: return idx == 1 ? Config::GetDynamicImg("Dynamic_Icon_TowerTicket") : Sprite();
    case RewardType::MiniGameGacha: return Config::GetDynamicImg(fmt::format("Dynamic_Icon_Capsule_{:02}", idx));
    default: return {};
    }
}

Sprite GetItemImg(int idx) {
    const auto row = Tables::GetTable<Kestovan::Item>()->GetData(idx);
    if (!row)
        return {};
    const Sprite icon = Config::GetDynamicImg(row->icon);
    // The icon name is tried among the dynamic sprites first and among the shop's only if that
    // gives nothing.
    return icon ? icon : Config::GetDynamicShop(row->icon);
}

std::string GetRewardString(int type, int idx) {
    switch (type) {
    case RewardType::Currency: return NameInTable<Kestovan::Currency>(idx);
    case RewardType::Manager: return NameInTable<Kestovan::ManagerBasic>(idx);
    case RewardType::Item: return NameInTable<Kestovan::Item>(idx);
    case RewardType::Lumpet: return NameInTable<Kestovan::LumpetBasic>(idx);
    case RewardType::MiniGameTicket: return Tr("str_lumpet_tower_ticket");
    case RewardType::MiniGameGacha:
        if (idx == 1)
            return Tr("str_name_item_capsule1");
        return idx == 2 ? Tr("str_name_item_capsule2") : "";
    default: return "";
    }
}

// Only compares and takes nothing away. For managers, items, lumpets and monuments a missing
// record fails even when the cost is 0, since the count is read only after the record is found.
bool CheckCost(int type, int idx, const BigInt& cost) {
    const IUserDataMode& mode = CurMode();
    switch (type) {
    case RewardType::Currency: {
        const std::optional<BigInt> held = CurrencyHeld(idx);
        return held && *held >= cost;
    }
    case RewardType::Manager: {
        const auto manager = mode.FindManager(idx);
        return manager && manager->ManagerCntProperty.Get() >= cost;
    }
    case RewardType::Item: {
        const auto item = mode.FindItem(idx);
        return item && item->CountProperty.Get() >= cost;
    }
    case RewardType::Lumpet: {
        const auto lumpet = mode.FindLumpet(idx);
        return lumpet && lumpet->LumpetCntProperty.Get() >= cost;
    }
    case RewardType::Monument: {
        // Cards are counted on the event model, so a monument that does not convert to it cannot
        // pay.
        const auto monument = Monuments().GetMonumentModel(idx).As<EventMonumentModel>();
        return monument && monument->GetCardCount() >= cost;
    }
    default: return false;
    }
}

// Tutorial and stage are hard conditions: one that is set and not met locks the feature at once.
// The quest is looked at only after both, and a player beyond the required stage no longer needs
// it. The row is found by the enum value's name, so renaming a value without its row locks the
// feature.
bool ContentsOpenCheck(Config::ContentsOpenType opentype) {
    const auto row = Tables::GetTable<Kestovan::ContentsOpen>()->GetData(NameOf(opentype));
    if (!row)
        return false;

    const GameRoot& root = GameRoot::Instance();
    const int stage = CurMode().StageData->StageIdx;
    const bool needsTutorial = row->tuto_number != NoCondition;
    const bool needsStage = row->condition_stage != NoCondition;
    // The exchange's tutorial is started by opening the exchange, so it cannot be a condition for it.
    if (needsTutorial && opentype != Config::ContentsOpenType::exchange &&
        !root.TutorialSystem->IsClearTuto(std::to_string(row->tuto_number)))
        return false;
    if (needsStage && stage < row->condition_stage)
        return false;

    // True when the row sets a tutorial or a stage, as the checks above have already turned away
    // whoever fails them. A row with no condition at all therefore leaves the feature locked.
    const bool passed = needsTutorial || needsStage;
    if (row->condition_quest == NoCondition)
        return passed;
    // With condition_stage 3 and a quest set, a player at stage 3 must have taken that quest's
    // reward, while at stage 4 the feature is open whatever the quest's state.
    if (stage > row->condition_stage)
        return true;
    for (const auto& quest : CurMode().QuestData)
        if (quest->QuestOrder == row->condition_quest)
            return quest->ReceviedReward;
    // The required quest is not in the current list, so the tutorial and stage conditions decide
    // alone.
    return passed;
}

// Only these two currencies are converted. Any other count, that of EventKorvatRice included,
// comes back unchanged as the amount.
BigInt CheckGetTimerReward(int rewardType, int rewardIdx, int rewardCnt) {
    if (rewardType == RewardType::Currency && rewardIdx == Config::CurrencyID::KorvatRice)
        return GetCeoHouseRiceTimeReward(rewardCnt);
    if (rewardType == RewardType::Currency && rewardIdx == Config::CurrencyID::KorvatCoin)
        return GetMonumentCoinTimeReward(rewardCnt);
    return rewardCnt;
}

void PlayGoodsEffect(int rewardType, int rewardIdx, const BigInt& value, const GoodsFlight& flight) {
    GameRoot& root = GameRoot::Instance();
    const Vec2 start = flight.startPos.value_or(ScreenSize / 2);
    const Vec2 end = root.GetRewardEndPos(rewardType, rewardIdx, flight.ispopup);
    // Granted before the effect is even requested, so the balance does not depend on the effect
    // loading or arriving. A caller that has already granted the reward must pass reward = false,
    // or it is given twice.
    if (flight.reward)
        UserData().SetReward(rewardType, rewardIdx, value);

    // The callback copies what it uses, because it may run after this method has returned, when a
    // flight passed as a temporary no longer exists.
    Assets::Instantiate<GoodEffect>(
        "UI/Component/GoodsEffect", root.UISystem->UIRootT(), &root, [=](const Ref<GoodEffect>& effect) {
            effect->Set(start, start, end, rewardType, rewardIdx, value, flight.OnEnd, flight.delay, flight.viewText);
            // One below the first popup's number, which keeps the icon under every popup numbered
            // from there.
            if (flight.underOrder)
                effect->GetNode().order = Kestovan::UISystem::START_POPUP_SORTING_NUMBER - 1;
        });
}

void SlowGraphic(bool isOn) {
    UserDataSystem& user = UserData();
    // Set before Save, so that the saved data already carries the new choice.
    user.SlowGraphic = isOn;
    Engine::Current().GetDevice().SetFrameRate(isOn ? SlowFrameRate : FullFrameRate);
    user.Save(false);
}

} // namespace ProjectUtility
