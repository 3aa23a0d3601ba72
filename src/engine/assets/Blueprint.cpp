/*
 * Works out which nodes or components an id path in a template means, and reports markup that no
 * field has read. Lookups run over the blueprint's flat lists: a node's descendants are a range of
 * indexes, and the scopes form a chain from each piece to the file that uses it. No match gives an
 * empty list, not an error.
 */
#include "engine/assets/Blueprint.h"
#include "engine/assets/Markup.h"
#include "engine/base/Math.h"

#include <fmt/core.h>

namespace {

template <class Test>
std::vector<Blueprint::Target> Matches(const std::vector<Blueprint::Id>& ids, std::string_view name, Test passes) {
    std::vector<Blueprint::Target> targets;
    for (const Blueprint::Id& id : ids)
        if (id.name == name && passes(id))
            targets.push_back(id.target);
    return targets;
}

void RejectUntakenIn(const Blueprint::Element& element) {
    for (const Attribute& attribute : element.attributes)
        if (!attribute.taken)
            attribute.origin.Fail(fmt::format("nothing in <{}> ({}:{}) takes the attribute {}", element.name,
                                              element.origin.file, element.origin.line, attribute.name));
    for (const Blueprint::Element& record : element.records) {
        if (!record.taken)
            record.origin.Fail(
                fmt::format("<{}> is no kit piece, no component and no field of <{}>", record.name, element.name));
        RejectUntakenIn(record);
    }
}

} // namespace

// Splits at the last slash and works from the left: for "buyBtn/icon" it resolves "buyBtn" as seen
// from the asking scope, then looks for "icon" below each node found.
std::vector<Blueprint::Target> Blueprint::Resolve(std::string_view path, int node, int scope) const {
    if (path == ".")
        return {{node}};
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return Search(path, node, scope);

    std::vector<Target> targets;
    for (const Target& above : Resolve(path.substr(0, slash), node, scope))
        for (const Target& target : SearchBelow(path.substr(slash + 1), above.node))
            targets.push_back(target);
    return targets;
}

std::vector<Blueprint::Target> Blueprint::Search(std::string_view name, int node, int scope) const {
    // Each scope is tried in turn, from the asking one out to its users: first ids written in it
    // at or below the node, then ids of the pieces it uses. The asking scope alone may also find
    // its ids elsewhere in the tree.
    for (int asking = scope; asking != None; asking = scopes[asking].user) {
        const auto isBelow = [&](const Id& id) { return IsAtOrBelow(id.target.node, node); };
        auto found = Matches(ids, name, [&](const Id& id) { return isBelow(id) && id.scope == asking; });
        if (found.empty())
            found = Matches(ids, name, [&](const Id& id) { return isBelow(id) && IsUsedBy(id.scope, asking); });
        if (found.empty() && asking == scope)
            found = Matches(ids, name, [&](const Id& id) { return id.scope == scope; });
        if (!found.empty())
            return found;
    }
    return {};
}

std::vector<Blueprint::Target> Blueprint::SearchBelow(std::string_view name, int node) const {
    // The outermost file that has the name hides what the pieces inside it call their own parts.
    for (int depth = 0; depth < Count(scopes); ++depth) {
        const auto found = Matches(ids, name, [&](const Id& id) {
            // The node's own ids are left for last, so "icon/icon" prefers a descendant of that
            // name. Ids of its components count at once.
            const bool isTop = id.target.node == node && id.target.part == None;
            return scopes[id.scope].depth == depth && IsAtOrBelow(id.target.node, node) && !isTop;
        });
        if (!found.empty())
            return found;
    }
    return Matches(ids, name, [&](const Id& id) { return id.target.node == node; });
}

bool Blueprint::IsUsedBy(int scope, int user) const {
    // Climbs the chain of users, so a piece within a piece also counts as used by the outer file.
    const int above = scopes[scope].user;
    return above != None && (above == user || IsUsedBy(above, user));
}

void Blueprint::RejectUntaken() const {
    for (const PlannedNode& node : nodes) {
        RejectUntakenIn(node.element);
        for (const Part& part : node.parts)
            RejectUntakenIn(part.element);
    }
}
