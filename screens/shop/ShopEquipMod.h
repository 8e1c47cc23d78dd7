#pragma once

#include <vector>

#include "app/unit/BaseMod.h"
#include "data/player/ModShopData.h"
#include "engine/core/Ref.h"
#include "screens/shop/ShopEquipItemMod.h"

namespace engine {
class Text;
}

// The equipment lottery of the shop: ten cells showing the ten slots; a draw (free once a day,
// after a rewarded video, or for crystals) runs a highlight that jumps shopEquipPower times from
// untaken cell to untaken cell, slowing down, and awards the cell it stops on. The outcome is
// fixed by the saved state before the highlight moves; the draw is paid when it is awarded.
//
// The highlight runs in this module's per-frame hook, so it pauses while the shop page is
// hidden. A draw cut off by the main scene's exit is settled at once (cutOffDraw).
class ShopEquipMod : public BaseMod {
public:
    static constexpr float kFirstJumpTime = 0.02f;
    static constexpr float kJumpSlowdown = 0.005f;

    ShopEquipMod();

    engine::Ref<engine::Object> redObj;
    engine::Ref<engine::Text> rateText;
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Object> advImg;
    // The ten cells, in slot order.
    std::vector<engine::Ref<ShopEquipItemMod>> equipList;

    bool isRun = false;
    int nowIndex = 0;
    float jumpTime = kFirstJumpTime;
    int jumpCount = 0;
    float nowTime = 0.0f;
    int getType = ModShopData::freeDraw;

    void onInit(const BaseDataPtr& data) override;
    void updateInfo();
    // The free or video draw.
    void onAdvClicked();
    // The crystal draw.
    void onCryClicked();
    void onRefClicked();
    void beginGetEquip();
    void getEquip();
    // The indices of the untaken slots, in slot order.
    std::vector<int> getEquipCount() const;
    void setNowIndex();
    void onShopRefresh(const BaseDataPtr& data) { updateInfo(); }
    void onAdsFinish(const BaseDataPtr& data);
    // Ends a running draw without its highlight: a video draw is awarded at once (the video was
    // watched and the landing slot is already fixed), a free or crystal draw is dropped and
    // nothing is paid.
    void cutOffDraw();
    void addListener() override;
    void removeListener() override;
    void onRemove() override;
    void update() override;

    // The epic share of the untaken slots in whole percent, halves to the even neighbour.
    static int epicRate(const std::vector<std::shared_ptr<SaveShopEquipData>>& slots);

    void onCreate() override;
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "ShopEquipMod"; }

private:
    ShopEquipItemMod* cell(int index) const;
    // The draw's awarded events and the reward pop-up (none while the scene is leaving).
    void announceDraw(const RewardDataPtr& reward, int type, bool showReward);
    // Whether the daily reset came since the running draw began: a free draw or a video watched
    // the day before is not taken from the new day's.
    bool dayPassedSinceBegin() const;

    std::vector<engine::Ref<engine::Object>> cellObjs_;
    std::vector<int> beginDate_;  // the record's date of the last daily reset as the draw began
};
