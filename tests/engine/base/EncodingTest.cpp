#include "engine/base/Encoding.h"

#include <gtest/gtest.h>

TEST(Encoding, Crc32IsTheStandardOne) {
    EXPECT_EQ(Crc32(""), 0u);
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    // Bytes above 127 are chars below 0 here.
    EXPECT_EQ(Crc32(std::string_view("\0\xff", 2)), 0x6CDBFD72u);
}
