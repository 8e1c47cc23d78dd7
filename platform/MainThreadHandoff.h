#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "platform/FrameSdkScheduler.h"

// What an SDK callback holds on to instead of its wrapper: the wrapper as a handle, and the
// scheduler, which outlives every wrapper and every SDK thread. Called from any thread, it runs
// fn on the main thread (at once when already there) only while the wrapper still lives. The
// handle is only copied off the main thread, never read there.
template <class Wrapper>
struct MainThreadHandoff {
    engine::Ref<Wrapper> self;
    FrameSdkScheduler* scheduler = nullptr;

    void operator()(std::function<void(Wrapper&)> fn) const {
        scheduler->runOnMainThread([self = self, fn = std::move(fn)] {
            if (Wrapper* wrapper = self.get()) fn(*wrapper);
        });
    }
};
