// Layout of the generated table; only asset_table.cpp and the generated
// source include this.
#pragma once

#include <cstddef>

#include "assets/asset_table.h"

namespace sevanto::assets::internal {
extern const Asset kAssets[];
extern const std::size_t kAssetCount;
}  // namespace sevanto::assets::internal
