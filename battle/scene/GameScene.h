#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/scene/BaseScene.h"
#include "data/player/BulletData.h"
#include "data/player/EffectData.h"
#include "data/player/EmitterData.h"
#include "data/player/GameData.h"
#include "data/player/RewardData.h"
#include "data/player/WarnData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class BattleInfoMod;
class JoyMod;
class MapUnit;
class HeroUnit;
class MonsterUnit;
class BattleUnit;
class BulletUnit;
class EmitterUnit;
class EffectUnit;
class NumUnit;
class DropUnit;
class HeartUnit;
class DropBallUnit;
class Countdown;
class EverySeconds;

// The controller of the battle scene (Game::gameScene): the wave cycle (skill choice, tip,
// spawn, fight, wave cleared, next choice or the win), the end of the battle (win, loss, tower
// time-over, the revive offer, the result), the lists of every unit in the battle with the one
// pair of calls by which each kind enters and leaves, and two services for the units: target
// search and floating numbers.
//
// Ownership: the units belong to their pools; the lists hold handles. Every add call appends to
// its list, every remove call takes the unit out and gives it back to its pool (a unit not in
// the list still goes back). The monsters and the pick-ups keep their order (the first
// occurrence leaves); the bullets, emitters, unitList and the numbers are unordered: the last
// entry moves into the leaving unit's place, found from the unit's listSlot. Callbacks, timers and
// the units drive the scene; its one per-frame hook ages the effects that stay put (holdEffect).
// Every delay it starts runs on scaled time and is stopped at exit.
//
// Seams for the battle layers and pick-ups, each one call (see openSkillChoice, openRelife,
// openResult and the units' own classes): where a layer's template is not loaded, a least
// stand-in keeps the battle going.
class GameScene : public BaseScene {
public:
    // Where the current wave stands, so that a revive knows what comes next.
    enum class WavePhase { choosing, intro, spawning, fighting, cleared };

    // Width and height in pixels of the current map's background; kept until the next map.
    static inline engine::Vec2 CurMapSize{1504.0f, 2048.0f};

    engine::Ref<BattleInfoMod> infoMod;
    engine::Ref<JoyMod> joyMod;
    engine::Ref<MapUnit> map;
    engine::Ref<BaseUnit> trapGroup;  // null when the chapter has no traps
    engine::Ref<HeroUnit> hero;
    std::vector<engine::Ref<MonsterUnit>> monsterList;  // spawned and alive, in spawn order
    std::vector<engine::Ref<BulletUnit>> bulletList;  // unordered (see above)
    std::vector<engine::Ref<DropUnit>> dropList;
    std::vector<engine::Ref<BaseUnit>> unitList;  // spawn markers, warnings, effects; unordered
    std::vector<engine::Ref<EmitterUnit>> emitterList;  // unordered
    std::vector<engine::Ref<NumUnit>> numList;          // unordered
    std::vector<engine::Ref<HeartUnit>> heartList;
    std::vector<engine::Ref<DropBallUnit>> ballList;
    // The battle is over or held: no wave-cleared step, no skill choice, no tower time, no hits,
    // no attacks. Set at every battle end and by the pause layer's quit; cleared only by a revive.
    bool isEnd = false;
    std::shared_ptr<Countdown> countdown;  // the latest follow-up delay
    std::shared_ptr<EverySeconds> sedTick;  // the one-second battle-time ticker
    // What DataMgr::battleEnd granted, once the battle is settled (null before).
    RewardDataPtr rewardData;

    GameScene();

    // The running battle scene, or null (none yet, or it has gone).
    static GameScene* current();

    // --- Scene life cycle ----------------------------------------------------------------------
    void init(callback call) override;
    void onExitEnd() override;
    // Ages the held effects.
    void update() override;

    // --- Units entering and leaving -----------------------------------------------------------
    // Null while the scene exits, or when the bullet's template is not loaded.
    BulletUnit* addBullet(const BulletDataPtr& data);
    void removeBullet(BulletUnit* bullet);
    void addEmitter(const EmitterDataPtr& data);
    void removeEmitter(EmitterUnit* emitter);
    void addWarn(const std::shared_ptr<WarnData>& data);
    void addEffect(const std::shared_ptr<EffectData>& data);
    void removeUnit(BaseUnit* unit);
    // Takes over the count of an effect that stays put, at the end of its first frame (see
    // EffectUnit): from the next frame on its age grows by the frame time in this scene's frame
    // hook, and it leaves in that hook once its age reaches its lifetime, the effects leaving on
    // one frame in the order they came. False while the scene exits (the effect counts itself).
    bool holdEffect(EffectUnit& effect);
    void addNumText(int num, engine::Vec3 pos, bool isCrit, const std::string& camp);
    void removeNumText(NumUnit* num);
    void removeDrop(DropUnit* drop);
    void removeHeart(HeartUnit* heart);
    void removeBall(DropBallUnit* ball);

