/*
 * Gives each sound effect clip one constant, so that callers share a spelling the compiler can
 * check. A clip is looked up by its exact text, as ResMgr::GetAudioClip does, so letter case
 * counts too.
 */
#pragma once

#include <string>
#include <vector>

// The sound effect clips; each is the clip's asset address.
struct TAudio {
    static inline const std::string ui_button = "ui_button";
    static inline const std::string ui_close = "ui_close";
    static inline const std::string ui_reward = "ui_reward";
    static inline const std::string ui_tip = "ui_tip";
    static inline const std::string ui_upgrade = "ui_upgrade";
    static inline const std::string ui_win = "ui_win";
    static inline const std::string ui_lose = "ui_lose";
    static inline const std::string ui_tick = "ui_tick";
    static inline const std::string ui_over = "ui_over";
    static inline const std::string ui_lottery = "ui_lottery";
    static inline const std::string battle_hurt = "battle_hurt";
    static inline const std::string battle_hp = "battle_hp";
    static inline const std::string battle_boxShow = "battle_boxShow";
    static inline const std::string battle_boxKeep = "battle_boxKeep";
    static inline const std::string battle_collect = "battle_collect";
    static inline const std::string battle_pass = "battle_pass";

    // Every member, in declaration order.
    static const std::vector<std::string>& all() {
        // Listed by hand: a clip added above is missing from all() until it is added here as well.
        // The vector copies the strings on the first call, and later calls return the same one.
        static const std::vector<std::string> members{ui_button, ui_close, ui_reward, ui_tip, ui_upgrade, ui_win, ui_lose, ui_tick, ui_over, ui_lottery, battle_hurt, battle_hp, battle_boxShow, battle_boxKeep, battle_collect, battle_pass};
        return members;
    }
};
