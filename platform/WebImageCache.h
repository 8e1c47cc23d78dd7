#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/net/ImageData.h"

namespace engine {
class Image;
}

// Pictures downloaded by address (avatars), kept for the run so that the screens that show the
// same avatar again and again fetch it once: the latest kMaxPictures addresses, and the images
// waiting for a download under way. Main thread only.
class WebImageCache {
public:
    static constexpr std::size_t kMaxPictures = 16;

    // Shows the cached picture of url in image; false when there is none.
    bool show(const std::string& url, const engine::Ref<engine::Image>& image) const;
    // Adds image to the waiters of url's download; true when a download was already under way
    // (the caller then starts none).
    bool wait(const std::string& url, engine::Ref<engine::Image> image);
    // The download of url has ended: the images that waited for it, now no longer waiting. A
    // picture given is kept for later requests.
    std::vector<engine::Ref<engine::Image>> finish(const std::string& url, const engine::ImageData* picture);

    // Shows a picture in an image under the address's name; false when it cannot be shown.
    static bool showIn(const engine::Ref<engine::Image>& image, const std::string& url, const engine::ImageData& picture);

private:
    std::map<std::string, std::shared_ptr<const engine::ImageData>> pictures_;
    std::deque<std::string> order_;  // oldest first
    std::map<std::string, std::vector<engine::Ref<engine::Image>>> waiting_;
};
