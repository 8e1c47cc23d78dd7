/*
 * Builds a sign-in day from its table row and parses the row's rewards into items.
 */
#include "data/player/SignDayData.h"

#include "data/tables/TableData.h"
#include "data/player/ItemData.h"

std::shared_ptr<SignDayData> SignDayData::create(int day) {
    auto data = std::make_shared<SignDayData>();
    data->day = day;
    data->tSignData = TableData::getTSignData(day);
    // A day without a row keeps an empty list.
    if (data->tSignData) data->itemList = ItemData::splitStringToItemList(data->tSignData->rewardArr);
    return data;
}
