#pragma once

#include "app/ui/BaseLayer.h"

// The developer panel: grants resources, materials and equipment, switches invulnerability and
// five-fold speed, unlocks chapters and tower floors, forces a new day and plays a test video.
// It opens in editor runs (key P, or the battle pause layer's debug button), and on a device only
// with the setting `debugPanel` on (DebugPanelGate); otherwise it refuses to open. The three
// switches live in DataMgr and are not saved.
class DebugLayer : public BaseLayer {
public:
    static constexpr int kGold = 100000;
    static constexpr int kCrystal = 10000;
    static constexpr int kMaterial = 1000;
    static constexpr int kExp = 10000;
    static constexpr int kPower = 10;
    static constexpr float kSuperSpeed = 5.0f;

    DebugLayer();

    void onOpenStart(const BaseDataPtr& data) override;

    void onCrystalButtonClicked();
    void onSoulButtonClicked();
    void onScrollButtonClicked();
    void onExpButtonClicked();
    void onPowerButtonClicked();
    void onEquipButtonClicked();
    void onRedEquipButtonClicked();
    void onHeroButtonClicked(bool isCheck);
    void onMonsterButtonClicked(bool isCheck);
    void onSpeedButtonClicked(bool isCheck);
    void unlockButtonClicked();
    void towerButtonClicked();
    void towerTenButtonClicked();
    void onBackOneYearClicked();
    void onAdvFinishButtonClicked() {}
    void OnPlayAdTest();

    std::string_view typeName() const override { return "DebugLayer"; }

private:
    void giveEquip(int quality);
};
