#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"

namespace engine {

class Object;
class Text;
class VideoOverlay;

// Shows the stand-in rewarded video on a desktop: while the overlay is showing, a full-screen
// canvas above everything darkens the game, takes every pointer event and counts the seconds
// down. It follows the overlay's state each frame; the SDK stand-ins start and end it.
class VideoOverlayView : public Subsystem {
public:
    explicit VideoOverlayView(VideoOverlay& overlay);

    void attached(Engine& engine) override { engine_ = &engine; }
    void animate() override;
    // A video cut off by the game's end never reports its end: its countdown ends here, so a
    // later game in the process starts uncovered. The overlay must outlive the engine.
    void shutdown() override;

    bool visible() const;

private:
    void build();

    VideoOverlay& overlay_;
    Engine* engine_ = nullptr;
    Ref<Object> root_;
    Ref<Text> countdown_;
};

}  // namespace engine
