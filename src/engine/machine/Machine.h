#pragma once

// Everything the engine needs of the machine it runs on. `src/platform/` implements these interfaces for a desktop
// and for tools; a phone would be one more set.

#include <cstdint>
#include <filesystem>

class AudioDevice;
class Clock;
class Device;
class Display;
class FileSystem;
class Fonts;
class HttpClient;
struct OutsideServices;

/// The parts of a machine, all owned by whoever builds the engine. Only the clock is needed to step a frame: without
/// a display nothing is drawn, and without an audio device nothing is heard.
struct Machine {
    Clock* clock = nullptr;
    FileSystem* files = nullptr;
    Device* device = nullptr;
    HttpClient* http = nullptr;
    OutsideServices* services = nullptr;
    Fonts* fonts = nullptr;
    Display* display = nullptr;
    AudioDevice* audio = nullptr;

    /// Holds `tables/`, `templates/`, `art/` and `sound/`.
    std::filesystem::path content;
    /// Holds what the build made from the art and the sound.
    std::filesystem::path baked;
    uint64_t seed = 0;
};
