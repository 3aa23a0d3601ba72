// Feeds arbitrary bytes to the save file's loader. It must refuse them or give a whole game: one that can be taken
// over, saved and loaded again without a change. docs/save-file.md says how to run it.

#include "game/userdata/save/SaveReader.h"
#include "game/userdata/save/SaveWriter.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool holds, const char* fault) {
    if (holds)
        return;
    std::fprintf(stderr, "%s\n", fault);
    std::abort();
}

} // namespace

/// There is no game here, and decoding must not reach for one.
void RequestSave() {
    Require(false, "decoding requested a save");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto save = DecodeSave(std::string(data, data + size));
    if (!save)
        return 0;

    PlayerProgress adopted;
    adopted.Adopt(save->progress);
    const std::string written = EncodeSave(adopted);
    const auto reloaded = DecodeSave(written);
    Require(reloaded != nullptr, "a game that loaded was saved as a damaged file");
    Require(EncodeSave(reloaded->progress) == written, "a game changed by being saved and loaded");
    return 0;
}
