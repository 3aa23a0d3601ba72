#include "platform/SdlDisplay.h"

#include "engine/base/Math.h"
#include "engine/draw/Graphic.h"
#include "engine/machine/Bitmap.h"
#include "engine/machine/Display.h"
#include "platform/PngFile.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

/// The byte order of `Pixel`.
constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_RGBA32;
constexpr int PixelBytes = sizeof(Pixel);

using TextureHandle = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

[[noreturn]] void Fail(const char* problem) {
    throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Pixel Premultiplied(Pixel pixel) {
    // Most of a picture is opaque, which this leaves as it is.
    if (pixel.a == UINT8_MAX)
        return pixel;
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

/// A renderer that draws through GL only queues a frame when it is presented. Where nothing waits for the screen, as
/// in an offscreen window drawn by the software rasterizer, the queue then grows by a frame whenever the game runs
/// ahead, up to thousands of megabytes, and whoever next waits for it (a texture's write, a read, closing the window)
/// waits for all of those frames at once, for minutes on a few cores. So each present waits until the frame before it
/// has been drawn, as a window's chain of two images does, and the drawing of the latest overlaps the game's next step.
class FramePacing {
public:
    /// On the drawing thread, with the renderer's context current there.
    explicit FramePacing(SDL_Renderer* renderer) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).substr(0, 6) != "opengl" ||
            !SDL_GL_GetCurrentContext())
            return;
        fenceSync = reinterpret_cast<FenceSync>(SDL_GL_GetProcAddress("glFenceSync"));
        clientWaitSync = reinterpret_cast<ClientWaitSync>(SDL_GL_GetProcAddress("glClientWaitSync"));
        deleteSync = reinterpret_cast<DeleteSync>(SDL_GL_GetProcAddress("glDeleteSync"));
        flush = reinterpret_cast<Flush>(SDL_GL_GetProcAddress("glFlush"));
        if (!fenceSync || !clientWaitSync || !deleteSync || !flush)
            fenceSync = nullptr;
    }
    FramePacing(const FramePacing&) = delete;
    FramePacing& operator=(const FramePacing&) = delete;
    ~FramePacing() {
        if (drawing)
            deleteSync(drawing);
    }

    /// Right after a frame was presented; with `wait`, once the frame before it has been drawn.
    void Presented(bool wait) {
        if (!fenceSync)
            return;
        Sync const latest = fenceSync(SyncCommandsComplete, 0);
        flush();
        if (drawing) {
            if (wait)
                clientWaitSync(drawing, 0, TimeoutIgnored);
            deleteSync(drawing);
        }
        drawing = latest;
    }

private:
    using Sync = struct SyncObject*;
    using FenceSync = Sync (*)(unsigned condition, unsigned flags);
    using ClientWaitSync = unsigned (*)(Sync sync, unsigned flags, uint64_t timeout);
    using DeleteSync = void (*)(Sync sync);
    using Flush = void (*)();
    static constexpr unsigned SyncCommandsComplete = 0x9117;
    static constexpr uint64_t TimeoutIgnored = ~uint64_t{0};

    FenceSync fenceSync = nullptr;
    ClientWaitSync clientWaitSync = nullptr;
    DeleteSync deleteSync = nullptr;
    Flush flush = nullptr;
    /// The frame presented last, which may still be drawing.
    Sync drawing = nullptr;
};

/// Whether this thread is a display's drawing thread.
thread_local bool drawingHere = false;

/// Runs what it is given on a thread of its own, one after another in the order given.
class Commands {
public:
    using Ticket = uint64_t;

