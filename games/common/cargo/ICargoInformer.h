#pragma once
// The view of a draggable cargo piece: its tags, how it flies back when nobody accepts it, and
// its draggable.

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "shell/app/ui/Informers.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::Lib::Util {
class DraggableObject;
}

namespace Velmoor::App::Common {

class ICargoInformer : public virtual IMonoInformer {
 public:
  // The view's scene object, which a controller's Destroy destroys.
  virtual Platform::Ref<Platform::GameObject> GameObject() const = 0;
  virtual Platform::Ease ReturnEasing() const = 0;
  virtual void SetReturnEasing(Platform::Ease easing) = 0;
  // Scene units per second.
  virtual float ReturnSpeed() const = 0;
  virtual void SetReturnSpeed(float speed) = 0;
  virtual const std::vector<std::string>& Tags() const = 0;
  virtual Platform::Ref<Lib::Util::DraggableObject> DraggableObject() const = 0;
  // A tag already there changes nothing.
  virtual void AppendTag(const std::string& tag) = 0;
};

}  // namespace Velmoor::App::Common
