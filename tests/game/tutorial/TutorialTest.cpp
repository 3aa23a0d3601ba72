/*
 * Drives the tutorial system through a running game session, first with small maps written inline
 * and then, in two parameterised suites, with the game's own maps. The inline tests start a map,
 * move the session on with play scripts and compare the running total in ends, which tells how
 * often the caller was let go on. ClosingTest copies the data folder at each step of a lesson,
 * then relaunches from each copy and plays on. PlainSightTest walks through the same cases and
 * compares screen rectangles and drawing ranks around whatever the lesson's hand points at.
 */
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/widgets/Pressable.h"
#include "game/tutorial/TutorialSystem.h"

#include "drive/Target.h"
#include "drive/TutorialPlayer.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/widgets/Button.h"
#include "game/skills/screens/PageFever.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialMap.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HUDBar.h"
#include "game/ui/screens/PopupReward.h"
#include "game/ui/widgets/PointingHand.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"
#include "platform/TemporaryFolder.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

class TutorialTest : public GameTest {
protected:
    /// Starts a map of those steps under a key that has none of its own, and counts its ends.
    void Start(std::string_view steps, const std::string& key = "99") {
        // The template's name is built from the key, so Start("<X/>", "9") adds Tutorial_9 with
        // the content <Tutorial><X/></Tutorial>.
        Assets::AddTemplate("Tutorial_" + key, fmt::format("<Tutorial>{}</Tutorial>", steps));
        Restart(key);
    }

    // Runs a map whose template already exists, or a key that has none. The callback is set before
    // StartTutorial because a map may end at once, and an end that comes before the callback is
    // set would not be counted. The short wait lets the session step, so callers can read ends
    // straight after this returns.
    void Restart(const std::string& key) {
        Tutorials().InitTuto(key);
        Tutorials().OnActiveTutoEnd = [this] { ++ends; };
        Tutorials().StartTutorial(key);
        session.Wait(0.1);
    }

    // Never reset within a test: each further Start or Restart adds to the same total, so the
    // expected values are sums over the whole test.
    int ends = 0;
};

// Three different starts each give one end, which makes 3. The caller must be told in each case,
// since it waits for the callback before it goes on.
TEST_F(TutorialTest, TheCallerGoesOnWhenAMapEndsAtOnceIsMissingOrHasRunBefore) {
    Play("stage 1");
    Start(R"(<TutorialEntityGiveItem itemType="1" itemIdx="1" itemCnt="7"/>)");
    EXPECT_FALSE(Tutorials().IsActive());
    Restart("3");
    Restart("no such key");
    EXPECT_EQ(ends, 3);

    // Key 99 is started again without InitTuto. The caller still hears of an end, 3 + 1 = 4, but
    // money stays at 7 instead of rising to 14, so the gift is not granted twice.
    Tutorials().OnActiveTutoEnd = [this] { ++ends; };
    Tutorials().StartTutorial("99");
    Play("wait 0.1\n expect money == 7");
    EXPECT_EQ(ends, 4);

    // A map that holds no steps to run ends as it loads, and holds back nothing after it.
    Tutorials().LoadMapData["98"] = "Tutorial_98";
    // The root is a Canvas without a Tutorial element, so there is no step whose finish could end
    // the map.
    Assets::AddTemplate("Tutorial_98", "<Canvas/>");
    Restart("98");
    EXPECT_FALSE(Tutorials().IsActive());
    EXPECT_EQ(ends, 5);
}

TEST_F(TutorialTest, ASecondMapWaitsForTheFirstAndTheCallerForBoth) {
    Play("stage 1");
    Start("<TutorialEntityClickAny/>");
    // The gift comes first so that money shows whether this map has begun: 0 while it waits, 7
    // once the tap has ended the first map. The click step behind the gift keeps it active for the
    // checks that follow.
    Start(R"(<TutorialEntityGiveItem itemType="1" itemIdx="1" itemCnt="7"/><TutorialEntityClickAny/>)", "9");
    // The key is the one last asked for, even while its map waits.
    EXPECT_TRUE(Tutorials().IsActive("9"));
    EXPECT_FALSE(Tutorials().IsActive("99"));
    Play("expect money == 0\n tap 540 900\n wait 0.1\n expect money == 7");
    EXPECT_EQ(ends, 0);
    // The first map's end takes the key, and the one that waited runs under none.
    EXPECT_TRUE(Tutorials().IsActive());
    EXPECT_FALSE(Tutorials().IsActive("9"));
    // The second tap ends the map that waited. Two maps were started, yet ends goes from 0 to 1,
    // as the caller is called once, after both.
    Play("tap 540 900\n wait 0.1");
    EXPECT_EQ(ends, 1);
}

