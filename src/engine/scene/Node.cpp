/*
 * Keeps the tree of nodes: ownership, activity, destruction, named actions and placement. A parent
 * owns its children through unique pointers, and a node is active only if it is switched on itself
 * and its parent is active. Changes of activity meet in SyncActive, which marks the subtree and
 * then runs the components' hooks. Hooks may change the tree, so that work goes through a list of
 * Refs and not the live vectors. World placement is cached per node and dropped when something
 * above it moves.
 */
#include "engine/scene/Node.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <stdexcept>

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() = default;

std::unique_ptr<Node> Node::MakeRoot() {
    std::unique_ptr<Node> root(new Node(""));
    root->active = true;
    return root;
}

std::string Node::Path() const {
    const std::string above = parent ? parent->Path() : "";
    // An empty name adds no slash, so a child A of the root with a child B gives "A/B".
    return above.empty() || name.empty() ? above + name : above + "/" + name;
}

void Node::SetParent(const Ref<Node>& newParent) {
    // Checked before anything is detached, so a refused move leaves the tree as it was. A node
    // counts as within itself.
    if (newParent->IsWithin(*this))
        throw std::logic_error("a node cannot be put under itself");
    newParent->children.push_back(Detach());
    parent = newParent.Get();
    Moved();
    InvalidateLayout();
    // Comes last, so that hooks find the node in its new place. They run only if the move changes
    // whether it is active.
    SyncActive();
}

// Needs a parent. The caller receives ownership, and the node dies if the result is dropped.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent->InvalidateLayout();
    parent = nullptr;
    Moved();
    return self;
}

Ref<Node> Node::AddChild(std::string childName, bool childActive) {
    Node& child = *children.emplace_back(new Node(std::move(childName)));
    child.parent = this;
    child.activeSelf = childActive;
    // Set directly, since a new node has no components whose hooks would have to run.
    child.active = active && childActive;
    InvalidateLayout();
    return &child;
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> refs;
    refs.reserve(children.size());
    for (const auto& child : children)
        refs.emplace_back(child.get());
    return refs;
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Each step of the path may skip levels, but there is no going back: if the nearest "a" has no
    // "b" below it, "a/b" finds nothing even where another "a" has one.
    Node* const first = FindNearest(path.substr(0, slash));
    if (!first || slash == std::string_view::npos)
        return first;
    return first->Find(path.substr(slash + 1));
}

Node* Node::FindNearest(std::string_view wanted) const {
    std::vector<const Node*> visited{this};
    // Breadth first, so a shallower match wins over a deeper one. The loop counts by index because
    // the list grows, and may reallocate, as it goes.
    for (size_t next = 0; next < visited.size(); ++next) {
        for (const auto& child : visited[next]->children) {
            if (child->name == wanted)
                return child.get();
            visited.push_back(child.get());
        }
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    const auto& siblings = Parent()->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, parent->ChildCount() - 1);
    const auto first = parent->children.begin();
    // Only the nodes between the two places shift. In A B C D, moving B from 1 to 3 gives A C D B,
    // and moving D from 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    parent->InvalidateLayout();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(Parent()->ChildCount() - 1);
}

void Node::Destroy() {
    // A second call does nothing, so the scheduler is handed the node once.
    if (std::exchange(condemned, true))
        return;
    for (const auto& component : components)
        component->condemned = true;
    InvalidateLayout();
    Engine::Current().GetScheduler().Condemn(this);
}

void Node::DestroyChildren() {
    for (const auto& child : children)
        child->Destroy();
}

void Node::DestroyNow() {
    TearDown();
    // The returned pointer is dropped, which frees this node; no member may be touched after this.
    Detach();
}

void Node::TearDown() {
    // Marked first, so that no hook can switch the node on again.
    tornDown = true;
    activeSelf = false;
    // Runs OnDisable where it is due, while `created` still holds; OnDestroy follows below. Lives
    // end last, so owners are still alive during both hooks.
    SyncActive();
    for (const Ref<Component>& component : GetComponentsInChildren<Component>())
        if (component && std::exchange(component->created, false))
            component->RunHook(&Component::OnDestroy);
    EndLives();
}

void Node::EndLives() {
    EndLife();
    for (const auto& component : components)
        component->EndLife();
    for (const auto& child : children)
        child->EndLives();
}

void Node::SetActive(bool value) {
    if (activeSelf == value || tornDown)
        return;
    activeSelf = value;
    InvalidateLayout();
    SyncActive();
}

