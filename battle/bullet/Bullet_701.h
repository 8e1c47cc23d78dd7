#pragma once

#include "battle/bullet/Bullet_7.h"

// A link from its launch point to its target point (the lightning chain): its length is the
// distance between them, and a used-up hit budget leaves it showing, harmless, until its
// lifetime ends.
class Bullet_701 : public Bullet_7 {
public:
    float getLength() const override;
    void onTotalHitTimeEnd() override {}
    std::string_view typeName() const override { return "Bullet_701"; }
};
