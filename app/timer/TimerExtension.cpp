/*
 * Ties timers to the engine: picks the host, runs Execute as its routine and reads the engine's
 * clocks.
 */
#include "app/timer/TimerExtension.h"

#include "app/Game.h"
#include "app/timer/TimerComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void TimerExtension::Begin(std::shared_ptr<ITimer> timer, engine::Component* executer) {
    // TimerBase::Launch has already run onLaunch by now, but without a host Execute is not called.
    if (!executer) {
        engine::Log::error("a timer was launched with no host to run on");
        return;
    }
    // The closure owns a share of the timer, which keeps it alive while the routine exists.
    executer->startRoutine([timer = std::move(timer)] { return timer->Execute(); });
}

engine::Component* TimerExtension::hostOr(const engine::Ref<engine::Component>& executer) {
    if (engine::Component* own = executer.get()) return own;
    return Game::timer.get();
}

float TimerExtension::now(bool isIgnoreTimeScale) {
    auto& time = engine::Engine::instance().time();
    return isIgnoreTimeScale ? static_cast<float>(time.realSinceStartup()) : time.time();
}

int TimerExtension::frameCount() { return static_cast<int>(engine::Engine::instance().time().frameCount()); }
