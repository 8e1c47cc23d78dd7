/*
 * Builds telemetry records and turns them into JSON. Each create goes through make, which sets the
 * event name, and then stores the arguments of its kind. toJson writes the common fields and calls
 * the virtual addOwnFields, so a caller holding only a LogData pointer still gets the full record.
 * The common fields other than the event name keep their defaults until someone fills them, so
 * toJson belongs after that step.
 */
#include "data/player/LogData.h"

namespace {

// T must derive from LogData and be default constructible. The concrete type is returned so that
// create can go on to set the kind's own fields, and the pointer later converts to LogDataPtr.
template <class T>
std::shared_ptr<T> make(std::string logTag) {
    auto data = std::make_shared<T>();
    data->event_ = std::move(logTag);
    return data;
}

}  // namespace

// Works on a const record and builds a new object on every call, so it can be repeated without
// side effects. Every common key is written even when its field still holds the default.
nlohmann::ordered_json LogData::toJson() const {
    // The ordered variant keeps keys in insertion order; plain nlohmann::json would sort them by
    // name, and the order of the statements below would be lost.
    nlohmann::ordered_json j;
    // The first eight keys differ from their members: the trailing underscore becomes two leading
    // ones, so event_ is written as "__event". From _shortid on, key and member match.
    j["__event"] = event_;
    j["__game"] = game_;
    j["__version"] = version_;
    j["__platform"] = platform_;
    j["__channel"] = channel_;
    j["__uuid"] = uuid_;
    j["__prTime"] = prTime_;
    j["__guid"] = guid_;
    j["_shortid"] = _shortid;
    j["_isNew"] = _isNew;
    j["_adsCount"] = _adsCount;
    j["_playerLevel"] = _playerLevel;
    j["_maxStage"] = _maxStage;
    j["_towerFloor"] = _towerFloor;
    j["_goldNum"] = _goldNum;
    j["_crystalNum"] = _crystalNum;
    j["_eventDt"] = _eventDt;
    j["_isMoveAttack"] = _isMoveAttack;
    // Runs last so that the kind's fields follow the common ones. A kind that reused a common key
    // would overwrite that value in its old position rather than add a second entry.
    addOwnFields(j);
    return j;
}

// Strings are taken by value and moved into the record, here and in the other factories, so a
// caller passing a temporary pays for no extra copy.
std::shared_ptr<LogEnterGameData> LogEnterGameData::create(std::string logTag, std::string state) {
    auto d = make<LogEnterGameData>(std::move(logTag));
    d->enterState = std::move(state);
    return d;
}
void LogEnterGameData::addOwnFields(nlohmann::ordered_json& j) const { j["enterState"] = enterState; }

// This kind adds no fields, so its JSON ends with the common ones and the level appears only as
// _playerLevel.
std::shared_ptr<LogPlayerLevelUpData> LogPlayerLevelUpData::create(std::string logTag) {
    return make<LogPlayerLevelUpData>(std::move(logTag));
}

std::shared_ptr<LogWatchAdsData> LogWatchAdsData::create(std::string logTag, std::string adsTag, std::string adsState) {
    auto d = make<LogWatchAdsData>(std::move(logTag));
    d->adsTag = std::move(adsTag);
    d->adsState = std::move(adsState);
    return d;
}
// Both values are free text at this point; nothing here checks them against the known tags and
// states.
void LogWatchAdsData::addOwnFields(nlohmann::ordered_json& j) const {
    j["adsTag"] = adsTag;
    j["adsState"] = adsState;
}

// Three of the parameters are strings, so swapping logTag, stageName or stageState still compiles;
// keep the order when adding a call.
std::shared_ptr<LogStageBattleData> LogStageBattleData::create(std::string logTag, int stageId, std::string stageName,
                                                               int stageHeroId, std::string stageState) {
    auto d = make<LogStageBattleData>(std::move(logTag));
    d->stageId = stageId;
    d->stageName = std::move(stageName);
    d->stageHeroId = stageHeroId;
    d->stageState = std::move(stageState);
    return d;
}
void LogStageBattleData::addOwnFields(nlohmann::ordered_json& j) const {
    j["stageId"] = stageId;
    j["stageName"] = stageName;
    j["stageHeroId"] = stageHeroId;
    j["stageState"] = stageState;
}

// No floor is passed in: the record's only floor is the common _towerFloor.
std::shared_ptr<LogTowerBattleData> LogTowerBattleData::create(std::string logTag, int towerHeroId,
                                                               std::string towerState) {
    auto d = make<LogTowerBattleData>(std::move(logTag));
    d->towerHeroId = towerHeroId;
    d->towerState = std::move(towerState);
    return d;
}
// The keys are string literals, so renaming a member does not rename its key; whoever reads the
// JSON depends on these spellings.
void LogTowerBattleData::addOwnFields(nlohmann::ordered_json& j) const {
    j["towerHeroId"] = towerHeroId;
    j["towerState"] = towerState;
}

