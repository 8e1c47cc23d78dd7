/*
 * Checks the small records that carry an attack's data: bullets, emitters and hits. Each is made
 * through its create function, and bullets and emitters look up their table row by id, so the
 * tables are loaded before every test. Hits take their time from the running engine, which must
 * therefore exist first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/unit/BaseUnit.h"
#include "data/player/BulletData.h"
#include "data/player/EmitterData.h"
#include "data/player/HitData.h"
#include "data/tables/TableData.h"
#include "engine/core/Engine.h"

namespace {

class PayloadRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { TableData::init(); }
};

TEST_F(PayloadRecordsTest, BulletsScaleTheAttackByTheirRatioAndEmittersKeepIt) {
    for (const TBullet& row : TableData::TBulletArr) {
        // The first row with this ratio is enough. 1.5 has an exact float form, so comparing
        // directly is sound.
        if (row.attackRatio != 1.5f) continue;
        auto bullet = BulletData::create(row.id, {1, 2, 0}, {3, 4, 0}, {1, 0});
        EXPECT_EQ(bullet->tableData, &row);
        bullet->setAttack(50.0f, 0.1f);
        // 50 times 1.5 gives 75 in finalAttack, while attack keeps the plain 50.
        EXPECT_FLOAT_EQ(bullet->finalAttack, 75.0f);
        EXPECT_FLOAT_EQ(bullet->attack, 50.0f);
        EXPECT_FLOAT_EQ(bullet->crit, 0.1f);
        auto emitter = EmitterData::create(row.id, {}, {}, {});
        emitter->setAttack(50.0f, 0.1f);
        EXPECT_FLOAT_EQ(emitter->attack, 50.0f);
        return;
    }
    FAIL() << "no bullet with attack ratio 1.5";
}

TEST_F(PayloadRecordsTest, EmittersDecodeTheirPatternByType) {
    // Indexed directly by type 1 to 3, so slot 0 stays unused.
    bool seen[4] = {};
    for (const TEmitter& row : TableData::TEmitterArr) {
        SCOPED_TRACE(row.id);
        const auto data = EmitterData::create(row.id, {}, {}, {});
        const auto& info = row.typeInfo;
        // Type 2 reads two numbers and the others three; checking first keeps the reads below in
        // bounds.
        ASSERT_GE(info.size(), row.type == 2 ? 2u : 3u);
        seen[row.type] = true;
        switch (row.type) {
            case 1:
                EXPECT_EQ(data->angleInterval, info[0]);
                EXPECT_EQ(data->radius, info[1]);
                // The table holds floats, and this one is rounded up to a whole number.
                EXPECT_EQ(data->dirType, static_cast<int>(std::ceil(info[2])));
                EXPECT_EQ(data->rotateSpeed, 0.0f);
                break;
            case 2:
                EXPECT_EQ(data->radius, info[0]);
                EXPECT_EQ(data->isThrow, info[1] > 0);
                EXPECT_EQ(data->angleInterval, 0.0f);
                break;
            case 3:
                EXPECT_EQ(data->angleInterval, info[0]);
                EXPECT_EQ(data->radius, info[1]);
                EXPECT_EQ(data->rotateSpeed, info[2]);
                EXPECT_EQ(data->dirType, 0);
                break;
        }
    }
    // Without this, a type missing from the table would leave its branch unchecked and the test
    // would still pass.
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
    // An id without a row decodes nothing.
    const auto missing = EmitterData::create(99999, {}, {}, {});
    EXPECT_EQ(missing->tableData, nullptr);
    EXPECT_EQ(missing->radius, 0.0f);
}

TEST_F(PayloadRecordsTest, HitsAreStampedWithTheMonotonicClock) {
    engine::ManualClock clock;
    // The two times are far apart, so a stamp taken from the wall clock would show.
    clock.monotonic = 123456;
    clock.wall = 1'900'000'000'000;
    engine::Engine engine{engine::Engine::Config{&clock, true}};
    const auto hit = HitData::create(nullptr);
    EXPECT_EQ(hit->lastTime, 123456);
    EXPECT_EQ(hit->hitTimes, 1);
}

TEST_F(PayloadRecordsTest, AShootersHandleReadsNullOnceTheShooterIsGone) {
    engine::ManualClock clock;
    engine::Engine engine{engine::Engine::Config{&clock, true}};
    auto* shooter = engine::Object::create("Shooter")->addComponent<BaseUnit>();
    auto bullet = BulletData::create(1, {}, {}, {1, 0});
    bullet->setOwner(shooter);
    EXPECT_EQ(bullet->ownerBattleUnit.get(), shooter);
    shooter->object().destroy();
    engine.frame(0.016f);
    // The record outlives its shooter, so its handle must turn null instead of pointing at an
    // object that is gone.
    EXPECT_FALSE(bullet->ownerBattleUnit);
}

}  // namespace
