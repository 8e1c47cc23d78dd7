/*
 * Counts frames down to each firing and leaves loops, stopWhen and onStop to finishRepeatStep.
 */
#include "app/timer/EveryFrames.h"

#include "app/timer/RepeatStep.h"
#include "app/timer/TimerExtension.h"

EveryFrames::EveryFrames(Action every, int duration_, engine::Component* executer_, int loops_)
    : TimerBase(executer_), duration(duration_), everyAction(std::move(every)), loops(loops_) {}

bool EveryFrames::Execute() {
    bool running = !isCompleted_ && !isPaused_;
    if (running) {
        remainingFrame = duration - (mark() - begin_);
        if (onExecute) onExecute();
    }
    bool restart = false;
    // remainingFrame stays at 0 or below after a firing, so without the running test a pause would
    // fire every frame.
    bool done = finishRepeatStep(running && remainingFrame <= 0, loops, isCompleted_, everyAction, onStop, stopWhen,
                                 restart);
    // Duration 3 launched in frame 100 fires in 103, then 106.
    if (restart) begin_ = mark();
    return done;
}
