#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/unit/BaseUnit.h"
#include "data/player/BulletData.h"
#include "data/player/EmitterData.h"
#include "engine/core/Object.h"
#include "battle/UnitHandle.h"

class ITimer;
class BulletUnit;

// The base of the things that fire bullets (TEmitter prefab). Every attack, skill, trap and
// follow-up makes one from an EmitterData through GameScene::addEmitter. It fires its shots (one
// at once, or shotTimes of them every shotInterval of scaled time), re-aims at the nearest enemy
// every frame when the row says so, follows its owner, and leaves at its lifetime (frame time),
// when the owner it follows dies, or with the scene. The pattern of a shot is its kind's.
class EmitterUnit : public BaseUnit {
public:
    std::string theName;
    std::shared_ptr<ITimer> timer;  // the shot timer, when the row has an interval
    float nowLifeTime = 0.0f;
    std::shared_ptr<EmitterData> data;

    void onInit(const BaseDataPtr& payload) override;
    void onRemove() override;

    // Hands a bullet record the emitter's attack, crit, camp and owner and sends it in.
    virtual BulletUnit* createBullet(const BulletDataPtr& bullet);
    // One shot.
    virtual void onShot() {}
    // Per frame: re-aim, then age.
    void update() override;
    // Per physics step: stay on the owner, or leave when it has died.
    void fixedUpdate() override;

    // The owner while it is still the fighter that made this emitter (not pooled and taken
    // again since); null otherwise.
    BaseUnit* liveOwner() const;
    void removeSelf();
    engine::Vec3 position() const;

    std::string_view typeName() const override { return "EmitterUnit"; }

protected:
    void stopTimer();

private:
    UnitHandle<BaseUnit> owner_;  // the owner as it was at the launch
};
