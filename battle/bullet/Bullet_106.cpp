#include "battle/bullet/Bullet_106.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"

void Bullet_106::onInit(const BaseDataPtr& payload) {
    Bullet_1::onInit(payload);
    stage = 1;
    if (engine::Object* ball = ballObj.get()) ball->setActive(true);
    setColliderOn(true);
    // The launch put the ball at the ring's centre plus toPos; the ring parents it keeping that
    // place, so its local position is the offset toPos.
    if (data) nowRadius = data->toPos.x * data->dir.x + data->toPos.y * data->dir.y;
}

void Bullet_106::update() {
    if (!data || !data->tableData) return;
    const float dt = time().deltaTime();
    const float speed = other(0);
    const float greatest = other(1);
    if (stage == 1) {
        nowRadius += speed * dt;
        if (nowRadius >= greatest) {
            nowRadius = greatest;
            stage = 2;
        }
    } else if (stage == 2) {
        nowRadius -= speed * dt;
        if (nowRadius <= 0.0f) {
            nowRadius = 0.0f;
            stage = 3;
        }
    } else {
        if (engine::Object* ball = ballObj.get()) ball->setActive(false);
        setColliderOn(false);
        return;
    }
    object().transform().localPosition() = {nowRadius * data->dir.x, nowRadius * data->dir.y, data->fromPos.z};
}

void Bullet_106::readFields(engine::FieldReader& reader) { reader.part("ballObj", ballObj); }
