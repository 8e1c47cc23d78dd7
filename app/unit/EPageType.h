#pragma once

// The five pages of the main screen, in the order of its page arrays.
enum class EPageType { shop = 0, role = 1, adventure = 2, skill = 3, challenge = 4 };
