#pragma once

// A template goes through three forms. `Markup` is a file as written. A `Blueprint` is that with its kit pieces,
// parameters, styles and repeats expanded into a flat list of nodes. `BuildInstance` makes real nodes from the list;
// what the first instance finds out about ids is kept in the blueprint for the later ones.

#include "engine/assets/Markup.h"
#include "engine/assets/NodeSettings.h"

#include <map>

struct ComponentType;

struct Blueprint {
    static constexpr int None = -1;

    /// A node, or one particular component of it.
    struct Target {
        int node = None;
        int part = None;
    };

    /// One use of one file. Ids are looked for in the scope that asks before any other.
    struct Scope {
        std::string key;
        int user = None;
        int depth = 0;
    };

    struct Id {
        std::string name;
        int scope = 0;
        Target target;
    };

    /// What fields are filled from.
    struct Element {
        std::string name;
        Origin origin;
        int scope = 0;
        Attributes attributes;
        std::vector<Element> records;
        /// As a record: a field has read it.
        bool taken = false;
        /// What each field that points at nodes was found to mean.
        std::map<std::string, std::vector<Target>, std::less<>> resolved;
    };

    /// A component. It reads its own element first and then its node's.
    struct Part {
        const ComponentType* type = nullptr;
        Element element;
        bool enabled = true;
        /// It has an element of its own in the file, so the node's placement does not concern it.
        bool attached = false;
    };

    struct PlannedNode {
        std::string name;
        int parent = None;
        /// Its descendants are the nodes from the next one up to this index.
        int end = 0;
        Element element;
        NodeSettings settings;
        std::vector<Part> parts;
    };

    /// What `path` ("icon", "buyBtn/icon" or ".") means to a component on `node` that was written in `scope`.
    std::vector<Target> Resolve(std::string_view path, int node, int scope) const;
    /// Throws `ContentError` for the first attribute or record that no field has read.
    void RejectUntaken() const;

    /// Parents come before their children; the first is the root.
    std::vector<PlannedNode> nodes;
    std::vector<Scope> scopes;
    std::vector<Id> ids;
    /// The attributes that stood for a component, such as every `text`.
    std::vector<Attribute> implying;
    /// An instance has been built without fault.
    bool proven = false;

private:
    std::vector<Target> Search(std::string_view name, int node, int scope) const;
    std::vector<Target> SearchBelow(std::string_view name, int node) const;
    bool IsAtOrBelow(int node, int top) const { return node >= top && node < nodes[top].end; }
    bool IsUsedBy(int scope, int user) const;
};
