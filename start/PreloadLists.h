#pragma once

#include <string>
#include <vector>

// The names of every asset the start-up preload loads, in the order the loads are issued: the
// tag tables' layers, scenes, units and overlays, a few fixed names, and the asset columns of
// the design tables (which must be built first). What is in no list, and in no battle's own
// batch, is never loaded.
struct PreloadLists {
    std::vector<std::string> prefabList;
    std::vector<std::string> spriteList;
    std::vector<std::string> audioList;

    static PreloadLists build();
};