    Commands() : thread([this] { Serve(); }) {}
    Commands(const Commands&) = delete;
    Commands& operator=(const Commands&) = delete;
    /// Runs what was given before it stops.
    ~Commands() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }

    Ticket Post(std::function<void()> command) {
        Ticket ticket = 0;
        {
            const std::lock_guard lock(mutex);
            queue.push_back(std::move(command));
            ticket = ++posted;
        }
        wake.notify_one();
        return ticket;
    }

    /// Waits until the command with this ticket, and all before it, have run. Throws what failed since the last wait.
    void Wait(Ticket ticket) {
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return finished >= ticket; });
        if (failure)
            std::rethrow_exception(std::exchange(failure, nullptr));
    }

    bool HasRun(Ticket ticket) {
        const std::lock_guard lock(mutex);
        return finished >= ticket;
    }

    void WaitForAll() {
        Ticket last = 0;
        {
            const std::lock_guard lock(mutex);
            last = posted;
        }
        Wait(last);
    }

    /// Runs the work after all that waits, and returns its result.
    template <class Work>
    auto Call(Work work) {
        std::optional<std::invoke_result_t<Work>> result;
        Wait(Post([&] { result.emplace(work()); }));
        return std::move(*result);
    }

private:
    void Serve() {
        drawingHere = true;
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [&] { return stopping || !queue.empty(); });
            if (queue.empty()) {
                // SDL keeps some things for each thread that calls it, until the thread lets them go.
                SDL_TLSCleanup();
                return;
            }
            std::function<void()> command = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            std::exception_ptr failed;
            try {
                command();
            } catch (...) {
                failed = std::current_exception();
            }
            // What the command holds, a picture perhaps, goes before the lock is taken again.
            command = nullptr;
            lock.lock();
            if (failed && !failure)
                failure = failed;
            ++finished;
            done.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::deque<std::function<void()>> queue;
    Ticket posted = 0;
    Ticket finished = 0;
    std::exception_ptr failure;
    bool stopping = false;
    std::thread thread;
};

/// SDL's renderer follows its window's events in a watch that runs on the thread that reads events, and it would
/// change its state there while the drawing thread uses it. So a display's window events are held back from that
/// thread and sent again from the drawing one, which runs the watch; whoever reads events gets them from there.
/// The watch also looks at pointer events, but uses what it reads of the renderer only for a logical size, which
/// the game never sets.
class WindowEventRelay {
public:
    static void Add(Uint32 window, Commands& commands) {
        const std::lock_guard lock(Mutex());
        Windows().emplace_back(window, &commands);
        SDL_EventFilter filter = nullptr;
        void* data = nullptr;
        // Setting the filter drops the events that wait, so it is set only when missing; SDL clears it when its
        // events stop.
        if (!SDL_GetEventFilter(&filter, &data) || filter != Filter)
            SDL_SetEventFilter(Filter, nullptr);
    }

    static void Remove(Uint32 window) {
        const std::lock_guard lock(Mutex());
        std::erase_if(Windows(), [&](const auto& entry) { return entry.first == window; });
    }

private:
    static int SDLCALL Filter(void* /*data*/, SDL_Event* event) {
        if (event->type != SDL_WINDOWEVENT || drawingHere)
            return 1;
        const std::lock_guard lock(Mutex());
        for (const auto& [window, commands] : Windows())
            if (window == event->window.windowID) {
                commands->Post([copy = *event]() mutable { SDL_PushEvent(&copy); });
                return 0;
            }
        return 1;
    }

    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<std::pair<Uint32, Commands*>>& Windows() {
        static std::vector<std::pair<Uint32, Commands*>> windows;
        return windows;
    }
};

/// A texture on the drawing thread. Writes go straight into it: a renderer that draws later than it is asked, as a
/// software one does, makes a write wait for the frames that still draw from the texture, but the display never lets
/// more than the frame before the latest wait to be drawn (`FramePacing`), and the next present would wait for that
/// one all the same. Sparing the wait by writing to a fresh texture would take a copy of all that the texture holds,
/// as much memory again as every page of the atlas, and a whole upload at each write.
class SdlTexture {
public:
    SdlTexture(int textureWidth, int textureHeight) : width(textureWidth), height(textureHeight) {}

    /// Comes first, once the renderer is made.
    void Make(SDL_Renderer* renderer, bool takesPremultiplied) {
        premultiplied = takesPremultiplied;
        texture = CreateTexture(renderer, SDL_TEXTUREACCESS_STATIC, width, height);
    }
    SDL_Texture* Handle() const { return texture.get(); }

