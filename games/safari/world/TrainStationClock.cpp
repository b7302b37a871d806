/*
 * Turns an hour hand and a minute hand each frame to match the seconds elapsed since local
 * midnight.
 */
#include "games/safari/world/TrainStationClock.h"

#include <cmath>

#include "base/DateTime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"

namespace Velmoor::App::Safari {

float TrainStationClock::HourAngle(double secondsOfDay) {
  // At 06:30, 23400 seconds make 6.5 hours and -195 degrees. After noon the angle just runs past a
  // full turn: 18:00 gives -540, the same pose as -180.
  return static_cast<float>(-30.0 * (secondsOfDay / 3600.0));
}

float TrainStationClock::MinuteAngle(double secondsOfDay, bool analog) {
  // At 06:30:45 there are 390.75 minutes. Analog gives -2344.5 degrees, which looks like -184.5;
  // otherwise floor(30.75) = 30 gives -180, so the hand jumps once a minute.
  const double minutes =
      analog ? secondsOfDay / 60.0 : std::floor(std::fmod(secondsOfDay / 60.0, 60.0));
  return static_cast<float>(-6.0 * minutes);
}

void TrainStationClock::ShowTime(double secondsOfDay) {
  if (hours) hours->SetLocalRotation(Platform::Quaternion::Euler(0, 0, HourAngle(secondsOfDay)));
  if (minutes) {
    minutes->SetLocalRotation(
        Platform::Quaternion::Euler(0, 0, MinuteAngle(secondsOfDay, analog)));
  }
}

void TrainStationClock::Update() {
  ShowTime(Base::DateTime::Now().TimeOfDay().TotalSeconds());
}

}  // namespace Velmoor::App::Safari
