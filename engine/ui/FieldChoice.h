#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"

namespace engine {

// Reads a template field that names one of a few choices ("align": "center"). An unknown name is
// an error in the log that lists the choices, and leaves `out` unchanged.
template <class E>
bool readChoice(FieldReader& reader, std::string_view key, std::initializer_list<std::pair<std::string_view, E>> choices,
                E& out) {
    std::string name;
    if (!reader.read(key, name)) return false;
    std::string names;
    for (const auto& [n, value] : choices) {
        if (n == name) {
            out = value;
            return true;
        }
        names += (names.empty() ? "" : ", ") + std::string(n);
    }
    Log::error(reader.context() + "." + std::string(key) + ": expected one of " + names);
    return false;
}

}  // namespace engine