// Id, name and quality are copied as plain values, so the record does not depend on the skill
// object staying alive.
std::shared_ptr<LogChooseSkillData> LogChooseSkillData::create(std::string logTag, int chooseSkillId,
                                                               std::string chooseSkillName, int chooseSkillQuality) {
    auto d = make<LogChooseSkillData>(std::move(logTag));
    d->chooseSkillId = chooseSkillId;
    d->chooseSkillName = std::move(chooseSkillName);
    d->chooseSkillQuality = chooseSkillQuality;
    return d;
}
void LogChooseSkillData::addOwnFields(nlohmann::ordered_json& j) const {
    j["chooseSkillId"] = chooseSkillId;
    j["chooseSkillName"] = chooseSkillName;
    j["chooseSkillQuality"] = chooseSkillQuality;
}

std::shared_ptr<LogRolePartLeveUpData> LogRolePartLeveUpData::create(std::string logTag, int partId, int partLevel) {
    auto d = make<LogRolePartLeveUpData>(std::move(logTag));
    d->partId = partId;
    d->partLevel = partLevel;
    return d;
}
// A field added to the class reaches the JSON only when it also gets a line in its addOwnFields.
void LogRolePartLeveUpData::addOwnFields(nlohmann::ordered_json& j) const {
    j["partId"] = partId;
    j["partLevel"] = partLevel;
}

std::shared_ptr<LogRoleEquipMergeData> LogRoleEquipMergeData::create(std::string logTag, int mergeEquipId,
                                                                     std::string mergeEquipName, int mergeEquipQuality) {
    auto d = make<LogRoleEquipMergeData>(std::move(logTag));
    d->mergeEquipId = mergeEquipId;
    d->mergeEquipName = std::move(mergeEquipName);
    d->mergeEquipQuality = mergeEquipQuality;
    return d;
}
void LogRoleEquipMergeData::addOwnFields(nlohmann::ordered_json& j) const {
    j["mergeEquipId"] = mergeEquipId;
    j["mergeEquipName"] = mergeEquipName;
    j["mergeEquipQuality"] = mergeEquipQuality;
}

// heroId and heroLevel are both ints on either side of the name, and the compiler will not notice
// if they are exchanged.
std::shared_ptr<LogRoleHeroLevelUpData> LogRoleHeroLevelUpData::create(std::string logTag, int heroId,
                                                                       std::string heroName, int heroLevel) {
    auto d = make<LogRoleHeroLevelUpData>(std::move(logTag));
    d->heroId = heroId;
    d->heroName = std::move(heroName);
    d->heroLevel = heroLevel;
    return d;
}
void LogRoleHeroLevelUpData::addOwnFields(nlohmann::ordered_json& j) const {
    j["heroId"] = heroId;
    j["heroName"] = heroName;
    j["heroLevel"] = heroLevel;
}

std::shared_ptr<LogSkillLevelUpData> LogSkillLevelUpData::create(std::string logTag, int skillId,
                                                                 std::string skillName, int skillLevel) {
    auto d = make<LogSkillLevelUpData>(std::move(logTag));
    d->skillId = skillId;
    d->skillName = std::move(skillName);
    d->skillLevel = skillLevel;
    return d;
}
void LogSkillLevelUpData::addOwnFields(nlohmann::ordered_json& j) const {
    j["skillId"] = skillId;
    j["skillName"] = skillName;
    j["skillLevel"] = skillLevel;
}

std::shared_ptr<LogSkillBuyBoxData> LogSkillBuyBoxData::create(std::string logTag, int skillBoxId,
                                                               int skillBoxElement) {
    auto d = make<LogSkillBuyBoxData>(std::move(logTag));
    d->skillBoxId = skillBoxId;
    d->skillBoxElement = skillBoxElement;
    return d;
}
// The element is written as a number, not as a name.
void LogSkillBuyBoxData::addOwnFields(nlohmann::ordered_json& j) const {
    j["skillBoxId"] = skillBoxId;
    j["skillBoxElement"] = skillBoxElement;
}

std::shared_ptr<LogShopGetCrystalPileData> LogShopGetCrystalPileData::create(std::string logTag, int shopCrystalId) {
    auto d = make<LogShopGetCrystalPileData>(std::move(logTag));
    d->shopCrystalId = shopCrystalId;
    return d;
}
void LogShopGetCrystalPileData::addOwnFields(nlohmann::ordered_json& j) const { j["shopCrystalId"] = shopCrystalId; }

std::shared_ptr<LogErrorData> LogErrorData::create(std::string logTag, std::string errorInfo) {
    auto d = make<LogErrorData>(std::move(logTag));
    d->errorInfo = std::move(errorInfo);
    return d;
}
// The text is stored as given; the JSON library escapes quotes and line breaks when the object is
// turned into text.
void LogErrorData::addOwnFields(nlohmann::ordered_json& j) const { j["errorInfo"] = errorInfo; }

std::shared_ptr<LogJumpGameData> LogJumpGameData::create(std::string logTag, std::string clickPos) {
    auto d = make<LogJumpGameData>(std::move(logTag));
    d->clickPos = std::move(clickPos);
    return d;
}
void LogJumpGameData::addOwnFields(nlohmann::ordered_json& j) const { j["clickPos"] = clickPos; }
