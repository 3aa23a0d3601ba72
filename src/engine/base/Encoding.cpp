/*
 * Converts bytes to and from Base64 and hashes them with SHA-256 through Nettle, while CRC-32 runs
 * on a table built at compile time. Each call handles a whole text and leaves no state behind.
 */
#include "engine/base/Encoding.h"

#include <fmt/core.h>
#include <nettle/base64.h>
#include <nettle/sha2.h>

#include <array>

namespace {

const uint8_t* BytesOf(std::string_view text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

// Entry n is what byte n leaves after eight single-bit steps, so `Crc32` takes a whole byte at a
// time. Byte 128 shifts down to 1 in seven steps, and the eighth gives 0xEDB88320.
constexpr std::array<uint32_t, 256> Crc32Table = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        uint32_t remainder = byte;
        for (int bit = 0; bit < 8; ++bit)
            remainder = remainder & 1 ? (remainder >> 1) ^ 0xEDB88320u : remainder >> 1;
        table[byte] = remainder;
    }
    return table;
}();

} // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), BytesOf(bytes));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // An upper bound: "YQ==" reserves 3 bytes but decodes to 1, hence the later resize.
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    size_t size = bytes.size();
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    if (!base64_decode_update(&decoder, &size, reinterpret_cast<uint8_t*>(bytes.data()), text.size(), text.data()) ||
        !base64_decode_final(&decoder))
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

std::string Sha256Hex(std::string_view bytes) {
    sha256_ctx hash;
    sha256_init(&hash);
    sha256_update(&hash, bytes.size(), BytesOf(bytes));
    std::array<uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&hash, digest.size(), digest.data());

    std::string text;
    for (const uint8_t byte : digest)
        text += fmt::format("{:02x}", byte);
    return text;
}

uint32_t Crc32(std::string_view bytes) {
    // Starting from all ones makes leading zero bytes count; an empty input gives 0.
    uint32_t remainder = 0xFFFFFFFFu;
    for (const char byte : bytes)
        remainder = Crc32Table[(remainder ^ static_cast<uint8_t>(byte)) & 0xFFu] ^ (remainder >> 8);
    return ~remainder;
}
