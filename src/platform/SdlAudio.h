#pragma once

#include "engine/machine/AudioDevice.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// Sound through SDL's mixer. Starting SDL's sound, loading the mixer, opening the device and starting the synthesiser
/// for a tune take several frames' time, so requests are carried out in order on a thread of their own, which starts
/// and loads all that too.
/// Without a device it is silent, and without a sound font it plays only effects; either is one warning, and what the
/// sound library said about it is in that warning or logged as information.
class SdlAudio : public AudioDevice {
public:
    /// The first General MIDI sound font installed; empty when there is none.
    static std::filesystem::path FindSoundFont();

    /// SDL's mixer as the dynamic loader looks it up.
    static constexpr const char* MixerLibrary = "libSDL2_mixer-2.0.so.0";

    explicit SdlAudio(std::filesystem::path soundFont = FindSoundFont(), std::string mixerLibrary = MixerLibrary);
    ~SdlAudio() override;

    void PlayEffect(const std::filesystem::path& file) override;
    void PlayMusic(const std::filesystem::path& file) override;
    void StopMusic() override;
    void SetMusicPaused(bool paused) override;
    void SetMusicMuted(bool muted) override;
    void SetSuspended(bool suspended) override;

    /// Returns when every request so far has been carried out.
    void Finish();

private:
    class Mixer;
    using Request = std::function<void(Mixer&)>;

    void Ask(Request request);
    void Serve(const std::string& mixerLibrary, const std::filesystem::path& soundFont);
    /// The log belongs to the main thread, so the worker's problems wait for its next call.
    void ReportProblems();
    /// On the worker, when SDL's sound did not start: nothing is asked of it any more.
    void Unstarted();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Request> requests;
    std::vector<std::string> problems;
    /// What the sound library said on the way, taken by the worker and logged as information.
    std::vector<std::string> libraryNotes;
    bool busy = false;
    bool closing = false;
    bool unstarted = false;
    std::thread worker;
};
