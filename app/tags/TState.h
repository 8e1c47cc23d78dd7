#pragma once

#include <string>
#include <vector>

// The states sent with battle and ad telemetry (wire values).
struct TState {
    static inline const std::string start = "开始";
    static inline const std::string broken = "中断";
    static inline const std::string finish = "完成";
    static inline const std::string fail = "失败";

    // Every member, in declaration order.
    static const std::vector<std::string>& all() {
        static const std::vector<std::string> members{start, broken, finish, fail};
        return members;
    }
};
