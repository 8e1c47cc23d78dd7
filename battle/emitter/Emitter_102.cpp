/*
 * Drives the emitter's body along its direction each physics step; a row without otherInfo gives
 * speed 0.
 */
#include "battle/emitter/Emitter_102.h"

#include "data/tables/combat/TEmitter.h"
#include "engine/assets/FieldReader.h"
#include "engine/physics/Rigidbody2D.h"

void Emitter_102::fixedUpdate() {
    if (!data || !data->tableData) return;
    const auto& other = data->tableData->otherInfo;
    const float speed = other.empty() ? 0.0f : other[0];
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity(data->dir * speed);
    data->fromPos = position();
    // Last, because the base step may remove this emitter.
    Emitter_1::fixedUpdate();
}

void Emitter_102::readFields(engine::FieldReader& reader) { reader.part("body", body); }
