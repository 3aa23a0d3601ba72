/*
 * Gives callers a view of LUMPETS_VERSION without copying the text.
 */
#include "game/core/Version.h"

std::string_view GameVersion() {
    return LUMPETS_VERSION;
}
