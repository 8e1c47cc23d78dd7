/*
 * Checks the settings and profile layers against the player's record, the live audio source and
 * the save file on disk. Tests fill the record through enterMain, open a layer by tapping, then
 * work its controls and compare the three places. Saving happens at the end of a frame, so a test
 * steps once before it reads stored() or the count of saves. Close sounds serve as a witness that
 * a switch really fired, and they are compared as differences because the list of sounds keeps
 * growing.
 */
#include "MainScreenFixture.h"

#include <filesystem>

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "app/audio/AudioMgr.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/settings/Settings.h"
#include "engine/store/SqliteSaveStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace screentest;

namespace {

const std::string kSet = kUi + "SetLayer/";
const std::string kInfo = kUi + "PlayerInfoLayer/";

class ProfileAndSettingsTest : public MainScreenFixture {
protected:
    void openSettings() {
        tap(kMain + "Top/Set");
        // The layer must be open right after the tap; settle comes afterwards and lets it come to
        // rest before controls are read.
        ASSERT_TRUE(layerOpen(TLayer::SetLayer));
        settle();
    }
    bool toggleOn(const char* name) { return d.find(kSet + name)->getComponent<engine::Toggle>()->isOn(); }
    float sliderValue(const char* name) { return d.find(kSet + name)->getComponent<engine::Slider>()->value(); }
    // The record as the save store holds it now.
    nlohmann::json stored() {
        // Read from the file itself: the running game holds the folder's store.
        const auto file = std::filesystem::path(engine::settings().getString("saveDir")) / "save.db";
        // Opened read-only, so the check cannot alter what the game has saved. If the file, table
        // or row is absent, the result stays a null json, and calling value() on it throws and
        // fails the test.
        sqlite3* db = nullptr;
        nlohmann::json out;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* select = nullptr;
            sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = 'NativeData'", -1, &select, nullptr);
            // The statement is null when preparing it failed, for instance because the table does
            // not exist.
            if (select && sqlite3_step(select) == SQLITE_ROW)
                out = nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)), nullptr, false);
            sqlite3_finalize(select);
        }
        // Stands outside the condition because SQLite normally hands back a handle even when
        // opening fails, and that handle must be released too.
        sqlite3_close(db);
        return out;
    }
    int closeSounds() {
        const auto sounds = h.oneShots();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), TAudio::ui_close));
    }
};

}  // namespace

TEST_F(ProfileAndSettingsTest, OpeningTheSettingsShowsTheRecordAndChangesNothing) {
    enterMain([](NativeData& r) {
        r.effectVolume = 0.25f;
        r.musicVolume = 0.5f;
        r.hideText = true;
        r.moveAttack = true;
    });
    // Lets a save left over from the setup happen now; otherwise it would be counted against
    // opening the settings.
    d.step();
    const int saves = Game::root->savesWritten();
    const int closes = closeSounds();
    openSettings();
    EXPECT_FLOAT_EQ(sliderValue("EffectSlider"), 0.25f);
    EXPECT_FLOAT_EQ(sliderValue("MusicSlider"), 0.5f);
    EXPECT_TRUE(toggleOn("TextToggle"));
    EXPECT_FALSE(toggleOn("EffectToggle"));
    EXPECT_FALSE(toggleOn("VibrationToggle"));
    EXPECT_TRUE(toggleOn("AttackToggle"));
    EXPECT_EQ(text(kSet + "Version"), "版本号：1.4.1");
    EXPECT_EQ(closeSounds(), closes) << "filling the switches fired none of them";
    EXPECT_EQ(Game::root->savesWritten(), saves) << "and wrote nothing";
}

