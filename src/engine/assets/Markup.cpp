/*
 * Turns XML text into a tree of `Markup` in which elements and attributes know their line.
 * `Reader` notes the line ends, lets pugixml parse the text in its own buffer, and copies names
 * and values into the result. Only the file name in the origins stays borrowed, so it must outlive
 * the tree.
 */
#include "engine/assets/Markup.h"

#include "engine/base/ContentError.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace {

/// Parses in place, so that the address of a name tells its line.
class Reader {
public:
    Reader(std::string source, std::string_view fileName) : text(std::move(source)), file(fileName) {
        // Must happen before the parsing, which overwrites parts of the buffer.
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            lineEnds.push_back(static_cast<ptrdiff_t>(at));
    }

    Markup ReadRoot() {
        pugi::xml_document document;
        // Naming UTF-8 keeps pugixml from converting the text into another buffer, which would
        // break the offsets measured from `text.data()`.
        const pugi::xml_parse_result result =
            document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result)
            At(result.offset).Fail(result.description());
        if (const pugi::xml_node second = document.first_child().next_sibling())
            At(second.offset_debug()).Fail("a file has one root element");
        return Read(document.first_child());
    }

private:
    Origin At(ptrdiff_t offset) const {
        return {file, static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1};
    }

    Markup Read(pugi::xml_node node) const {
        Markup element{node.name(), At(node.offset_debug())};
        // Comments and blank space don't get this far under `parse_default`, so what fails here is
        // text or CDATA.
        if (node.type() != pugi::node_element)
            element.origin.Fail("text stands outside an attribute");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const Origin origin = At(attribute.name() - text.data());
            if (element.attributes.Find(attribute.name()))
                origin.Fail(fmt::format("{} is given twice", attribute.name()));
            // Both origins start equal; `Substitute` changes the second when a parameter supplies
            // the value.
            element.attributes.push_back({attribute.name(), attribute.value(), origin, origin});
        }
        for (const pugi::xml_node child : node.children())
            element.children.push_back(Read(child));
        return element;
    }

    std::string text;
    std::string_view file;
    std::vector<ptrdiff_t> lineEnds;
};

} // namespace

std::string Origin::Describe(std::string_view problem) const {
    return fmt::format("{}:{}: {}", file, line, problem);
}

void Origin::Fail(std::string_view problem) const {
    throw ContentError(Describe(problem));
}

// The pointer is good only until the list next changes.
Attribute* Attributes::Find(std::string_view name) {
    const auto found = std::ranges::find(*this, name, &Attribute::name);
    return found == end() ? nullptr : &*found;
}

const Attribute* Attributes::Find(std::string_view name) const {
    const auto found = std::ranges::find(*this, name, &Attribute::name);
    return found == end() ? nullptr : &*found;
}

void Attributes::Set(Attribute attribute) {
    // Removing first moves a replaced attribute to the end, the place of highest precedence:
    // setting `size` in a list of `size`, `tint` gives `tint`, `size`.
    Remove(attribute.name);
    push_back(std::move(attribute));
}

void Attributes::Remove(std::string_view name) {
    if (const Attribute* const found = Find(name))
        erase(begin() + (found - data()));
}

Markup Markup::Parse(std::string text, std::string_view file) {
    return Reader(std::move(text), file).ReadRoot();
}

const Attribute& Markup::Required(std::string_view attribute) const {
    const Attribute* const found = attributes.Find(attribute);
    if (!found)
        origin.Fail(fmt::format("<{}> needs the attribute {}", name, attribute));
    return *found;
}

void Markup::AllowOnly(std::initializer_list<std::string_view> names) const {
    // Stops at the first name that isn't listed; a listed name that is absent is no mistake.
    for (const Attribute& attribute : attributes)
        if (std::ranges::count(names, attribute.name) == 0)
            attribute.origin.Fail(fmt::format("nothing in <{}> takes the attribute {}", name, attribute.name));
}
