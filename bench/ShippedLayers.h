#pragma once
// The app's layer tables in a benchmark's own engine: every layer the shipped content names
// exists, as it does in the app, so a frame measures what it draws and not one logged error for
// each object put on a layer the engine alone lacks.

#include "platform/assets/LayerTables.h"

namespace Bench {

inline bool ApplyShippedLayerTables() {
  return Platform::LayerTables::ApplyProjectTables(FUNVALE_SHIPPED_RESOURCES);
}

}  // namespace Bench