    // --- The wave cycle -------------------------------------------------------------------------
    // A spawn marker brings its monster in.
    void onMonsterRefresh(MonsterUnit* monster);
    void monsterDie(MonsterUnit* monster);
    void removeMonster(MonsterUnit* monster);
    // The skill choice before a wave; nothing while isEnd (the choice waits for a revive).
    void chooseSkill();
    // A card (or the take-all button) was taken: the wave starts.
    void onSkillChooseFinish();
    void battleEnd(bool isWin, bool isTimeOver);
    void heroRelife();
    void giveupRelife();
    void stopJoy();
    // Drops the held-back requests of battle layers from the layer queue: when the battle is
    // left, and by the quit before the pause closes (which would open the next one).
    void dropQueuedBattleLayers();

    // --- Services for the units --------------------------------------------------------------
    // camp "monster": the hero while alive; "hero": the living monster whose centre is nearest
    // the hero's centre, strictly within maxDis (the earlier one on a tie); anything else: none.
    BattleUnit* getTarget(const std::string& camp, float maxDis) const;

    WavePhase wavePhase() const { return phase_; }
    bool exiting() const { return exiting_; }
    // The run record of this battle.
    GameData& gameData() const;

    // "infoMod" and "joyMod": the paths of the HUD and joystick modules in the scene template.
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "GameScene"; }

private:
    // Takes a unit for the scene; null when exiting or when the template is not loaded (a
    // missing template is logged once per address, since the pick-ups, warnings and effects
    // arrive with their own templates). Placed under the root object, or under `parent` as
    // UnitMgr::getUnit places it.
    BaseUnit* takeUnit(const std::string& address, const BaseDataPtr& data, engine::Object* parent = nullptr);
    void loadBattleSprites();
    void populate();
    void addMap();
    void addTrap();
    void addHero();
    void checkCtrl();
    void addMonster();
    void onWaveFinish();
    // A monster has come, or the wave's last marker has answered: the fight is on.
    void endSpawning();
    void pickAllDrop();
    void timeTick();
    // Settles the battle with DataMgr once; later calls return the first result.
    RewardDataPtr settle(bool isWin);
    std::shared_ptr<Countdown> delay(float seconds, std::function<void()> action);

    // Seams for the layers that come with the battle's screens.
    // The skill choice: the ChooseLayer, or the first card at once.
    void openSkillChoice();
    // The revive offer: the RelifeLayer, or a refusal at once.
    void openRelife();
    // The result: the EndLayer, or straight back to the main scene.
    void openResult(const RewardDataPtr& reward);
    // Opens a battle layer when its template is loaded; false when it is not.
    bool openBattleLayer(const std::string& layerTag, int zIndex, const BaseDataPtr& data);

    callback ready_;
    WavePhase phase_ = WavePhase::choosing;
    int pendingMarkers_ = 0;     // spawn markers that have not brought their monster in yet
    bool choiceWaiting_ = false;  // a skill choice was due while isEnd held the battle
    bool exiting_ = false;
    std::set<std::string> missingTemplates_;  // emitter rows that do not exist, each told once

    // The held effects. Those whose first frame was the same have the same age (the same float
    // sum of frame times), so they are kept together with one age, by lifetime, and a frame
    // adds its time once per first frame, not once per effect.
    struct HeldEffect {
        engine::Ref<EffectUnit> unit;
        std::uint64_t ticket = 0;  // the unit's heldTicket_ while it is this use; in coming order
        float lifeTime = 0.0f;
    };
    struct EffectCohort {
        std::int64_t fromFrame = 0;  // the first frame that ages it
        float age = 0.0f;
        std::vector<HeldEffect> effects;  // by lifetime, then coming order
        std::size_t next = 0;             // the first that has not left
    };
    std::vector<EffectCohort> cohorts_;                   // in coming order
    std::vector<std::vector<HeldEffect>> spareCohorts_;  // emptied lists, kept for their memory
    std::vector<HeldEffect> leaving_;                     // this frame's, in coming order
    std::uint64_t lastTicket_ = 0;
    // Asks the memory, ahead of their give-backs, for what those of the leavers after `i` read.
    void warmLeaving(std::size_t i) const;
};
