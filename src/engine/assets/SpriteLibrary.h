#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/machine/Bitmap.h"

#include <filesystem>
#include <map>

/// What is known of a sprite without reading its pixels.
struct SpriteData {
    /// Never used for another sprite of the same engine.
    uint32_t id = 0;
    std::string key;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Insets slice;
    /// The picture's pixels to one of the screen's.
    float density = 1;
    /// The baked picture; empty for one that was made while running, which is kept in `pixels`.
    std::filesystem::path file;
    Bitmap pixels;
};

/// Finds sprites by key, reading each drawing when it is first asked for.
class SpriteLibrary {
public:
    SpriteLibrary(const std::filesystem::path& content, const std::filesystem::path& baked);

    /// None for an unknown key. A malformed drawing also logs an error, once.
    Sprite Find(std::string_view key);
    /// A sprite of `size` on the screen, which holds its own pixels for as long as anything holds it.
    Sprite Adopt(Bitmap pixels, Vec2 size);

private:
    Sprite Read(const std::string& key);

    std::filesystem::path drawings;
    std::filesystem::path pictures;
    std::map<std::string, Sprite, std::less<>> known;
    uint32_t lastId = 0;
};
