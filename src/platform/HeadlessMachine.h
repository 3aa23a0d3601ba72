#pragma once

#include "engine/base/DateTime.h"
#include "engine/machine/Machine.h"
#include "engine/machine/SteppedClock.h"
#include "platform/DataFolder.h"
#include "platform/HeadlessDevice.h"
#include "platform/OfflineHttpClient.h"
#include "platform/OffscreenDisplay.h"
#include "platform/SdlFonts.h"
#include "platform/local/LocalServices.h"

/// The machine of tests and tools: a real data folder, a stepped clock, no network, no sound and no visible window.
/// It outlives the engines that are built on it, one after another.
class HeadlessMachine {
public:
    HeadlessMachine(const std::filesystem::path& dataFolder, std::filesystem::path contentFolder, DateTime now,
                    int pixelsWide, int pixelsHigh = 0);

    /// What to build the next engine from.
    Machine Parts(uint64_t seed);

    const std::filesystem::path content;
    SteppedClock clock;
    DataFolder files;
    HeadlessDevice device;
    LocalServices services;
    SdlFonts fonts;
    OffscreenDisplay display;
    /// When set, takes the requests of the engines built from then on.
    HttpClient* network = nullptr;

private:
    OfflineHttpClient offline;
};
