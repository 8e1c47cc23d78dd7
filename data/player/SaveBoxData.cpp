/*
 * Builds a saved box from its two ids, stored unchecked.
 */
#include "data/player/SaveBoxData.h"

std::shared_ptr<SaveBoxData> SaveBoxData::create(int id, int element) {
    auto data = std::make_shared<SaveBoxData>();
    data->id = id;
    data->element = element;
    return data;
}