void Node::SyncActive() {
    // The parent's flag already accounts for the nodes above it, so one step up is enough.
    const bool wanted = activeSelf && (!parent || parent->active);
    if (wanted == active)
        return;

    // Every flag is set before any hook runs, since a hook may switch or move any part of the subtree.
    std::vector<Ref<Component>> affected;
    MarkActive(wanted, affected);
    // Creation finishes for the whole list before enabling starts. Both calls check the present
    // state again, so a component that an earlier hook switched off is passed over, and one that
    // was destroyed has a null Ref.
    for (const Ref<Component>& component : affected)
        if (component)
            component->Create();
    for (const Ref<Component>& component : affected)
        if (component)
            component->SyncRunning();
}

void Node::MarkActive(bool value, std::vector<Ref<Component>>& affected) {
    active = value;
    layoutDirty = true;
    // Ends whatever was tied to this period of activity, before any OnDisable runs.
    if (!value)
        activeSpan.Renew();
    // A child that is switched off is inactive whatever its parent does, so its subtree needs no
    // change. Visiting children before the node's own components puts theirs first in the list.
    for (const auto& child : children)
        if (child->activeSelf)
            child->MarkActive(value, affected);
    for (const auto& component : components)
        affected.emplace_back(component.get());
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.node = this;
    // Destroy marks only the components present at the time, so one added later takes the mark
    // from the node.
    added.condemned = condemned;
    InvalidateLayout();
    // On an inactive node neither call does anything; SyncActive makes them again on activation.
    added.Create();
    added.SyncRunning();
}

void Node::Send(std::string_view action, const std::string& argument) {
    // Climbs from this node towards the root. The first component with the action gets it and the
    // search ends, so a nearer one hides those above.
    for (const Node* receiver = this; receiver; receiver = receiver->parent)
        for (const auto& component : receiver->components)
            for (const Component::NamedAction& named : component->actions)
                if (named.name == action)
                    return Log::Guarded([this] { return Path(); }, [&] { named.run(argument); });
    Log::Error("{}: nothing here has the action {}", Path(), action);
}

bool Node::CanSend(std::string_view action) const {
    for (const auto& component : components)
        if (std::ranges::count(component->actions, action, &Component::NamedAction::name) > 0)
            return true;
    return parent && parent->CanSend(action);
}

Vec2 Node::Position() const {
    const Vec2 local = LocalPosition() + offset;
    return parent ? parent->LocalToWorld().Apply(local) : local;
}

void Node::SetPosition(Vec2 position) {
    // Undoes Position step by step: back into the parent's space, then without the offset that
    // Position adds.
    SetLocalPosition((parent ? parent->LocalToWorld().Inverse().Apply(position) : position) - offset);
}

Vec2 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

Affine Node::LocalToWorld() const {
    if (!placed) {
        // Asking the parent places it too, so a placed node has placed ancestors. Displace relies
        // on this.
        toWorld = parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
        placed = true;
    }
    return toWorld;
}

void Node::Displace() {
    // A node below one that is not placed is not placed either, so the walk stops there.
    placed = false;
    for (const auto& child : children)
        child->Moved();
}

Vec2 Node::AnchorPoint() const {
    if (!parent)
        return {};
    // The distance from the parent's pivot, as a share of its size. With both anchors at 1, a
    // parent pivot of 0.5 and a width of 200, the point lies at 100. A share of zero spares
    // working out the parent's size.
    const Vec2 fromPivot = anchors.min + anchors.Size() * pivot - parent->pivot;
    return fromPivot == Vec2{} ? fromPivot : parent->Size() * fromPivot;
}

Vec2 Node::AnchorSpan() const {
    return parent && anchors.min != anchors.max ? parent->Size() * anchors.Size() : Vec2{};
}

Vec2 Node::Size() const {
    // Anchors from 0 to 1 in a parent 200 wide with a delta of -20 give 180; SetSize(180) stores
    // -20 again.
    return AnchorSpan() + sizeDelta;
}

void Node::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorSpan());
}

void Node::SetSizeDelta(Vec2 value) {
    // Even a change of the sign of a zero shows in the placement below.
    Moved();
    if (std::exchange(sizeDelta, value) != value)
        InvalidateLayout();
}

void Node::SetAnchors(const Rect& value) {
    Moved();
    if (std::exchange(anchors, value) != value)
        InvalidateLayout();
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    const Vec2 corner = -(size * pivot);
    return {corner, corner + size};
}

void Node::InvalidateLayout() {
    // Marks the ancestors up to the root as well as this node, but not its children.
    for (Node* node = this; node; node = node->parent)
        node->layoutDirty = true;
}

int Node::SortingOrder() const {
    // The nearest order set on the way up wins, and 0 applies if there is none.
    if (order)
        return *order;
    return parent ? parent->SortingOrder() : 0;
}
