#pragma once

#include <string>
#include <vector>

// The platform tags.
struct TPlat {
    static inline const std::string editor = "editor";
    static inline const std::string android = "android";
    static inline const std::string ios = "ios";

    // Every member, in declaration order.
    static const std::vector<std::string>& all() {
        static const std::vector<std::string> members{editor, android, ios};
        return members;
    }
};
