#pragma once

// The game is one tree of nodes. The tree owns them and their components; everything else holds a `Ref`.
//
// Y is up. Outside a canvas, lengths are world units and the camera decides what is seen. Under a screen canvas they
// are pixels of a 1080 x 1920 screen with its origin at the bottom left, and "world" positions are screen positions.
//
// Every node is also a rectangle, of size zero unless given one. Its anchors are points of the parent's rectangle
// (0 to 1); when they differ, the node stretches with its parent. Its pivot is the point of its own rectangle that
// its position, scale and rotation refer to.

#include "engine/base/EnumNames.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Component;

/// How the sprites of a subtree are drawn.
enum class Look { Normal, Grey, Outline };
ENUM_NAMES(Look, Normal, Grey, Outline)

/// How layout decides one side of a node's rectangle.
enum class Sizing {
    Fixed,
    /// As large as its content: its text, its sprite, or the children that it lays out.
    Auto,
    /// As large as its parent allows; in a row or column, an equal share of what the others leave.
    Fill,
};

struct LayoutHints {
    Sizing width = Sizing::Fixed;
    Sizing height = Sizing::Fixed;
    /// Space kept free around the node by a row, column or grid.
    Insets margin;
    /// The parent's row, column or grid passes over this node, which is placed by its anchors.
    bool floating = false;
};

/// What layout remembers of a node from one pass to the next.
struct LayoutMemo {
    /// The size that its children were placed in.
    Vec2 size;
    /// How far a stack's padding has moved it from where it was put.
    Vec2 shift;
    std::optional<float> contentWidth;
    /// The width last asked about, and the height of its content at that width.
    std::optional<Vec2> contentAtWidth;
};

class Node : public Mortal {
    // What a step reads of a node comes first and together, so that a crowd of walkers spans few cache lines: what
    // places it in its parent, and then what a figure's pose changes.
    Node* parent = nullptr;
    Vec2 anchoredPosition;
    Vec2 pivot{0.5f, 0.5f};
    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 offset;
    /// `toWorld` holds what `LocalToWorld` gives. Then it also holds for every node above this one.
    mutable bool placed = false;
    bool activeSelf = true;
    bool active = false;
    bool condemned = false;
    bool tornDown = false;
    bool layoutDirty = true;
    Vec2 scale{1, 1};
    float rotation = 0;
    Vec2 sizeDelta;
    mutable Affine toWorld;

public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the tree down to this node, for messages.
    std::string Path() const;

    // The tree. Later siblings are drawn over earlier ones.

    Ref<Node> Parent() const { return parent; }
    /// Moves the node to the end of `newParent`'s children, keeping its local placement.
    void SetParent(const Ref<Node>& newParent);
    /// An inactive child can be given its components before any hook runs.
    Ref<Node> AddChild(std::string childName, bool active = true);
    int ChildCount() const { return Count(children); }
    Ref<Node> Child(int index) const;
    /// A copy, so the loop's body may change the tree.
    std::vector<Ref<Node>> Children() const;
    /// The children themselves, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& ChildNodes() const { return children; }
    /// The nearest descendant of that name; "a/b" is the nearest "b" under the nearest "a".
    Ref<Node> Find(std::string_view path) const;
    bool IsWithin(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Takes effect at the end of the frame. Asking twice is harmless.
    void Destroy();
    void DestroyChildren();
    bool IsCondemned() const { return condemned; }

    // Activity.

    bool IsActiveSelf() const { return activeSelf; }
    /// This node and all above it are active.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    /// Dies at the next deactivation; dead already while the node is inactive.
    Owner WhileActive() const { return active ? Owner(activeSpan) : Owner(); }

    // Components.

    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    void Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// The first component that is a `T`, which may also be an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components)
            if (T* const found = dynamic_cast<T*>(component.get()))
                return {found, Life()};
        return nullptr;
    }
    /// Looks at this node and then upwards.
    template <class T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParents<T>();
    }
    /// Looks at this node and then below it, inactive nodes included.
    template <class T>
    Ref<T> GetComponentInChildren() const {
        Ref<T> found = GetComponent<T>();
        for (size_t i = 0; !found && i < children.size(); ++i)
            found = children[i]->GetComponentInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// Runs the `TEMPLATE_ACTION` of that name on the nearest node, from this one upwards, that has it. Logs an error
    /// when none has.
    void Send(std::string_view action, const std::string& argument = {});
    bool CanSend(std::string_view action) const;

    // Placement.

    /// In the world, or on the screen for a node under a screen canvas.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// From the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    /// From the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) {
        anchoredPosition = position;
        Moved();
    }
    /// A negative scale mirrors.
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) {
        scale = value;
        Moved();
    }
    void SetScale(float value) { SetScale({value, value}); }
    /// The product of the scales from the top of the tree down, signs included.
    Vec2 WorldScale() const;
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) {
        rotation = degrees;
        Moved();
    }
    /// A shift on top of the position, which layout leaves alone: what animations move.
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) {
        offset = value;
        Moved();
    }
    Affine LocalToParent() const { return Affine::From(LocalPosition() + offset, rotation, scale); }
    /// Kept from one call to the next until this node or one above it moves, is resized or changes parent.
    Affine LocalToWorld() const;

    // The rectangle.

    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The size beyond what the anchors span.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) {
        pivot = value;
        Moved();
    }
    const Rect& Anchors() const { return anchors; }
    void SetAnchors(const Rect& value);
    Rect LocalRect() const;
    Rect WorldRect() const { return LocalToWorld().Apply(LocalRect()); }

    LayoutHints layout;
    mutable LayoutMemo layoutMemo;
    /// Asks for this node and those above it to be laid out again at the end of the frame.
    void InvalidateLayout();
    bool NeedsLayout() const { return layoutDirty; }
    void MarkLaidOut() { layoutDirty = false; }

    // What the whole subtree inherits when it is drawn and tapped.

    /// Multiplies every colour below; its alpha is the group's opacity.
    Color tint;
    Look look = Look::Normal;
    /// Cuts drawing and taps to this node's rectangle.
    bool clips = false;
    /// False lets taps pass through the whole subtree.
    bool takesTaps = true;
    /// False keeps the subtree in the way of taps, but nothing in it answers them.
    bool interactive = true;
    /// Higher orders are drawn later and tapped first, wherever they are in the tree. Unset inherits the parent's.
    std::optional<int> order;

    float Opacity() const { return tint.a; }
    void SetOpacity(float value) { tint.a = value; }
    /// The order in force here.
    int SortingOrder() const;

private:
    friend class Component;
    friend class Engine;
    friend class Scheduler;

    explicit Node(std::string nodeName);
    static std::unique_ptr<Node> MakeRoot();

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components)
            if (T* const match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match, Life());
        for (const auto& child : children)
            child->Collect(found);
    }

    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    Node* FindNearest(std::string_view wanted) const;
    std::unique_ptr<Node> Detach();
    void SyncActive();
    void MarkActive(bool value, std::vector<Ref<Component>>& affected);
    /// Runs the last hooks of the subtree.
    void TearDown();
    void EndLives();
    void DestroyNow();

    /// Its placement in the world is worked out again when next asked, and so is that of every node below it.
    void Moved() {
        if (placed)
            Displace();
    }
    void Displace();

    std::string name;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    Lifetime activeSpan;
};
