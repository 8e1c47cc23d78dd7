#pragma once

#include <memory>

#include "app/event/BaseData.h"
#include "app/scene/BaseScene.h"
#include "app/timer/EveryFrames.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// The loading scene and the game's one login gate. It fills its bar with the preload's progress;
// once every asset has loaded it logs the player in (at once, or, on the publisher's channel,
// when the login button is tapped, which a failed login also offers again) and, on the login's
// loginFinish, opens the main scene, or the first stage battle for a player who has never fought. On the publisher's channel it also
// offers the notice board.
class LoadScene : public BaseScene {
public:
    LoadScene();

    // The per-frame loading poll; set by init.
    std::shared_ptr<EveryFrames> frame;
    engine::Ref<engine::Image> loadingBox;
    engine::Ref<engine::Image> loadingBar;
    engine::Ref<engine::Button> loginBtn;
    engine::Ref<engine::Button> noticeBtn;
    engine::Ref<engine::Image> noticeRedPoint;

    void init(callback call) override;
    // The login button (bound in the template): each tap starts the login again.
    void onEnterButtonClicked();
    // loginFinish; the payload is not read.
    void onLoginFinish(const BaseDataPtr& data);
    // offerLoginAgain (a login path failed): the login button replaces the loading bar.
    void onOfferLoginAgain();
    void addListener() override;
    void removeListener() override;

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "LoadScene"; }

private:
    void InitNoticePanel();
    void onLoading();
};
