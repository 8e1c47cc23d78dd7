/*
 * Holds the layer tags as inline constants, one object each for the whole program, and all()
 * gathers them into a vector. In each constant the identifier and the text agree, so a name found
 * in a log or an asset list leads straight to its constant.
 */
#pragma once

#include <string>
#include <vector>

// The pop-up layers; each is the layer tag given to UIMgr.openLayer and the address of its template.
struct TLayer {
    static inline const std::string RealNameLayer = "RealNameLayer";
    // Not the same text as TScene::MainScene, which is "MainScene": both are addresses of
    // templates, and the text is what tells the layer's from the scene's.
    static inline const std::string MainSceneLayer = "MainSceneLayer";
    static inline const std::string SetLayer = "SetLayer";
    static inline const std::string AdsLayer = "AdsLayer";
    static inline const std::string PauseLayer = "PauseLayer";
    static inline const std::string EquipLayer = "EquipLayer";
    static inline const std::string StrengthLayer = "StrengthLayer";
    static inline const std::string EndLayer = "EndLayer";
    static inline const std::string DebugLayer = "DebugLayer";
    static inline const std::string ChooseLayer = "ChooseLayer";
    static inline const std::string MaterialLayer = "MaterialLayer";
    static inline const std::string SkillInfoLayer = "SkillInfoLayer";
    static inline const std::string RewardLayer = "RewardLayer";
    static inline const std::string HeroLayer = "HeroLayer";
    static inline const std::string UnlockSkillLayer = "UnlockSkillLayer";
    static inline const std::string ShowEquipLayer = "ShowEquipLayer";
    static inline const std::string AddResLayer = "AddResLayer";
    static inline const std::string RefreshSkillBoxLayer = "RefreshSkillBoxLayer";
    // The spelling Relife is part of the template's address; changing the text here alone would
    // ask for a template of a different name.
    static inline const std::string RelifeLayer = "RelifeLayer";
    static inline const std::string PlayerInfoLayer = "PlayerInfoLayer";
    static inline const std::string NoticeLayer = "NoticeLayer";
    static inline const std::string SignLayer = "SignLayer";
    static inline const std::string GiftExchangeLayer = "GiftExchangeLayer";
    static inline const std::string CtrlLayer = "CtrlLayer";
    static inline const std::string QuickAdvLayer = "QuickAdvLayer";
    static inline const std::string ShopRefreshLayer = "ShopRefreshLayer";
    static inline const std::string JumpGameLayer = "JumpGameLayer";

    // Every member, in declaration order.
    static const std::vector<std::string>& all() {
        // Built on the first call and kept until the program ends, so the returned reference may
        // be held. A new layer needs an entry here too.
        static const std::vector<std::string> members{RealNameLayer, MainSceneLayer, SetLayer, AdsLayer, PauseLayer, EquipLayer, StrengthLayer, EndLayer, DebugLayer, ChooseLayer, MaterialLayer, SkillInfoLayer, RewardLayer, HeroLayer, UnlockSkillLayer, ShowEquipLayer, AddResLayer, RefreshSkillBoxLayer, RelifeLayer, PlayerInfoLayer, NoticeLayer, SignLayer, GiftExchangeLayer, CtrlLayer, QuickAdvLayer, ShopRefreshLayer, JumpGameLayer};
        return members;
    }
};
