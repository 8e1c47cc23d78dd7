#pragma once

// The headless engine a fuzz target's game code runs in (its clock, its objects) and the design
// tables, made once from LLVMFuzzerInitialize.

#include <memory>

#include "data/tables/TableData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fuzzsupport {

inline void startHeadlessGame() {
    static engine::ManualClock clock;
    static std::unique_ptr<engine::Engine> engine;
    engine::Log::setEcho(false);
    engine = std::make_unique<engine::Engine>(engine::Engine::Config{&clock, true});
    TableData::init();
}

}  // namespace fuzzsupport
