#pragma once

#include <string>
#include <vector>

// A text the game shows, fetched by its fixed id (1-23 and 25-82; there is no 24). Texts with
// "{0}", "{1}", "{2}" are format strings for TextFormat; their spaces are part of them.
struct TText {
    int id = 0;
    std::string text;  // UTF-8

    // All 81 texts in id order.
    static std::vector<TText> create();
};

// The ids of the texts the code asks for by name; the other texts are named by the design tables'
// rows. Each is shown as the table holds it (the text is noted beside its id).
namespace TextId {
inline constexpr int triggerChance = 5;          // 触发概率：{0}%
inline constexpr int fraction = 6;               // {0}/{1}
inline constexpr int chapter = 11;               // 第 {0} 章
inline constexpr int bestWave = 12;              // 最高波数：{0}/{1}
inline constexpr int levelShort = 14;            // Lv.{0}
inline constexpr int fellAtWave = 15;            // 你倒在了第 {0} 波！
inline constexpr int passedChapter = 16;         // 你通过了第 {0} 章！
inline constexpr int levelOfCap = 17;            // 等级：{0}/{1}
inline constexpr int needThreeAlike = 21;        // 需要3件相同装备
inline constexpr int notEnoughRuneStones = 23;   // 符石数量不足
inline constexpr int notEnoughOrbs = 27;         // 技能宝珠不足
inline constexpr int buysUsedUp = 28;            // 今日购买次数已用尽
inline constexpr int chapterReward = 29;         // 通过章节奖励
inline constexpr int unlockedByChapter = 30;     // 通过第{0}章解锁
inline constexpr int heroMaxLevel = 31;          // 英雄等级已达上限
inline constexpr int equipMaxLevel = 32;         // 装备等级已达上限
inline constexpr int notEnoughPower = 33;        // 体力不足
inline constexpr int equipMaxQuality = 34;       // 装备已达到最高品质
inline constexpr int rewardTitle = 35;           // 恭喜获得奖励！
inline constexpr int levelSuffix = 36;           // {0}级
inline constexpr int skillDamageUp = 37;         // 技能伤害提升{0}%
inline constexpr int playerLevel = 38;           // 等级：{0}
inline constexpr int skillMaxLevel = 39;         // 技能已满级
inline constexpr int heroSkillUnlockLevel = 40;  // {0}级解锁英雄技能
inline constexpr int comingSoon = 41;            // 还没做好，不过快了
inline constexpr int rewardTaken = 43;           // 奖励已领取
inline constexpr int notEnoughVideos = 44;       // 视频观看次数不足
inline constexpr int dailyTotal = 45;            // 每日累计：{0}/{1}
inline constexpr int refreshIn = 46;             // 刷新时间：{0}天{1}时{2}分
inline constexpr int skillLevelledUp = 50;       // 技能升级完成！
inline constexpr int equipLevelledUp = 51;       // 装备升级完成！
inline constexpr int equipMerged = 52;           // 装备合成完成！
inline constexpr int heroLevelledUp = 53;        // 英雄升级完成！
inline constexpr int towerFloor = 54;            // 第{0}层
inline constexpr int expBonus = 55;              // 冒险经验收益+{0}%
inline constexpr int goldBonus = 56;             // 冒险金币收益+{0}%
inline constexpr int passedFloor = 59;           // 你通过了第{0}层！
inline constexpr int fellAtFloor = 60;           // 你倒在了第{0}层！
inline constexpr int todayCount = 61;            // (今日次数：{0}/{1})
inline constexpr int todayUsedUp = 62;           // 今日次数已用尽
inline constexpr int todayCountSpaced = 64;      // 今日次数：    {0}/{1}
inline constexpr int playerId = 65;              // ID:{0}
inline constexpr int version = 66;               // 版本号：{0}
inline constexpr int claimable = 67;             // 可领取
inline constexpr int notEnoughBadges = 68;       // 徽章数量不足
inline constexpr int allHeroes = 73;             // 所有英雄{0}
inline constexpr int signedToday = 74;           // 今天已经签到了，明天再来吧
inline constexpr int skillChanceDoubled = 78;    // 技能出现概率翻倍
inline constexpr int raiseAdventureLevel = 79;   // 达到上限了，请提升冒险等级
inline constexpr int quickAdvUsedUp = 80;        // 今日快速扫荡次数已用尽
inline constexpr int nothingToDraw = 81;         // 没有可以抽取的装备，请刷新
inline constexpr int epicChance = 82;            // 当前史诗装备概率：{0}%
}  // namespace TextId
