/*
 * Turns the markup of a template into a blueprint in two passes. `Expander` works on trees: it
 * drops elements by condition, unrolls repeats, replaces kit pieces by their files and moves the
 * user's children into slots, recording a scope for each file used. `Planner` then walks the
 * finished tree and sorts its elements into nodes, attached components and records. Scopes are
 * indexes into the blueprint's list, which both passes share, and they tell later id lookups which
 * file wrote what.
 */
#include "engine/assets/Expansion.h"

#include "engine/assets/Blueprint.h"
#include "engine/assets/Expressions.h"
#include "engine/assets/Markup.h"
#include "engine/assets/Styles.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

/// An element once pieces, parameters, styles, slots and repeats are out of the way.
struct Expanded {
    std::string name;
    Origin origin;
    // The use of a file in which the element itself was written. Attributes laid over it by a user
    // carry their own scope.
    int scope = 0;
    Attributes attributes;
    /// Unlike other attributes, those of a piece and of its users add up. The innermost come first.
    std::vector<Attribute> ids;
    std::vector<Attribute> components;
    /// The slot that it asks for, until a piece has placed it.
    std::optional<Attribute> slot;
    std::vector<Expanded> children;
};

/// The file being expanded, as one element sees it.
struct Context {
    int scope = 0;
    // The file's parameters together with the counters of the repeats around the element.
    Attributes parameters;
    /// The user's children that no slot has taken yet.
    std::vector<Expanded>* offered = nullptr;
    /// Inside a component or a record, names are those of fields and never of kit pieces.
    bool inRecords = false;
};

bool IsTrue(std::string_view text) {
    // Any other text holds, so "no" counts as true. An empty parameter counts as false.
    return !text.empty() && text != "false" && text != "0";
}

bool Attaches(std::string_view element) {
    const Maybe<const ComponentType> type = ComponentType::Find(element);
    return element == "With" || (type && type->attachesToParent);
}

// Together with `Attaches` this sorts elements three ways: what makes a node, what attaches to its
// parent node, and the rest, which are records.
bool MakesNode(std::string_view element) {
    return element == "Node" || (ComponentType::Find(element) && !Attaches(element));
}

template <class T>
T ValueOf(const Attribute& attribute) {
    T value{};
    if (!ParseValue(attribute.value, value))
        attribute.valueOrigin.Fail(fmt::format("{}=\"{}\" is not a valid value", attribute.name, attribute.value));
    return value;
}

// Called first with an element's own attributes and then, for the root of a piece, with those of
// its user. Later plain attributes and slots therefore win, while ids and components pile up with
// the outermost user's last. Blank attributes leave what is there alone.
void Overlay(Expanded& element, const Attributes& attributes) {
    for (const Attribute& attribute : attributes) {
        if (attribute.blank)
            continue;
        if (attribute.name == "id")
            element.ids.push_back(attribute);
        else if (attribute.name == "component")
            element.components.push_back(attribute);
        else if (attribute.name == "slot")
            element.slot = attribute;
        else
            element.attributes.Set(attribute);
    }
}

/// Turns markup into a tree of plain elements.
class Expander {
public:
    Expander(TemplateLibrary& templates, std::vector<Blueprint::Scope>& blueprintScopes)
        : library(templates), scopes(blueprintScopes) {}

