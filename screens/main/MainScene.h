#pragma once

#include <vector>

#include "app/scene/BaseScene.h"
#include "app/unit/PageMod.h"
#include "engine/core/Ref.h"
#include "screens/main/BottomMod.h"
#include "screens/main/TopMod.h"

// The main menu (scene tag MainScene): the top bar, five pages of which one shows, and the page
// bar. A fresh instance is built from its template on every entry; it is left only for a battle.
// On entry it grants the oldest pending first-clear reward (one chapter per entry) and shows the
// skills newly unlocked by cleared chapters, one chapter each time a layer closes.
//
// Pages: pageModArr holds one PageMod per EPageType, in that order, set in the template. A page
// is any PageMod; the role and skill pages also answer their tab's red point (PageRedPoint).
// Game::mainScene refers to the running main scene and reads null once it is gone.
class MainScene : public BaseScene {
public:
    static inline const std::string kMusic = "main";

    engine::Ref<TopMod> topMod;
    engine::Ref<BottomMod> bottomMod;
    // By EPageType: shop, role, adventure, skill, challenge.
    std::vector<engine::Ref<PageMod>> pageModArr;

    // The entry: music, the entering telemetry after the loading scene, the modules (top bar,
    // pages in order, page bar), the page shown, the camera, the first-clear reward and the
    // unlocked skills; then `call`.
    void init(callback call) override;
    // Grants and shows at most one pending first-clear reward.
    void checkStageReward();
    // Shows the skills one more cleared chapter unlocked, if it unlocked any. The chapter is
    // worked through only when the unlock layer can take it: it is neither showing nor waiting
    // already, and its template is loaded.
    void checkUnlockSkill();
    // Any layer closed.
    void onCloseLayer(const BaseDataPtr& data);
    // Opens the update notice once after a new game version; false when there is none.
    bool checkNotice();
    // A shop draw still running is settled before the scene goes (a battle is starting) and
    // when the game closes.
    void onExitStart() override;
    void onQuit() override;
    // Stops the modules (top bar, page bar, pages in order), then the scene goes.
    void onExitEnd() override;
    void addListener() override;
    void removeListener() override;

    PageMod* page(EPageType type) const;

    void onCreate() override;
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "MainScene"; }

private:
    static bool canShowUnlockedSkills();
    void cutOffDraw();

    std::vector<engine::Ref<engine::Object>> pageObjs_;
};
