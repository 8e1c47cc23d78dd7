#pragma once

#include <vector>

#include "app/unit/BaseMod.h"
#include "data/player/AbilityData.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Object;
class Text;
}  // namespace engine

class ShowSkillUnit;
class AbilityIconUnit;

// The battle HUD module on the battle scene's template (GameScene::infoMod): the wave panel with
// its bar (or the boss panel), the gold of a stage run or the tower clock, the wave tips, the
// row of skills taken in the run, the row of the hero's timed-ability icons, and the pause
// button. The scene registers its listeners and runs onInit at entry, and removeListener and
// onRemove at exit; the other calls come from the wave cycle and the hero.
class BattleInfoMod : public BaseMod {
public:
    // Text of the clock from 15 s left on.
    static constexpr float kWarnColour[3] = {151.0f / 255.0f, 42.0f / 255.0f, 57.0f / 255.0f};
    static constexpr int kWarnSeconds = 15;

    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> waveText;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Object> waveProgressObj;  // its x scale is the fill
    engine::Ref<engine::Object> bossProgressObj;  // its x scale is the fill
    engine::Ref<engine::Object> skillRoot;
    engine::Ref<engine::Object> abilityRoot;
    engine::Ref<engine::Object> waveObj;
    engine::Ref<engine::Object> bossObj;
    engine::Ref<engine::Object> goldObj;
    engine::Ref<engine::Object> timeObj;
    engine::Ref<engine::Animation> tipAni;   // on the tip object; its end calls onTipAniFinish
    engine::Ref<engine::Animation> timeAni;  // the clock's warning
    std::vector<engine::Ref<ShowSkillUnit>> skillList;
    std::vector<engine::Ref<AbilityIconUnit>> abilityList;

    BattleInfoMod();

    // Battle entry, after addListener: the panels for the game type and the first wave.
    void onInit(const BaseDataPtr& data) override;
    // updateGold on EEvent::updateGold, updateSkillList on chooseSkill, updateBossProgress on
    // bossHpChange.
    void addListener() override;
    void removeListener() override;
    // Battle exit: every icon back to its pool.
    void onRemove() override;

    void updateGold(const BaseDataPtr& data);
    // Each second of a tower floor, also after its time ran out.
    void updateTime();
    // At entry and at each wave start.
    void updateInfo();
    // Each time a monster leaves the scene's monster list.
    void updateProgress();
    void changeProgress(bool isBoss);
    void updateBossName(const std::string& name);
    // data->fValue: the boss's hp fraction after the hit.
    void updateBossProgress(const BaseDataPtr& data);
    // After every skill choice: one icon per taken skill, at three quarters size.
    void updateSkillList(const BaseDataPtr& data);
    // The hero gained or lost a timed ability that has an icon.
    void addAbility(const AbilityDataPtr& data);
    void removeAbility(const AbilityDataPtr& data);
    // Wave start (isFinish false) and wave cleared (true).
    void playTip(bool isFinish);
    void onTipAniFinish();
    // Opens the pause layer; nothing once the battle has ended.
    void OnPauseButtonClicked();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "BattleInfoMod"; }

private:
    void clearSkills();
    engine::Object* tipObject() const;
};