    /// The root of the file `key`; none when its condition drops it.
    std::optional<Expanded> ExpandFile(std::string_view key, int user, Attributes given, std::vector<Expanded> children,
                                       bool inRecords = false) {
        const Markup& file = library.GetMarkup(key);
        // The scope is added before anything inside is expanded, because nested pieces name it as
        // their user. The template itself has depth 0, a piece in it 1, and a piece in that piece
        // 2.
        scopes.push_back({std::string(key), user, user == Blueprint::None ? 0 : scopes[user].depth + 1});
        Context context{Count(scopes) - 1, {}, &children, inRecords};

        std::vector<Expanded> roots;
        if (file.name == "Template") {
            // This takes the parameters out of `given`, so that only the remaining attributes are
            // laid over the root below. A file without `<Template>` has no parameters, and its
            // root gets them all.
            context.parameters = TakeParameters(file, given);
            roots = ExpandChildren(file, context);
        } else {
            Expand(file, context, roots);
        }
        if (roots.size() > 1)
            roots[1].origin.Fail("a template has one root element");
        if (roots.empty())
            return std::nullopt;

        Expanded& root = roots.front();
        Overlay(root, given);
        // What no slot has taken goes to the end of the root's children. A child that still names
        // a slot here asked for one the piece does not have.
        for (Expanded& child : children) {
            if (child.slot)
                child.slot->origin.Fail(fmt::format("{} has no slot \"{}\"", key, child.slot->value));
            root.children.push_back(std::move(child));
        }
        return std::move(root);
    }

private:
    // With size="10" and colour="red" declared, a use that gives size="20" and width="5" yields
    // size 20 and colour red, and leaves width for the root. A default may refer to parameters
    // declared before it, not to later ones. Values from the user's styles count as given too and
    // beat the declared defaults.
    static Attributes TakeParameters(const Markup& file, Attributes& given) {
        Attributes parameters;
        for (const Attribute& declared : file.attributes) {
            const Attribute* const value = given.Find(declared.name);
            parameters.push_back(value ? *value : Substitute(declared, parameters));
            given.Remove(declared.name);
        }
        return parameters;
    }

    std::vector<Expanded> ExpandChildren(const Markup& element, const Context& context) {
        std::vector<Expanded> children;
        for (const Markup& child : element.children)
            Expand(child, context, children);
        return children;
    }

    void Expand(const Markup& source, const Context& context, std::vector<Expanded>& siblings) {
        // The condition is settled first, so a dropped element has no other attribute substituted
        // and no piece looked up.
        if (!IsKept(source, context))
            return;
        // The copy holds substituted attributes but no children. Those are always expanded from
        // `source`, in whichever context suits the kind of element.
        Markup element{source.name, source.origin};
        for (const Attribute& attribute : source.attributes)
            if (attribute.name != "if" && attribute.name != "unless")
                element.attributes.push_back(Substitute(attribute, context.parameters));

        if (element.name == "Repeat")
            return ExpandRepeat(source, element, context, siblings);
        if (element.name == "Slot")
            return FillSlot(element, context, siblings);
        if (const std::string key = PieceKey(element, context); !key.empty())
            return ExpandPiece(key, source, element, context, siblings);

        Expanded plain{element.name, element.origin, context.scope};
        Overlay(plain, Styled(element, context.scope));
        Context inside = context;
        // Once set, this stays set all the way down, so below a record even a name that matches a
        // kit piece remains a field name.
        inside.inRecords = context.inRecords || !MakesNode(element.name);
        plain.children = ExpandChildren(source, inside);
        siblings.push_back(std::move(plain));
    }

    static bool IsKept(const Markup& element, const Context& context) {
        // Both conditions must allow the element. An empty value drops it under `if` and keeps it
        // under `unless`.
        const auto holds = [&](std::string_view name, bool whenAbsent) {
            const Attribute* const condition = element.attributes.Find(name);
            return condition ? IsTrue(Substitute(*condition, context.parameters).value) : whenAbsent;
        };
        return holds("if", true) && !holds("unless", false);
    }

    // The context is a copy, so the counter is gone after the repeat. With count="3" from="1"
    // as="n" the children are expanded with n as 1, 2 and 3; without `from` and `as` it is i as 0,
    // 1 and 2. A count of zero or less gives nothing. The list of offered children is still
    // shared, so a slot in the body takes its children in the first round, and a slot of the same
    // name finds none later.
    void ExpandRepeat(const Markup& source, const Markup& repeat, Context context, std::vector<Expanded>& siblings) {
        repeat.AllowOnly({"count", "from", "as"});
        const Attribute* const from = repeat.attributes.Find("from");
        const Attribute* const counter = repeat.attributes.Find("as");
        const int first = from ? ValueOf<int>(*from) : 0;
        const int count = ValueOf<int>(repeat.Required("count"));
        for (int i = 0; i < count; ++i) {
            context.parameters.Set({counter ? counter->value : "i", std::to_string(first + i)});
            for (const Markup& child : source.children)
                Expand(child, context, siblings);
        }
    }

