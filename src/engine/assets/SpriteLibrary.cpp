/*
 * Turns keys into sprites by reading the size, pivot, borders and density from the root element of
 * an SVG drawing; the pixels are left to the baked PNG of the same key. `Find` answers from a
 * cache and falls back to `Read`, which has `Describe` check the drawing. Pictures made while
 * running come in through `Adopt` and draw their ids from the same counter, but are not cached by
 * key.
 */
#include "engine/assets/SpriteLibrary.h"

#include "engine/assets/Sprite.h"
#include "engine/base/ContentError.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/machine/Bitmap.h"

#include <pugixml.hpp>

#include <sstream>

namespace {

/// Leaves the numbers as they are when the attribute is absent.
template <class... Numbers>
void ReadNumbers(const pugi::xml_node& element, const char* name, Numbers&... numbers) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute)
        return;
    std::istringstream text(attribute.value());
    // The second read catches leftovers: "12px" gives 12 and then "px", which is refused. Numbers
    // are parted by white space, so "0.5,0.5" fails too.
    if (std::string rest; !(text >> ... >> numbers) || text >> rest)
        throw ContentError(fmt::format("{} must be {} plain number(s)", name, sizeof...(numbers)));
}

SpriteData Describe(const std::filesystem::path& drawing) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_file(drawing.c_str()); !parsed)
        throw ContentError(parsed.description());

    const pugi::xml_node root = document.document_element();
    SpriteData data;
    Insets& slice = data.slice;
    ReadNumbers(root, "width", data.size.x);
    ReadNumbers(root, "height", data.size.y);
    ReadNumbers(root, "data-pivot", data.pivot.x, data.pivot.y);
    ReadNumbers(root, "data-slice", slice.left, slice.top, slice.right, slice.bottom);
    ReadNumbers(root, "data-density", data.density);
    if (data.size.x <= 0 || data.size.y <= 0 || data.density <= 0)
        throw ContentError("width, height and data-density must be above 0");
    // Borders may meet but not cross: on a width of 100, 60 and 40 pass, while 60 and 50 do not.
    if (slice.left + slice.right > data.size.x || slice.top + slice.bottom > data.size.y)
        throw ContentError("the borders of data-slice overlap");
    return data;
}

} // namespace

SpriteLibrary::SpriteLibrary(const std::filesystem::path& content, const std::filesystem::path& baked)
    : drawings(content / "art"), pictures(baked / "art") {}

Sprite SpriteLibrary::Find(std::string_view key) {
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    const std::string name(key);
    // None is remembered as well, so a missing or malformed drawing is not read again, even if the
    // file appears later.
    return known[name] = Read(name);
}

Sprite SpriteLibrary::Read(const std::string& key) {
    const std::filesystem::path drawing = drawings / (key + ".svg");
    if (std::error_code ignored; !std::filesystem::is_regular_file(drawing, ignored))
        return {};

    Sprite sprite;
    Log::Guarded(drawing.string(), [&] {
        // The handle is assigned last, so when `Describe` throws the sprite stays none and no id
        // is spent.
        const auto data = std::make_shared<SpriteData>(Describe(drawing));
        // Counting up first makes 1 the first id and leaves 0 to data that was never given one.
        data->id = ++lastId;
        data->key = key;
        data->file = pictures / (key + ".png");
        sprite = Sprite(data);
    });
    return sprite;
}

Sprite SpriteLibrary::Adopt(Bitmap pixels, Vec2 size) {
    // 200 pixels across a width of 100 give a density of 2. The height is not looked at, so the
    // bitmap must have the proportions of `size`, whose width must not be 0.
    const float density = pixels.width / size.x;
    return Sprite(std::make_shared<SpriteData>(
        SpriteData{.id = ++lastId, .size = size, .density = density, .pixels = std::move(pixels)}));
}
