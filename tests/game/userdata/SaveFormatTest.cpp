/*
 * The save format is tested from both sides: SaveJson builds and reads saves with flatc, while
 * DecodeSave and EncodeSave are the game's own. A test patches the JSON of a save that fills every
 * field, turns it into bytes and decodes them, then looks at the progress or encodes it again and
 * compares as JSON. An independent converter is needed because a mistake made alike in the game's
 * reader and writer would cancel out in a round trip.
 */
#include "game/userdata/SaveJson.h"
#include "game/userdata/records/HireCardData.h"
#include "game/userdata/records/ItemData.h"
#include "game/userdata/records/LumpetShopData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/ReviseHireCardData.h"
#include "game/userdata/records/ShopData.h"
#include "game/userdata/records/StageData.h"
#include "game/userdata/records/UserDataMode.h"
#include "game/userdata/save/SaveReader.h"
#include "game/userdata/save/SaveWriter.h"

#include <gmock/gmock.h>

using SaveJson::EveryFieldBytes;
using SaveJson::Field;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The doubled braces are fmt's escape for single ones. Removing a path that does not exist makes
// the patch throw, so a misspelt path cannot pass unnoticed.
std::string Removing(std::string_view path) {
    return fmt::format(R"([{{"op": "remove", "path": "{}"}}])", path);
}

// In a JSON Patch "add" on a member that exists replaces it, so this works whether or not the
// field is there. The value is always a JSON string.
std::string Setting(std::string_view path, std::string_view text) {
    return fmt::format(R"([{{"op": "add", "path": "{}", "value": "{}"}}])", path, text);
}

// "/-" stands for the end of a list, so its first entry appears a second time with the same key.
// The list must not be empty.
std::string Repeating(std::string_view list) {
    return fmt::format(R"([{{"op": "copy", "from": "{0}/0", "path": "{0}/-"}}])", list);
}

/// The save's second form, which turns over the flags that the first leaves off or on.
constexpr const char* FlagsTurnedOver = R"([{"op": "replace", "path": "/optiondata",
                                             "value": {"language": "tw", "bgm": true, "slowgraphic": true}},
                                            {"op": "move", "from": "/revisehirecarddata/locked3",
                                             "path": "/revisehirecarddata/locked2"}])";

} // namespace

TEST(SaveFormat, EveryFieldSurvivesARoundTrip) {
    for (const char* patch : {"[]", FlagsTurnedOver}) {
        const std::string original = EveryFieldBytes(patch);
        const auto save = DecodeSave(original);
        ASSERT_TRUE(save);
        PlayerProgress adopted;
        // Adopt stands between reading and writing, so a field that it fails to take over is found
        // as well.
        adopted.Adopt(save->progress);
        EXPECT_EQ(SaveJson::Difference(original, EncodeSave(adopted)), "[]");
    }
}

// A round trip sees only the fields that the file sets: one that is written and never read passes it when the file
// lacks it too.
TEST(SaveFormat, EveryFieldSetsEachFieldThatIsRead) {
    // A flag that equals its default is not stored, so no single save can show every flag. The
    // fields of both forms are joined for that reason.
    std::set<std::string> stored = SaveJson::StoredFields(EveryFieldBytes());
    stored.merge(SaveJson::StoredFields(EveryFieldBytes(FlagsTurnedOver)));
    std::vector<std::string> unset;
    // Both ranges have to be sorted, which std::set ensures.
    std::ranges::set_difference(SaveJson::ReadFields(), stored, std::back_inserter(unset));
    EXPECT_THAT(unset, IsEmpty());
    // Both names belong to types below the root, which proves that the walk over the save went
    // down into them.
    EXPECT_TRUE(stored.contains("TowerStageData.idx") && stored.contains("Indexs.Idx3"));
}

