#pragma once

#include <string>
#include <vector>

// The ad placement tags (wire values: sent with telemetry and carried back by adsFinish).
struct TAds {
    static inline const std::string battleRelife = "战斗复活";
    static inline const std::string refreshSkill = "刷新技能";
    static inline const std::string refreshBox = "刷新宝箱";
    static inline const std::string addPower = "补充体力";
    static inline const std::string addGold = "补充金币";
    static inline const std::string addCrystal = "补充钻石";
    static inline const std::string doubleGet = "双倍领取";
    static inline const std::string getEquip = "获取装备";
    static inline const std::string quickAdv = "快速冒险";

    // Every member, in declaration order.
    static const std::vector<std::string>& all() {
        static const std::vector<std::string> members{battleRelife, refreshSkill, refreshBox, addPower, addGold, addCrystal, doubleGet, getEquip, quickAdv};
        return members;
    }
};
