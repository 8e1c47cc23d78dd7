/*
 * Gives each animation state one shared spelling, and all() copies them into a vector on its first
 * call.
 */
#pragma once

#include <string>
#include <vector>

// Names of skeletal animation states.
struct TAniState {
    static inline const std::string idle = "idle";
    static inline const std::string walk = "walk";
    static inline const std::string run = "run";
    static inline const std::string attack = "attack";
    static inline const std::string die = "die";

    // Every member, in declaration order.
    static const std::vector<std::string>& all() {
        // A state added above must be added here too.
        static const std::vector<std::string> members{idle, walk, run, attack, die};
        return members;
    }
};