    void Write(int x, int y, const Bitmap& bitmap) {
        std::vector<Pixel> straight;
        if (!premultiplied)
            std::ranges::transform(bitmap.pixels, std::back_inserter(straight), Straight);
        const std::vector<Pixel>& pixels = premultiplied ? bitmap.pixels : straight;
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(Handle(), &area, pixels.data(), area.w * PixelBytes);
    }

private:
    int width;
    int height;
    bool premultiplied = true;
    TextureHandle texture{nullptr, SDL_DestroyTexture};
};

/// What the game holds of a texture: its writes wait their turn on the drawing thread, and it goes there too.
class QueuedTexture : public Texture {
public:
    QueuedTexture(Commands& queue, SdlTexture* texture) : commands(queue), drawn(texture) {}
    QueuedTexture(const QueuedTexture&) = delete;
    QueuedTexture& operator=(const QueuedTexture&) = delete;
    ~QueuedTexture() override {
        commands.Post([texture = drawn] { delete texture; });
    }

    void Write(int x, int y, Bitmap bitmap) override {
        commands.Post([texture = drawn, x, y, bitmap = std::move(bitmap)] { texture->Write(x, y, bitmap); });
    }

    const SdlTexture* Drawn() const { return drawn; }

private:
    Commands& commands;
    SdlTexture* drawn;
};

/// A list handed to the drawing thread, with the textures that its batches draw from.
struct QueuedList {
    DrawList list;
    /// One for each batch.
    std::vector<const SdlTexture*> textures;
};

} // namespace

/// All that lives on the drawing thread, and what the game keeps of it.
class SdlDisplay::Drawing {
public:
    Drawing(SDL_Window* window, bool vsync) : id(SDL_GetWindowID(window)) {
        // Each thread that takes from the heap would have a heap of its own, this one's holding the renderer's
        // megabytes with room of its own to spare. One heap for all of the program's threads holds about a megabyte
        // less at the first frame, and a thread's small pieces still come from a cache of its own. It is set before
        // this thread takes anything.
        mallopt(M_ARENA_MAX, 1);
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // Making a renderer takes about as long as opening the window, and the game starts meanwhile.
        made = commands.Post([this, window, vsync] {
            renderer = SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
            if (!renderer)
                Fail("Nothing can draw into the window");
            premultiplied = SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0;
            pacing.emplace(renderer);
        });
        WindowEventRelay::Add(id, commands);
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    ~Drawing() {
        WindowEventRelay::Remove(id);
        commands.Post([this] {
            pacing.reset();
            SDL_DestroyRenderer(renderer);
        });
    }

    /// A copy of the list, with the textures that the drawing thread knows.
    QueuedList& Queue(const DrawList& list) {
        QueuedList& queued = TakeList();
        queued.list.background = list.background;
        queued.list.vertices.assign(list.vertices.begin(), list.vertices.end());
        queued.list.batches.assign(list.batches.begin(), list.batches.end());
        queued.textures.clear();
        for (const DrawList::Batch& batch : list.batches)
            queued.textures.push_back(batch.texture ? static_cast<const QueuedTexture*>(batch.texture)->Drawn()
                                                    : nullptr);
        return queued;
    }

    void GiveBack(QueuedList& list) {
        const std::lock_guard lock(listsMutex);
        spareLists.push_back(&list);
    }

    void Draw(const QueuedList& queued, PixelRect frame) {
        const DrawList& list = queued.list;
        const bool letterboxed = frame.x > 0 || frame.y > 0;
        Clear(renderer, letterboxed ? DrawList::Ink : list.background);
        const SDL_Rect viewport{frame.x, frame.y, frame.width, frame.height};
        SDL_RenderSetViewport(renderer, &viewport);
        if (letterboxed && list.background != DrawList::Ink) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, list.background.r, list.background.g, list.background.b, SDL_ALPHA_OPAQUE);
            SDL_RenderFillRect(renderer, nullptr);
        }
        Submit(queued);
        SDL_RenderSetViewport(renderer, nullptr);
        // The next list may reuse parts of a texture that this one reads.
        SDL_RenderFlush(renderer);
    }

    Bitmap Capture(const QueuedList& queued, PixelRect frame) {
        const TextureHandle target = CreateTexture(renderer, SDL_TEXTUREACCESS_TARGET, frame.width, frame.height);
        SDL_SetRenderTarget(renderer, target.get());
        Clear(renderer, queued.list.background);
        Submit(queued);
        Bitmap picture = Read({0, 0, frame.width, frame.height});
        SDL_SetRenderTarget(renderer, nullptr);
        return picture;
    }

    Bitmap Read(PixelRect area) const {
        Bitmap bitmap(area.width, area.height);
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        if (SDL_RenderReadPixels(renderer, &rect, PixelFormat, bitmap.pixels.data(), area.width * PixelBytes) != 0)
            Fail("The frame cannot be read");
        for (Pixel& pixel : bitmap.pixels)
            pixel.a = SDL_ALPHA_OPAQUE;
        return bitmap;
    }

    /// Made, and used only, on the drawing thread; none if that failed.
    SDL_Renderer* renderer = nullptr;
    /// False on the plain software renderer, whose colours must not be multiplied by their alpha.
    bool premultiplied = true;
    /// Of making the renderer, which may remake the window to draw into it.
    Commands::Ticket made = 0;
    /// Of the list last drawn, and of the frame last presented.
    Commands::Ticket lastDraw = 0;
    Commands::Ticket lastPresent = 0;
    /// Made with the renderer, on the drawing thread.
    std::optional<FramePacing> pacing;

