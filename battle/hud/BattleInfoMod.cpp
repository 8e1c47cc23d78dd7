/*
 * Keeps the battle HUD in step with the current run. Values are read afresh from the run's
 * GameData and the scene at each call, and nearly every part is checked for null, so a template
 * may leave some out. Gold, skills and boss hp arrive as events, while time, wave and ability
 * changes are direct calls. Icons are borrowed from the unit manager and held in two lists, which
 * must be emptied through pool so that the units are returned.
 */
#include "battle/hud/BattleInfoMod.h"

#include <algorithm>

#include "app/Game.h"
#include "app/audio/AudioMgr.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/tags/TUnit.h"
#include "app/ui/UIMgr.h"
#include "app/unit/UnitMgr.h"
#include "app/util/StrTool.h"
#include "battle/hud/AbilityIconUnit.h"
#include "battle/hud/ShowSkillUnit.h"
#include "battle/scene/GameScene.h"
#include "data/player/DataMgr.h"
#include "data/player/RuleHelpers.h"
#include "data/tables/TextFormat.h"
#include "engine/anim/Animation.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kWaveText = 13;      // "第 {0}/{1} 波"
constexpr int kWaveDoneText = 18;  // "第 {0} 波完成！"
constexpr int kWaveComeText = 19;  // "第 {0} 波到来！"
constexpr int kMonsterWave = 1;    // EWaveType: monster

// May be null when there is no run, so callers check it.
GameData* run() { return Game::dataMgr->gameData.get(); }

void sound(const std::string& clip) {
    Game::audioMgr->playEffectOnce(clip);
}

void setScale(engine::Object* object, float x, float y, float z) {
    if (object) object->transform().localScale() = {x, y, z};
}

void pool(BaseUnit* unit) {
    if (unit) Game::unitMgr->removeUnit(unit);
}

// A list item taken from the pool, under `root` at `scale`; null when the pool had none.
template <class T>
T* takeIcon(const std::string& tag, const BaseDataPtr& data, engine::Object* root, float scale, std::size_t place) {
    // A unit of the wrong type is handed straight back instead of being lost; the caller then adds
    // nothing to its list.
    BaseUnit* unit = Game::unitMgr->getUnit(tag, data);
    T* icon = dynamic_cast<T*>(unit);
    if (!icon) {
        pool(unit);
        return nullptr;
    }
    icon->object().setName(tag + "_" + std::to_string(place));
    // Position and scale are set after the parenting, because they are local to the new parent.
    if (root) icon->object().setParent(root, false);
    icon->object().transform().localPosition() = {0.0f, 0.0f, 0.0f};
    icon->object().transform().localScale() = {scale, scale, 1.0f};
    return icon;
}

}  // namespace

BattleInfoMod::BattleInfoMod() {
    // Binds the methods by name, so that the template's animation event and button can reach them.
    bindMethod("onTipAniFinish", [this] { onTipAniFinish(); });
    bindMethod("OnPauseButtonClicked", [this] { OnPauseButtonClicked(); });
}

void BattleInfoMod::readFields(engine::FieldReader& r) {
    r.part("goldText", goldText);
    r.part("timeText", timeText);
    r.part("waveText", waveText);
    r.part("tipText", tipText);
    r.part("nameText", nameText);
    r.part("waveProgressObj", waveProgressObj);
    r.part("bossProgressObj", bossProgressObj);
    r.part("skillRoot", skillRoot);
    r.part("abilityRoot", abilityRoot);
    r.part("waveObj", waveObj);
    r.part("bossObj", bossObj);
    r.part("goldObj", goldObj);
    r.part("timeObj", timeObj);
    r.part("tipAni", tipAni);
    r.part("timeAni", timeAni);
}

engine::Object* BattleInfoMod::tipObject() const { return tipAni ? &tipAni->object() : nullptr; }

