// Lines that touch the screen and look at it.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Finger.h"
#include "drive/Inspection.h"
#include "drive/Script.h"
#include "drive/Target.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "game/core/Game.h"
#include "game/core/GameRoot.h"

#include <cmath>
#include <fmt/format.h>

namespace Drive {

namespace {

// How long a drag takes when the line names no duration.
constexpr float DragSeconds = 0.3f;

// A target given as a point is used as it stands; any other gives the middle of its node. Unlike
// Finger::Reach, this neither waits nor asks whether something covers the place.
Vec2 PlaceOf(const Target& target) {
    return target.Point() ? *target.Point() : Input::CenterOf(*target.Get());
}

/// The game's main canvas; with no game, the first screen canvas or a new one.
Ref<Node> MainCanvas() {
    // The game's canvas can be asked for only once the game is ready, since it comes from
    // GameRoot.
    if (IsGameReady())
        return GameRoot::Instance().GetMainCanvasTR();
    const Engine& engine = Engine::Current();
    // Inactive canvases and those in another space than the screen's are passed over.
    for (const Ref<Canvas>& canvas : engine.Root().GetComponentsInChildren<Canvas>())
        if (canvas->IsActive() && canvas->space == Canvas::Space::Screen)
            return &canvas->GetNode();
    return &engine.Scene().AddChild("Canvas")->AddComponent<Canvas>()->GetNode();
}

// Takes the first active text at or below the node, even if its string is empty. When there is
// none it throws NotThere, which `until` treats as "not yet", whereas `expect` lets it through.
std::string TextOf(const Target& target) {
    const Ref<Node> node = target.Get();
    for (const Ref<Text>& text : node->GetComponentsInChildren<Text>())
        if (text->IsActive())
            return text->GetText();
    throw NotThere(fmt::format("{} shows no text", node->Path()));
}

/// What a node draws, on the screen: its picture, its lines of text, or else its rectangle. Its lengths are taken as
/// upright, as the battle's and the screens' are.
Rect DrawnRect(const Node& node) {
    // The rectangle is measured from the node's own origin, in its own units. It stays in use when
    // the node has neither a sprite nor a text with something in it.
    Rect local = node.LocalRect();
    if (const Ref<SpriteRenderer> sprite = node.GetComponent<SpriteRenderer>())
        local = sprite->LocalBounds();
    else if (const Ref<Text> text = node.GetComponent<Text>(); text && !text->GetText().empty()) {
        const Vec2 room = local.Size();
        // The text is measured at the width of its rectangle, so that the lines it wraps into
        // count towards the height.
        const Vec2 wanted = text->PreferredSize(room.x);
        // Text that needs more than its rectangle is cut down to it here, so an overflow does not
        // enlarge the result.
        const Vec2 lines{std::min(wanted.x, room.x), std::min(wanted.y, room.y)};
        // The share of the free width that lies to the left of the lines: none for left-aligned
        // text, half for centred, all of it for right-aligned.
        const float acrossShare = text->align == Text::Align::Left ? 0 : text->align == Text::Align::Center ? 0.5f : 1;
        // The same for the free height below the lines, as y grows upwards: text at the top has
        // all of it beneath.
        const float upShare = text->verticalAlign == Text::VerticalAlign::Bottom   ? 0
                              : text->verticalAlign == Text::VerticalAlign::Middle ? 0.5f
                                                                                   : 1;
        // With a room of 200 by 100 and lines of 80 by 30, centred at the top, the free space is
        // 120 by 70, and the corner lies 60 to the right of and 70 above the rectangle's lower
        // left.
        const Vec2 corner = local.min + Vec2{(room.x - lines.x) * acrossShare, (room.y - lines.y) * upShare};
        local = {corner, corner + lines};
    }
    // Local lengths are scaled and then moved to the node's origin on the screen: with the origin
    // at x 100 and a scale of 2, local 10 to 30 becomes 120 to 160.
    const Vec2 origin = Canvas::ScreenPosition(node);
    const float scale = Canvas::ScreenScale(node);
    return {origin + local.min * scale, origin + local.max * scale};
}

} // namespace

DRIVE_COMMAND("tap TARGET", "waits until it can be reached, then taps it",
              [](Session& session, const Target& target) { Finger(session).Tap(target); });

// One finger does both steps: Reach waits for the target and gives the point, and Press then stays
// on it for the given time.
DRIVE_COMMAND("hold TARGET SECONDS", "the same, keeping the finger down",
              [](Session& session, const Target& target, float seconds) {
                  Finger finger(session);
                  finger.Press(finger.Reach(target), seconds);
              });

// PlaceOf stands in for Reach here, which is what leaves out the waiting and the test for
// obstacles.
DRIVE_COMMAND("poke TARGET", "taps where it is now, even if it is covered or disabled",
              [](Session& session, const Target& target) { Finger(session).Press(PlaceOf(target), 0); });

// Each target is tested just before its own tap, so a tap can uncover or cover the ones after it.
// Targets that are absent or blocked are skipped, and the line passes even if none could be
// tapped.
DRIVE_COMMAND("tap-any TARGET...", "taps, in turn, each of them that is within reach now",
              [](Session& session, const std::vector<Target>& targets) {
                  for (const Target& target : targets)
                      if (const Ref<Node> node = target.Find(); node && Finger::Obstacle(*node).empty())
                          Finger(session).Press(Input::CenterOf(*node), 0);
              });

DRIVE_COMMAND("drag TARGET TARGET [SECONDS]", "drags from one to the other: drag 540 400 540 1400",
              [](Session& session, const Target& from, const Target& to, std::optional<float> seconds) {
                  Finger finger(session);
                  // Only the start is waited for. The end is looked up after that wait, so a
                  // target that moved meanwhile is taken where it is by then; it may be covered.
                  const Vec2 start = finger.Reach(from);
                  finger.Drag(start, PlaceOf(to), seconds.value_or(DragSeconds));
              });

DRIVE_COMMAND("wheel TARGET NOTCHES", "turns the wheel over it; below 0 goes down a list",
              [](Session& session, const Target& target, float notches) {
                  Finger(session).Wheel(PlaceOf(target), notches);
              });

DRIVE_COMMAND("back", "presses the back key", [](Session& session) { Finger(session).Back(); });

// A script that has its own onShot takes the picture over entirely, and the session then writes
// none.
DRIVE_COMMAND("shot FILE.png", "writes a picture of the screen", [](Script& script, const std::string& name) {
    if (script.onShot)
        script.onShot(name);
    else
        script.GetSession().Shot(name);
});

DRIVE_COMMAND("tree [TARGET]", "prints the active nodes: name \"text\" @middle size",
              [](const std::optional<Target>& target) {
                  // Without a target the description starts at the engine's root and so takes in
                  // the whole scene.
                  fmt::print("{}", DescribeTree(target ? *target->Get() : Engine::Current().Root()));
              });

// All problems found are joined into one failure, a line each, so a single run shows the full
// list.
DRIVE_COMMAND("check-texts", "fails on a shown text that is clipped, lacks a glyph or has no translation", [] {
    if (const std::vector<std::string> problems = FindBadTexts(); !problems.empty())
        Fail("{}", fmt::join(problems, "\n  "));
});

DRIVE_COMMAND("spawn TEMPLATE_KEY [PARENT]", "instantiates a template, on the main canvas by default",
              [](Session& session, const std::string& key, const std::optional<Target>& parent) {
                  Assets::InstantiateNow(key, parent ? parent->Get() : MainCanvas());
                  // One step is played before the next line of the script, so that line meets the
                  // scene after the new node has been through a step.
                  session.Step();
              });

DRIVE_COMMAND("destroy TARGET", "removes a node, such as one that was spawned",
              [](Session& session, const Target& target) {
                  target.Get()->Destroy();
                  // As with spawn, a step passes so that the next line sees the scene after the
                  // removal.
                  session.Step();
              });

DRIVE_VALUE("text TARGET", "its text, or the first one below it", TextOf);
DRIVE_VALUE("count TARGET", "how many active nodes match",
            [](const Target& target) { return target.FindAll().size(); });
DRIVE_VALUE("shown TARGET", "it is active and not faded out", [](const Target& target) { return target.IsShown(); });
DRIVE_VALUE("hidden TARGET", "it is not", [](const Target& target) { return !target.IsShown(); });
DRIVE_VALUE("enabled TARGET", "it is there and would answer a tap",
            [](const Target& target) { return IsEnabled(*target.Get()); });
DRIVE_VALUE("disabled TARGET", "it is there and would not",
            [](const Target& target) { return !IsEnabled(*target.Get()); });
// Obstacle describes what is in the way, and an empty description means that nothing is. `tap-any`
// uses the same test.
DRIVE_VALUE("reachable TARGET", "it is enabled, on screen and not covered",
            [](const Target& target) { return Finger::Obstacle(*target.Get()).empty(); });
// Rounded to whole pixels, so that scripts can compare it with plain integers. A target given as a
// point simply gives its own x.
DRIVE_VALUE("screen-x TARGET", "its middle, from the left",
            [](const Target& target) { return RoundToInt(PlaceOf(target).x); });
DRIVE_VALUE("screen-y TARGET", "its middle, from the bottom",
            [](const Target& target) { return RoundToInt(PlaceOf(target).y); });
// The angle is that of the node's own x axis in the world, so the turns of its parents count too.
// A quarter turn anticlockwise makes the axis point straight up, along (0, 1), and gives 90.
DRIVE_VALUE("turn TARGET", "how far it is turned on the screen: whole degrees anticlockwise, from -179 to 180",
            [](const Target& target) {
                constexpr float DegreesPerRadian = 57.29578f;
                const Vec2 across = target.Get()->LocalToWorld().xAxis;
                const int degrees = RoundToInt(std::atan2(across.y, across.x) * DegreesPerRadian);
                // An angle such as -179.8 rounds to -180, the same direction as 180. Folding the
                // two together gives each direction a single number.
                return degrees == -180 ? 180 : degrees;
            });
DRIVE_VALUE("overlap TARGET [TARGET]",
            "the square pixels of the screen on which both draw (a picture, lines of text, or else the rectangle); "
            "of one, those on which any two of its shown matches draw, all pairs together",
            [](const Target& one, const std::optional<Target>& other) {
                // The area common to two drawn rectangles, rounded per pair: 12.5 by 4 gives 50.
                // An empty intersection is answered before its size is used, so it counts as 0.
                const auto shared = [](const Node& a, const Node& b) {
                    const Rect common = DrawnRect(a).Intersection(DrawnRect(b));
                    return common.IsEmpty() ? 0 : RoundToInt(common.Size().x * common.Size().y);
                };
                // With two targets, one node of each is compared, and neither is tested for being
                // visible.
                if (other)
                    return shared(*one.Get(), *other->Get());
                std::vector<Ref<Node>> shown = one.FindAll();
                // Matches that are not visible are dropped before pairing, since they draw nothing
                // that could overlap.
                std::erase_if(shown, [](const Ref<Node>& node) { return !IsVisible(*node); });
                int total = 0;
                // Starting j after i takes each pair once and no node with itself. Pixels are
                // counted per pair: three nodes that all share the same 10 pixels make 30. With
                // fewer than two visible matches the total is 0.
                for (size_t i = 0; i < shown.size(); ++i)
                    for (size_t j = i + 1; j < shown.size(); ++j)
                        total += shared(*shown[i], *shown[j]);
                return total;
            });

} // namespace Drive
