#include "english/locations/bathroom/BathroomHintController.h"

#include "english/locations/bathroom/BathroomActivityHierarchy.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Wordvale {

void BathroomHintController::Add(std::weak_ptr<IBathroomActivityController> activity) {
  activities_.push_back(std::move(activity));
}

void BathroomHintController::Play(const std::string& phraseTid,
                                  const std::shared_ptr<Quarn::Engine::Localization::LanguageInfo>&,
                                  float) {
  Quarn::LogUtil::Log("Play " + phraseTid);
}

void BathroomHintController::ScheduleHint() {}

void BathroomHintController::StopHint() {}

bool BathroomHintController::PlayHint() {
  for (const auto& weak : activities_)
    if (const auto activity = weak.lock(); activity && activity->HasHint() && activity->PlayHint())
      return true;
  return false;
}

}  // namespace Velmoor::App::Wordvale
