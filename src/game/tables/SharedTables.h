#pragma once

// The tables that every feature reads: tunables, texts, feature locks, currencies, items and notifications.

#include "game/tables/Table.h"

namespace Kestovan {

/// A named tunable. Read it with `DefineValue`.
struct DefineData {
    std::string idx;
    int value = 0;
    TABLE_COLUMNS(idx, value)
};
struct Define : Table<DefineData, &DefineData::idx> {};

/// One text in every language. Read it with `Tr`.
struct LocalizeData {
    std::string idx;
    std::string en;
    std::string ko;
    std::string zh;
    std::string tw;
    TABLE_COLUMNS(idx, en, ko, zh, tw)
};
struct Localize : Table<LocalizeData, &LocalizeData::idx> {};

/// When a feature opens. -1 is "no such condition", and a row without any condition is closed.
struct ContentsOpenData {
    /// The name of a `Config::ContentsOpenType`.
    std::string idx;
    /// The tutorial that must be cleared.
    int tuto_number = 0;
    int condition_stage = 0;
    /// The order of the quest on `condition_stage` whose reward must be taken.
    int condition_quest = 0;
    TABLE_COLUMNS(idx, tuto_number, condition_stage, condition_quest)
};
struct ContentsOpen : Table<ContentsOpenData, &ContentsOpenData::idx> {};

/// An older form of `ContentsOpen` that nothing reads.
struct ContensOpenData {
    std::string idx;
    int tuto_number = 0;
    int condition_stage = 0;
    int condition_quest = 0;
    TABLE_COLUMNS(idx, tuto_number, condition_stage, condition_quest)
};
struct ContensOpen : Table<ContensOpenData, &ContensOpenData::idx> {};

/// The name and pictures of a `Config::CurrencyID`.
struct CurrencyData {
    int idx = 0;
    std::string name;
    /// Empty falls back to the currency's built-in icon.
    std::string img;
    /// The frame behind the shop's products of this currency.
    std::string ShopFrameImage;
    /// The sprite of the title plate above them.
    std::string ShopFrameColor;
    TABLE_COLUMNS(idx, name, img, ShopFrameImage, ShopFrameColor)
};
struct Currency : Table<CurrencyData, &CurrencyData::idx> {};

/// The name and icon of an item, such as a card pack's ticket.
struct ItemData {
    int idx = 0;
    std::string name;
    std::string icon;
    TABLE_COLUMNS(idx, name, icon)
};
struct Item : Table<ItemData, &ItemData::idx> {};

/// A reminder that is scheduled when the game is paused.
struct LocalPushData {
    /// Also picks the rule that gives the delay.
    int idx = 0;
    std::string title;
    std::string desc;
    TABLE_COLUMNS(idx, title, desc)
};
struct LocalPush : Table<LocalPushData, &LocalPushData::idx> {};

/// An example of a table with a pair key; nothing reads it.
struct SampleTableData {
    int idx = 0;
    std::string name;
    TABLE_COLUMNS(idx, name)
};
struct SampleTable : Table<SampleTableData, &SampleTableData::idx, &SampleTableData::idx> {};

} // namespace Kestovan
