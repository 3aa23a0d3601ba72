/*
 * Gathers the parts of a machine without sound into the `Machine` that an engine is built from.
 * Its pointers lead into this object, and the audio entry is left at its default.
 */
#include "platform/HeadlessMachine.h"

#include "engine/base/DateTime.h"
#include "engine/machine/Machine.h"
#include "platform/Locations.h"
#include "platform/Settings.h"

// Members are built in the order of their declaration, so `files` holds the data folder before
// `Settings` is given its path.
HeadlessMachine::HeadlessMachine(const std::filesystem::path& dataFolder, std::filesystem::path contentFolder,
                                 DateTime now, int pixelsWide, int pixelsHigh)
    : content(std::move(contentFolder)),
      clock(now),
      files(dataFolder),
      device(Settings(Locations::Content(), dataFolder)),
      display(pixelsWide, pixelsHigh) {}

Machine HeadlessMachine::Parts(uint64_t seed) {
    return {
        .clock = &clock,
        .files = &files,
        .device = &device,
        .http = network ? network : &offline,
        .services = &services.Open(files, device, clock),
        .fonts = &fonts,
        .display = &display,
        .content = content,
        .baked = Locations::Baked(),
        .seed = seed,
    };
}
