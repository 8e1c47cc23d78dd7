#pragma once

#include "engine/core/Ref.h"

class Root;
class TimerComponent;

// The static service locator of the game: the root component, the timer host and the one
// instance of every manager. Never instantiated.
class Game {
public:
    static inline engine::Ref<Root> root;
    static inline engine::Ref<TimerComponent> timer;
};
