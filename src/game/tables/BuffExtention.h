#pragma once

#include <string>

namespace Kestovan::BuffExtention {

/// The name of a buff's icon in the dynamic atlas; empty for an unknown buff. Outside the main game a variant whose
/// name ends in "2" is preferred.
std::string GetBuffIcon(int buffIdx);

} // namespace Kestovan::BuffExtention