    static void FillSlot(const Markup& slot, const Context& context, std::vector<Expanded>& siblings) {
        slot.AllowOnly({"name", "slot"});
        const Attribute* const name = slot.attributes.Find("name");
        const Attribute* const passedOnTo = slot.attributes.Find("slot");
        // The list is emptied first and the children that do not belong are put back in order,
        // ready for the piece's other slots.
        for (Expanded& child : std::exchange(*context.offered, {})) {
            // A record is meant for the user's own component, which is on the piece's root.
            const bool isRootRecord = !name && !context.inRecords && !MakesNode(child.name) && !Attaches(child.name);
            // A child without a slot matches the slot without a name, as both read as empty text.
            const bool belongs = !isRootRecord && (child.slot ? child.slot->value : "") == (name ? name->value : "");
            // Passing on gives the child the slot name of the next piece in, which places it
            // again. Otherwise the name is cleared, since a leftover one is reported as an error.
            if (belongs)
                child.slot = passedOnTo ? std::optional(*passedOnTo) : std::nullopt;
            (belongs ? siblings : *context.offered).push_back(std::move(child));
        }
    }

    /// Empty when the element is no use of another file.
    std::string PieceKey(const Markup& element, const Context& context) const {
        // `Use` is recognised before the test for records, so it can bring in a file even inside a
        // component.
        if (element.name == "Use") {
            const Attribute& key = element.Required("template");
            if (!library.Exists(key.value))
                key.valueOrigin.Fail(fmt::format("there is no template \"{}\"", key.value));
            return key.value;
        }
        const std::string key = "Kit/" + element.name;
        // A piece may wrap the component whose name it shares.
        const bool meansComponent = scopes[context.scope].key == key && ComponentType::Find(element.name);
        return !context.inRecords && !meansComponent && library.Exists(key) ? key : "";
    }

    void ExpandPiece(const std::string& key, const Markup& source, Markup& use, const Context& context,
                     std::vector<Expanded>& siblings) {
        // Without this check such a piece would expand without end. The walk follows the files
        // that use one another, so a piece written as a child of the same piece in the user's file
        // is allowed: its context is the user's.
        for (int scope = context.scope; scope != Blueprint::None; scope = scopes[scope].user)
            if (scopes[scope].key == key)
                use.origin.Fail(fmt::format("{} contains itself", key));
        // Otherwise `template` would be laid over the piece's root like any other attribute.
        if (use.name == "Use")
            use.attributes.Remove("template");

        const Markup& file = library.GetMarkup(key);
        // A piece that declares `style` as a parameter receives the name itself and decides where
        // to use it, so the style is not applied here.
        const bool styleIsParameter = file.name == "Template" && file.attributes.Find("style");
        Attributes given = Styled(use, context.scope, styleIsParameter);
        // The children are expanded in the user's context before the piece is opened, so they see
        // the user's parameters and counters and not those of the piece.
        if (auto root =
                ExpandFile(key, context.scope, std::move(given), ExpandChildren(source, context), context.inRecords))
            siblings.push_back(std::move(*root));
    }

    /// The element's attributes over those of its styles, over the defaults for its name.
    Attributes Styled(const Markup& element, int scope, bool keepStyle = false) const {
        const Styles& styles = library.GetStyles();
        Attributes attributes;
        styles.ApplyDefaults(element.name, attributes);
        if (const Attribute* const names = element.attributes.Find("style"); names && !keepStyle)
            styles.ApplyNamed(*names, attributes);
        // A blank attribute gives way to a value from a style. If there is none it is kept, so
        // that it can still reach a parameter of the piece.
        for (const Attribute& own : element.attributes)
            if ((own.name != "style" || keepStyle) && !(own.blank && attributes.Find(own.name)))
                attributes.Set(own);
        // Values from styles are stamped as well: they count as written by the file that uses the
        // element, so ids among them belong to that file.
        for (Attribute& attribute : attributes)
            attribute.scope = scope;
        return attributes;
    }

