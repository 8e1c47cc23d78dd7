#pragma once

#include "engine/core/Subsystem.h"
#include "engine/net/HttpClient.h"

namespace engine {

// Moves the process-wide HTTP client on once per frame, with the other outside events (input),
// so replies are handled on the main thread before the frame's hooks and routines run.
class HttpPump : public Subsystem {
public:
    void deliverInput() override { http().poll(); }
};

}  // namespace engine
