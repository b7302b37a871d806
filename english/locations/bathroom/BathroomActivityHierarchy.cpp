#include "english/locations/bathroom/BathroomActivityHierarchy.h"

namespace Velmoor::App::Wordvale {

void BathroomActivityHierarchy::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  enabledChanged_.Raise(enabled);
}

}  // namespace Velmoor::App::Wordvale
