/*
 * Keeps downloaded pictures by address, oldest dropped first, and gathers the images that want one
 * address behind a single download. When show finds nothing, wait queues the image and its false
 * result marks the caller that has to start the download; finish stores the picture and hands the
 * queue back.
 */
#include "platform/WebImageCache.h"

#include "engine/ui/Image.h"

bool WebImageCache::showIn(const engine::Ref<engine::Image>& image, const std::string& url, const engine::ImageData& picture) {
    engine::Image* target = image.get();
    if (!target) return true;  // the image is gone: nothing to show, nothing failed
    return target->setPixels(url, picture.width, picture.height, picture.rgba);
}

bool WebImageCache::show(const std::string& url, const engine::Ref<engine::Image>& image) const {
    auto it = pictures_.find(url);
    if (it == pictures_.end()) return false;
    showIn(image, url, *it->second);
    return true;
}

bool WebImageCache::wait(const std::string& url, engine::Ref<engine::Image> image) {
    auto [it, fresh] = waiting_.try_emplace(url);
    it->second.push_back(std::move(image));
    return !fresh;
}

std::vector<engine::Ref<engine::Image>> WebImageCache::finish(const std::string& url, const engine::ImageData* picture) {
    std::vector<engine::Ref<engine::Image>> waiters;
    if (auto it = waiting_.find(url); it != waiting_.end()) {
        waiters = std::move(it->second);
        waiting_.erase(it);
    }
    // An address already kept is left alone, so order_ lists each key of pictures_ once. With 16
    // kept, a 17th address drops the front one; showing a picture does not renew its place.
    if (picture && !pictures_.count(url)) {
        if (order_.size() >= kMaxPictures) {
            pictures_.erase(order_.front());
            order_.pop_front();
        }
        pictures_[url] = std::make_shared<const engine::ImageData>(*picture);
        order_.push_back(url);
    }
    return waiters;
}
