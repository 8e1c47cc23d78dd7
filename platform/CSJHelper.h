#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace engine {
class PangleAdSdk;
}

// The wrapper of the second ad network's SDK (owned by SDKMgr, like the SDK itself).
class CSJHelper : public engine::Lifetime {
public:
    explicit CSJHelper(engine::PangleAdSdk& sdk);

    // The completion of the rewarded video requested last through this wrapper; null until the
    // first request. The root runs it on the main thread once per reported video and clears it.
    std::function<void()> adCompleteCB;
    // The thread that made the wrapper, handed back with every ad report.
    int mainThreadId = 0;

    // Initialises the SDK; its answer (from any thread) only writes a log line.
    void Init();

private:
    engine::PangleAdSdk& sdk_;
};
