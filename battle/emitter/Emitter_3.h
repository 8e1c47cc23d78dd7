#pragma once

#include <vector>

#include "battle/emitter/EmitterUnit.h"
#include "battle/UnitHandle.h"

class BulletUnit;

// A ring: its bullets ride on it `radius` out from its centre, angleInterval degrees apart
// around the shot's direction, while it turns at rotateSpeed degrees per second. When it leaves,
// the bullets it still carries leave with it (through the scene, so its list stays true); a
// bullet that already ended, and may serve another emitter by now, is left alone.
class Emitter_3 : public EmitterUnit {
public:
    std::vector<UnitHandle<BulletUnit>> bulletList;

    void onCreate(const BaseDataPtr& payload) override;
    void onShot() override;
    void update() override;
    void onRemove() override;
    std::string_view typeName() const override { return "Emitter_3"; }

protected:
    // The bullet while this ring still carries it (it has not ended and been taken again).
    BulletUnit* carried(const UnitHandle<BulletUnit>& bullet) const;
};
