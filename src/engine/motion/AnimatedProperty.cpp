/*
 * Binds one property of a scene node, chosen by a kind, so that it can be read, blended and
 * written as a variant value. Require finds the node, and the constructor looks up the component
 * that the kind needs, which Read and Write then cast back without looking again. The type that
 * Parse stores for a kind is the one that Write takes out with std::get, so the switches over the
 * kinds must agree.
 */
#include "engine/motion/AnimatedProperty.h"

#include "engine/assets/Sprite.h"
#include "engine/base/ContentError.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"

namespace {

using Kind = AnimatedProperty::Kind;

// The names that ParseValue accepts. A kind without a row here cannot be chosen by text.
constexpr EnumName<Kind> KindNames[] = {
    {"offset", Kind::Offset},
    {"position", Kind::Position},
    {"scale", Kind::Scale},
    {"rotation", Kind::Rotation},
    {"opacity", Kind::Opacity},
    {"tint", Kind::Tint},
    {"color", Kind::Color},
    {"active", Kind::Active},
    {"sprite", Kind::Sprite},
    {"fill", Kind::Fill},
    {"size", Kind::Size},
    {"shake", Kind::Shake},
    {"typewriter", Kind::Typewriter},
};

// Throws while the property is being bound, with the node's path in the message, so a missing
// component does not surface later in Read or Write.
template <class T>
Ref<Graphic> Required(const Node& node, std::string_view what) {
    const Ref<T> found = node.GetComponent<T>();
    if (!found)
        throw ContentError(node.Path() + " has no " + std::string(what) + " to animate");
    return found;
}

// Kinds that act on the node itself get null. For a sprite an Image wins over a SpriteRenderer,
// and the error for a node with neither speaks of a "sprite".
Ref<Graphic> GraphicFor(const Node& node, Kind kind) {
    switch (kind) {
    case Kind::Color: return Required<Graphic>(node, "graphic");
    case Kind::Fill: return Required<Image>(node, "image");
    case Kind::Typewriter: return Required<Text>(node, "text");
    case Kind::Sprite:
        return node.GetComponent<Image>() ? Required<Image>(node, "image") : Required<SpriteRenderer>(node, "sprite");
    default: return nullptr;
    }
}

} // namespace

bool ParseValue(std::string_view text, Kind& kind) {
    const auto* const found = std::ranges::find(KindNames, text, &EnumName<Kind>::name);
    if (found == std::end(KindNames))
        return false;
    kind = found->value;
    return true;
}

// Empty text and "." both mean the origin itself. The result is null when Find has no match, which
// Require turns into an error.
Ref<Node> FindTarget(Node& origin, std::string_view target) {
    return target.empty() || target == "." ? &origin : origin.Find(target);
}

// Each emplace replaces what the value held before the text is parsed, so a failed parse does not
// preserve the old value.
bool AnimatedProperty::Parse(Kind kind, std::string_view text, Value& value) {
    switch (kind) {
    case Kind::Offset:
    case Kind::Position:
    case Kind::Scale:
    case Kind::Size: return ParseValue(text, value.emplace<Vec2>());
    case Kind::Tint:
    case Kind::Color: return ParseValue(text, value.emplace<Color>());
    case Kind::Active: return ParseValue(text, value.emplace<bool>());
    case Kind::Sprite: return ParseValue(text, value.emplace<Sprite>());
    default: return ParseValue(text, value.emplace<float>());
    }
}

// Both ends must hold the same type, as two values parsed for one kind do; for a type that is
// interpolated, std::get throws on a mismatch.
AnimatedProperty::Value AnimatedProperty::Blend(const Value& from, const Value& to, float t) {
    return std::visit(
        [&]<class T>(const T& start) -> Value {
            // There is nothing between two flags or two sprites, so the start holds until t
            // reaches 1: at 0.99 it is still the start.
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, Sprite>)
                return t < 1 ? from : to;
            else
                return Lerp(start, std::get<T>(to), t);
        },
        from);
}

