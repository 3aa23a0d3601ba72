/*
 * Turns drags, wheel notches and calls into whole pages. They all go through `TurnTo`, which ends
 * the running glide, records the page and signals a change before the content moves. The position
 * it returns is then set at once or approached by a tween.
 */
#include "engine/widgets/ScrollSnap.h"

#include "engine/input/PointerTarget.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/widgets/ScrollView.h"

#include <cmath>

REGISTER_COMPONENT(ScrollSnap)

namespace {

constexpr float GlideSeconds = 0.25f;
/// A drag of this share of a page turns it.
constexpr float TurningShare = 0.15f;

} // namespace

void ScrollSnap::JumpToPage(int index) {
    SetHorizontalPosition(TurnTo(index));
}

void ScrollSnap::GlideToPage(int index) {
    const float target = TurnTo(index);
    Tween::Start(glide).Append(Tweens::Value(NormalizedPosition().x, target, GlideSeconds,
                                             [this](float position) { SetHorizontalPosition(position); }));
}

// Ends the glide first, since its steps set the position and that would cancel the drag.
void ScrollSnap::OnDragBegin(const PointerEvent& event) {
    glide.Renew();
    ScrollView::OnDragBegin(event);
}

void ScrollSnap::OnDragEnd(const PointerEvent& event) {
    ScrollView::OnDragEnd(event);
    // In pages: with five pages, page 1 and position 0.3, this is 0.3 * 4 - 1 = 0.2, enough to
    // turn to page 2.
    const float dragged = NormalizedPosition().x * static_cast<float>(LastPage()) - static_cast<float>(page);
    const int turn = dragged > 0 ? 1 : -1;
    GlideToPage(std::abs(dragged) < TurningShare ? page : page + turn);
}

bool ScrollSnap::OnWheel(float notches) {
    GlideToPage(notches > 0 ? page - 1 : page + 1);
    return true;
}

int ScrollSnap::LastPage() const {
    return std::max(Content()->ChildCount() - 1, 0);
}

float ScrollSnap::TurnTo(int index) {
    glide.Renew();
    velocity = {};
    const int next = std::clamp(index, 0, LastPage());
    if (std::exchange(page, next) != next)
        OnPageChanged.Emit(next);
    // Page 0 skips a division by zero when there is one page.
    return next == 0 ? 0 : static_cast<float>(next) / static_cast<float>(LastPage());
}
