/*
 * Numbers each request with a growing ticket and posts one delayed check that ends the request if
 * it is still unanswered.
 */
#include "platform/AdWaitGuard.h"

#include "platform/FrameSdkScheduler.h"

AdWaitGuard::Ticket AdWaitGuard::begin(FrameSdkScheduler& scheduler, std::function<void()> giveUp) {
    const Ticket ticket = ++state_->ticket;
    state_->waiting = true;
    std::weak_ptr<State> state = state_;
    scheduler.postDelayed(kBoundSeconds, [state, ticket, giveUp = std::move(giveUp)] {
        auto s = state.lock();
        // A newer begin() changes the ticket and answered() clears waiting; either one makes this
        // check do nothing.
        if (!s || s->ticket != ticket || !s->waiting) return;
        s->waiting = false;
        ++s->ticket;  // the request is over: late answers are dropped
        giveUp();
    });
    return ticket;
}

void AdWaitGuard::answered(Ticket ticket) {
    if (current(ticket)) state_->waiting = false;
}
