/*
 * Sizes the beam once, at launch, setting the lines and the box collider from the same getLength
 * value so that what is seen and what hits agree.
 */
#include "battle/bullet/Bullet_7.h"

#include "engine/assets/FieldReader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"

void Bullet_7::onInit(const BaseDataPtr& payload) {
    BulletUnit::onInit(payload);
    if (!data || !data->tableData) return;
    // Asked for only after the record check, because an override may read data, as Bullet_701
    // does.
    const float length = getLength();
    for (const auto& ref : lineList)
        if (engine::Object* holder = ref.get())
            for (auto* line : holder->getComponents<engine::LineRenderer>()) line->setPositions({{0, 0, 0}, {length, 0, 0}});
    if (auto* box = dynamic_cast<engine::BoxCollider2D*>(coder.get())) {
        box->setSize({length, box->size().y});
        // A box is centred on its offset, so a length of 6 needs an offset of 3 to cover 0 to 6.
        box->setOffset({length * 0.5f, 0.0f});
    }
}

float Bullet_7::getLength() const { return info(0); }

void Bullet_7::readFields(engine::FieldReader& reader) { reader.parts("lineList", lineList); }
