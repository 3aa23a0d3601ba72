#pragma once

#include <filesystem>

/// Plays baked sound files: any number of effects at once, and one looping piece of music.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void PlayEffect(const std::filesystem::path& file) = 0;
    /// Starts from the beginning, in place of whatever played.
    virtual void PlayMusic(const std::filesystem::path& file) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicPaused(bool paused) = 0;
    virtual void SetMusicMuted(bool muted) = 0;
    /// Silences everything while the application is off the screen.
    virtual void SetSuspended(bool /*suspended*/) {}
};
