#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/unit/BaseUnit.h"
#include "data/player/BulletData.h"
#include "data/player/HitData.h"
#include "data/tables/combat/TBullet.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "battle/UnitHandle.h"

namespace engine {
class Collider;
class Rigidbody2D;
}  // namespace engine

class BattleUnit;

// The base of every damaging object of the battlefield (TBullet prefab): projectiles, falling
// and lobbed shots, beams, standing zones, the hit zone of a charge, the traps' zones. It places
// itself from its launch record, shows its landing warning, follows its owner, counts its life in
// physics steps, keeps the fighters it touches (first hits, repeat hits on the monotonic clock,
// the hit budget), lends and takes back its trigger abilities, hits (sound, effect, the damage
// rule, the hero's on-hit skills) and shows its removal effect. How it moves, and what it does on
// a hit, at its end, on landing or on removal, is its kind's.
//
// It enters through GameScene::addBullet and leaves through GameScene::removeBullet (or its
// ring's removal, or the scene's exit). hitDic holds handles to fighters it does not own; an
// entry whose fighter was pooled and taken again is dropped (the generation changed).
class BulletUnit : public BaseUnit {
public:
    struct Hit {
        UnitHandle<BattleUnit> unit;
        std::shared_ptr<HitData> hit;
    };

    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::Collider> coder;
    BulletDataPtr data;
    float nowLifeTime = 0.0f;
    int nowHitTimes = 0;
    std::vector<Hit> hitDic;  // in the order of first contact
    static constexpr std::size_t kHitRoom = 16;

    BulletUnit();

    // --- Pool hooks -------------------------------------------------------------------------
    void onCreate(const BaseDataPtr& payload) override;
    // The launch.
    void onInit(const BaseDataPtr& payload) override;
    // The removal effect, then the base removal.
    void onRemove() override;

    // --- Hooks of the kinds --------------------------------------------------------------------
    // Per frame: stays on its owner when the row says so.
    void update() override;
    // Per physics step: repeat hits, then the lifetime.
    void fixedUpdate() override;
    // Its record and its body's handle, asked for ahead of the fixed step.
    void warmAhead() const override;
    virtual void onLifeEnd();
    virtual void onTotalHitTimeEnd();
    virtual void onHit(BattleUnit& unit);

    void setRotate();
    void onTriggerEnter(engine::Collider* other) override;
    void onTriggerExit(engine::Collider* other) override;

    // The owner when it is still the fighter that shot (not pooled and taken again since).
    BaseUnit* liveOwner() const;
    // Leaves the battle through the scene.
    void removeSelf();
    // A follow-up emitter of this bullet: from `from` toward its toPos along `dir`, with its
    // attack, crit, camp and owner. `emitterValue` is the otherInfo value (rounded up).
    void spawnFollowUp(float emitterValue, engine::Vec3 from, engine::Vec2 dir);
    void spawnFollowUp(float emitterValue) { spawnFollowUp(emitterValue, position(), data->dir); }
    // The otherInfo (typeInfo) value at `index`, 0 when the row has none. Inline: a straight
    // shot reads three of them every physics step.
    float other(std::size_t index) const { return valueAt(data->tableData->otherInfo, index); }
    float info(std::size_t index) const { return valueAt(data->tableData->typeInfo, index); }
    engine::Vec3 position() const;
    void setColliderOn(bool on);
    bool colliderOn() const;

    std::string_view typeName() const override { return "BulletUnit"; }

protected:
    // A heading's start: the row's start speed along the launch direction.
    void beginHeading(float& speed, engine::Vec2& dir, float& angle) const;
    // Turns a homing heading toward `goal` by turnRate x step, to the left when the goal lies to
    // the left or straight ahead (not clamped, so a heading on target wavers about the line).
    void steer(engine::Vec3 goal, float turnRate, engine::Vec2& dir, float& angle) const;
    // The family speed law: speed += acceleration x step, held at the limit once it reaches it.
    static float nextSpeed(float speed, float acceleration, float limit, float step);

private:
    static float valueAt(const std::vector<float>& values, std::size_t index) {
        return index < values.size() ? values[index] : 0.0f;
    }
    bool budgetUsed() const;
    // False when no record of hitDic can be past its repeat interval now.
    bool repeatDue(float interval) const;
    void noteOldestHit();
    // Empties hitDic, handing its records back to their pool.
    void clearHits();
    Hit* findHit(const BattleUnit& unit);
    void showEffect(const std::vector<float>& spec, engine::Vec3 at);

    // No later than the oldest lastTime of hitDic's records (exact after each repeat-hit walk;
    // a record that leaves may leave it older), so that a step with no repeat hit due is told
    // apart without reading every record. Records enter through onTriggerEnter only.
    std::int64_t oldestHit_ = 0;
    // The row's isFollow, taken at the launch: update runs every frame for every bullet, and
    // most do not follow (their record then need not be read at all).
    bool follow_ = false;
    UnitHandle<BaseUnit> owner_;  // the shooter as it was at the launch
    // The repeat-hit walk's copy of hitDic. One list for every bullet, so that its memory grows
    // to the field's largest zone once instead of once per pooled bullet; a walk started inside
    // another one (a hit that makes a bullet step) uses a list of its own.
    static std::vector<Hit> repeatScratch_;
    static bool repeatScratchBusy_;
};
