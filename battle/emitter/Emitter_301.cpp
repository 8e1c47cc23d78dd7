/*
 * Fires a ring whose blades alternate by list index: 0 is up, 1 is down, 2 is up.
 */
#include "battle/emitter/Emitter_301.h"

#include "app/util/DataTool.h"
#include "battle/bullet/Bullet_8.h"

void Emitter_301::onInit(const BaseDataPtr& payload) {
    Emitter_3::onInit(payload);
    if (data) object().transform().localRotation() = DataTool::dirToAngle(data->dir);
}

void Emitter_301::onShot() {
    Emitter_3::onShot();
    for (std::size_t i = 0; i < bulletList.size(); ++i)
        if (auto* blade = dynamic_cast<Bullet_8*>(bulletList[i].get())) blade->isUp = i % 2 == 0;
}

// Goes past Emitter_3::update, which would add the turning.
void Emitter_301::update() { EmitterUnit::update(); }
