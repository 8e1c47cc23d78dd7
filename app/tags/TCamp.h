#pragma once

#include <string>
#include <vector>

// The camps of fighters, bullets, emitters and damage; compared as strings.
struct TCamp {
    static inline const std::string monster = "monster";
    static inline const std::string hero = "hero";
    static inline const std::string trap = "trap";

    // Every member, in declaration order.
    static const std::vector<std::string>& all() {
        static const std::vector<std::string> members{monster, hero, trap};
        return members;
    }
};
