#include "english/locations/bathroom/BathroomActivityHierarchy.h"

namespace Velmoor::App::Wordvale {

void BathroomActivityHierarchy::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  enabledChanged_.Raise(enabled);
}

void BathroomHintController::Add(std::weak_ptr<IBathroomActivityController> activity) {
  activities_.push_back(std::move(activity));
}

bool BathroomHintController::PlayHint() {
  for (const auto& weak : activities_)
    if (const auto activity = weak.lock(); activity && activity->HasHint() && activity->PlayHint())
      return true;
  return false;
}

}  // namespace Velmoor::App::Wordvale
