#include "framework/engine/EngineUtil.h"

#include "platform/engine/GameObject.h"

namespace Quarn::Engine {

void EngineUtil::DestroyObject(const Platform::Ref<Platform::Object>& object) {
  Platform::Object::Destroy(object);
}

void EngineUtil::DestroyWithGameObject(const Platform::Ref<Platform::Component>& component) {
  if (component) Platform::Object::Destroy(component->GameObject());
}

}  // namespace Quarn::Engine
