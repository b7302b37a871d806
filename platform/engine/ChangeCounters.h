#pragma once
// Counters that caches of derived state (canvas batches, raycast candidates, layout checks)
// compare against. Each moves whenever anything of its kind changes, in any engine of the
// process; an unchanged count means the cache still holds. Main thread only, like the scene
// graph.

#include <cstdint>

namespace Platform {

struct ChangeCounters {
  // Objects created or destroyed, components added or removed, parents, sibling order, active
  // and enabled states, layers.
  static std::uint64_t Structure() noexcept { return structure_; }
  static void StructureChanged() noexcept { ++structure_; }
  // Any transform's position, rotation, scale or rect (Transform::WorldVersion says which).
  static std::uint64_t Placement() noexcept { return placement_; }
  static void PlacementChanged() noexcept { ++placement_; }
  // What a canvas draws beyond placement: a renderer's mesh, material, colour, culling or
  // clipping, and the canvas and canvas-group settings that tint or sort it.
  static std::uint64_t Appearance() noexcept { return appearance_; }
  static void AppearanceChanged() noexcept { ++appearance_; }

 private:
  static inline std::uint64_t structure_ = 1;
  static inline std::uint64_t placement_ = 1;
  static inline std::uint64_t appearance_ = 1;
};

}  // namespace Platform
