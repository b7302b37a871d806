/*
 * Looks up engine layers by name and reads or writes one layer's row of the 2D collision matrix as
 * a bit mask, so that a caller can save a row and put it back later.
 */
#include "english/state/WordvaleLayers.h"

#include "platform/engine/LayerMask.h"
#include "platform/physics/2d/Physics2D.h"

namespace Velmoor::App::Wordvale {

namespace {

constexpr int kLayerCount = 32;

}  // namespace

std::int32_t WordvaleLayers::IndexOf(std::string_view name) {
  return Platform::LayerMask::NameToLayer(name);
}

// The shift is unsigned so that layer 31 works too; layer 5 gives 32.
std::int32_t WordvaleLayers::MaskOf(std::string_view name) {
  const std::int32_t layer = IndexOf(name);
  return layer < 0 ? 0 : static_cast<std::int32_t>(1u << layer);
}

std::int32_t WordvaleLayers::GetLayerCollisionMask(std::int32_t layer) {
  if (layer < 0 || layer >= kLayerCount) return 0;
  std::uint32_t mask = 0;
  for (int other = 0; other < kLayerCount; ++other)
    if (!Platform::Physics2D::GetIgnoreLayerCollision(layer, other)) mask |= 1u << other;
  return static_cast<std::int32_t>(mask);
}

void WordvaleLayers::SetLayerCollisionMask(std::int32_t layer, std::int32_t mask) {
  if (layer < 0 || layer >= kLayerCount) return;
  const auto bits = static_cast<std::uint32_t>(mask);
  // Both ways a clear bit means "ignore", so writing back a mask that was read restores the row.
  for (int other = 0; other < kLayerCount; ++other)
    Platform::Physics2D::IgnoreLayerCollision(layer, other, (bits & (1u << other)) == 0);
}

}  // namespace Velmoor::App::Wordvale
