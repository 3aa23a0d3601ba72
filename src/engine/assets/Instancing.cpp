/*
 * Builds live nodes from a blueprint in passes: first the nodes with their components, then the
 * components' fields, then the optional checks. `Instance` carries the state from pass to pass,
 * and an index into its nodes, or into a node's components, means the same as in the blueprint. An
 * `ElementBinder` per component answers what its fields ask for and marks the attributes and
 * records it uses on the blueprint itself. A failure in any pass destroys the nodes made so far
 * and is thrown on.
 */
#include "engine/assets/Instancing.h"

#include "engine/Engine.h"
#include "engine/assets/Blueprint.h"
#include "engine/assets/Markup.h"
#include "engine/assets/NodeSettings.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/base/ContentError.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <fmt/core.h>

namespace {

/// The real nodes of a blueprint, by the same indices.
struct Instance {
    Blueprint& blueprint;
    std::vector<Node*> nodes;
    std::vector<std::string>* findings = nullptr;
};

/// A mistake whose message has its file and line already.
struct FieldError : ContentError {
    using ContentError::ContentError;
};

/// Fills one component, or one record inside it.
class ElementBinder final : public FieldBinder {
public:
    /// `shared` is the node's element, which a component reads after its own; a record has none.
    ElementBinder(Instance& built, Blueprint::Target filled, Blueprint::Element& ownElement,
                  Blueprint::Element* sharedElement)
        : instance(built), self(filled), own(ownElement), shared(sharedElement) {}

private:
    std::optional<std::string_view> Attribute(std::string_view name) override {
        // An attached part isn't given placement attributes such as `size` from the node's
        // element, though its own element may have them.
        const bool attached = instance.blueprint.nodes[self.node].parts[self.part].attached;
        const ::Attribute* const attribute = Take(name, !attached);
        return attribute ? std::optional<std::string_view>(attribute->value) : std::nullopt;
    }

    std::vector<Node*> FindNodes(std::string_view name) override {
        std::vector<Node*> nodes;
        for (const Blueprint::Target& target : Targets(name))
            nodes.push_back(instance.nodes[target.node]);
        return nodes;
    }

    std::vector<Component*> FindComponents(std::string_view name, Filter passes) override {
        std::vector<Component*> components;
        for (const Blueprint::Target& target : Targets(name)) {
            Component* const component = FirstPassing(target, passes, Blueprint::None);
            if (!component)
                Fail(name, "names a node that has no component of the field's type");
            components.push_back(component);
        }
        // With no attribute and no targets, the field gets the first fitting component of its own
        // node. A component never finds itself this way, but a record may find the component that
        // holds it. A written attribute whose optional paths all found nothing leaves the list
        // empty.
        if (components.empty() && !Take(name, false))
            if (Component* const neighbour = FirstPassing({self.node}, passes, shared ? self.part : Blueprint::None))
                components.push_back(neighbour);
        return components;
    }

    void ForEachRecord(std::string_view name, const std::function<void(FieldBinder&)>& read) override {
        // Records in the component's own element come before those in the node's. `shared` is null
        // when this binder fills a record.
        for (Blueprint::Element* const element : {&own, shared}) {
            if (!element)
                continue;
            for (Blueprint::Element& record : element->records) {
                if (record.name != name)
                    continue;
                record.taken = true;
                ElementBinder binder(instance, self, record, nullptr);
                read(binder);
            }
        }
    }

    void ExpectAction(std::string_view name, std::string_view action) override {
        if (instance.findings && !action.empty() && !instance.nodes[self.node]->CanSend(action))
            instance.findings->push_back(Describe(name, "is not an action of this node or one above it"));
    }

    [[noreturn]] void Fail(std::string_view name, std::string_view problem) override {
        throw FieldError(Describe(name, problem));
    }

    std::string Describe(std::string_view name, std::string_view problem) {
        if (const ::Attribute* const attribute = Take(name, true))
            return attribute->valueOrigin.Describe(fmt::format("{}=\"{}\" {}", name, attribute->value, problem));
        return own.origin.Describe(fmt::format("{} of {} {}", name, own.name, problem));
    }

    /// `withPlacement` lets the field share an attribute that also places the node, such as `size`.
    const ::Attribute* Take(std::string_view name, bool withPlacement) {
        ::Attribute* attribute = own.attributes.Find(name);
        // An attribute in the component's own element wins, and even a placement name counts
        // there. From the node's element such a name is held back unless the caller allows it.
        if (!attribute && shared) {
            attribute = shared->attributes.Find(name);
            if (attribute && !withPlacement && NodeSettings::Covers(name))
                return nullptr;
        }
        if (attribute)
            attribute->taken = true;
        return attribute;
    }

    const std::vector<Blueprint::Target>& Targets(std::string_view name) {
        const auto known = own.resolved.find(name);
        // Targets are indices, so they also hold for later instances of the same blueprint and are
        // worked out once per field name. `Resolve` runs before the insertion: if it throws,
        // nothing is kept.
        return known != own.resolved.end() ? known->second : own.resolved.emplace(name, Resolve(name)).first->second;
    }