TEST_F(TutorialTest, ALessonThatTheCallerStartsAsTheLastEndsKeepsItsKey) {
    Play("stage 1");
    Assets::AddTemplate("Tutorial_5", "<Tutorial><TutorialEntityClickAny/></Tutorial>");
    // Key 5 is only prepared here, and it starts from inside the end callback of map 99.
    Tutorials().InitTuto("5");
    Start("<TutorialEntityClickAny/>");
    // Must follow Start, which installs the counting callback that this one replaces. It starts
    // map 5 while map 99 is still being ended, so clearing the key after the callback has run
    // would wipe out the new one.
    Tutorials().OnActiveTutoEnd = [] { Tutorials().StartTutorial("5"); };
    Play("tap 540 900\n wait 0.1");
    EXPECT_TRUE(Tutorials().IsActive("5"));
}

// The first map begins while the popup is still on its way, the second once it is shown. Only the
// first has to wait, and both add to ends.
TEST_F(TutorialTest, AWaitForAPopupKeepsOtherCallbacksAndEndsWhenItIsShownAlready) {
    constexpr auto AwaitReward = R"(<TutorialEntityWaitUIBase uiBaseType="PopupReward"/>)";
    Play("stage 1\n reward 1 1 5\n until PopupReward");
    bool othersRan = false;
    // Set before the map starts, so a waiting step that overwrote the popup's callback instead of
    // adding to it would leave othersRan false.
    Screens().GetUI<PopupReward>()->OnUIShowAfter = [&] { othersRan = true; };
    Start(AwaitReward);
    EXPECT_EQ(ends, 0);
    Play("wait 2");
    EXPECT_TRUE(othersRan);
    Start(AwaitReward);
    EXPECT_EQ(ends, 2);
}

TEST_F(TutorialTest, StepsThatLackWhatTheyActOnFinish) {
    Play("stage 1");
    MainData().CityIdx = 999;
    // The total is read straight after Start, so all eight steps have to finish within the 0.1
    // seconds that Restart waits. One step that waited for its object would leave ends at 0.
    Start(R"(<TutorialEntityStageClear/><TutorialEntityLumpetInventoryGachaRefresh/><TutorialEntityLumpetAniWait/>
             <TutorialEntityFollowProduct/><TutorialEntityLumpetOff/><TutorialEntityDefineWait defineKey="none"/>
             <TutorialEntityAutoTouch at="QuestStage"/><TutorialEntityInGameCamera at="TowerShopOpen"/>)");
    EXPECT_EQ(ends, 1);
}

TEST_F(TutorialTest, OnlyATapInTheOpeningReachesTheGame) {
    Play("stage 1\n grant 1 1 1e6");
    Start(R"(<GuidePoints at="FacilityStartUpgradeBtn"/>)");
    // The sum is a compact check that nothing got through: both facilities at level 1 and no popup
    // give 1 + 1 + 0 = 2. A poke that reached the upgrade button, or a back that opened a popup,
    // would raise it. The tap through the opening then takes facility 100 to level 2.
    Play(R"(poke panel1000/upgradeBtn
            back
            wait 0.5
            expect facility-level 1000 + facility-level 100 + popups == 2
            tap-tutorial
            until tutorial == 0
            expect facility-level 100 == 2)");
}

TEST_F(TutorialTest, ASkipGivesBackTheBarsThePanelsAndTheWalker) {
    Play("stage 1\n send 1\n wait 0.5");
    // The first two steps hide the panels and the bars, and the third stops the walker and shows
    // the skip button. Skipping there means that the map never runs steps to undo them, so the
    // skip itself has to.
    Start(R"(<TutorialEntityFloatingUI On="false"/><TutorialEntityHUDAniController type="All" show="false"/>
             <TutorialEntityLumpetStop npcTextKey="str_error" activeList="skipBtn">
               <Text id="context"/><Use template="Tutorial/Speech" line="str_error"/>
             </TutorialEntityLumpetStop>)");
    Play("wait 1\n expect hidden panel100\n tap Tutorial_99/skipBtn\n until reachable quest0\n expect shown panel100");
    // The walker sent before the lesson must get to work by itself, which it cannot do while it is
    // still stopped.
    Play("until working == 1 within 15");
    EXPECT_EQ(ends, 1);
}

