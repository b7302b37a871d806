#pragma once
// The loaders for the file kinds the asset module reads itself (see AssetLoaders.h).

namespace Platform::detail {

void RegisterBuiltinLoaders();

}  // namespace Platform::detail
