/*
 * Measures each period in seconds from begin_ and leaves loops, stopWhen and onStop to
 * finishRepeatStep.
 */
#include "app/timer/EverySeconds.h"

#include "app/timer/RepeatStep.h"
#include "app/timer/TimerExtension.h"

EverySeconds::EverySeconds(Action every, float duration_, bool ignore, engine::Component* executer_, int loops_)
    : TimerBase(executer_, ignore), duration(duration_), everyAction(std::move(every)), loops(loops_) {}

bool EverySeconds::Execute() {
    bool running = !isCompleted_ && !isPaused_;
    if (running) {
        remainingTime = clampTime(duration - (mark() - begin_), 0.0f, duration);
        if (onExecute) onExecute(remainingTime);
    }
    bool restart = false;
    // Called in paused and completed steps too: stopWhen is still polled during a pause, and
    // onStop follows a Stop.
    bool done = finishRepeatStep(running && remainingTime <= 0.0f, loops, isCompleted_, everyAction, onStop, stopWhen,
                                 restart);
    // With duration 1 begun at 10, a step at 11.03 fires and the next is due at 12.03.
    if (restart) begin_ = mark();
    return done;
}