TEST_F(TutorialTest, ATapCompletesALineAndOnlyTheNextGoesOn) {
    Play("stage 1");
    // The line appears letter by letter. With the wait in Restart about 0.5 seconds have passed at
    // the first check, so some 10 letters are out, give or take 3. A count of -1 stands for the
    // whole line, which the first tap brings up without ending the step.
    Start(R"(<GuideSays line="str_tutorial_1_welcome"/>)");
    const auto words = Find<Text>("Tutorial_99/words");
    Play("wait 0.4");
    EXPECT_NEAR(words->visibleCharacters, 10, 3);
    Play("tap 540 900\n wait 0.1");
    EXPECT_EQ(words->visibleCharacters, -1);
    EXPECT_EQ(ends, 0);
    Play("tap 540 900\n wait 0.1");
    EXPECT_EQ(ends, 1);
}

TEST_F(TutorialTest, JuniperOffersTheSkipOnTheStepsThatTheMapOffersItOn) {
    Play("stage 1");
    // The two spoken steps differ only in the empty skip attribute, which turns the offer off. The
    // timed step between them offers none either, so the button is first shown on the third step.
    Start(
        R"(<GuideSays line="str_error" skip=""/><TutorialEntityWaitTime waitTime="1"/><GuideSays line="str_error"/>)");
    // The taps bring the first line to its end. The check half a second later falls within the
    // one-second wait, where the button must still be hidden, and the script then waits for the
    // last line to show it.
    Play(R"(wait 1
            expect shown Tutorial_99/speechBubble
            expect hidden Tutorial_99/skipBtn
            tap 540 900
            tap 540 900
            wait 0.5
            expect hidden Tutorial_99/skipBtn
            until Tutorial_99/skipBtn
            tap Tutorial_99/skipBtn
            until tutorial == 0)");
    EXPECT_EQ(ends, 1);
}

TEST_F(TutorialTest, ASkipReportsTheStepItCutsShortAndStartsNoOther) {
    Play("stage 1");
    // Added directly instead of through Start because the root needs its own tutoNum, the number
    // that the analytics lines carry instead of the key 99. The wait of 99 seconds keeps the first
    // step from ending by itself before the skip.
    Assets::AddTemplate("Tutorial_99", R"(<Tutorial tutoNum="4"><GuideWaits line="str_error" waitTime="99"/>
                                          <TutorialEntityGiveItem itemType="1" itemIdx="1" itemCnt="7"/></Tutorial>)");
    // After the skip the log must hold sequence 1, the step that was cut short, and the finish,
    // but no sequence 2. Money at 0 shows as well that the gift step never ran.
    Restart("99");
    // Juniper's bubble offers the skip.
    Play(R"(tap Tutorial_99/skipBtn
            until tutorial == 0
            expect money == 0
            expect file services/analytics.jsonl contains "\"num\":4,\"sequence\":1"
            expect not file services/analytics.jsonl contains "\"num\":4,\"sequence\":2"
            expect file services/analytics.jsonl contains "m_tutorial_finish")");
}

TEST_F(TutorialTest, TheRewardStepsGrantWhatTheyShowButForTheCranes) {
    Play("stage 1");
    const UserDataSystem& player = UserData();
    const auto tickets = player.towerData->ticketCount.Get();
    // City 1 gets a clear reward of 9, so the gems at the end can only match if the stage-clear
    // step reads this table. Money at 0 and one more ticket check the other steps apart from it.
    Kestovan::Tables::Instance()->set.Replace("CityList",
                                              "idx,clear_reward_type,clear_reward_idx,clear_reward_value\n1,1,3,9");
    Start(R"(<TutorialEntityGiveTicket/><TutorialEntityClawRewardSave clawReward="load"/>
             <TutorialEntityClawReward id="load"/><TutorialEntityStageClear/>)");
    EXPECT_EQ(ends, 0);
    Play("until tutorial == 0\n expect money == 0\n expect gems == 9");
    EXPECT_EQ(player.towerData->ticketCount.Get(), tickets + 1);
}

