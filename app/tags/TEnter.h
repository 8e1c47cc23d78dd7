#pragma once

#include <string>
#include <vector>

// The steps of entering the game, sent with the enterGame telemetry event (wire values). loginFinish and identifiFinish are the same step.
struct TEnter {
    static inline const std::string enterLoadScene = "进入加载界面";
    static inline const std::string loadResFinish = "加载资源完成";
    static inline const std::string loginFinish = "登录完成";
    static inline const std::string identifiFinish = "登录完成";
    static inline const std::string enterMainScene = "进入主界面";

    // Every member, in declaration order.
    static const std::vector<std::string>& all() {
        static const std::vector<std::string> members{enterLoadScene, loadResFinish, loginFinish, identifiFinish, enterMainScene};
        return members;
    }
};
