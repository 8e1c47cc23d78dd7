#pragma once

#include <string>
#include <vector>

// A map trap. Its trap module (set in a trap-group template) fires the emitter in typeInfo
// with attack = attack x the run's trap factor, crit 0, camp "trap" and no owner.
struct TTrap {
    int id = 0;
    int type = 0;              // 1 in every row; not read
    std::vector<int> typeInfo{};  // {TEmitter id}
    int index = 0;             // not read
    std::string prefab{};        // "trap_" + id; not read
    int attack = 0;

    static std::vector<TTrap> create();
};