private:
    QueuedList& TakeList() {
        const std::lock_guard lock(listsMutex);
        if (spareLists.empty())
            spareLists.push_back(lists.emplace_back(std::make_unique<QueuedList>()).get());
        QueuedList* const list = spareLists.back();
        spareLists.pop_back();
        return *list;
    }

    void Submit(const QueuedList& queued) {
        const DrawList& list = queued.list;
        std::vector<Vertex> straight;
        if (!premultiplied)
            for (const Vertex& vertex : list.vertices)
                straight.push_back({vertex.position, Straight(vertex.color), vertex.uv});
        const std::vector<Vertex>& vertices = premultiplied ? list.vertices : straight;
        const SDL_BlendMode blend = premultiplied ? PremultipliedBlend() : SDL_BLENDMODE_BLEND;

        for (size_t index = 0; index < list.batches.size(); ++index) {
            const DrawList::Batch& batch = list.batches[index];
            const int indexCount = batch.vertexCount / 4 * 6;
            for (int corner = Count(indices) / 6 * 4; Count(indices) < indexCount; corner += 4)
                indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});

            const SdlTexture* const source = queued.textures[index];
            SDL_Texture* const texture = source ? source->Handle() : nullptr;
            const SDL_BlendMode mode = batch.blended ? blend : SDL_BLENDMODE_NONE;
            if (texture) {
                SDL_SetTextureBlendMode(texture, mode);
                // A texture samples as it was last told when the queued drawing runs, so what was asked of it in
                // the other way is drawn first.
                const SDL_ScaleMode scale = batch.exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
                SDL_ScaleMode current = scale;
                SDL_GetTextureScaleMode(texture, &current);
                if (current != scale) {
                    SDL_RenderFlush(renderer);
                    SDL_SetTextureScaleMode(texture, scale);
                }
            } else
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

    Uint32 id;
    /// Two triangles for each quad of the longest batch so far.
    std::vector<int> indices;
    std::mutex listsMutex;
    std::vector<std::unique_ptr<QueuedList>> lists;
    std::vector<QueuedList*> spareLists;

public:
    /// Last, so that the thread has run all it was given before the rest goes.
    Commands commands;
};

SdlDisplay::SdlDisplay(SDL_Window* target, bool vsync)
    : window(target), sizeAtStart(PixelSize(target)), drawing(std::make_unique<Drawing>(target, vsync)) {}

SdlDisplay::~SdlDisplay() = default;

