#pragma once

#include <optional>
#include <string>

#include "app/ui/BaseLayer.h"
#include "data/tables/progress/EResType.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The resource top-up: a rewarded video for a fixed amount of gold, crystals or power, up to
// five times a day each. Opened by the top bar's plus buttons and by the shortage offers. It
// listens for finished videos only while open, and takes every one as its own (only one layer
// that asked for a video is open at a time).
class AddResLayer : public BaseLayer {
public:
    // One kind of top-up.
    struct TopUp {
        EResType type;
        int titleId;      // text of the title
        int amount;       // what one video grants
        int watched;      // today's videos of this kind
        int cap;          // videos allowed a day
        std::string ads;  // the placement (TAds)
    };
    // The top-up of a resource; nothing for experience or a value that names no resource.
    static std::optional<TopUp> topUp(int type);

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> numText;
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Image> resImg;
    EResType type = EResType::gold;

    AddResLayer();

    // data.iValue: the EResType (gold 1, crystal 2, power 3). Any other value is an error in the
    // log and the layer closes again at once.
    void init(const BaseDataPtr& data) override;
    // Below today's cap: the video (then the button sound and the start record); at the cap:
    // the close sound and "used up for today".
    void onButtonClicked();
    // A finished video: the grant, the finish record, the close and the reward pop-up at z 3.
    void onAdsFinish(const BaseDataPtr& data);
    void addListener() override;
    void removeListener() override;

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "AddResLayer"; }
};