    std::vector<Blueprint::Target> Resolve(std::string_view name) {
        const ::Attribute* const paths = Take(name, false);
        // With no attribute, the field's own name serves as the path: a field `title` looks for
        // `title` in the element's scope.
        if (!paths)
            return instance.blueprint.Resolve(name, self.node, own.scope);

        std::vector<Blueprint::Target> targets;
        for (std::string_view path : SplitWords(paths->value)) {
            // "speech/skipBtn?" may find nothing, for a part that a piece leaves out.
            const bool optional = path.ends_with('?');
            if (optional)
                path.remove_suffix(1);
            // The scope is that of the file that wrote the attribute, which can differ from the
            // element's. With "a b?", a missing `a` fails while a missing `b` adds nothing.
            const std::vector<Blueprint::Target> found = instance.blueprint.Resolve(path, self.node, paths->scope);
            if (found.empty() && !optional)
                Fail(name, fmt::format("names \"{}\", which is no id here", path));
            targets.insert(targets.end(), found.begin(), found.end());
        }
        return targets;
    }

    Component* FirstPassing(Blueprint::Target target, Filter passes, int skippedPart) const {
        const auto& components = instance.nodes[target.node]->Components();
        for (int part = 0; part < Count(components); ++part)
            if ((target.part == Blueprint::None || target.part == part) && part != skippedPart &&
                passes(*components[part]))
                return components[part].get();
        return nullptr;
    }

    Instance& instance;
    Blueprint::Target self;
    Blueprint::Element& own;
    Blueprint::Element* shared;
};

void MakeNodes(Instance& instance, Node& parent) {
    instance.nodes.reserve(instance.blueprint.nodes.size());
    for (const Blueprint::PlannedNode& planned : instance.blueprint.nodes) {
        const bool isRoot = planned.parent == Blueprint::None;
        // Parents must come before their children in the blueprint, since a parent is looked up
        // among the nodes made so far.
        Node& above = isRoot ? parent : *instance.nodes[planned.parent];
        Node& node = *above.AddChild(planned.name, !isRoot && planned.settings.active);
        instance.nodes.push_back(&node);
        planned.settings.Apply(node);
        // Attached in the order of the parts, because `BindFields` and `CheckComponents` pair
        // parts and components by index.
        for (const Blueprint::Part& part : planned.parts) {
            std::unique_ptr<Component> component = part.type->make();
            component->SetEnabled(part.enabled);
            node.Attach(std::move(component));
        }
    }
}

// Runs once all nodes have their components, because a field may point to a node that comes later.
void BindFields(Instance& instance) {
    for (int node = 0; node < Count(instance.nodes); ++node) {
        Blueprint::PlannedNode& planned = instance.blueprint.nodes[node];
        for (int part = 0; part < Count(planned.parts); ++part) {
            Blueprint::Element& element = planned.parts[part].element;
            try {
                ElementBinder(instance, {node, part}, element, &planned.element)
                    .Fill(*instance.nodes[node]->Components()[part]);
            } catch (const FieldError&) {
                // This handler must stay first: a `FieldError` is also a `ContentError`, and the
                // other handler would put a second file and line in front of its message.
                throw;
            } catch (const ContentError& error) {
                element.origin.Fail(error.what());
            }
        }
    }
}

void CheckComponents(const Instance& instance) {
    for (int node = 0; node < Count(instance.nodes); ++node) {
        const std::vector<Blueprint::Part>& parts = instance.blueprint.nodes[node].parts;
        for (int part = 0; part < Count(parts); ++part) {
            try {
                // One failing component doesn't stop the others, so a single build gathers the
                // findings of them all.
                instance.nodes[node]->Components()[part]->Check();
            } catch (const ContentError& error) {
                instance.findings->push_back(parts[part].element.origin.Describe(error.what()));
            }
        }
    }
}

} // namespace

Ref<Node> BuildInstance(Blueprint& blueprint, Node& parent, std::vector<std::string>* findings) {
    Instance instance{blueprint, {}, findings};
    try {
        MakeNodes(instance, parent);
        BindFields(instance);
        // Has to wait for the binding, which sets the marks. `proven` is set only after a build
        // has succeeded, so a blueprint that failed is checked again.
        if (!blueprint.proven)
            blueprint.RejectUntaken();
        if (findings)
            CheckComponents(instance);
    } catch (...) {
        // The list is empty if making the very first node failed; otherwise its front is the root,
        // with the others beneath it.
        if (!instance.nodes.empty())
            instance.nodes.front()->Destroy();
        throw;
    }
    blueprint.proven = true;
    if (const auto& onBuilt = Engine::Current().Templates().onBuilt)
        onBuilt(blueprint, instance.nodes);
    return instance.nodes.front();
}
