#include "platform/SdlDisplay.h"

#include "engine/draw/Graphic.h"
#include "platform/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <span>
#include <stdexcept>

namespace {

/// The byte order of `Pixel`.
constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_RGBA32;
constexpr int PixelBytes = sizeof(Pixel);

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using TextureHandle = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

[[noreturn]] void Fail(const char* problem) {
    throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [&](int channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Pixel Straight(Pixel pixel) {
    if (pixel.a == 0)
        return pixel;
    const auto restored = [&](int channel) { return static_cast<uint8_t>(std::min(255, channel * 255 / pixel.a)); };
    return {restored(pixel.r), restored(pixel.g), restored(pixel.b), pixel.a};
}

TextureHandle CreateTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
    TextureHandle texture(SDL_CreateTexture(renderer, PixelFormat, access, width, height), SDL_DestroyTexture);
    if (!texture)
        Fail("A texture cannot be made");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Clear(SDL_Renderer* renderer, Pixel color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
}

/// A texture that the display may still be drawing from when it is written to. A renderer that draws later than it
/// is asked, as a software one does with its queue of frames, would otherwise make the write wait for all the frames
/// queued before it. Such a write goes to a fresh texture instead, with a copy of all that was written before.
class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Renderer* target, int textureWidth, int textureHeight, bool takesPremultiplied)
        : renderer(target),
          width(textureWidth),
          height(textureHeight),
          premultiplied(takesPremultiplied),
          texture(CreateTexture(renderer, SDL_TEXTUREACCESS_STATIC, width, height)) {}

    SDL_Texture* Handle() const { return texture.get(); }
    void MarkDrawn() const { drawn = true; }

    void Write(int x, int y, const Bitmap& bitmap) override {
        std::vector<Pixel> straight;
        if (!premultiplied)
            std::ranges::transform(bitmap.pixels, std::back_inserter(straight), Straight);
        const std::vector<Pixel>& pixels = premultiplied ? bitmap.pixels : straight;
        const bool whole = x == 0 && y == 0 && bitmap.width == width && bitmap.height == height;

        // A picture that fills the texture is written once, and is not worth a copy.
        if (whole && copy.pixels.empty())
            copied = false;
        if (copied) {
            if (copy.pixels.empty())
                copy = Bitmap(width, height);
            for (int row = 0; row < bitmap.height; ++row)
                std::copy_n(&pixels[static_cast<size_t>(row) * bitmap.width], bitmap.width, &copy.At(x, y + row));
        }

        if (drawn && (whole || copied)) {
            texture = CreateTexture(renderer, SDL_TEXTUREACCESS_STATIC, width, height);
            drawn = false;
            if (!whole)
                return Upload({0, 0, width, height}, copy.pixels.data());
        }
        Upload({x, y, bitmap.width, bitmap.height}, pixels.data());
    }

private:
    void Upload(const SDL_Rect& area, const Pixel* pixels) {
        SDL_UpdateTexture(Handle(), &area, pixels, area.w * PixelBytes);
    }

    SDL_Renderer* renderer;
    int width;
    int height;
    bool premultiplied;
    TextureHandle texture;
    /// Whether a frame drew from the texture since it was made.
    mutable bool drawn = false;
    /// Whether `copy` holds all that was written; made at the first write that fills only a part.
    bool copied = true;
    Bitmap copy;
};

} // namespace

SdlDisplay::SdlDisplay(SDL_Window* target, bool vsync) : window(target) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer = SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer)
        Fail("Nothing can draw into the window");
    premultiplied = SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0;
}

SdlDisplay::~SdlDisplay() {
    SDL_DestroyRenderer(renderer);
}

PixelRect SdlDisplay::Frame() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const float scale = std::min(width / ScreenSize.x, height / ScreenSize.y);
    const int frameWidth = std::max(1, RoundToInt(ScreenSize.x * scale));
    const int frameHeight = std::max(1, RoundToInt(ScreenSize.y * scale));
    return {(width - frameWidth) / 2, (height - frameHeight) / 2, frameWidth, frameHeight};
}

Vec2 SdlDisplay::WindowToScreen(float x, float y) const {
    // On a dense desktop the mouse counts in points that are larger than pixels.
    int points = 0, pixels = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    SDL_GetRendererOutputSize(renderer, &pixels, nullptr);
    const float density = static_cast<float>(pixels) / std::max(1, points);
    const PixelRect frame = Frame();
    return Vec2{(x * density - frame.x) / frame.width, 1 - (y * density - frame.y) / frame.height} * ScreenSize;
}