TEST_F(TutorialTest, TheStageStepsActOnTheLodgeTheVaultAndTheMap) {
    Play("stage 1");
    // The click step splits the map in two. Before it the spawned walker, the name and the lodge's
    // figure can be checked; after the tap the later steps take the walker away and lead up to the
    // popup. The map is still active a second after the tap, so ends is read only once the popup
    // has come.
    Start(R"(<Image id="lumpetImg" size="100"/><Text id="nameText"/><Node id="hint" size="10" active="false"/>
             <TutorialEntityNewLumpet lumpetImg="lumpetImg" nameText="nameText"/>
             <TutorialEntityWorldPosition at="FacilityEnd_Slot" activeList="hint"/>
             <TutorialEntityEndFacilityLumpetOn isOn="true"/><TutorialEntityLumpetSpawn idx="1"/>
             <TutorialEntityWaitProduct/><TutorialEntityClickAny/><TutorialEntityLumpetOff/>
             <TutorialEntityGenericDust/><TutorialEntityShowAd/><TutorialEntityGotoShopCardPack/>
             <TutorialEntityUnLockBtn/><TutorialEntityInitPopup type="PopupManagerExchangeSelect"/>
             <TutorialEntityEventProductTime/><TutorialEntityShowPopup popup="LumpetInfo"/>)");
    Play(R"(until walkers == 1
            expect text Tutorial_99/nameText == tr str_lumpet_name_glimmer
            expect shown InGameFacilityEnd/lumpetCeo
            tap 540 900
            wait 1
            expect walkers == 0
            expect tutorial == 99
            until PopupLumpetShopInfo within 5)");
    EXPECT_EQ(ends, 1);
}

TEST_F(TutorialTest, TheDustLessonLastsUntilItsPageCloses) {
    Play("stage 6");
    Start("<TutorialEntityDragDust/>");
    // The page stays open for three seconds without ending the lesson, which shows that closing it
    // is what counts and not its opening or a timer.
    Play("until PageFever\n wait 3");
    EXPECT_EQ(ends, 0);
    Screens().CloseUI<PageFever>();
    Play("until tutorial == 0");
}

TEST_F(TutorialTest, MapsLoadedAheadNeitherRunNorShow) {
    Play("stage 1");
    // Loads the maps without starting one. That quest0 can be reached shows that no loaded map
    // lies over the stage and takes its taps.
    Tutorials().Init();
    Play("wait 0.5\n expect tutorial == 0\n expect reachable quest0");
    EXPECT_GE(Tutorials().scenarioMap.size(), 5u);
}

// One lesson, shared by both parameterised suites. ClosingTest reads playOn and steps,
// PlainSightTest reads points, and both begin with start and wait for key to become the active
// lesson.
struct MapCase {
    const char* key;
    /// Leads to the map's start.
    const char* start;
    /// Shows that the game goes on.
    const char* playOn;
    /// At how many of its steps at least the lesson waits for the player, and at how many it points.
    int steps = 6;
    int points = 2;
};

/// Names a case by its map in test listings.
void PrintTo(const MapCase& map, std::ostream* out) {
    *out << "map " << map.key;
}

// Holds the folder as a base class, because bases are built before members and GameTest needs the
// path in its constructor.
struct OwnDataFolder {
    TemporaryFolder folder;
};

// Bases are built in the order listed, so OwnDataFolder has to stay ahead of GameTest; otherwise
// folder.Path() would be read before the folder exists. Destruction runs the other way, so the
// folder outlives the game that writes to it.
class ClosingTest : protected OwnDataFolder, public GameTest, public testing::WithParamInterface<MapCase> {
protected:
    ClosingTest() : GameTest({.dataFolder = folder.Path()}) {}
};