// A round trip cannot see a field that has moved or changed its type: both ways would go wrong alike.
TEST(SaveFormat, AnOldSaveStillMeansTheSame) {
    const std::string old = SaveJson::FirstReleaseBytes();
    EXPECT_TRUE(DecodeSave(old));
    // Additions are allowed, as fields may have joined since. A replaced or removed value would
    // mean that an old field is now read as something else. The raw string has a delimiter of its
    // own because the pattern contains )" itself.
    EXPECT_THAT(SaveJson::Difference(old, EveryFieldBytes()),
                testing::Not(testing::ContainsRegex(R"re("op":"(replace|remove)")re")));
}

TEST(SaveFormat, LoadedRecordsAreBoundToTheirMirrors) {
    const auto save = DecodeSave(EveryFieldBytes());
    UserDataMain& main = *save->progress.mainData;
    // An empty entry between two others is kept and does not shift those after it.
    EXPECT_THAT(save->progress.Tutorial, ElementsAre("1", "", "60"));
    // The number is far beyond 64 bits, so it survives only if it is never narrowed on the way.
    EXPECT_EQ(main.Rice.Get().ToString(), "246000000000000000000001");
    EXPECT_EQ(main.FindItem(169)->CountProperty.Get(), 170);
    EXPECT_EQ(main.QuestData[0]->QvProperty.Get().ToString(), "172000000000000000000001");

    // These changes go through the records and their properties, never through the save. The
    // encoding must find each of them: the manager's count of 100, for instance, is 189 less 89.
    main.QuestData[0]->QvProperty.Add(1);
    main.FindManager(188)->EarnManagerCard(-89);
    main.StageData->GetFacility(1000)->SetSlotCount(2);
    main.ShopData->packageDatas[0]->BuyPackage();
    const std::string bytes = EncodeSave(save->progress);
    EXPECT_EQ(Field(bytes, "/questdatas/0/value"), R"("172000000000000000000002")");
    EXPECT_EQ(Field(bytes, "/managerdatas/0/count"), "100");
    EXPECT_EQ(Field(bytes, "/facilitydatas/1/slotcount"), "2");
    EXPECT_EQ(Field(bytes, "/packagedatas/0"),
              R"({"buycount":205,"index":201,"rewardgroup":202,"starttime":621355968000000000})");
}

TEST(SaveFormat, ANewGameStoresOnlyWhatIsAlwaysWritten) {
    const std::string bytes = EncodeSave(PlayerProgress());
    // An empty pointer selects the whole document. The JSON library sorts the keys, so the text
    // does not depend on the order in which fields are written.
    EXPECT_EQ(Field(bytes, ""),
              R"({"achievementprogress":[],"buyinappids":"","cityidx":1,"dailyprogress":[],)"
              R"("eventdata":{"eventquestvalue":"0","korvathireticket":"0","money":"0",)"
              R"("questactiveorder":{"Idx1":-1,"Idx2":-1,"Idx3":-1},"questdatas":[],"storemoney":"0"},)"
              R"("facilitydatas":[],"ingamelumpets":[],"islandopenedsector":[1],"korvatcoin":"0",)"
              R"("korvathireticket":"0","lumpetpower":"0","lumpetshop":{},"money":"0","monumentadstate":-1,)"
              R"("monumentdatas":[],"onelinkdata":"","optiondata":{"bgm":true,"effect":true,"language":"ko"},)"
              R"("questactiveorder":{"Idx1":-1,"Idx2":-1,"Idx3":-1},"questdatas":[],"stageidx":1,"storemoney":"0",)"
              R"("towerdata":{"towercoin":"0"},"tutorial":""})");
    // An empty tutorial text must become an empty list and not a list with one empty entry.
    const auto save = DecodeSave(bytes);
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->progress.Tutorial.empty());
    // The hire card table is not in the bytes above, so this 3 comes from the default of a new
    // record.
    EXPECT_EQ(save->progress.mainData->ReviseHierCardDatas->AdCount, 3);
}

