#pragma once
// How new gifts fly in: a record of the game's configuration, set in the editor.

#include <string>

#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"

namespace Platform {
class BezierCurve;
class GameObject;
}  // namespace Platform

namespace Velmoor::App::Bamboo {

struct RewardSettings {
  // Scene units per second along the flight path.
  float _speed = 5.0f;
  Platform::Ease _easing = Platform::Ease::InOutSine;
  // The particle trail that travels with a new gift.
  Platform::Ref<Platform::GameObject> _particles;
  float _particlesDespawnTime = 0.0f;  // not read
  // Read by the river chunk: a level without a gift hides the panda's.
  bool _hideGift = false;
  // Seconds between the gift appearing and its flight.
  float _transitionDelay = 0.5f;
  // The flight path's template: only its first and last points move per flight.
  Platform::Ref<Platform::BezierCurve> _transitionCurve;
  Platform::Ref<Platform::GameObject> _lightPrefab;
  // Seconds between the light's "Show" and "Hide".
  float _lightDuration = 0.5f;
  // Where a gift's renderers draw from its spawn to the end of its flight.
  std::string _transitionSortingLayer;
  int _transitionSortingOrder = 0;
  // Seconds between the light and the gift appearing.
  float _rewardSpawnDelay = 0.3f;

  bool HideGift() const noexcept { return _hideGift; }
};

}  // namespace Velmoor::App::Bamboo
