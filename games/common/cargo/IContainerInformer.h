#pragma once
// The view of a container: a trigger area that reports colliders entering and leaving, the tags
// it asks of a cargo, how many it takes, and the curve a placed cargo flies along.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "shell/app/ui/Informers.h"

namespace Platform {
class GameObject;
class AudioSource;
class BezierCurve;
class Collider2D;
}  // namespace Platform

namespace Velmoor::App::Common {

class IContainerInformer : public virtual IMonoInformer {
 public:
  // The view's scene object, which a controller's Destroy destroys.
  virtual Platform::Ref<Platform::GameObject> GameObject() const = 0;
  // Invoked when a resolve flight ends.
  virtual Platform::InspectorEvent<>& CargoResolve() = 0;
  virtual Base::Event<const Platform::Ref<Platform::Collider2D>&>& TriggerEnter() = 0;
  virtual Base::Event<const Platform::Ref<Platform::Collider2D>&>& TriggerExit() = 0;
  virtual const std::vector<std::string>& AllowedTags() const = 0;
  virtual std::int32_t RequiredAmount() const = 0;
  virtual void SetRequiredAmount(std::int32_t amount) = 0;
  virtual Platform::Ref<Platform::BezierCurve> ResolveCurve() const = 0;
  // Scene units per second along the resolve curve.
  virtual float ResolveSpeed() const = 0;
  virtual Platform::Ease ResolveSpeedEasing() const = 0;
  virtual Platform::Ref<Platform::AudioSource> CargoResolveSound() const = 0;
  // A tag already there changes nothing.
  virtual void AppendTag(const std::string& tag) = 0;
};

}  // namespace Velmoor::App::Common
