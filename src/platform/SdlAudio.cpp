#include "platform/SdlAudio.h"

#include "engine/base/Log.h"
#include "platform/LibraryFunction.h"
#include "platform/SdlSubsystems.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferFrames = 1024;
constexpr int EffectChannels = 24;
constexpr int MusicVolume = MIX_MAX_VOLUME / 2;
constexpr int Endlessly = -1;
constexpr int AnyChannel = -1;
/// The same effect twice within this time would only be louder.
constexpr Uint64 ShortestRepeatMilliseconds = 35;

/// The small one first: the tunes are balanced for it, and the whole font is held in memory.
constexpr const char* SoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                      "/usr/share/soundfonts/default.sf2"};

// Linux's sound library writes its complaints straight to the terminal, a line for each step of a search that
// failed. Where the game finds that library, it keeps them instead: when the device does not open, the first says
// why in the game's warning and the rest are the same failure's steps; afterwards they go to the log as information.
// With no device, SDL looks for one again every few seconds for as long as the game runs, and each search fails in
// the same forty lines, so a line is kept only the first time it is said.
std::mutex libraryLinesMutex;
std::vector<std::string> libraryLines;
std::set<std::string, std::less<>> heardLibraryLines;

void KeepLibraryLine(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* format,
                     ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    const std::lock_guard lock(libraryLinesMutex);
    if (heardLibraryLines.emplace(text.data()).second)
        libraryLines.emplace_back(text.data());
}

std::vector<std::string> TakeLibraryLines() {
    const std::lock_guard lock(libraryLinesMutex);
    return std::exchange(libraryLines, {});
}

/// Drops what was said so far and lets every line be said again, so that what comes next tells the whole story.
void ForgetLibraryLines() {
    const std::lock_guard lock(libraryLinesMutex);
    libraryLines.clear();
    heardLibraryLines.clear();
}

/// SDL loads the library when it opens a device, and then shares this one, which stays loaded.
void KeepSoundLibraryLines() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return;
    if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(&KeepLibraryLine);
}

/// What the game calls in SDL's mixer. The worker loads it as it starts: the mixer and the codecs and synthesiser
/// that it brings take a noticeable part of the game's start, which the main thread need not wait for.
struct MixerCalls {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_SetSoundFonts) setSoundFonts = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_LoadMUS) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_HaltMusic) haltMusic = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) resumeMusic = nullptr;
};

/// None, with the loader's reason in `problem`, when the library or one of its functions is missing.
std::optional<MixerCalls> LoadMixer(const std::string& name, std::string& problem) {
    void* const library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    MixerCalls mix;
    const bool found =
        library && FindFunction(library, "Mix_OpenAudio", mix.openAudio) &&
        FindFunction(library, "Mix_AllocateChannels", mix.allocateChannels) &&
        FindFunction(library, "Mix_SetSoundFonts", mix.setSoundFonts) &&
        FindFunction(library, "Mix_CloseAudio", mix.closeAudio) && FindFunction(library, "Mix_Quit", mix.quit) &&
        FindFunction(library, "Mix_LoadWAV", mix.loadWav) && FindFunction(library, "Mix_FreeChunk", mix.freeChunk) &&
        FindFunction(library, "Mix_PlayChannel", mix.playChannel) &&
        FindFunction(library, "Mix_HaltChannel", mix.haltChannel) &&
        FindFunction(library, "Mix_LoadMUS", mix.loadMusic) && FindFunction(library, "Mix_FreeMusic", mix.freeMusic) &&
        FindFunction(library, "Mix_PlayMusic", mix.playMusic) &&
        FindFunction(library, "Mix_HaltMusic", mix.haltMusic) &&
        FindFunction(library, "Mix_VolumeMusic", mix.volumeMusic) &&
        FindFunction(library, "Mix_PauseMusic", mix.pauseMusic) &&
        FindFunction(library, "Mix_ResumeMusic", mix.resumeMusic);
    if (found)
        return mix;
    // The library stays loaded once found, as the sound library that SDL loads does.
    problem = dlerror();
    if (library)
        dlclose(library);
    return std::nullopt;
}

} // namespace

