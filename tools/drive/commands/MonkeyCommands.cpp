// A player with no plan, to find what a sensible one would not.

#include "drive/Command.h"
#include "drive/Finger.h"
#include "engine/Engine.h"
#include "engine/draw/Graphic.h"
#include "engine/input/Box.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"

#include <deque>

namespace Drive {

namespace {

constexpr float LongestRest = 0.5f;
constexpr float LongestGesture = 1;
/// How many of the last moves a failure reports.
constexpr size_t TrailLength = 8;

enum class Move { Back, Drag, Hold, TapAnywhere, TapSomething };
/// Out of this many moves one is of each of the rarer kinds, and the rest tap something that answers.
constexpr int MoveOdds = 16;

class Monkey {
public:
    Monkey(Session& played, uint64_t seed) : session(played), finger(played), random(seed) {}

    void Play(int moves) {
        try {
            for (; moves > 0; --moves) {
                MakeMove();
                session.Wait(random.Between(0, LongestRest));
                session.CheckErrors();
                if (session.Machine().device.exited)
                    session.Launch();
            }
        } catch (const Failure& failure) {
            std::string message = fmt::format("{}\n  the last moves:", failure.what());
            for (const std::string& move : trail)
                message += "\n    " + move;
            throw Failure(message);
        }
    }

private:
    void MakeMove() {
        const auto move = std::min(static_cast<Move>(random.Exclusive(0, MoveOdds)), Move::TapSomething);
        if (move == Move::Back) {
            Note("back");
            return finger.Back();
        }

        const Ref<Node> node = move == Move::TapSomething || move == Move::Hold ? PickNode() : nullptr;
        const Vec2 point = node ? Input::CenterOf(*node) : PickPoint();
        const std::string place = node ? node->Path() : Target(point).Name();
        if (move == Move::Drag) {
            const Vec2 end = PickPoint();
            Note(fmt::format("drag {} {}", place, Target(end).Name()));
            return finger.Drag(point, end, random.Between(0, LongestGesture));
        }
        Note((move == Move::Hold ? "hold " : "tap ") + place);
        finger.Press(point, move == Move::Hold ? random.Between(0, LongestGesture) : 0);
    }

    Vec2 PickPoint() { return {random.Between(0, ScreenSize.x), random.Between(0, ScreenSize.y)}; }

    Ref<Node> PickNode() {
        std::vector<Ref<Node>> nodes;
        ForEachActive(Engine::Current().Root(), [&](Node& node) {
            if (node.GetComponent<PointerTarget>() || node.GetComponent<Box>())
                nodes.emplace_back(&node);
        });
        random.Shuffle(nodes);
        const auto found =
            std::ranges::find_if(nodes, [](const auto& node) { return Finger::Obstacle(*node).empty(); });
        return found == nodes.end() ? nullptr : *found;
    }

    void Note(std::string move) {
        trail.push_back(std::move(move));
        if (trail.size() > TrailLength)
            trail.pop_front();
    }

    Session& session;
    Finger finger;
    Random random;
    std::deque<std::string> trail;
};

} // namespace

DRIVE_COMMAND("monkey TAPS [SEED]", "taps, holds, drags and goes back at random",
              [](Session& session, int taps, std::optional<int> seed) {
                  Monkey(session, seed ? *seed : session.Seed()).Play(taps);
              });

} // namespace Drive
