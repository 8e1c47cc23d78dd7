/*
 * Supplies the single service item, whose id matches EServerType::ignoreAds.
 */
#include "data/tables/progress/TServer.h"

std::vector<TServer> TServer::create() {
    return {
        {.id = 1, .name = "免广告", .quality = 5, .icon = "mianguanggao", .describe = "礼包字段:“ignoreAds” 或“免广告”"},
    };
}
