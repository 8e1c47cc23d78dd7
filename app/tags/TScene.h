#pragma once

#include <string>
#include <vector>

// The scenes; each is also the address of the scene template.
struct TScene {
    static inline const std::string LogoScene = "LogoScene";
    static inline const std::string LoadScene = "LoadScene";
    static inline const std::string MainScene = "MainScene";
    static inline const std::string GameScene = "GameScene";

    // Every member, in declaration order.
    static const std::vector<std::string>& all() {
        static const std::vector<std::string> members{LogoScene, LoadScene, MainScene, GameScene};
        return members;
    }
};
