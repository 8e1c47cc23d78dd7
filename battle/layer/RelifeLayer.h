#pragma once

#include "app/ui/BaseLayer.h"

// The revive offer after the hero fell (TLayer::RelifeLayer, z 1): a rewarded video gets the hero
// up again with full hp; giving up settles the loss. The battle is held by GameScene::isEnd while
// it is open (time runs). A video not watched to the end changes nothing.
class RelifeLayer : public BaseLayer {
public:
    RelifeLayer();

    void addListener() override;
    void removeListener() override;

    void onRelifeButtonClicked();
    void onAdsFinish(const BaseDataPtr& data);
    void onGiveupButtonClicked();

    std::string_view typeName() const override { return "RelifeLayer"; }
};
