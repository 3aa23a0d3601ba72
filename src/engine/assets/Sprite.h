#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <string_view>

struct SpriteData;

/// A world unit is this many pixels of art.
constexpr float PixelsPerUnit = 64;

/// A picture, or none. It is a light handle; the pixels are loaded when it is first drawn.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<SpriteData> picture) : data(std::move(picture)) {}

    /// "Kit/Dialog" is content/art/Kit/Dialog.svg. An unknown key gives none.
    static Sprite Find(std::string_view key);
    static Sprite Find(std::string_view atlas, std::string_view name);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Key() const;
    /// In pixels of the 1080-wide screen.
    Vec2 Size() const;
    /// From the bottom left, 0 to 1.
    Vec2 Pivot() const;
    /// The borders that keep their size when it is stretched.
    Insets Slice() const;

    SpriteData* Data() const { return data.get(); }

private:
    std::shared_ptr<SpriteData> data;
};
