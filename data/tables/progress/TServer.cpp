#include "data/tables/progress/TServer.h"

std::vector<TServer> TServer::create() { return {}; }