/// The open device and what is loaded into it. Only the worker touches it.
class SdlAudio::Mixer {
public:
    Mixer(const std::string& library, const fs::path& soundFont) {
        if (!HasDevice())
            return;
        std::string missing;
        const std::optional<MixerCalls> found = LoadMixer(library, missing);
        if (!found) {
            problems.push_back("The game runs without sound: " + missing);
            return;
        }
        mix = *found;
        // The search for devices on the way here tries every name it knows, which the library keeps to itself too.
        ForgetLibraryLines();
        open = mix.openAudio(SampleRate, AUDIO_S16SYS, Stereo, BufferFrames) == 0;
        if (!open) {
            const std::vector<std::string> lines = TakeLibraryLines();
            Complain("The game runs without sound", lines.empty() ? "" : " (" + lines.front() + ")");
            return;
        }
        mix.allocateChannels(EffectChannels);
        hasSoundFont = !soundFont.empty() && mix.setSoundFonts(soundFont.c_str()) != 0;
        if (!hasSoundFont)
            problems.emplace_back("The game runs without music: no MIDI sound font is installed");
    }

    ~Mixer() {
        if (!open)
            return;
        StopMusic();
        effects.clear();
        mix.closeAudio();
        mix.quit();
    }

    bool IsOpen() const { return open; }

    void PlayEffect(const fs::path& file) {
        const auto [place, isNew] = effects.try_emplace(file);
        Effect& effect = place->second;
        if (isNew)
            effect.samples = {mix.loadWav(file.c_str()), mix.freeChunk};
        if (isNew && !effect.samples)
            Complain("Cannot play " + file.string());

        const Uint64 now = SDL_GetTicks64();
        if (!effect.samples || suspended || now < effect.freeAt)
            return;
        effect.freeAt = now + ShortestRepeatMilliseconds;
        mix.playChannel(AnyChannel, effect.samples.get(), 0);
    }

    void PlayMusic(const fs::path& file) {
        if (!hasSoundFont)
            return;
        // The old tune goes first, since each holds a synthesiser of its own.
        StopMusic();
        musicPaused = false;
        music = {mix.loadMusic(file.c_str()), mix.freeMusic};
        musicFile = file;
        if (!music)
            Complain("Cannot play " + file.string());
        waiting = music != nullptr;
        ApplySwitches();
    }

    void StopMusic() {
        mix.haltMusic();
        music.reset();
        waiting = false;
    }

    void ApplySwitches() {
        mix.volumeMusic(musicMuted ? 0 : MusicVolume);
        // Muted music rests too, which spares the synthesiser's work. Even at no volume the synthesiser's output is
        // not quite silent, so a tune waits to start until it may be heard, rather than play until it is paused.
        const bool silent = musicPaused || musicMuted || suspended;
        if (!silent && std::exchange(waiting, false) && mix.playMusic(music.get(), Endlessly) != 0)
            Complain("Cannot play " + musicFile.string());
        if (silent)
            mix.pauseMusic();
        else
            mix.resumeMusic();
        if (suspended)
            mix.haltChannel(AnyChannel);
    }

    bool musicPaused = false;
    bool musicMuted = false;
    bool suspended = false;
    std::vector<std::string> problems;

private:
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, nullptr};
        Uint64 freeAt = 0;
    };

    /// The mixer brings its codecs and a synthesiser, several megabytes that a machine with nothing to play them on
    /// need not load, so the device is opened once by itself first, as the mixer will open it.
    bool HasDevice() {
        // The search for devices on the way here tries every name it knows, which the library keeps to itself too.
        TakeLibraryLines();
        SDL_AudioSpec wanted{};
        wanted.freq = SampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = Stereo;
        wanted.samples = BufferFrames;
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device == 0) {
            const std::vector<std::string> lines = TakeLibraryLines();
            Complain("The game runs without sound", lines.empty() ? "" : " (" + lines.front() + ")");
            return false;
        }
        SDL_CloseAudioDevice(device);
        return true;
    }

    void Complain(const std::string& what, const std::string& why = "") {
        problems.push_back(what + ": " + SDL_GetError() + why);
    }

    MixerCalls mix;
    bool open = false;
    bool hasSoundFont = false;
    std::map<fs::path, Effect> effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, nullptr};
    fs::path musicFile;
    /// Loaded and not yet started.
    bool waiting = false;
};

