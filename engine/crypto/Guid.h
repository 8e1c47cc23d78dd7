#pragma once

#include <string>

namespace engine {

// A new random (version 4) GUID as 32 lower-case hexadecimal digits without hyphens.
// Safe from any thread.
std::string newGuidHex();

}  // namespace engine
