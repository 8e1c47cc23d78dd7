/*
 * Builds the six trap rows, which share type and attack. The emitter ids jump from 75 to 79
 * between traps 104 and 105, so typeInfo cannot be worked out from id or index.
 */
#include "data/tables/combat/TTrap.h"

std::vector<TTrap> TTrap::create() {
    return {
        {.id = 101, .type = 1, .typeInfo = {72}, .index = 1, .prefab = "trap_101", .attack = 20},
        {.id = 102, .type = 1, .typeInfo = {73}, .index = 2, .prefab = "trap_102", .attack = 20},
        {.id = 103, .type = 1, .typeInfo = {74}, .index = 3, .prefab = "trap_103", .attack = 20},
        {.id = 104, .type = 1, .typeInfo = {75}, .index = 4, .prefab = "trap_104", .attack = 20},
        {.id = 105, .type = 1, .typeInfo = {79}, .index = 5, .prefab = "trap_105", .attack = 20},
        {.id = 106, .type = 1, .typeInfo = {80}, .index = 6, .prefab = "trap_106", .attack = 20},
    };
}
