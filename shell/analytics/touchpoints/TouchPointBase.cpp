/*
 * Holds a place back between showings through a stored UTC time: Use moves it forward, Check
 * compares it with now, and Reset puts it back to the minimum so the cooldown no longer holds.
 * Whether nextTime_ exists tells if the settings list the place, and the methods test it before
 * using it.
 */
#include "shell/analytics/touchpoints/TouchPointBase.h"

#include "shell/analytics/touchpoints/TouchPointsAnalytics.h"

namespace Velmoor::Rarerar::TouchPoints {

void ReadSetting(const Account::JsonProperties& settings, const char* key, int& value) {
  auto found = settings.find(key);
  // Whole and fractional numbers are both accepted, and the cast cuts the fraction: 2.7 becomes 2.
  if (found != settings.end() && found->second.is_number())
    value = static_cast<int>(found->second.get<double>());
}

void ReadSetting(const Account::JsonProperties& settings, const char* key, bool& value) {
  auto found = settings.find(key);
  if (found != settings.end() && found->second.is_boolean()) value = found->second.get<bool>();
}

TouchPointBase::TouchPointBase(TouchPointType type, const Account::TouchPointsSettings& settings)
    : type_(type) {
  auto place = settings.Places.find(ToString(type));
  // Leaving here keeps nextTime_ null, so Check returns false.
  if (place == settings.Places.end()) return;
  nextTime_ = std::make_unique<Quarn::Engine::Settings::StoredSetting<Base::DateTime>>(
      "TouchPoint_" + ToString(type) + "_NextTimeToShow", Base::DateTime::MinValue());
  popups_ = place->second.Popups;
  placeSettings_ = place->second.Settings;
  ReadSetting(settings.Settings, "cooldown_touchpoints_debug", debug_);
  ReadSetting(placeSettings_, "cooldown_days", cooldownDays_);
}

bool TouchPointBase::Check() { return nextTime_ && Base::DateTime::UtcNow() >= nextTime_->Value(); }

void TouchPointBase::Use(TouchPointPopupType popup) {
  if (nextTime_) {
    const Base::DateTime now = Base::DateTime::UtcNow();
    // With cooldown_days 3 the next showing waits three days, or three minutes in debug.
    nextTime_->SetValue(debug_ ? now.AddMinutes(cooldownDays_) : now.AddDays(cooldownDays_));
  }
  if (auto analytics = TouchPointsAnalytics())
    analytics->TrackTouchPointPopupShow(ToString(type_), ToString(popup), "popup", "user_research");
}

void TouchPointBase::Reset() {
  if (nextTime_) nextTime_->SetValue(Base::DateTime::MinValue());
}

}  // namespace Velmoor::Rarerar::TouchPoints