    TemplateLibrary& library;
    std::vector<Blueprint::Scope>& scopes;
};

/// Sorts plain elements into a blueprint's nodes, components and records.
class Planner {
public:
    Planner(const Styles& styleSheet, Blueprint& result) : styles(styleSheet), blueprint(result) {}

    void AddNode(const Expanded& element, int parent) {
        // The index is kept rather than a reference, because adding children grows the list and
        // may move its nodes.
        const int index = Count(blueprint.nodes);
        blueprint.nodes.push_back(PlanNode(element, parent));
        AddIds(element, {index});
        for (const Expanded& child : element.children) {
            RejectSlot(child);
            if (MakesNode(child.name))
                AddNode(child, index);
            else if (Attaches(child.name))
                AddAttached(child, index);
            else
                blueprint.nodes[index].element.records.push_back(AsRecord(child));
        }
        // Set after all descendants are in. For a root with a child that has a child of its own,
        // and then a second child, the nodes 0 to 3 end at 4, 3, 3 and 4.
        blueprint.nodes[index].end = Count(blueprint.nodes);
    }

private:
    Blueprint::PlannedNode PlanNode(const Expanded& element, int parent) {
        Blueprint::PlannedNode node{.parent = parent,
                                    .element = {element.name, element.origin, element.scope, element.attributes}};
        // The last id is that of the outermost user, and its first word names the node.
        if (!element.ids.empty())
            if (const auto names = SplitWords(element.ids.back().value); !names.empty())
                node.name = names.front();

        const bool isComponent = element.name != "Node";
        // The element's own component must come first, as the handling of `enabled` below counts
        // on its place.
        if (isComponent)
            AddPart(node, element.name, element.origin, element.scope);
        for (const Attribute& classes : element.components)
            for (const std::string_view name : SplitWords(classes.value))
                AddPart(node, name, classes.valueOrigin, classes.scope);

        if (!node.parts.empty()) {
            const bool enabled = TakeEnabled(node.element.attributes);
            // On a component's element `enabled` concerns that component alone, on a `<Node>` all
            // those listed in `component`. Components that are added by implication afterwards
            // start enabled.
            for (Blueprint::Part& part : std::span(node.parts).first(isComponent ? 1 : node.parts.size()))
                part.enabled = enabled;
        }
        AddImplied(node);

        const auto sizesToContent = [](const Blueprint::Part& part) { return part.type->sizesToContent; };
        // Read after the implied components are in, since one of them may be what makes the node
        // size itself to its content.
        node.settings.Read(node.element.attributes,
                           std::ranges::any_of(node.parts, sizesToContent) ? Sizing::Auto : Sizing::Fixed);
        return node;
    }

    static const ComponentType* TypeNamed(std::string_view name, const Origin& origin) {
        const Maybe<const ComponentType> type = ComponentType::Find(name);
        if (!type)
            origin.Fail(fmt::format("there is no component {}", name));
        return type.Get();
    }

    /// A class that both a piece and its user name is added once.
    static Blueprint::Part& AddPart(Blueprint::PlannedNode& node, std::string_view name, Origin origin, int scope) {
        const ComponentType* const type = TypeNamed(name, origin);
        // The first mention stays, with its origin and scope. The reference handed back holds only
        // until another part is added to the node.
        const auto present = std::ranges::find(node.parts, type, &Blueprint::Part::type);
        if (present != node.parts.end())
            return *present;
        node.parts.push_back({type, {std::string(name), origin, scope}});
        return node.parts.back();
    }

    void AddImplied(Blueprint::PlannedNode& node) {
        for (const Styles::Implication& implied : styles.Implications()) {
            if (const Attribute* const given = node.element.attributes.Find(implied.attribute);
                given && !given->value.empty()) {
                blueprint.implying.push_back(*given);
                // Copied because `given` points into the list from which the attribute is removed
                // below.
                Attribute field = *given;
                field.name = implied.field;
                AddPart(node, implied.component, given->origin, given->scope).element.attributes.Set(field);
            }
            // Removed even when empty: an empty attribute adds no component, and must not stay
            // behind as one that nothing reads.
            node.element.attributes.Remove(implied.attribute);
        }
    }

