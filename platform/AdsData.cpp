/*
 * Builds a request that holds only its completion; the caller fills in the slot afterwards.
 */
#include "platform/AdsData.h"

std::shared_ptr<AdsData> AdsData::create(std::function<void()> endCallback) {
    auto data = std::make_shared<AdsData>();
    data->endCallback = std::move(endCallback);
    return data;
}
