#include "drive/Inspection.h"

#include "drive/Target.h"
#include "engine/Engine.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/motion/TweenAnimation.h"

#include <fmt/core.h>

namespace Drive {

namespace {

/// On a screen 1080 wide, as the look asks.
constexpr float SmallestReadable = 24;
/// For rounding.
constexpr float Tolerance = 0.5f;

/// Something above it grows or shrinks it for a moment.
bool IsPassing(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent().Get()) {
        const Ref<Animator> animator = above->GetComponent<Animator>();
        const Ref<TweenAnimation> tween = above->GetComponent<TweenAnimation>();
        if ((animator && animator->IsPassing()) || (tween && tween->IsPlaying() && tween->Scales()))
            return true;
    }
    return false;
}

std::string FaultOf(const Text& text) {
    if (text.GetText().find("empty!!") != std::string::npos)
        return "has no translation";
    if (text.HasMissingGlyph())
        return "lacks a glyph";
    if (text.IsClipped())
        return "is clipped";
    if (const float size = text.ScreenFontSize(); size < SmallestReadable - Tolerance && !IsPassing(text.GetNode()))
        return fmt::format("is too small to read ({:.1f} px)", size);
    return "";
}

} // namespace

std::vector<std::string> FindBadTexts() {
    std::vector<std::string> problems;
    // Texts that are only scrolled out of view count too: the player will get to them.
    for (const Ref<Text>& text : Engine::Current().Root().GetComponentsInChildren<Text>()) {
        if (!text->IsRunning() || !IsVisible(text->GetNode()))
            continue;
        if (const std::string fault = FaultOf(*text); !fault.empty())
            problems.push_back(fmt::format("{} {}: \"{}\"", text->GetNode().Path(), fault, text->GetText()));
    }
    return problems;
}

} // namespace Drive
