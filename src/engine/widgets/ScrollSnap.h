#pragma once

#include "engine/base/Lifetime.h"
#include "engine/input/PointerTarget.h"
#include "engine/reactive/Signal.h"
#include "engine/widgets/ScrollView.h"

/// A horizontal scroll view that comes to rest on whole pages. The pages are its content's children, each as wide as
/// the view.
class ScrollSnap : public ScrollView {
public:
    /// The page that it has turned to, from 0.
    Signal<int> OnPageChanged;

    int Page() const { return page; }
    /// Both clamp to the pages there are.
    void JumpToPage(int index);
    void GlideToPage(int index);

    void OnDragBegin(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

private:
    int LastPage() const;
    /// Settles on that page, and gives its normalised position.
    float TurnTo(int index);

    int page = 0;
    Lifetime glide;
};
