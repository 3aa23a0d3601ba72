/*
 * Tests the script language by playing lines on a board of plain widgets: taps, waits, conditions
 * and the messages of failed lines. SetUp starts the engine alone and spawns the board, on which
 * widgets are placed so that a tap on them fails for a known reason, such as being covered,
 * disabled or off screen. The tests then count clicks through ClicksOf or read a failure's message
 * through FailureOf.
 */
#include "drive/Failure.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// Scripts played on a few widgets, with no game.
class DriveTest : public GameTest {
protected:
    void SetUp() override {
        // Played before anything else, since a line that needs the game would launch it.
        Play("engine-only");
        std::string rows;
        // Forty rows of height 100 take at least 4000 in a list 500 high, so the later ones can be
        // tapped only after scrolling.
        for (int row = 0; row < 40; ++row)
            rows += fmt::format(R"(<Button id="row" size="400 100"><Text id="label" literal="Row {}"/></Button>)", row);
        // The lid comes after the button under it, at the same place and larger, and so covers it.
        // The board reaches 540 to each side of its middle, which leaves the button at 900
        // outside.
        Assets::AddTemplate("Test/Board", R"(
            <Node size="1080 1920">
              <Button id="plain" size="200" pos="0 800"/>
              <Button id="locked" size="200" pos="300 800" interactable="false"/>
              <Button id="beyond" size="200" pos="900 800"/>
              <Button id="under" size="200" pos="-300 800"/>
              <Button id="lid" size="300" pos="-300 800"/>
              <ScrollView id="list" size="400 500"><Column id="content" anchor="top">)" +
                                              rows + "</Column></ScrollView></Node>");
        Play("spawn Test/Board");
    }

    /// Counts the clicks of that button from now on.
    const int& ClicksOf(const char* target) {
        // References into a map stay valid as entries are added, so both the handler and the
        // caller can keep this one. Asking twice for the same target would count each click twice.
        int& count = clicks[target];
        const Ref<Button> button = Find<Button>(target);
        button->OnClick.Subscribe(button, [&count] { ++count; });
        return count;
    }

    // Returns a text even when nothing fails, so that a missing failure shows up as a mismatch in
    // the comparison.
    std::string FailureOf(std::string_view lines) {
        try {
            Play(lines);
        } catch (const Drive::Failure& failure) {
            return failure.what();
        }
        return "no failure";
    }

    std::map<std::string, int> clicks;
};

TEST_F(DriveTest, ATapClicksItsTargetWhereverTheListHasIt) {
    const int& last = ClicksOf("row[39]");
    const int& second = ClicksOf("row[1]");
    // The first taps leave the list at its end, so the next has to scroll back up. It aims at a
    // label, and the click must reach the button around it.
    Play("repeat 2 tap list/row[39]\n tap Board/row[1]/label");
    EXPECT_EQ(last, 2);
    EXPECT_EQ(second, 1);
}

TEST_F(DriveTest, ATapWaitsForWhatCoversItsTargetToGo) {
    const int& under = ClicksOf("under");
    // A poke does not wait, so the lid takes it. The tap further down holds on until the lid is
    // destroyed a second later.
    Play("poke under");
    EXPECT_EQ(under, 0);

    const Ref<Node> lid = Find("lid");
    After(lid, 1, [lid] { lid->Destroy(); });
    Play("tap under");
    EXPECT_EQ(under, 1);
}

TEST_F(DriveTest, ConditionsThatHold) {
    // Several lines hold for only one reading: 10 - 3 - 2 is 5 when grouped from the left but 9
    // from the right, and 9 < 10 is true of numbers but not of texts.
    Play(R"(
        remember big 25e30 + 2 * 3   # beyond 64 bits
        expect $big - 25e30 == 6
        expect 10 - 3 - 2 == 5
        expect 9 < 10
        expect count list/row >= 40
        expect text row[2] == "Row 2"
        expect text row[12]/label contains "w 1"
        expect not shown nothing
        expect disabled locked
        until text row[3] != "" within 1
    )");
}

TEST_F(DriveTest, AFailureNamesTheLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0\n\n  expect 1 > 1", "script:3: expect 1 > 1"},
        {"tap under", "covered by"},
        {"tap locked", "disabled"},
        {"tap beyond", "off screen"},
        {"tap 2000 10", "off screen"},
        {"tap list/row[40]/label", "no active row[40] under"},
        {"gone plain 1", "still shown"},
        {"until text nothing == \"\" within 1", "no active nothing"},
        {"expect mony != 0", "not a value"},
        {"expect count row", "neither true nor false"},
        {"expect $unset == 1", "nothing is remembered"},
        {"wait soon", "not a number"},
        {"back twice", "one word too many"},
        {"jump", "not a script line"},
        {"include nowhere.play", "no script"},
    };
    // The cases share one session, so a failed line has to leave it fit for the next script.
    for (const auto& [lines, reason] : cases)
        EXPECT_THAT(FailureOf(lines), HasSubstr(reason)) << lines;
}

TEST_F(DriveTest, ALoggedErrorFailsTheLineUnlessItWasExpected) {
    const Ref<Button> button = Find<Button>("plain");
    button->OnClick.Subscribe(button, [] { Log::Error("the boiler burst"); });
    EXPECT_THAT(FailureOf("tap plain"), HasSubstr("the boiler burst"));

    Play("expect-error boiler\n tap plain\n expect-error flood");
    // No error about a flood is ever logged, so the expectation is still open when the session
    // ends. Finish is called here, ahead of TearDown, to catch what it throws.
    EXPECT_THAT([&] { session.Finish(); }, testing::ThrowsMessage<Drive::Failure>(HasSubstr("flood")));
}

} // namespace
