/*
 * Extends the common monster death with one emitter, fired at the transform position rather than
 * centerPos.
 */
#include "battle/fighter/Monster_1.h"

#include "engine/assets/FieldReader.h"

void Monster_1::onDie() {
    MonsterUnit::onDie();
    fireEmitter(didEmitter, object().transform().position());
}

void Monster_1::readFields(engine::FieldReader& reader) {
    MonsterUnit::readFields(reader);
    reader.read("didEmitter", didEmitter);
}