void SdlDisplay::WaitUntilReady() const {
    if (ready)
        return;
    drawing->commands.Wait(drawing->made);
    ready = true;
}

bool SdlDisplay::IsReady() const {
    return ready || drawing->commands.HasRun(drawing->made);
}

std::pair<int, int> SdlDisplay::PixelSize(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    return {width, height};
}

PixelRect SdlDisplay::Frame() const {
    // Making the renderer leaves the window's size as it was, so the first frame can be recorded meanwhile.
    const auto [width, height] = IsReady() ? (WaitUntilReady(), PixelSize(window)) : sizeAtStart;
    const float scale = std::min(width / ScreenSize.x, height / ScreenSize.y);
    const int frameWidth = std::max(1, RoundToInt(ScreenSize.x * scale));
    const int frameHeight = std::max(1, RoundToInt(ScreenSize.y * scale));
    return {(width - frameWidth) / 2, (height - frameHeight) / 2, frameWidth, frameHeight};
}

Vec2 SdlDisplay::WindowToScreen(float x, float y) const {
    WaitUntilReady();
    // On a dense desktop the mouse counts in points that are larger than pixels.
    int points = 0, pixels = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    SDL_GetWindowSizeInPixels(window, &pixels, nullptr);
    const float density = static_cast<float>(pixels) / std::max(1, points);
    const PixelRect frame = Frame();
    return Vec2{(x * density - frame.x) / frame.width, 1 - (y * density - frame.y) / frame.height} * ScreenSize;
}

std::optional<Bitmap> SdlDisplay::LoadPicture(const std::filesystem::path& file) const {
    // Every baked picture is a PNG, which is read straight into the bitmap.
    std::optional<Bitmap> bitmap = ReadPng(file);
    if (bitmap)
        std::ranges::transform(bitmap->pixels, bitmap->pixels.begin(), Premultiplied);
    return bitmap;
}

std::unique_ptr<Texture> SdlDisplay::MakeTexture(int width, int height) {
    Drawing& target = *drawing;
    auto* const texture = new SdlTexture(width, height);
    target.commands.Post([&target, texture] { texture->Make(target.renderer, target.premultiplied); });
    return std::make_unique<QueuedTexture>(target.commands, texture);
}

void SdlDisplay::Draw(const DrawList& list) {
    Drawing& target = *drawing;
    QueuedList& queued = target.Queue(list);
    const Commands::Ticket drawn = target.commands.Post([&target, &queued, frame = Frame()] {
        target.Draw(queued, frame);
        target.GiveBack(queued);
    });
    // Whoever draws without presenting must not leave the drawing thread ever further behind.
    target.commands.Wait(std::exchange(target.lastDraw, drawn));
}

Bitmap SdlDisplay::Capture(const DrawList& list) {
    Drawing& target = *drawing;
    QueuedList& queued = target.Queue(list);
    return target.commands.Call([&target, &queued, frame = Frame()] {
        Bitmap picture = target.Capture(queued, frame);
        target.GiveBack(queued);
        return picture;
    });
}

void SdlDisplay::Present(bool paced) {
    Drawing& target = *drawing;
    const Commands::Ticket shown = target.commands.Post([&target, paced] {
        SDL_RenderPresent(target.renderer);
        if (target.pacing)
            target.pacing->Presented(paced);
    });
    target.commands.Wait(std::exchange(target.lastPresent, shown));
}

void SdlDisplay::Finish() {
    drawing->commands.WaitForAll();
}

Bitmap SdlDisplay::ReadFrame() const {
    Drawing& target = *drawing;
    return target.commands.Call([&target, frame = Frame()] { return target.Read(frame); });
}

bool SdlDisplay::SavePng(const std::filesystem::path& file) const {
    // The whole window, as the player sees it, with the margins beside the game's screen.
    WaitUntilReady();
    PixelRect whole{};
    SDL_GetWindowSizeInPixels(window, &whole.width, &whole.height);
    Drawing& target = *drawing;
    return WritePng(file, target.commands.Call([&target, whole] { return target.Read(whole); }));
}
