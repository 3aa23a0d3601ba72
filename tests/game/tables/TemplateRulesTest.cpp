/*
 * Checks that CheckTemplateRules finds faults in templates and tables that load without error. The
 * tests put faulty templates into Assets and faulty tables into their own TableSet, run the check
 * over everything and look for a piece of each expected message. The first test also requires that
 * the content raises no problem before it is spoilt, so that what follows can be laid to the
 * faults put in.
 */
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "game/tables/TableSet.h"
#include "game/tables/rules/CheckTemplateRules.h"
#include "platform/Locations.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

class TemplateRulesTest : public EngineTest {
protected:
    static void Spoil(const std::string& key, std::string_view sound, std::string_view faulty) {
        Spoil(key, {{sound, faulty}});
    }
    // Reads the template from the content folder, not from Assets, so every call starts from the
    // unspoilt file, and a second call for the same key would not carry the first one's faults.
    // Several faults for one template therefore go in one list; they are applied in order, each
    // wherever its text stands.
    static void Spoil(const std::string& key,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> soundAndFaulty) {
        std::ifstream file(Locations::Content() / "templates" / (key + ".xml"));
        std::string markup(std::istreambuf_iterator<char>(file), {});
        for (const auto& [sound, faulty] : soundAndFaulty)
            markup = ReplaceAll(markup, sound, faulty);
        Assets::AddTemplate(key, markup);
    }

    // Loaded anew for each test, as gtest builds a fixture per test, so a replaced table does not
    // reach the next one.
    Kestovan::TableSet tables{Locations::Content()};
};

TEST_F(TemplateRulesTest, FindWhatLoadsWellAndWouldStillBreakTheGame) {
    EXPECT_THAT(Kestovan::CheckTemplateRules(tables), testing::IsEmpty());

    Spoil("Kit/Bar", R"(uiType="Page")", "");
    Spoil("Kit/Toast", R"(uiType="Top")", "");
    Spoil("UI/Popup/Reward", R"(DontCloseInteraction="true")", "");
    Spoil("Config", "Default_Red", "Default_Black");
    Spoil("GameRoot", "30000", "30001");
    Spoil("Kit/LumpetFigure", R"(aniName="Money")", R"(aniName="Coins")");
    // The first text ends inside the attribute, so a 9 goes in front of whatever number stands
    // there.
    Spoil("Stage/FacilityEnd", {{R"(id="SkillEndPoint" pos=")", R"(id="SkillEndPoint" pos="9)"},
                                {R"(points="0 0 | 31 0")", R"(points="0 0 | 36 0")"}});
    // A fifth longer: walkers would hurry through the slots.
    Spoil("Stage/Layout", R"(points="-0.45 0 |)", R"(points="-1.45 0 |)");
    Spoil("InGameTycoon", R"(useBounds="true")", "");
    Spoil("UI/Popup/Shop", R"(reverse="true")", "");
    Spoil("UI/Page/HUDOutGameTop", R"(normalOrder="99")", R"(normalOrder="5000")");
    Spoil("UI/Page/PageStageStartNew", R"(<Node id="view")", R"(<Node id="view" active="false")");
    Spoil("Kit/Tutorial", R"(blocksTaps="true")", "");
    Assets::AddTemplate("Tutorial_99", R"(<Tutorial tutoNum="99"><TutorialEntityGiveItem itemType="1"/></Tutorial>)");
    // Replace swaps the whole table, so StageSet holds only stages 11 and 12 from here on.
    tables.Replace("StageSet", "stage,scene_path\n11,Stage/Floors6\n12,Stage/Floors2");
    tables.Replace("MonumentList", "building_idx\n777");
    tables.Replace("IslandSector", "sector\n77");

    const auto problems = Kestovan::CheckTemplateRules(tables);
    // Only pieces of messages are sought, in any order, so a fault may cause further problems
    // without failing the test.
    for (const char* problem :
         {"stands twice", "is a page", "not a popup", "sets DontCloseInteraction", "below order 30001",
          "the clip Money", "exit's path", "keeps to its bounds", "gems on top", "over the island's bars",
          "turns on \"view\"", "blocks taps", "a tutorial has a step that waits", "stage 12 needs room",
          "a slot's path on floor 6 is 1/31.7", "the exit path of stage 11 is 1/4.3", "monument 777", "sector 77"})
        EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(problem)));
}

TEST_F(TemplateRulesTest, AnEventStagesExitHoldsTheRoulette) {
    Assets::AddTemplate("Stage/BareExit", "<Node/>");
    // Two facilities that differ only in their prefab: 200 has the one from the content folder,
    // 201 an empty node.
    tables.Replace("FacilityBasic",
                   "idx,facility_type,resource_facility_prefab\n200,3,Stage/FacilityEnd\n201,3,Stage/BareExit");
    const auto problemsWithExit = [&](std::string_view exit) {
        tables.Replace("FacilityStage", fmt::format("stage,facility_floor,facility_idx\n10001,99,{}", exit));
        return Kestovan::CheckTemplateRules(tables);
    };
    const auto problem = testing::Contains(testing::HasSubstr("the exit of event stage 10001 holds the roulette"));
    // Only this message must be missing; other problems are let through, as the tables have been
    // cut down to a row or two.
    EXPECT_THAT(problemsWithExit("200"), testing::Not(problem));
    EXPECT_THAT(problemsWithExit("201"), problem);
}

TEST_F(TemplateRulesTest, ScreensTakeTheirColoursAndSizesFromThePaletteAndTheTypeScale) {
    Assets::AddTemplate("UI/Component/Loud", R"(<Node>
        <Text fontSize="heading" color="ink 0.5"/>
        <Text fontSize="44" color="#3B2A3F"/>
        <Image tint="#3B2A3F80 0.5"/>
      </Node>)");
    Assets::AddTemplate("Kit/Loud",
                        R"(<Template fontSize="30"><Text fontSize="$fontSize" color="#3B2A3F"/></Template>)");
    // The world's art keeps its paint, but its texts take the scale too.
    Assets::AddTemplate("City/Loud", R"(<Node><Image color="#3B2A3F"/><Text fontSize="bold"/></Node>)");

    const auto problems = Kestovan::CheckTemplateRules(tables);
    EXPECT_THAT(problems, testing::IsSupersetOf({
                              testing::StartsWith(R"(UI/Component/Loud.xml:3: fontSize="44" is not a step)"),
                              testing::StartsWith(R"(UI/Component/Loud.xml:3: color="#3B2A3F" is not a colour)"),
                              testing::StartsWith(R"(UI/Component/Loud.xml:4: tint="#3B2A3F80 0.5")"),
                              testing::StartsWith(R"(Kit/Loud.xml:1: fontSize="30")"),
                              testing::StartsWith(R"(Kit/Loud.xml:1: color="#3B2A3F")"),
                              testing::StartsWith(R"(City/Loud.xml:1: fontSize="bold")"),
                          }));
    // Three from UI, two from Kit and one from City. The exact count proves that the good line,
    // the $fontSize reference and the colour in City raise nothing.
    EXPECT_EQ(std::ranges::count_if(
                  problems, [](const std::string& problem) { return problem.find("Loud") != std::string::npos; }),
              6);
}

} // namespace