    void AddAttached(Expanded element, int node) {
        if (element.name == "With") {
            if (element.components.size() != 1)
                element.origin.Fail("<With> names one component");
            // The named class takes the place of "With", and the list is emptied so that
            // `AsRecord` does not write it back as a `component` attribute.
            element.name = std::exchange(element.components, {}).front().value;
        }
        std::vector<Blueprint::Part>& parts = blueprint.nodes[node].parts;
        // The ids point at this component rather than at the node, so its index is taken just
        // before it is added. They are then cleared, which keeps them from turning into a field.
        AddIds(element, {node, Count(parts)});
        element.ids.clear();
        const bool enabled = TakeEnabled(element.attributes);
        parts.push_back({TypeNamed(element.name, element.origin), AsRecord(element), enabled, true});
    }

    static Blueprint::Element AsRecord(const Expanded& element) {
        Blueprint::Element record{element.name, element.origin, element.scope, element.attributes};
        // Inside a record `id`, `component` and `slot` are ordinary field names, so what `Overlay`
        // set apart is put back among the attributes.
        for (const auto* list : {&element.ids, &element.components})
            for (const Attribute& attribute : *list)
                record.attributes.Set(attribute);
        if (element.slot)
            record.attributes.Set(*element.slot);
        for (const Expanded& child : element.children)
            record.records.push_back(AsRecord(child));
        return record;
    }

    static bool TakeEnabled(Attributes& attributes) {
        const Attribute* const given = attributes.Find("enabled");
        const bool enabled = !given || ValueOf<bool>(*given);
        // Taken out once read, so that it is not later reported as an attribute without a reader.
        attributes.Remove("enabled");
        return enabled;
    }

    static void RejectSlot(const Expanded& element) {
        // Slots that were filled have had their name cleared, so one still present on a node was
        // written outside any piece.
        if (element.slot && MakesNode(element.name))
            element.slot->origin.Fail("only the children of a kit piece have a slot");
    }

    void AddIds(const Expanded& element, Blueprint::Target target) {
        // One attribute may list several names, and each keeps the scope of its writer. The root
        // of a piece can thus be "frame" to the piece and "buyBtn" to its user.
        for (const Attribute& id : element.ids)
            for (const std::string_view name : SplitWords(id.value))
                blueprint.ids.push_back({std::string(name), id.scope, target});
    }

    const Styles& styles;
    Blueprint& blueprint;
};

std::string InstanceName(const Expanded& root, std::string_view key) {
    // The last entry is the outermost one, and scope 0 is the template itself, so classes that
    // come from a piece do not name the instance.
    if (!root.components.empty() && root.components.back().scope == 0)
        if (const auto classes = SplitWords(root.components.back().value); !classes.empty())
            return std::string(classes.front());
    // "UI/Popup/PopupGift" gives "PopupGift". Without a slash `rfind` returns `npos`, which wraps
    // to 0 when one is added, and the whole key is used.
    return std::string(key.substr(key.rfind('/') + 1));
}

} // namespace

Blueprint ExpandTemplate(TemplateLibrary& library, std::string_view key) {
    Blueprint blueprint;
    const std::optional<Expanded> root = Expander(library, blueprint.scopes).ExpandFile(key, Blueprint::None, {}, {});
    if (!root)
        library.GetMarkup(key).origin.Fail("the template is empty");
    // Checked here because `AddNode` tests the children of an element but not the element it is
    // given.
    if (!MakesNode(root->name))
        root->origin.Fail(fmt::format("<{}> is no kit piece and no component that makes a node", root->name));

    Planner(library.GetStyles(), blueprint).AddNode(*root, Blueprint::None);
    // Replaces the name that the root may have got from its id.
    blueprint.nodes.front().name = InstanceName(*root, key);
    return blueprint;
}
