/*
 * Derives a reference's display name from its path.
 */
#include "framework/engine/assets/AssetReference.h"

#include <filesystem>

namespace Quarn::Engine {

// Only the last extension is dropped: "Sprites/Bell.small.png" gives "Bell.small".
std::string AssetReference<>::Name() const { return std::filesystem::path(_path).stem().string(); }

}  // namespace Quarn::Engine