// Works in two passes. The first plays the lesson once and keeps a numbered copy of the data at
// each step, the second starts the game from each copy in turn.
TEST_P(ClosingTest, TheGameCanBePlayedOnAfterEveryStep) {
    const fs::path data = folder.Path();
    const TemporaryFolder saves;
    int count = 0;
    Play(fmt::format("{}\n until tutorial == {} within 20", GetParam().start, GetParam().key));
    while (Tutorials().IsActive()) {
        // Forces the state of this step onto the disk before it is copied, so copy n holds the
        // game as it was at the start of round n.
        UserData().Save(true);
        fs::copy(data, saves.Path() / std::to_string(count++), fs::copy_options::recursive);
        // Asks for one step more than the current progress, so each round moves the lesson on and
        // the loop ends with it.
        Drive::PlayTutorial(session,
                            Tutorials().Active_ScenarioMap.front()->GetComponent<TutorialMap>()->Progress() + 1);
    }
    // A fatal check: a lesson with too few steps would leave the second pass with too little to
    // try, so it is not run.
    ASSERT_GE(count, GetParam().steps);

    for (int save = 0; save < count; ++save) {
        SCOPED_TRACE(save);
        // The order matters: the game is stopped before its files are replaced, and launched only
        // when the copy is complete.
        session.Kill();
        // The folder still holds files from the launch before, and without overwrite_existing
        // fs::copy reports an error for a file that is already there.
        fs::copy(saves.Path() / std::to_string(save), data,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Launch();
        // A lesson cut off at a step must not be running after the relaunch, and playOn then
        // proves that the player can still act.
        Play(fmt::format("wait 1 20\n expect tutorial == 0\n {}", GetParam().playOn));
    }
}

constexpr const char* BackToWork = "include setup/back-to-work.play";
constexpr const char* UpTheTower = "wait 3\n tap towerObj/tap\n until PopupTowerMain";
constexpr const char* IntoTheFair = "tap eventBtn\n tap PopupEventEnter/enterBtn\n until stage-playable within 20";
// The game comes back on the island, and the fair's coin machine works for the player at its own pace.
constexpr const char* AtTheFair =
    "tap eventBtn\n tap PopupEventEnter/enterBtn\n until stage-playable within 20\n wait 1.5\n"
    " tap-any PopupOfflineReward/closeBtn\n wait 0.7\n tap EventRoulette/SlotCollider\n"
    " until roulette-coins > 0 within 60";

// The two trailing numbers override the defaults of 6 steps and 2 points. Lesson 63, for example,
// must stop for the player at least 5 times and need not point at all, while lesson 66 must stop 5
// times and point 3 times.
const auto Maps = testing::Values(
    MapCase{"1", "stage 1 1", "until reachable quest0\n tap InGameFacilityStart/SlotCollider\n until walkers > 0"},
    MapCase{"2", "include setup/reach-tutorial-2.play", BackToWork},
    MapCase{"4", "include setup/reach-tutorial-4.play", BackToWork}, MapCase{"8", "stage 5 8", BackToWork},
    MapCase{"60", "include setup/reach-tutorial-60.play", "include setup/island-at-work.play"},
    MapCase{"9", "include setup/event.play\n forget-tutorial 9\n relaunch", IntoTheFair},
    MapCase{"10",
            "include setup/event.play\n forget-tutorial 10\n tap eventBtn\n tap PopupEventEnter/enterBtn\n"
            " until stage-playable within 20",
            AtTheFair},
    MapCase{"61", "include setup/tower.play\n forget-tutorial 61\n tap towerObj/tap", UpTheTower},
    MapCase{"62",
            "include setup/tower.play\n forget-tutorial 62\n tap towerObj/tap\n"
            " tap PopupTowerMain/ItemTowerSelect[0]/enterBtn",
            UpTheTower},
    // The battle's lesson only speaks, and the result's points once, at the way on.
    MapCase{"63", "include setup/tower.play\n forget-tutorial 63\n tower-battle 1", UpTheTower, 5, 0},
    MapCase{"64",
            "include setup/tower.play\n forget-tutorial 64\n tower-battle 1\n until tower-state == \"playing\"\n"
            " tower-boss-hp 1\n repeat-until PopupTowerEndGame 20 tap 540 800",
            UpTheTower, 5, 1},
    MapCase{
        "65",
        "include setup/tower.play\n forget-tutorial 65\n clear-tower-stage 1 1\n tap towerObj/tap\n"
        " tap PopupTowerMain/ItemTowerSelect[0]/enterBtn\n tap PopupTowerStageSelect/ItemTowerStageSelect[1]/enterBtn",
        UpTheTower},
    MapCase{"66",
            "include setup/tower.play\n forget-tutorial 66\n clear-tower-stage 1 1 2 3\n tower-tickets 5\n"
            " tap towerObj/tap\n tap PopupTowerMain/ItemTowerSelect[0]/enterBtn",
            UpTheTower, 5, 3});

// Test names may hold only letters, digits and underscores and must be unique, which the numeric
// keys satisfy.
const auto MapName = [](const auto& map) { return std::string(map.param.key); };

INSTANTIATE_TEST_SUITE_P(Maps, ClosingTest, Maps, MapName);

/// Where a node's graphic comes in the frame: screen after world, then the sorting order, then the tree's order.
using Rank = std::tuple<bool, int, int>;

// Tuples compare from left to right, so a screen node with sorting order 0 ranks above a world
// node with order 50, since true is greater than false. Nodes that are equal in both are ordered
// by the visit, because the map's size grows with each one. Inactive nodes have no entry, so look
// a node up with contains before at.
std::map<const Node*, Rank> RanksOfShownNodes() {
    std::map<const Node*, Rank> ranks;
    Drive::ForEachActive(Engine::Current().Root(), [&](Node& node) {
        ranks[&node] = {Canvas::IsOnScreen(node), node.SortingOrder(), Count(ranks)};
    });
    return ranks;
}

// Empty texts are left out, as nothing is lost when something covers them.
std::vector<Ref<Text>> ShownTexts(const Node& top) {
    std::vector<Ref<Text>> texts;
    for (const Ref<Text>& text : top.GetComponentsInChildren<Text>())
        if (text->IsRunning() && Drive::IsVisible(text->GetNode()) && !text->GetText().empty())
            texts.push_back(text);
    return texts;
}

/// The hand of the step that runs, once it points: the node that holds it, whose rectangle is the opening.
Ref<Node> LessonHand() {
    // Stays null while no map is active or no hand is visible, which callers use as the sign that
    // the step does not point.
    Ref<Node> hand;
    if (!Tutorials().Active_ScenarioMap.empty())
        Drive::ForEachActive(*Tutorials().Active_ScenarioMap.front(), [&](Node& node) {
            // The first visible match is kept. The holder is two levels above the hand, so a
            // change to the nesting of the hand's template has to be followed here and in the
            // quest hand's test.
            if (!hand && node.Name() == "hand" && Drive::IsVisible(node))
                hand = node.Parent()->Parent();
        });
    return hand;
}

/// Where a node draws on the screen, cut by every node above it that clips.
Rect DrawnOnScreen(const Node& node) {
    // Each clipping ancestor can only shrink the rectangle. A node from 0 to 100 within a clip
    // from 20 to 60 gives 20 to 60, and that is cut again by clips further up.
    Rect rect = Canvas::ScreenRect(node);
    for (const Node* above = node.Parent().Get(); above; above = above->Parent().Get())
        if (above->clips)
            rect = rect.Intersection(Canvas::ScreenRect(*above));
    return rect;
}

// An empty rectangle counts as nothing seen yet. A plain union would pull the result towards the
// origin: a hand from 500 to 600 joined with a zero rectangle would seem to reach from 0 to 600.
Rect Bounding(const Rect& one, const Rect& other) {
    if (one.IsEmpty())
        return other;
    if (other.IsEmpty())
        return one;
    return one.Union(other);
}

/// What a hand and its ring cover over a beat of their hop and pulse, and the rectangle and node that they point at.
struct Pointing {
    Rect target;
    // May be null, and then only the texts in the opening are checked.
    Ref<Node> node;
    Rect hand;
    Rect ring;
};

// Follows the hand for one second, frame by frame. The target is the one seen last, while hand and
// ring grow to cover every place they were seen in, so an overlap at one moment of the movement
// counts. If the hand is never found, the result stays empty.
Pointing WatchTheHand(Drive::Session& session, const std::function<Ref<Node>()>& findHand) {
    Pointing pointing{};
    for (double waited = 0; waited < 1; waited += Drive::Session::FrameSeconds) {
        // Searched for again on each frame, since the step can end and take its hand along while
        // it is being watched.
        if (const Ref<Node> holder = findHand()) {
            pointing.target = Canvas::ScreenRect(*holder);
            pointing.node = holder->GetComponent<PointingHand>()->PointedAt();
            // Pairs each child's name with the address of the field it fills, so the loop writes
            // straight into pointing.
            for (auto [part, seen] : {std::pair{"hand", &pointing.hand}, std::pair{"pointer", &pointing.ring}})
                if (const Ref<Node> node = holder->Find(part); node && Drive::IsVisible(*node))
                    *seen = Bounding(*seen, DrawnOnScreen(*node));
        }
        session.Step();
    }
    return pointing;
}

/// Neither the hand nor its ring lies over a text.
void ExpectClearOf(const Pointing& pointing, const Text& text) {
    const Rect rect = Canvas::ScreenRect(text.GetNode());
    EXPECT_FALSE(pointing.hand.Overlaps(rect)) << "the hand covers \"" << text.GetText() << "\"";
    EXPECT_FALSE(pointing.ring.Overlaps(rect)) << "the ring covers \"" << text.GetText() << "\"";
}

/// What a lesson points at is seen in full: neither the hand nor its ring covers a text of the target or one whose
/// middle lies in the opening, no button of another bar lies over it, and no dim from outside lies over the popup that
/// holds it.
void ExpectInPlainSight(const Pointing& pointing) {
    const Rect& opening = pointing.target;
    const Ref<Kestovan::UIBase> popup = Screens().GetOpenPopupLastUI();
    // With a popup open only its own texts are checked, since those of the stage behind it are not
    // what the player is reading.
    const Node& screen = popup ? popup->GetNode() : Engine::Current().Root();
    const auto ranks = RanksOfShownNodes();

    // A text counts in two ways: its middle lies in the opening, whoever owns it, or it belongs to
    // the pointed node, even where it reaches beyond the opening.
    for (const Ref<Text>& text : ShownTexts(screen))
        if (const Rect rect = Canvas::ScreenRect(text->GetNode());
            opening.Contains(rect.Center()) || (pointing.node && text->GetNode().IsWithin(*pointing.node)))
            ExpectClearOf(pointing, *text);

    // Takes two passes, because a bar is known to be pointed at only after all its buttons have
    // been seen. The buttons are collected first and judged afterwards.
    std::vector<Ref<Pressable>> barButtons;
    std::set<const HUDBar*> pointedBars;
    for (const Ref<Pressable>& button : Engine::Current().Root().GetComponentsInChildren<Pressable>()) {
        const Node& node = button->GetNode();
        const Ref<HUDBar> bar = node.GetComponentInParents<HUDBar>();
        // The contains test comes before ranks.at, which throws for a node without an entry.
        // Buttons that rank below the open popup are left out, as the popup is drawn over them.
        if (!bar || !ranks.contains(&node) || !Drive::IsVisible(node) || (popup && ranks.at(&node) < ranks.at(&screen)))
            continue;
        barButtons.push_back(button);
        // A bar with a button under the middle of the opening is itself the target, so its
        // neighbouring buttons may reach into the opening without a failure.
        if (Canvas::ScreenRect(node).Contains(opening.Center()))
            pointedBars.insert(bar.Get());
    }
    for (const Ref<Pressable>& button : barButtons)
        if (!pointedBars.contains(button->GetNode().GetComponentInParents<HUDBar>().Get()) &&
            Canvas::ScreenRect(button->GetNode()).Overlaps(opening))
            ADD_FAILURE() << button->GetNode().Path() << " lies over the opening";

    // Without a popup there is nothing that a dim could wrongly darken.
    if (!popup)
        return;
    for (const Ref<Image>& dim : Engine::Current().Root().GetComponentsInChildren<Image>()) {
        const Node& node = dim->GetNode();
        // Only a solid image with an alpha strictly between 0 and 1 is a dim. The popup's own
        // images are passed over, since they belong to its look.
        if (!ranks.contains(&node) || !dim->solid || dim->color.a <= 0 || dim->color.a >= 1 ||
            !Drive::IsVisible(node) || node.GetComponentInParents<Kestovan::UIBase>() == popup)
            continue;
        // A dim is at fault only if it is drawn after the text and covers the text's middle, so
        // one that lies behind the popup passes.
        for (const Ref<Text>& text : ShownTexts(screen))
            if (ranks.at(&node) > ranks.at(&text->GetNode()) &&
                Canvas::ScreenRect(node).Contains(Canvas::ScreenRect(text->GetNode()).Center()))
                ADD_FAILURE() << node.Path() << " darkens \"" << text->GetText() << "\"";
    }
}

/// The lesson's skip button, while it is shown, hides no button and no text that Juniper's bubble leaves in sight,
/// nor any of her words.
void ExpectSkipCoversNothing(const Node& map) {
    Ref<Node> skip;
    // Stays empty if the map shows no bubble, and then any part that the skip button covers counts
    // as hidden.
    Rect bubble{};
    Drive::ForEachActive(map, [&](Node& node) {
        if (node.Name() == "speechBubble")
            bubble = Canvas::ScreenRect(node);
        if (node.Name() == "skipBtn")
            skip = &node;
    });
    if (!skip || !Drive::IsVisible(*skip))
        return;
    const Rect skipRect = Canvas::ScreenRect(*skip);
    const auto hides = [&](const Node& node) {
        // The part of the node under the button. If the button spans 800 to 1000 and the node 900
        // to 1100, that is 900 to 1000.
        const Rect hidden = skipRect.Intersection(Canvas::ScreenRect(node));
        // A part that lies wholly in the bubble is already out of sight and does not count: with a
        // bubble from 0 to 1040, the stretch from 900 to 1000 passes. The words are drawn in the
        // bubble itself, so for them any overlap is a failure.
        return !hidden.IsEmpty() &&
               (node.Name() == "words" || !bubble.Contains(hidden.min) || !bubble.Contains(hidden.max));
    };
    for (const Ref<Pressable>& button : Engine::Current().Root().GetComponentsInChildren<Pressable>())
        if (const Node& node = button->GetNode(); &node != skip.Get() && node.IsActive() && Drive::IsVisible(node))
            EXPECT_FALSE(hides(node)) << "the skip button covers " << node.Path();
    // The button's own label is excluded, as it always lies within the button.
    for (const Ref<Text>& text : ShownTexts(Engine::Current().Root()))
        if (!text->GetNode().IsWithin(*skip))
            EXPECT_FALSE(hides(text->GetNode())) << "the skip button covers \"" << text->GetText() << "\"";
}

class PlainSightTest : public GameTest, public testing::WithParamInterface<MapCase> {};

TEST_P(PlainSightTest, WhatALessonPointsAtIsInPlainSight) {
    Play(fmt::format("{}\n until tutorial == {} within 20", GetParam().start, GetParam().key));
    int pointed = 0;
    while (Tutorials().IsActive()) {
        // Read before the waits, so the trace and the next goal, step + 1, both refer to the step
        // this round began with, even if the lesson moves on meanwhile.
        const int step = Tutorials().Active_ScenarioMap.front()->GetComponent<TutorialMap>()->Progress();
        // Steps that only speak never show a hand, so the search gives up after a second and the
        // round goes on without one.
        const bool points = session.WaitUntil([] { return static_cast<bool>(LessonHand()); }, 1);
        // Lets the bars, the camera, Juniper's bubble and the popups come to rest.
        session.Wait(0.6);
        // The map may have ended during the waits, and front() must not be called on an empty
        // list.
        if (!Tutorials().Active_ScenarioMap.empty()) {
            SCOPED_TRACE(fmt::format("step {}", step));
            ExpectSkipCoversNothing(*Tutorials().Active_ScenarioMap.front());
        }
        // The hand is looked for again because it may have gone while the screen came to rest.
        if (points && LessonHand()) {
            SCOPED_TRACE(fmt::format("step {}", step));
            ExpectInPlainSight(WatchTheHand(session, LessonHand));
            ++pointed;
        }
        Drive::PlayTutorial(session, step + 1);
    }
    // Guards against a test that passes because no hand was ever seen.
    EXPECT_GE(pointed, GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Maps, PlainSightTest, Maps, MapName);

/// The quest's hand, like the lesson's, hangs beside what it points at, and so does its ring.
TEST_F(TutorialTest, TheQuestHandLeavesWhatItsTargetSaysInView) {
    const auto questHand = []() -> Ref<Node> {
        const auto hand = Find<Image>("QuestGuide/hand");
        return hand && Drive::IsVisible(hand->GetNode()) ? hand->GetNode().Parent()->Parent() : nullptr;
    };
    // ASSERT_TRUE leaves only this lambda, which must therefore return nothing; the test itself
    // goes on to the next script.
    const auto expectClear = [&] {
        const Ref<Node> holder = questHand();
        ASSERT_TRUE(holder);
        // The quest's holder hangs directly under the node it points at, so its parent is the
        // target.
        const Node& target = *holder->Parent();
        const Pointing pointing = WatchTheHand(session, questHand);
        const auto texts = ShownTexts(target);
        // With no texts the loop below would check nothing and still pass.
        EXPECT_FALSE(texts.empty());
        for (const Ref<Text>& text : texts) {
            SCOPED_TRACE(target.Path());
            ExpectClearOf(pointing, *text);
        }
    };
    Play("stage 1 1\n play-tutorial\n until QuestGuide/hand\n wait 0.5");
    expectClear();
    // The hand is checked a second time after a relaunch, when the game has set it up again from
    // saved data.
    Play("relaunch\n until stage-playable within 20\n until QuestGuide/hand\n wait 0.5");
    expectClear();
}

} // namespace
