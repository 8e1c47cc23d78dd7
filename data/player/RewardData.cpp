/*
 * Builds a reward batch, moving the title and list in with the items' order unchanged.
 */
#include "data/player/RewardData.h"

std::shared_ptr<RewardData> RewardData::create(std::string title, std::vector<ItemDataPtr> list) {
    auto data = std::make_shared<RewardData>();
    data->title = std::move(title);
    data->rewardList = std::move(list);
    return data;
}
