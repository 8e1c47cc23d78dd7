/*
 * Draws two points along the object's own x axis, so turning or moving the object carries the
 * whole line. Without a row the length is 0 and both points coincide.
 */
#include "battle/warn/Warn_3.h"

#include "battle/fighter/BattleUnit.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"

void Warn_3::onInit(const BaseDataPtr& payload) {
    WarnUnit::onInit(payload);
    placeTurned();
    if (engine::LineRenderer* l = line.get()) l->setPositions({{0.0f, 0.0f, 0.0f}, {length(), 0.0f, 0.0f}});
}

void Warn_3::followPos(BattleUnit& unit) { object().transform().setPosition(unit.centerPos()); }

void Warn_3::readFields(engine::FieldReader& reader) {
    WarnUnit::readFields(reader);
    reader.part("line", line);
}
