#pragma once

#include <string_view>

namespace Kestovan {

/// Where a row was written, for messages about it.
struct RowOrigin {
    std::string_view file;
    int line = 0;
};

/// A row that cannot be looked up, because an earlier one has its key.
struct RepeatedKey {
    RowOrigin first;
    RowOrigin repeat;
};

} // namespace Kestovan
