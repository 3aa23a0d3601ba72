/*
 * Holds shared numbers in two kinds of enumeration. Those inside a struct are plain enums, which
 * convert to `int` without a cast while the struct keeps their names apart; a variable of one has
 * the type `RewardType::Value`, not `RewardType`. The `enum class` ones need a cast.
 */
#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/EnumNames.h"

/// The game-wide constants and enumerations. Tables and the save file store these values as plain numbers, so the
/// enumerations that meet them convert to `int`; always write them qualified (`Config::RewardType::Card`).
namespace Config {

constexpr int Slot_MAX = 3;
constexpr int BoostBuffIdx = 20000;
constexpr int RouletteIdx = 100000;

struct RewardType {
    // Counts on from 1 to `MiniGameGacha` at 9. An insertion in the middle would renumber what
    // follows and change the meaning of stored numbers.
    enum Value : int {
        Currency = 1,
        Card,
        Manager,
        Item,
        StageClearDoll,
        Monument,
        Lumpet,
        MiniGameTicket,
        MiniGameGacha
    };
};

struct CurrencyID {
    // The numbers are written out and have gaps, such as 4, so the order of the lines does not
    // matter.
    enum Value : int {
        Money = 1,
        Material = 2,
        Cash = 3,
        KorvatCoin = 5,
        KorvatRice = 6,
        TowerCoin = 7,
        EventMoney = 101,
        EventMaterial = 102,
        EventKorvatRice = 106,
        GachaCoin = 107,
        EventMileage = 108,
        StoreMoney = 9999,
    };
};

struct FacilityType {
    enum Value : int { Enter = 1, Manufacture, Exit, Gacha };
};

struct ManagerType {
    enum Value : int { Distribution = 1, Nocturnal, Driveability, EventGacha };
};

struct ManagerGrade {
    enum Value : int { Noraml = 1, Rare, Unique };
};

struct CardType {
    // Both runs count on in the same order, so an event pack is its ordinary pack plus 1000000:
    // `GoldPack` is 100003 and `EventGoldPack` 1100003.
    enum Value : int {
        ADPack = 100001,
        SilverPack,
        GoldPack,
        DeliveryPack,
        nocturnalPack,
        diurnalPack,
        EventADPack = 1100001,
        EventSilverPack,
        EventGoldPack,
        EventDeliveryPack,
        EventNocturnalPack,
        EventDiurnalPack,
    };
};

struct ItemType {
    // `ADTicket` is 0, the same number as a `rewardIdx` left at its default.
    enum Value : int {
        ADTicket = 0,
        SilverTicket = 50001,
        GoldTicket,
        DeliveryTicket,
        nocturnalTicket,
        diurnalTicket,
        Mileage = 99999,
    };
};

struct EventPassRewardType {
    // Differs from `RewardType::Card`, which is 2; as plain numbers the two can be mixed up
    // unnoticed.
    enum Value : int { Card = 1 };
};

enum class RecordCountKeys {
    // After the jump to 95 the keys count on to `TowerRewardCnt` at 100.
    FacilityAuto = 0,
    BuyInAppCountTotal = 95,
    AchievementClearCnt,
    QuestClearCnt,
    PromotionPurchased,
    EventJoinCnt,
    TowerRewardCnt,
};
ENUM_NAMES(RecordCountKeys, FacilityAuto, BuyInAppCountTotal, AchievementClearCnt, QuestClearCnt, PromotionPurchased,
           EventJoinCnt, TowerRewardCnt)

/// The names are the keys of the `ContentsOpen` table.
enum class ContentsOpenType {
    manager_equip_slot2,
    manager_equip_slot3,
    event_open,
    card_inven,
    review,
    play_start,
    manager,
    booster,
    manager_upgrade,
    shop,
    fever,
    hire,
    exchange,
    history,
    achievement,
    Inhouse_banner,
};
ENUM_NAMES(ContentsOpenType, manager_equip_slot2, manager_equip_slot3, event_open, card_inven, review, play_start,
           manager, booster, manager_upgrade, shop, fever, hire, exchange, history, achievement, Inhouse_banner)

enum class Language { en, ko, zh, tw };
ENUM_NAMES(Language, en, ko, zh, tw)

enum class Rps { None, Sissor, Rock, Paper };
enum class RpsResult { Defeat = -1, Draw, Win };

/// One reward, or with a negative value one cost.
struct RewardItemData {
    // The default 0 matches no `RewardType`.
    int rewardType = 0;
    int rewardIdx = 0;
    BigInt rewardValue;
};

} // namespace Config