void BattleInfoMod::onInit(const BaseDataPtr&) {
    // The tip's animation ends on its own object: the end event is answered there.
    if (engine::Animation* tip = tipAni.get(); tip && !tip->hasMethod("onTipAniFinish"))
        tip->bindMethod("onTipAniFinish", [self = engine::Ref<BattleInfoMod>(this)] {
            // The callback lives on the tip's animation, so it goes through a Ref and does nothing
            // once this module is gone.
            if (BattleInfoMod* info = self.get()) info->onTipAniFinish();
        });
    skillList.clear();
    abilityList.clear();
    if (engine::Object* tip = tipObject()) tip->setActive(false);
    if (GameData* r = run()) {
        if (r->type == eGameType::tower) {
            if (goldObj) goldObj->setActive(false);
            if (timeObj) timeObj->setActive(true);
            // Fills the clock at once instead of leaving the template's text until the next tick.
            updateTime();
        } else if (r->type == eGameType::stage) {
            if (goldObj) goldObj->setActive(true);
            if (timeObj) timeObj->setActive(false);
            updateGold(nullptr);
        }
        // An endless run leaves both as the template has them.
    }
    updateInfo();
    // Follows updateInfo so that both bars start from known values whichever panel was chosen: the
    // wave bar empty, the boss bar full.
    setScale(waveProgressObj.get(), 0.0f, 0.0f, 0.0f);
    setScale(bossProgressObj.get(), 1.0f, 1.0f, 1.0f);
}

void BattleInfoMod::addListener() {
    // Each listener is registered with this as its owner, and removeListener uses the same event
    // and owner pair to find it.
    Game::evnetMgr->addListener(EEvent::updateGold, this, [this](const BaseDataPtr& d) { updateGold(d); });
    Game::evnetMgr->addListener(EEvent::chooseSkill, this, [this](const BaseDataPtr& d) { updateSkillList(d); });
    Game::evnetMgr->addListener(EEvent::bossHpChange, this, [this](const BaseDataPtr& d) { updateBossProgress(d); });
}

void BattleInfoMod::removeListener() {
    Game::evnetMgr->removeListener(EEvent::updateGold, this);
    Game::evnetMgr->removeListener(EEvent::chooseSkill, this);
    Game::evnetMgr->removeListener(EEvent::bossHpChange, this);
}

void BattleInfoMod::onRemove() {
    clearSkills();
    // The list is moved out first, so the member is already empty while the units are being
    // returned.
    auto icons = std::move(abilityList);
    abilityList.clear();
    for (auto& icon : icons) pool(icon.get());
}

void BattleInfoMod::clearSkills() {
    auto icons = std::move(skillList);
    skillList.clear();
    for (auto& icon : icons) pool(icon.get());
}

void BattleInfoMod::updateGold(const BaseDataPtr&) {
    GameData* r = run();
    // Fractions of gold are kept in the run but not shown: 12.9 reads as 12.
    if (r && goldText) goldText->setText(std::to_string(RuleHelpers::floorToInt(r->battleGold)));
}

void BattleInfoMod::updateTime() {
    GameData* r = run();
    if (!r) return;
    // The clock can run below zero, since calls go on after time is up; the text stops at zero.
    if (timeText) timeText->setText(StrTool::sedMinTime(std::max(0, r->battleTime)));
    // Zero and below play only the end sound. From 15 down to 1 the text takes the warning colour,
    // and each call replays the animation and the tick.
    if (r->battleTime <= 0) {
        sound(TAudio::ui_over);
    } else if (r->battleTime <= kWarnSeconds) {
        if (timeText) timeText->setColor({kWarnColour[0], kWarnColour[1], kWarnColour[2], 1.0f});
        if (timeAni) timeAni->play();
        sound(TAudio::ui_tick);
    }
}

void BattleInfoMod::updateInfo() {
    GameData* r = run();
    if (!r || !r->waveData) return;
    const TWave* row = r->waveData->tableData;
    // Every wave type other than the monster one gets the boss panel. Its name stays blank until
    // updateBossName supplies it.
    if (row && row->type != kMonsterWave) {
        changeProgress(true);
        setScale(bossProgressObj.get(), 1.0f, 1.0f, 1.0f);
        if (nameText) nameText->setText("");
        return;
    }
    if (waveText) waveText->setText(TextFormat::format(RuleHelpers::text(kWaveText), r->waveData->wave, r->totalWave));
    // Empties the bar before its panel is shown, so the last wave's progress does not carry over.
    setScale(waveProgressObj.get(), 0.0f, 0.0f, 0.0f);
    changeProgress(false);
}

