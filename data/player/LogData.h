/*
 * Declares the telemetry records: one base with the fields shared by every event, and one small
 * class for each kind of event. A record is made through its class's static create, has its common
 * fields filled in, and is then serialized with toJson, which reaches the kind's fields through a
 * protected virtual hook. A new kind needs a create and, if it has fields of its own, an override
 * of that hook.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

// A telemetry record. Each kind's create sets the event name (a TLog value) and the kind's own
// fields; LogMgr::sendLog fills the 18 common fields when it sends the record. The JSON text
// holds the common fields first, in the order below, then the kind's own, each under its field
// name.
class LogData {
public:
    // Lets a record be destroyed correctly through a base pointer, and makes the class the
    // polymorphic root of all kinds.
    virtual ~LogData() = default;

    // The event name is the one common field that create sets; the others start empty, 0 or false.
    std::string event_;
    std::string game_;
    std::string version_;
    std::string platform_;
    std::string channel_;
    std::string uuid_;
    std::int64_t prTime_ = 0;
    std::string guid_;
    std::string _shortid;
    // From here on the members carry a leading underscore and are written to the JSON under
    // exactly these names.
    bool _isNew = false;
    int _adsCount = 0;
    int _playerLevel = 0;
    int _maxStage = 0;
    int _towerFloor = 0;
    int _goldNum = 0;
    int _crystalNum = 0;
    int _eventDt = 0;
    bool _isMoveAttack = false;

    // Not virtual: the common part and its order are the same for every kind, and only
    // addOwnFields varies.
    nlohmann::ordered_json toJson() const;

protected:
    // Appends the kind's own fields, in their order.
    virtual void addOwnFields(nlohmann::ordered_json&) const {}
};

using LogDataPtr = std::shared_ptr<LogData>;

// The override is protected, as in the base, so own fields are not written without the common ones
// before them.
class LogEnterGameData : public LogData {
public:
    std::string enterState;  // a TEnter value
    static std::shared_ptr<LogEnterGameData> create(std::string logTag, std::string state);

protected:
    void addOwnFields(nlohmann::ordered_json& j) const override;
};

// Inherits the empty addOwnFields, since the event name and the common fields say everything.
class LogPlayerLevelUpData : public LogData {
public:
    static std::shared_ptr<LogPlayerLevelUpData> create(std::string logTag);
};

// One class covers each step of an ad: adsTag tells which ad, adsState what happened to it.
class LogWatchAdsData : public LogData {
public:
    std::string adsTag;    // a TAds value
    std::string adsState;  // a TState value
    static std::shared_ptr<LogWatchAdsData> create(std::string logTag, std::string adsTag, std::string adsState);

protected:
    void addOwnFields(nlohmann::ordered_json& j) const override;
};

// The stage here is the one being reported, separate from the common _maxStage.
class LogStageBattleData : public LogData {
public:
    int stageId = 0;
    std::string stageName;
    int stageHeroId = 0;
    std::string stageState;
    static std::shared_ptr<LogStageBattleData> create(std::string logTag, int stageId, std::string stageName,
                                                      int stageHeroId, std::string stageState);

protected:
    void addOwnFields(nlohmann::ordered_json& j) const override;
};

// Has no name or id beside the hero, unlike the stage record.
class LogTowerBattleData : public LogData {
public:
    int towerHeroId = 0;
    std::string towerState;
    static std::shared_ptr<LogTowerBattleData> create(std::string logTag, int towerHeroId, std::string towerState);

protected:
    void addOwnFields(nlohmann::ordered_json& j) const override;
};

// Describes one chosen skill, so several choices take several records.
class LogChooseSkillData : public LogData {
public:
    int chooseSkillId = 0;
    std::string chooseSkillName;
    int chooseSkillQuality = 0;
    static std::shared_ptr<LogChooseSkillData> create(std::string logTag, int chooseSkillId,
                                                      std::string chooseSkillName, int chooseSkillQuality);

protected:
    void addOwnFields(nlohmann::ordered_json& j) const override;
};

// Carries no name, only the part's id. Its level is counted differently from the hero and skill
// records, which hold the level reached.
class LogRolePartLeveUpData : public LogData {
public:
    int partId = 0;
    int partLevel = 0;  // the level before the raise
    static std::shared_ptr<LogRolePartLeveUpData> create(std::string logTag, int partId, int partLevel);

protected:
    void addOwnFields(nlohmann::ordered_json& j) const override;
};

// Holds only the result of a merge; the pieces used up are not recorded.
class LogRoleEquipMergeData : public LogData {
public:
    int mergeEquipId = 0;
    std::string mergeEquipName;
    int mergeEquipQuality = 0;  // the new quality
    static std::shared_ptr<LogRoleEquipMergeData> create(std::string logTag, int mergeEquipId,
                                                         std::string mergeEquipName, int mergeEquipQuality);

protected:
    void addOwnFields(nlohmann::ordered_json& j) const override;
};

class LogRoleHeroLevelUpData : public LogData {
public:
    int heroId = 0;
    std::string heroName;
    int heroLevel = 0;  // the new level
    static std::shared_ptr<LogRoleHeroLevelUpData> create(std::string logTag, int heroId, std::string heroName,
                                                          int heroLevel);

protected:
    void addOwnFields(nlohmann::ordered_json& j) const override;
};

// Same shape as the hero level record but with its own keys, so the two stay distinguishable by
// field name as well as by event.
class LogSkillLevelUpData : public LogData {
public:
    int skillId = 0;
    std::string skillName;
    int skillLevel = 0;  // the new level
    static std::shared_ptr<LogSkillLevelUpData> create(std::string logTag, int skillId, std::string skillName,
                                                       int skillLevel);

protected:
    void addOwnFields(nlohmann::ordered_json& j) const override;
};

// Both fields default to 0, which is also what the JSON shows if they are never set.
class LogSkillBuyBoxData : public LogData {
public:
    int skillBoxId = 0;
    int skillBoxElement = 0;
    static std::shared_ptr<LogSkillBuyBoxData> create(std::string logTag, int skillBoxId, int skillBoxElement);

protected:
    void addOwnFields(nlohmann::ordered_json& j) const override;
};

class LogShopGetCrystalPileData : public LogData {
public:
    int shopCrystalId = 0;
    static std::shared_ptr<LogShopGetCrystalPileData> create(std::string logTag, int shopCrystalId);

protected:
    void addOwnFields(nlohmann::ordered_json& j) const override;
};

// The text goes out beside the common fields, so an error can be matched with the player's
// progress at sending.
class LogErrorData : public LogData {
public:
    std::string errorInfo;
    static std::shared_ptr<LogErrorData> create(std::string logTag, std::string errorInfo);

protected:
    void addOwnFields(nlohmann::ordered_json& j) const override;
};

// Tells apart the places a click can come from; the value is a plain string and is not checked
// here.
class LogJumpGameData : public LogData {
public:
    std::string clickPos;  // "gameIcon" or "jumpGame"
    static std::shared_ptr<LogJumpGameData> create(std::string logTag, std::string clickPos);

protected:
    void addOwnFields(nlohmann::ordered_json& j) const override;
};
