#pragma once
// A reward's view as its controllers see it: its scale while it flies, where its flight ends,
// how long the level waits after the flight, its sounds and its taps.

#include <vector>

#include "base/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "shell/app/ui/Informers.h"

namespace Platform {
class AudioSource;
class GameObject;
class PointerEventData;
}  // namespace Platform

namespace Velmoor::App::Bamboo {

class IRewardInformer : public virtual IMonoInformer {
 public:
  // The local scale while spawned and flying; the zero vector leaves the scale unchanged.
  virtual Platform::Vector3 StartScale() const = 0;
  // Added to the flight's end point.
  virtual Platform::Vector3 DestinationOffset() const = 0;
  // Seconds after the flight before the level goes on.
  virtual float EndLevelDelay() const = 0;
  virtual const std::vector<Platform::Ref<Platform::AudioSource>>& ActionSounds() const = 0;
  virtual Base::Event<Platform::PointerEventData&>& Click() = 0;
  virtual void InvokeClick(Platform::PointerEventData& eventData) = 0;
};

}  // namespace Velmoor::App::Bamboo
