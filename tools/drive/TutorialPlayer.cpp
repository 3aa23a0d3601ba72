/*
 * Plays the game's tutorials as a player would, by finding what the running one points at and
 * pressing there. No progress is kept here: each round asks the tutorial system again which map
 * runs and how far it is, since a tap may advance, end or replace it. Frames pass through the
 * session, so errors logged meanwhile surface in its waits. The commands and values at the end
 * offer the same functions to scripts.
 */
#include "drive/TutorialPlayer.h"

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Finger.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/input/Input.h"
#include "game/core/GameRoot.h"
#include "game/island/OutGameSystem.h"
#include "game/lumpets/LumpetInventoryManager.h"
#include "game/tutorial/TutorialMap.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetShopData.h"

namespace Drive {

namespace {

/// No step takes a willing player longer.
constexpr double StuckSeconds = 30;
// Nine frames at the session's usual rate; PlayTutorial also looks for progress on each of them.
constexpr double SecondsBetweenTaps = 0.15;

Ref<TutorialMap> RunningMap() {
    const auto& maps = Tutorials().Active_ScenarioMap;
    return maps.empty() ? nullptr : maps.front()->GetComponent<TutorialMap>();
}

// Searches depth first, so a match deep in an early child comes before a direct child further on.
// Inactive or condemned nodes are skipped with everything below them.
Ref<Node> FindShown(const Node& above, std::string_view name) {
    for (const Ref<Node>& child : above.Children()) {
        if (!child->IsActive() || child->IsCondemned())
            continue;
        if (const Ref<Node> found = child->Name() == name ? child : FindShown(*child, name))
            return found;
    }
    return nullptr;
}

// The names are tried in order, so "YesBtn" wins over "closeBtn" when both can be reached. A
// button with an obstacle is passed over for the next name, and a popup still appearing gives
// nothing yet.
Ref<Node> StoryButton() {
    const Ref<Kestovan::UIBase> popup = Screens().GetOpenPopupLastUI();
    if (!popup || popup->IsAppearing())
        return nullptr;
    for (const char* name : {"YesBtn", "skipBtn", "closeBtn"})
        if (const Ref<Node> button = FindShown(popup->GetNode(), name); button && Finger::Obstacle(*button).empty())
            return button;
    return nullptr;
}

Ref<Node> Pointer() {
    const Ref<TutorialMap> map = RunningMap();
    return map ? FindShown(map->GetNode(), "pointer") : nullptr;
}

} // namespace

bool TapTutorial(Session& session) {
    if (!RunningMap())
        return false;
    // The pointer goes first; a story's button counts only while no pointer is shown.
    const Ref<Node> target = Pointer() ? Pointer() : StoryButton();
    if (!target)
        return false;
    const Vec2 point = Input::CenterOf(*target);
    // A target may be centred outside the screen, where a tap could not reach it; the caller can
    // try again later.
    if (!Rect{{}, ScreenSize}.Contains(point))
        return false;
    Finger(session).Press(point, 0);
    return true;
}

void PlayTutorial(Session& session, std::optional<int> steps) {
    while (const Ref<TutorialMap> map = RunningMap()) {
        // Compared with the map's own progress, not with steps taken since the call: with `steps`
        // 3 and a map already at 3, it returns without a tap.
        const int step = map->Progress();
        if (steps && step >= *steps)
            return;
        // The map is tested first because it may be gone by the time a frame has run, and its
        // progress must not be read then.
        const auto hasMovedOn = [&] { return !map || map != RunningMap() || map->Progress() != step; };
        // Waits before the first tap, in case the step moves on by itself. The count starts again
        // at each step and adds up the waits alone, so a stuck step fails after some 200 tries.
        for (double waited = 0; !session.WaitUntil(hasMovedOn, SecondsBetweenTaps); waited += SecondsBetweenTaps) {
            if (waited > StuckSeconds)
                Fail("tutorial {} is stuck after {} steps", Tutorials().ActiveTutorialKey, step);
            TapTutorial(session);
        }
    }
}

void GrantTutorialSlot() {
    constexpr int TutorialSlot = 2;
    const GameRoot& root = GameRoot::Instance();
    auto& bought = MainData().LumpetShopData->purchaseSlot;
    // A second call leaves the inventory untouched.
    if (bought.Contains(TutorialSlot))
        return;
    // With the slots out of the way, no message announces it.
    LumpetInventoryManager& inventory = root.OutGameSystem->lumpetInventoryManager;
    inventory.inventorySlots.clear();
    bought.Add(TutorialSlot);
    inventory.InitWithBonus();
}

void SkipTutorials(const std::optional<std::string>& kept) {
    // An empty `kept` equals no key, so every tutorial is recorded.
    for (const auto& [key, asset] : Tutorials().LoadMapData)
        if (key != kept)
            Tutorials().TutoClear(key);
}

DRIVE_COMMAND("tap-tutorial [TIMES]", "waits until the running tutorial points somewhere, and taps there",
              [](Session& session, std::optional<int> times) {
                  // The condition itself taps: WaitUntil asks it before each frame and stops at
                  // the first success, which makes one tap per round. Each round has its own 30
                  // seconds.
                  for (int tap = 0; tap < times.value_or(1); ++tap)
                      if (!session.WaitUntil([&] { return TapTutorial(session); }, StuckSeconds))
                          Fail("no tutorial points anywhere");
              });
DRIVE_COMMAND("play-tutorial [STEPS]",
              "taps where the running tutorial points until it ends, or has finished that many steps", PlayTutorial);
DRIVE_COMMAND("skip-tutorials [TUTORIAL]", "records every tutorial but that one as done", SkipTutorials);
DRIVE_COMMAND("forget-tutorial TUTORIAL", "lets the game start it again",
              [](const std::string& key) { Tutorials().InitTuto(key); });
DRIVE_COMMAND("start-tutorial TUTORIAL", "starts it here and now, even if it has run before",
              [](Session& session, const std::string& key) {
                  // Clears the earlier record first, as forget-tutorial does; the step afterwards
                  // lets one frame run before the next script line.
                  Tutorials().InitTuto(key);
                  Tutorials().StartTutorial(key);
                  session.Step();
              });

// A key that does not begin with a number also reads as 0.
DRIVE_VALUE("tutorial", "the key of the running tutorial, or 0",
            [] { return Tutorials().IsActive() ? std::atoi(Tutorials().ActiveTutorialKey.c_str()) : 0; });
DRIVE_VALUE("tutorial-done TUTORIAL", "it has been recorded, as a tutorial is when it starts",
            [](const std::string& key) { return Tutorials().IsClearTuto(key); });
// Ignores story buttons, so tap-tutorial may find something to tap while this is false.
DRIVE_VALUE("tutorial-points", "it shows where to tap", [] { return static_cast<bool>(Pointer()); });

} // namespace Drive
