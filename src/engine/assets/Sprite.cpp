/*
 * Answers questions about a sprite from the shared data behind its handle, and passes lookups by
 * key on to the current renderer's library.
 */
#include "engine/assets/Sprite.h"

#include "engine/base/Math.h"
#include "engine/draw/Renderer.h"

namespace {

const SpriteData& OrNone(const std::shared_ptr<SpriteData>& data) {
    static const SpriteData none;
    return data ? *data : none;
}

} // namespace

Sprite Sprite::Find(std::string_view key) {
    return Renderer::Current().Sprites().Find(key);
}

Sprite Sprite::Find(std::string_view atlas, std::string_view name) {
    return Find(fmt::format("{}/{}", atlas, name));
}

const std::string& Sprite::Key() const {
    return OrNone(data).key;
}

Vec2 Sprite::Size() const {
    return OrNone(data).size;
}

Vec2 Sprite::Pivot() const {
    return OrNone(data).pivot;
}

Insets Sprite::Slice() const {
    return OrNone(data).slice;
}
