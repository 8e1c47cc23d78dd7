/*
 * Defines the two string constants that the header only declares.
 */
#include "data/tables/TConstant.h"

const std::string TConstant::gameName = "tessarune";
const std::string TConstant::version = "1.4.1";
