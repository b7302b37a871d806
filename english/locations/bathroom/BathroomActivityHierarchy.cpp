/*
 * Changes a flag and raises its event only on a real change; the flag is set first, so handlers
 * already read the new state.
 */
#include "english/locations/bathroom/BathroomActivityHierarchy.h"

#include "english/locations/bathroom/BathroomActivityHierarchies.h"

namespace Velmoor::App::Wordvale {

void BathroomActivityHierarchy::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  enabledChanged_.Raise(enabled);
}

void BathroomHairMakeActivityHierarchy::SetWet() {
  if (IsWet) return;
  IsWet = true;
  onBecomeWet_.Raise();
}

}  // namespace Velmoor::App::Wordvale
