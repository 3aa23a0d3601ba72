/*
 * Pins how CSV text becomes typed rows and which faults stop it with a ContentError. Text goes in
 * through Replace on an empty set, or through a copy of the content folder where the load of a
 * whole set matters. Helpers that take no table set read the live Tables object, so their tests
 * keep one alive.
 */
#include "game/tables/Tables.h"
#include "engine/base/ContentError.h"
#include "game/core/Config.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/ShopTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/TableSet.h"
#include "support/ContentCopy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Kestovan;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Tables, TheFirstRowOfAKeyWinsAndEveryRowIsKept) {
    TableSet tables;
    tables.Replace("World", "world,name\n7,first\n5,other\n7,second");
    const auto worlds = tables.Get<World>();

    EXPECT_EQ(worlds->GetData(7)->name, "first");
    EXPECT_FALSE(worlds->GetData(6));
    EXPECT_THAT(worlds->GetKeys(), ElementsAre(7, 5));
    EXPECT_EQ(worlds->DataList().size(), 3);
    ASSERT_EQ(tables.RepeatedKeys().size(), 1);
    EXPECT_EQ(tables.RepeatedKeys()[0].repeat.line, 4);
}

TEST(Tables, PairKeysAreOrderedAndTextKeysExact) {
    TableSet tables;
    tables.Replace("StageQuest", "order,stage,quest_value\n2,1,123456789012345678901234567890\n1,2,-1");
    tables.Replace("Define", "idx,value\nmoney,1");

    // The key is stage, then order, although the text has the columns the other way round. The
    // value has 30 digits, far more than 64 bits hold, so it must not pass through a built-in
    // integer.
    EXPECT_EQ(tables.Get<StageQuest>()->GetData(1, 2)->quest_value.ToString(), "123456789012345678901234567890");
    EXPECT_EQ(tables.Get<StageQuest>()->GetData(2, 1)->quest_value, -1);
    EXPECT_FALSE(tables.Get<Define>()->GetData("Money"));
}

TEST(Tables, ReadsQuotesListsCommentsAndASpreadsheetsLineEnds) {
    TableSet tables;
    tables.Replace("PackageGroup", "\xEF\xBB\xBFgroup,reward_type,reward_icon\r\n# a \"note\r\n\r\n"
                                   "1,4;-5,\"a, \"\"b\"\";c\\nd\"\r\n2,,\r\n");
    const auto groups = tables.Get<PackageGroup>();

    EXPECT_THAT(groups->GetData(1)->reward_type, ElementsAre(4, -5));
    EXPECT_THAT(groups->GetData(1)->reward_icon, ElementsAre("a, \"b\"", "c\nd"));
    EXPECT_TRUE(groups->GetData(2)->reward_type.empty());
    EXPECT_EQ(groups->GetData(2)->origin.line, 5);
}

TEST(Tables, ABadCellIsNamedByFileLineAndColumn) {
    const struct {
        const char* table;
        const char* csv;
        const char* message;
    } cases[] = {
        {"World", "world\n# note\n1x", "World.csv:3: column \"world\""},
        {"World", "world\n2147483648", "World.csv:2: column \"world\""},
        {"World", "name,world\na,", "World.csv:2: column \"world\""},
        {"World", "world,name\n1,a,b", "World.csv:2: 3 cells"},
        {"World", "world,name\n1,\"a\n2,b", "World.csv:2: column 2"},
        {"World", "world,nmae", "World.csv:1: column \"nmae\""},
        {"World", "world,world", "World.csv:1: column \"world\""},
        {"World", "", "World.csv:1: the header"},
        {"StageQuest", "quest_value\n1e9", "StageQuest.csv:2: column \"quest_value\""},
        {"PackageGroup", "reward_idx\n1;;2", "PackageGroup.csv:2: column \"reward_idx\""},
        {"TowerMonsterBallanceSkill", "maxAngle\nnan", "column \"maxAngle\""},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { TableSet().Replace(bad.table, bad.csv); },
                    ThrowsMessage<ContentError>(HasSubstr(bad.message)))
            << bad.csv;
}

TEST(Tables, AMissingTableColumnOrTunableStopsTheLoad) {
    const ContentCopy content;
    const auto load = [&] { TableSet{content.folder}; };

    // This fault stays in the copy while World first loses a column and then its file, so both
    // faults of World must be reported ahead of the missing tunable.
    content.Write("tables/Define.csv", "idx,value\nShop_currency_gem_promotion_switch,1");
    EXPECT_THAT(load, ThrowsMessage<ContentError>(HasSubstr("\"achievement_daily_max\" is missing")));
    content.Write("tables/World.csv", "world,name,reward_type,reward_idx");
    EXPECT_THAT(load, ThrowsMessage<ContentError>(HasSubstr("World.csv:1: column \"reward_value\" is missing")));
    std::filesystem::remove(content.folder / "tables/World.csv");
    EXPECT_THAT(load, ThrowsMessage<ContentError>(HasSubstr("World.csv: the table is missing")));
}

TEST(Tables, AFolderIsReadInTheOrderOfItsNames) {
    const ContentCopy content;
    std::filesystem::remove(content.folder / "tables/SampleTable.csv");
    // Written out of order, so that the order of creation cannot give the expected one.
    for (const std::string name : {"b", "c", "a"})
        content.Write("tables/SampleTable/" + name + ".csv", "name,idx\n" + name + ",1");

    const TableSet tables(content.folder);
    std::string names;
    for (const auto& row : tables.Get<SampleTable>()->DataList())
        names += row.name;
    EXPECT_EQ(names, "abc");
}

TEST(Tables, AChangedTunableIsSeenByEveryLaterRead) {
    Tables tables{TableSet()};
    tables.set.Replace("Define", "idx,value\nspeed,1");

    EXPECT_TRUE(tables.set.SetDefine("speed", 9));
    EXPECT_FALSE(tables.set.SetDefine("unknown", 9));
    EXPECT_EQ(DefineValue("speed"), 9);
    EXPECT_THROW(DefineValue("unknown"), ContentError);
}

TEST(Tables, ATextComesFromItsLanguagesColumnWithNoFallback) {
    Tables tables{TableSet()};
    tables.set.Replace("Localize", "idx,en,ko,zh,tw\nhi,Hello,,简,繁");
    using Config::Language;
    using LocalizeExtention::GetString;

    EXPECT_EQ(GetString("hi", Language::ko), "");
    EXPECT_EQ(GetString("hi", Language::zh), "简");
    EXPECT_EQ(GetString("hi", Language::tw), "繁");
    // The number 9, cast to a language, reads the en column, whereas the empty ko cell above stays
    // empty. An unknown key comes back behind a marker.
    EXPECT_EQ(GetString("hi", static_cast<Language>(9)), "Hello");
    EXPECT_EQ(GetString("bye", Language::en), "empty!!bye");
}