TEST_F(ProfileAndSettingsTest, EachControlWritesItsSettingAndTheFramesEndSavesIt) {
    enterMain();
    openSettings();
    // Ties a switch in the layer to its member of the record and to its key in the saved json, so
    // one loop body checks all three.
    struct Case {
        const char* toggle;
        bool NativeData::*field;
        const char* key;
    };
    for (const Case& c : {Case{"TextToggle", &NativeData::hideText, "hideText"}, Case{"EffectToggle", &NativeData::reduceEffect, "reduceEffect"},
                          Case{"VibrationToggle", &NativeData::closeVibration, "closeVibration"},
                          Case{"AttackToggle", &NativeData::moveAttack, "moveAttack"}}) {
        d.steps(4);  // past the close sound's repeat window
        const int closes = closeSounds();
        auto flipped = d.setToggle(kSet + c.toggle, true);
        ASSERT_TRUE(flipped) << flipped.error;
        EXPECT_TRUE(rec().*c.field) << c.toggle;
        EXPECT_EQ(closeSounds(), closes + 1) << c.toggle;
        // The file is written at the frame's end, so reading it before this step would give the
        // old value.
        d.step();
        EXPECT_FALSE(NativeData::isSave);
        EXPECT_EQ(stored().value(c.key, false), true) << c.key << " kept for the next start";
    }

    auto moved = d.setSlider(kSet + "MusicSlider", 0.3f);
    ASSERT_TRUE(moved) << moved.error;
    // Loose against the requested value, as the slider may land slightly beside 0.3, but tight
    // below, where the music source has to match whatever was recorded.
    EXPECT_NEAR(rec().musicVolume, 0.3f, 0.02f);
    EXPECT_NEAR(Game::audioMgr->music->volume(), rec().musicVolume, 1e-6f) << "the playing music follows at once";
    moved = d.setSlider(kSet + "EffectSlider", 0.8f);
    ASSERT_TRUE(moved) << moved.error;
    EXPECT_NEAR(rec().effectVolume, 0.8f, 0.02f);
    d.step();
    EXPECT_NEAR(stored().value("effectVolume", 0.0f), rec().effectVolume, 1e-6f);
}

TEST_F(ProfileAndSettingsTest, TheProfileShowsTheAccountAndLevelAndOffTheChannelOnlyTips) {
    enterMain([](NativeData& r) {
        r.playerLevel = 2;
        r.playerExp = 30;
        r.isSign = false;
    });
    tap(kMain + "Top/Head");
    ASSERT_TRUE(layerOpen(TLayer::PlayerInfoLayer));
    EXPECT_EQ(layerZ(TLayer::PlayerInfoLayer), 1);
    settle();
    const int need = TableData::getTPlayerLevelData(2)->exp;
    EXPECT_EQ(text(kInfo + "Name"), "冒险者");
    EXPECT_EQ(text(kInfo + "Id"), "ID:");
    EXPECT_EQ(text(kInfo + "Level"), "等级：2");
    EXPECT_EQ(text(kInfo + "ExpText"), "30/" + std::to_string(need));
    // The bar fills by its horizontal scale: 30 points of experience give 30 divided by what level
    // 2 needs.
    EXPECT_FLOAT_EQ(d.find(kInfo + "ExpBack/Exp")->transform().localScale().x, 30.0f / static_cast<float>(need));
    EXPECT_FALSE(shown(kInfo + "Sign/Red"));

    for (const char* button : {"Gift", "Notice", "Mail"}) {
        d.steps(4);
        tap(kInfo + button);
        EXPECT_EQ(lastTip(), "该功能正在开发中") << button;
    }
    EXPECT_FALSE(layerOpen(TLayer::GiftExchangeLayer));
}

TEST_F(ProfileAndSettingsTest, OnThePublishersChannelTheGiftButtonOpensTheGiftCodes) {
    enterMain();
    // Set after the main screen is up but before the profile opens, which is early enough for the
    // gift button to follow it.
    Game::root->pubChannel = EPubChannel::TapTap;
    tap(kMain + "Top/Head");
    settle();
    tap(kInfo + "Gift");
    ASSERT_TRUE(layerOpen(TLayer::GiftExchangeLayer));
    EXPECT_EQ(layerZ(TLayer::GiftExchangeLayer), 2);
}
