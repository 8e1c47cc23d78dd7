#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

// Runs one hook, handler, button action, routine step or asset completion. A failure inside it is
// logged as an exception entry naming where it happened, and the caller goes on: one broken
// callback never takes the frame down. Returns false when the call failed.
template <class F>
bool guarded(std::string_view where, F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) {
        Log::exception(std::string(where) + ": " + e.what(), std::string("at ") + std::string(where));
    } catch (...) {
        Log::exception(std::string(where) + ": unknown failure", std::string("at ") + std::string(where));
    }
    return false;
}

// The same, for a place whose name has to be put together (a component and a method): `where`
// is called to build it only when the call failed.
template <class W, class F>
bool guardedNamed(W&& where, F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) {
        const std::string at = where();
        Log::exception(at + ": " + e.what(), "at " + at);
    } catch (...) {
        const std::string at = where();
        Log::exception(at + ": unknown failure", "at " + at);
    }
    return false;
}

}  // namespace engine
