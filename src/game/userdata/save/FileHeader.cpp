#include "game/userdata/save/FileHeader.h"

#include "engine/base/Encoding.h"

namespace {

void Put(std::string& file, uint32_t value) {
    for (int byte = 0; byte < 4; ++byte)
        file += static_cast<char>((value >> (8 * byte)) & 0xFFu);
}

uint32_t Get(std::string_view file, size_t at) {
    uint32_t value = 0;
    for (int byte = 3; byte >= 0; --byte)
        value = value << 8 | static_cast<uint8_t>(file[at + byte]);
    return value;
}

} // namespace

std::string FileHeader::Wrap(std::string_view buffer) {
    std::string file;
    file.reserve(Size + buffer.size());
    file += Mark;
    Put(file, Version);
    Put(file, static_cast<uint32_t>(buffer.size()));
    Put(file, Crc32(buffer));
    file += buffer;
    return file;
}

std::optional<std::string_view> FileHeader::Unwrap(std::string_view file, std::string& damage) {
    // A first version's file starts with the buffer's offset of its root, which the mark, and any mark with one bit
    // changed, would put hundreds of megabytes in: the buffer's own check refuses such a file.
    if (!file.starts_with(Mark))
        return file;
    if (file.size() < Size) {
        damage = "its header is cut short";
        return std::nullopt;
    }
    const std::string_view buffer = file.substr(Size);
    if (Get(file, 4) != Version)
        damage = "it is of a version that this game does not know";
    else if (Get(file, 8) != buffer.size())
        damage = "it is not as long as its header says";
    else if (Get(file, 12) != Crc32(buffer))
        damage = "its checksum does not match";
    else
        return buffer;
    return std::nullopt;
}
