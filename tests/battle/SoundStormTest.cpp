#include <gtest/gtest.h>

#include <map>

#include "app/tags/TAudio.h"
#include "app/tags/TCamp.h"
#include "support/BattleHarness.h"

// A crowded fight as it sounds: a frame with hundreds of hits starts each hit sound once, and
// the sounds that matter in that frame are still heard.
namespace {

using engine::AudioOp;

// Starts of one-shots from record `from` on, by clip.
std::map<std::string, int> startsSince(const engine::RecordingAudioBackend& sound, std::size_t from) {
    std::map<std::string, int> out;
    const auto& records = sound.records();
    for (std::size_t i = from; i < records.size(); ++i)
        if (records[i].op == AudioOp::OneShot) ++out[records[i].clip];
    return out;
}

}  // namespace

TEST(SoundStormTest, AFrameOfHundredsOfHitsStartsEachHitSoundOnceAndTheHeroHurtStillSounds) {
    BattleHarness h{5};
    h.startQuietBattle();
    const engine::Vec3 hero = h.hero().centerPos();
    std::vector<MonsterUnit*> crowd;
    for (int i = 0; i < 40; ++i) {
        const engine::Vec2 at{hero.x + 3.0f + 0.05f * static_cast<float>(i % 8), hero.y + 0.05f * static_cast<float>(i / 8)};
        crowd.push_back(&h.addMonster(5, at));
    }
    h.driver.step();
    auto& sound = h.shell.sound();
    const std::size_t before = sound.records().size();
    const std::size_t numbers = h.scene().numList.size();
    // Six blows on every monster of the crowd, and one on the hero, all landing in one frame.
    for (MonsterUnit* m : crowd)
        for (int k = 0; k < 6; ++k) h.addBullet(71, m->centerPos(), m->centerPos(), {1, 0}, TCamp::hero, 1.0f);
    h.hero().nowHurtTime = 100.0f;  // long past its last hurt
    h.addBullet(71, hero, hero, {1, 0}, TCamp::monster, 1.0f);
    h.driver.step();
    ASSERT_GT(h.scene().numList.size(), numbers + 200) << "the storm's hits landed";
    const std::map<std::string, int> heard = startsSince(sound, before);
    EXPECT_EQ(heard, (std::map<std::string, int>{{"battle_hurt", 1}, {"hit_1", 1}, {"hit_2", 1}, {"hit_3", 1}}));
}