void BattleInfoMod::updateProgress() {
    GameData* r = run();
    GameScene* scene = GameScene::current();
    if (!r || !r->waveData || !scene) return;
    const auto n = static_cast<float>(r->waveData->monsterList.size());
    // An empty wave list would mean dividing by zero, so the bar is left as it is.
    if (n <= 0.0f) return;
    const auto alive = static_cast<float>(scene->monsterList.size());
    // The fill is the share of the wave no longer on the field: 10 listed and 4 alive give 0.6.
    // Should more be alive than listed, the clamp keeps it at 0.
    setScale(waveProgressObj.get(), std::clamp((n - alive) / n, 0.0f, 1.0f), 1.0f, 1.0f);
}

void BattleInfoMod::changeProgress(bool isBoss) {
    if (waveObj) waveObj->setActive(!isBoss);
    if (bossObj) bossObj->setActive(isBoss);
}

void BattleInfoMod::updateBossName(const std::string& name) {
    if (nameText) nameText->setText(name);
}

void BattleInfoMod::updateBossProgress(const BaseDataPtr& data) {
    // Only the x scale carries the fraction; an event without data changes nothing.
    if (data) setScale(bossProgressObj.get(), data->fValue, 1.0f, 1.0f);
}

void BattleInfoMod::updateSkillList(const BaseDataPtr&) {
    // The row is rebuilt from scratch, so a skill that was replaced or changed leaves no old icon
    // behind. Without a run the row stays empty.
    clearSkills();
    GameData* r = run();
    if (!r) return;
    for (const auto& skill : r->hasSkillList)
        if (auto* icon = takeIcon<ShowSkillUnit>(TUnit::ShowSkillUnit, skill, skillRoot.get(), 0.75f, skillList.size()))
            skillList.emplace_back(icon);
}

void BattleInfoMod::addAbility(const AbilityDataPtr& data) {
    // The list's size before the insertion becomes the number in the icon's object name. After a
    // removal that number can repeat, so it does not identify an icon.
    if (auto* icon = takeIcon<AbilityIconUnit>(TUnit::AbilityIconUnit, data, abilityRoot.get(), 1.0f, abilityList.size()))
        abilityList.emplace_back(icon);
}

void BattleInfoMod::removeAbility(const AbilityDataPtr& data) {
    auto it = std::find_if(abilityList.begin(), abilityList.end(), [&](const engine::Ref<AbilityIconUnit>& icon) {
        // Compares the shared pointer itself, not the ability's id, so two running copies of the
        // same ability are told apart. The caller must pass the very object it gave to addAbility.
        return icon && icon->data == data;
    });
    if (it == abilityList.end()) return;
    // The raw pointer is taken before the erase, which destroys the list's Ref and invalidates the
    // iterator.
    AbilityIconUnit* icon = it->get();
    abilityList.erase(it);
    pool(icon);
}

void BattleInfoMod::playTip(bool isFinish) {
    GameData* r = run();
    // Without a run or wave the tip still plays, with wave number 0.
    const int wave = r && r->waveData ? r->waveData->wave : 0;
    if (tipText) tipText->setText(TextFormat::format(RuleHelpers::text(isFinish ? kWaveDoneText : kWaveComeText), wave));
    // The object was switched off by onInit or by the last tip's end, so it is activated before
    // the animation starts.
    if (engine::Object* tip = tipObject()) tip->setActive(true);
    if (tipAni) tipAni->play();
}

void BattleInfoMod::onTipAniFinish() {
    if (engine::Object* tip = tipObject()) tip->setActive(false);
}

void BattleInfoMod::OnPauseButtonClicked() {
    // Once the battle has ended (or while the hero is down) there is nothing left to pause.
    if (GameScene* scene = GameScene::current(); scene && scene->isEnd) return;
    // Reached only when the pause is accepted, so a refused press makes no sound.
    sound(TAudio::ui_button);
    Game::uiMgr->openLayer(TLayer::PauseLayer, 1, nullptr);
}
