/*
 * Polls the overlay in animate() and shows or hides a canvas to match. The canvas is built on
 * first showing, then only deactivated and reused, so root_ stays empty until a video has been
 * shown.
 */
#include "engine/ui/VideoOverlayView.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/sdk/VideoOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {

VideoOverlayView::VideoOverlayView(VideoOverlay& overlay) : overlay_(overlay) {}

void VideoOverlayView::shutdown() { overlay_.endAll(); }

bool VideoOverlayView::visible() const { return root_ && root_->activeSelf(); }

void VideoOverlayView::build() {
    Object* root = Object::create("VideoOverlay");
    root->addComponent<Canvas>()->sortOrder = 100000;  // above every game canvas
    // The shade is created before the label because later siblings are drawn on top; the other
    // order would darken the countdown.
    Object* shade = Object::create("Shade", root);
    shade->addComponent<UiRect>()->stretch = true;
    auto* mask = shade->addComponent<InputMask>();
    mask->setColor({0.02f, 0.02f, 0.05f, 0.92f});
    Object* label = Object::create("Countdown", root);
    label->addComponent<UiRect>()->size = {600, 120};
    auto* text = label->addComponent<Text>();
    text->setFontSize(44);
    text->setColor({1, 1, 1, 1});
    root_ = root;
    countdown_ = text;
}

void VideoOverlayView::animate() {
    bool showing = overlay_.showing();
    if (!showing) {
        if (root_) root_->setActive(false);
        return;
    }
    if (!root_) build();
    root_->setActive(true);
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the time has run out.
    int seconds = static_cast<int>(std::ceil(overlay_.secondsLeft()));
    if (countdown_) countdown_->setText("视频播放中  " + std::to_string(seconds < 0 ? 0 : seconds));
}

}  // namespace engine
