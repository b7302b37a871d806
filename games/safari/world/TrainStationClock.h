#pragma once
// The station clock: every frame its hands show the device's local time of day.

#include "games/safari/detail/SafariTypeParts.h"
#include "games/safari/kit/BetterBehaviour.h"

namespace Velmoor::App::Safari {

class TrainStationClock : public BetterBehaviour {
 public:
  TrainStationClock() = default;

  // The hands' angles about z in degrees for a time of day: -30 per hour (fractional), and -6
  // per minute, of the whole day's fractional minutes when analog, else of the minute of the hour.
  static float HourAngle(double secondsOfDay);
  static float MinuteAngle(double secondsOfDay, bool analog);
  // Turns the hands to that time of day.
  void ShowTime(double secondsOfDay);

  void SetHands(Platform::Ref<Platform::Transform> hoursHand,
                Platform::Ref<Platform::Transform> minutesHand, bool isAnalog) {
    hours = std::move(hoursHand);
    minutes = std::move(minutesHand);
    analog = isAnalog;
  }

 protected:
  void Update() override;

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Ref<Platform::Transform> hours;
  Platform::Ref<Platform::Transform> minutes;
  bool analog = false;
};

}  // namespace Velmoor::App::Safari