// The target must not be null, because it is dereferenced to find the graphic. Require checks that
// first.
AnimatedProperty::AnimatedProperty(const Ref<Node>& target, Kind property)
    : node(target), graphic(GraphicFor(*target, property)), kind(property) {}

AnimatedProperty AnimatedProperty::Require(Node& origin, std::string_view target, Kind property) {
    const Ref<Node> found = FindTarget(origin, target);
    if (!found)
        throw ContentError(fmt::format("the target \"{}\" is not under {}", target, origin.Path()));
    return {found, property};
}

AnimatedProperty::Value AnimatedProperty::Read() const {
    switch (kind) {
    case Kind::Offset: return node->Offset();
    case Kind::Position: return node->AnchoredPosition();
    case Kind::Scale: return node->Scale();
    case Kind::Rotation: return node->Rotation();
    case Kind::Opacity: return node->Opacity();
    case Kind::Tint: return node->tint;
    case Kind::Color: return graphic->color;
    case Kind::Active: return node->IsActiveSelf();
    case Kind::Sprite:
        if (const Ref<Image> image = graphic.As<Image>())
            return image->GetSprite();
        return graphic.As<SpriteRenderer>()->sprite;
    case Kind::Fill: return graphic.As<Image>()->FillAmount();
    case Kind::Size: return node->SizeDelta();
    // A shake leaves no strength behind to read back, so it counts as still, and a typewriter
    // below counts as fully shown.
    case Kind::Shake: return 0.0f;
    case Kind::Typewriter: return 1.0f;
    }
    return {};
}

void AnimatedProperty::Write(const Value& value) const {
    // Leaving here also keeps the graphic from being touched once the node is gone.
    if (!node)
        return;

    switch (kind) {
    case Kind::Offset: return node->SetOffset(std::get<Vec2>(value));
    case Kind::Position: return node->SetAnchoredPosition(std::get<Vec2>(value));
    case Kind::Scale: return node->SetScale(std::get<Vec2>(value));
    case Kind::Rotation: return node->SetRotation(std::get<float>(value));
    // A blend with t outside 0 to 1 can overshoot, so 1.2 is written as 1.
    case Kind::Opacity: return node->SetOpacity(Clamp01(std::get<float>(value)));
    case Kind::Active: return node->SetActive(std::get<bool>(value));
    case Kind::Fill: return graphic.As<Image>()->SetFillAmount(std::get<float>(value));
    case Kind::Size: return node->SetSizeDelta(std::get<Vec2>(value));
    // The value is the reach on each axis: 8 puts the offset between -8 and 8 both ways, drawn
    // anew at each write. It replaces the node's offset, so a track for the offset on the same
    // node would be overwritten.
    case Kind::Shake:
        return node->SetOffset(Vec2{Flair().Between(-1, 1), Flair().Between(-1, 1)} * std::get<float>(value));
    case Kind::Tint:
        // The alpha is the opacity, which may have a track of its own.
        node->tint = std::get<Color>(value).WithAlpha(node->Opacity());
        return;
    case Kind::Color: graphic->color = std::get<Color>(value); return;
    // Tries the two components in the same order as GraphicFor, which has made sure that the
    // graphic is one of them.
    case Kind::Sprite:
        if (const Ref<Image> image = graphic.As<Image>())
            return image->SetSprite(std::get<Sprite>(value));
        graphic.As<SpriteRenderer>()->sprite = std::get<Sprite>(value);
        return;
    case Kind::Typewriter: {
        const Ref<Text> label = graphic.As<Text>();
        const float shown = Clamp01(std::get<float>(value));
        // Turns the share into a count: 0.5 of 20 characters gives 10. From 1 upwards it stores -1
        // in place of a count.
        label->visibleCharacters = shown < 1 ? Saturate(shown * static_cast<float>(label->CharacterCount())) : -1;
        return;
    }
    }
}
