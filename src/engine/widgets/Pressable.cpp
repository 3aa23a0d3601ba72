/*
 * Sinks a button's face while it is pressed and springs it back afterwards, a step per frame. Both
 * movements go through SetDepth, which places the face relative to the rest noted at the first
 * press. Settle returns it there and forgets the rest, so the next press notes the face afresh.
 */
#include "engine/widgets/Pressable.h"

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

#include <numbers>

namespace {

constexpr float SinkPixels = 5;
constexpr float SinkShrink = 0.04f;
constexpr float SinkSeconds = 0.05f;
constexpr float SpringSeconds = 0.28f;
/// Up past the rest and down to it again.
constexpr float SpringRadians = 1.5f * std::numbers::pi_v<float>;

} // namespace

void Pressable::OnCreate() {
    if (!interactable && greysOut)
        GetNode().look = Look::Grey;
}

void Pressable::OnDisable() {
    pressed = false;
    motion.Renew();
    Settle();
}

void Pressable::SetInteractable(bool value) {
    interactable = value;
    if (greysOut)
        GetNode().look = value ? Look::Normal : Look::Grey;
}

void Pressable::SetPressed(bool value) {
    if (std::exchange(pressed, value) == value || !face)
        return;
    // A press during the spring finds a rest already noted and keeps it; noting the displaced face
    // instead would make it drift with every quick tap.
    if (!rest)
        rest = Rest{face->Offset(), face->Scale()};
    motion.Renew();
    StartRoutine(motion, pressed ? Sink() : SpringBack());
}

Routine Pressable::Sink() {
    while (depth < 1) {
        // Goes on from the present depth, so a press during the spring does not jump.
        SetDepth(std::min(depth + Time::UnscaledDelta() / SinkSeconds, 1.0f));
        co_await Wait::NextFrame();
    }
}

Routine Pressable::SpringBack() {
    // From the very bottom, so that the quickest tap is seen too.
    for (float t = 0; t < 1; t += Time::UnscaledDelta() / SpringSeconds) {
        // Depth falls from 1 to 0 at a third of the time, reaches -1/3 at two thirds, above the
        // rest, and fades to 0 at the end.
        SetDepth(std::cos(t * SpringRadians) * (1 - t));
        co_await Wait::NextFrame();
    }
    Settle();
}

void Pressable::SetDepth(float value) {
    depth = value;
    if (!face || !rest)
        return;
    face->SetOffset(rest->offset - Vec2{0, SinkPixels * depth});
    face->SetScale(rest->scale * (1 - SinkShrink * depth));
}

void Pressable::Settle() {
    SetDepth(0);
    rest.reset();
}