fs::path SdlAudio::FindSoundFont() {
    std::error_code unreadable;
    for (const char* candidate : SoundFonts)
        if (fs::exists(candidate, unreadable))
            return candidate;
    return {};
}

SdlAudio::SdlAudio(fs::path soundFont, std::string mixerLibrary) {
    KeepSoundLibraryLines();
    busy = true;
    worker = std::thread([this, soundFont = std::move(soundFont), mixerLibrary = std::move(mixerLibrary)] {
        // Starting SDL's sound looks for a sound server and for devices, a good part of the game's start that the
        // main thread need not wait for.
        if (SdlSubsystems::Start(SDL_INIT_AUDIO)) {
            Serve(mixerLibrary, soundFont);
            SdlSubsystems::Stop(SDL_INIT_AUDIO);
        } else {
            Unstarted();
        }
        // SDL frees what it keeps for a thread only when the thread is one of its own.
        SDL_TLSCleanup();
    });
}

SdlAudio::~SdlAudio() {
    if (!worker.joinable())
        return;
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    worker.join();
    ReportProblems();
}

void SdlAudio::PlayEffect(const fs::path& file) {
    Ask([file](Mixer& mixer) { mixer.PlayEffect(file); });
}

void SdlAudio::PlayMusic(const fs::path& file) {
    Ask([file](Mixer& mixer) { mixer.PlayMusic(file); });
}

void SdlAudio::StopMusic() {
    Ask(&Mixer::StopMusic);
}

void SdlAudio::SetMusicPaused(bool paused) {
    Ask([paused](Mixer& mixer) {
        mixer.musicPaused = paused;
        mixer.ApplySwitches();
    });
}

void SdlAudio::SetMusicMuted(bool muted) {
    Ask([muted](Mixer& mixer) {
        mixer.musicMuted = muted;
        mixer.ApplySwitches();
    });
}

void SdlAudio::SetSuspended(bool suspended) {
    Ask([suspended](Mixer& mixer) {
        mixer.suspended = suspended;
        mixer.ApplySwitches();
    });
}

void SdlAudio::Finish() {
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !busy; });
    }
    ReportProblems();
}

void SdlAudio::Ask(Request request) {
    {
        const std::lock_guard lock(mutex);
        if (!unstarted) {
            requests.push_back(std::move(request));
            busy = true;
        }
    }
    changed.notify_all();
    ReportProblems();
}

void SdlAudio::Serve(const std::string& mixerLibrary, const fs::path& soundFont) {
    Mixer mixer(mixerLibrary, soundFont);
    while (true) {
        std::unique_lock lock(mutex);
        std::ranges::copy(std::exchange(mixer.problems, {}), std::back_inserter(problems));
        std::ranges::copy(TakeLibraryLines(), std::back_inserter(libraryNotes));
        busy = !requests.empty();
        changed.notify_all();
        changed.wait(lock, [this] { return closing || !requests.empty(); });
        if (closing)
            return;

        const Request request = std::move(requests.front());
        requests.pop_front();
        lock.unlock();
        if (mixer.IsOpen())
            request(mixer);
    }
}

void SdlAudio::Unstarted() {
    const std::lock_guard lock(mutex);
    problems.push_back(std::string("The game runs without sound: ") + SDL_GetError());
    unstarted = true;
    requests.clear();
    busy = false;
    changed.notify_all();
}

void SdlAudio::ReportProblems() {
    const std::lock_guard lock(mutex);
    for (const std::string& problem : std::exchange(problems, {}))
        Log::Warning("{}", problem);
    for (const std::string& line : std::exchange(libraryNotes, {}))
        Log::Info("sound library: {}", line);
}