TEST(SaveFormat, EventSeatsAreWrittenButNotReadAndShortListsDoNotStopASave) {
    PlayerProgress progress;
    // The seat shows up in the bytes, yet decoding the same bytes gives an empty list.
    progress.eventData->HireCardDatas->HireCardDataList.push_back(std::make_shared<HireCardData>(5, true, false, 9));
    // One entry where the save has three places: the writer fills the rest with -1 instead of
    // failing on the short list.
    progress.mainData->LumpetShopData->slot.Add(4);
    const std::string bytes = EncodeSave(progress);
    EXPECT_EQ(Field(bytes, "/eventdata/hirecarddata"), R"([{"cardidx":9,"createtime":5,"locked":true}])");
    EXPECT_EQ(Field(bytes, "/lumpetshop/slot"), "[4,-1,-1]");
    EXPECT_TRUE(DecodeSave(bytes)->progress.eventData->HireCardDatas->HireCardDataList.empty());
}

TEST(SaveFormat, DamageIsRefused) {
    // Numbers kept as text must be whole numbers: an empty text, an exponent, a space inside or a
    // lone minus sign is damage. So is a language in the wrong case.
    std::vector<std::string> patches = {
        Setting("/money", ""), Setting("/lumpetpower", "1e9"), Setting("/questdatas/0/value", "1 2"),
        Setting("/eventdata/eventquestvalue", "-"), Setting("/optiondata/language", "EN")};
    for (const char* path : {"/money",
                             "/storemoney",
                             "/lumpetpower",
                             "/korvatcoin",
                             "/korvathireticket",
                             "/questactiveorder",
                             "/optiondata",
                             "/optiondata/language",
                             "/lumpetshop",
                             "/facilitydatas/0/manager",
                             "/questdatas/0/value",
                             "/ingamelumpets/0/value",
                             "/dailyprogress/0/progress",
                             "/recordcount/0/idx",
                             "/monumentdatas/0/curreward",
                             "/exchangedata/facilityidxs",
                             "/revisehirecarddata/hiremanageridx2",
                             "/eventdata",
                             "/eventdata/money",
                             "/eventdata/roulettedata/facilitydata",
                             "/towerdata/towercoin",
                             "/towerdata/clearlist/0/conditions"})
        patches.push_back(Removing(path));
    // Entries in these lists have to be unique, so one that appears twice is refused rather than
    // merged.
    for (const char* list : {"/recordcount", "/monumentdatas", "/achievementprogress", "/eventmonumentdatas",
                             "/monumentaddatas", "/eventdata/facilitydatas", "/towerdata/buydata"})
        patches.push_back(Repeating(list));

    // flatc has to accept every patched save first. If it does not, EveryFieldBytes throws, so a
    // patch that never reached the reader is not taken for a refusal.
    for (const std::string& patch : patches)
        EXPECT_FALSE(DecodeSave(EveryFieldBytes(patch))) << patch;
}

TEST(SaveFormat, OdditiesThatAreNoDamageAreDropped) {
    // The sound save takes the same way through reader and writer, so any difference from it below
    // is due to the patch alone.
    const std::string plain = EncodeSave(DecodeSave(EveryFieldBytes())->progress);
    for (const std::string& patch :
         {Repeating("/facilitydatas"), Repeating("/packagedatas"), Setting("/gamenotifications", "old")}) {
        // Unlike the lists in the test above, a repeated facility or package is tolerated: the
        // extra entry goes and the rest stays as it was.
        const auto save = DecodeSave(EveryFieldBytes(patch));
        ASSERT_TRUE(save) << patch;
        EXPECT_TRUE(EncodeSave(save->progress) == plain) << patch;
    }
    // These only have to load. Their content is not compared, since the patch changes a value and
    // the result may differ from the plain save.
    for (const std::string& patch : {Removing("/towerdata"), Removing("/eventdata/korvathireticket"),
                                     Setting("/eventdata/roulettedata/roulettecoin", "")})
        EXPECT_TRUE(DecodeSave(EveryFieldBytes(patch))) << patch;
}