std::optional<Bitmap> SdlDisplay::LoadPicture(const std::filesystem::path& file) const {
    // Every baked picture is a PNG, which is read straight into the bitmap.
    if (std::optional<Bitmap> bitmap = ReadPng(file)) {
        std::ranges::transform(bitmap->pixels, bitmap->pixels.begin(), Premultiplied);
        return bitmap;
    }
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    // The baked pictures come in this order already, and converting them would only copy them.
    if (surface && (surface->format->format != PixelFormat || surface->pitch != surface->w * PixelBytes ||
                    SDL_MUSTLOCK(surface.get())))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), PixelFormat, 0));
    if (!surface)
        return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    const std::span pixels(static_cast<const Pixel*>(surface->pixels), bitmap.pixels.size());
    std::ranges::transform(pixels, bitmap.pixels.begin(), Premultiplied);
    return bitmap;
}

std::unique_ptr<Texture> SdlDisplay::MakeTexture(int width, int height) {
    return std::make_unique<SdlTexture>(renderer, width, height, premultiplied);
}

void SdlDisplay::Draw(const DrawList& list) {
    const PixelRect frame = Frame();
    const bool letterboxed = frame.x > 0 || frame.y > 0;
    Clear(renderer, letterboxed ? DrawList::Ink : list.background);
    const SDL_Rect viewport{frame.x, frame.y, frame.width, frame.height};
    SDL_RenderSetViewport(renderer, &viewport);
    if (letterboxed && list.background != DrawList::Ink) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, list.background.r, list.background.g, list.background.b, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(renderer, nullptr);
    }
    Submit(list);
    SDL_RenderSetViewport(renderer, nullptr);
    // The next list may reuse parts of a texture that this one reads.
    SDL_RenderFlush(renderer);
}

Bitmap SdlDisplay::Capture(const DrawList& list) {
    const PixelRect frame = Frame();
    const TextureHandle target = CreateTexture(renderer, SDL_TEXTUREACCESS_TARGET, frame.width, frame.height);
    SDL_SetRenderTarget(renderer, target.get());
    Clear(renderer, list.background);
    Submit(list);
    Bitmap picture = Read({0, 0, frame.width, frame.height});
    SDL_SetRenderTarget(renderer, nullptr);
    return picture;
}

void SdlDisplay::Submit(const DrawList& list) {
    std::vector<Vertex> straight;
    if (!premultiplied)
        for (const Vertex& vertex : list.vertices)
            straight.push_back({vertex.position, Straight(vertex.color), vertex.uv});
    const std::vector<Vertex>& vertices = premultiplied ? list.vertices : straight;
    const SDL_BlendMode blend = premultiplied ? PremultipliedBlend() : SDL_BLENDMODE_BLEND;

    for (const DrawList::Batch& batch : list.batches) {
        const int indexCount = batch.vertexCount / 4 * 6;
        for (int corner = Count(indices) / 6 * 4; Count(indices) < indexCount; corner += 4)
            indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});

        const auto* const source = static_cast<const SdlTexture*>(batch.texture);
        SDL_Texture* const texture = source ? source->Handle() : nullptr;
        if (source)
            source->MarkDrawn();
        const SDL_BlendMode mode = batch.blended ? blend : SDL_BLENDMODE_NONE;
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer, mode);
        const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
        SDL_RenderSetClipRect(renderer, &clip);

        const Vertex& first = vertices[batch.firstVertex];
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), batch.vertexCount, indices.data(), indexCount, sizeof(int));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlDisplay::Present() {
    SDL_RenderPresent(renderer);
}

Bitmap SdlDisplay::ReadFrame() const {
    return Read(Frame());
}

Bitmap SdlDisplay::Read(PixelRect area) const {
    Bitmap bitmap(area.width, area.height);
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    if (SDL_RenderReadPixels(renderer, &rect, PixelFormat, bitmap.pixels.data(), area.width * PixelBytes) != 0)
        Fail("The frame cannot be read");
    for (Pixel& pixel : bitmap.pixels)
        pixel.a = SDL_ALPHA_OPAQUE;
    return bitmap;
}

bool SdlDisplay::SavePng(const std::filesystem::path& file) const {
    Bitmap frame = ReadFrame();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels.data(), frame.width, frame.height,
                                                             PixelBytes * 8, frame.width * PixelBytes, PixelFormat),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}
