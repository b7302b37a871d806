/*
 * Passes a component's name, tag and transform questions on to the object it sits on, and routes a
 * Behaviour's enabled flag through the current world.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/World.h"

namespace Platform {

Ref<GameObject> Component::GameObject() const { return Ref<Platform::GameObject>(gameObject_); }

Ref<Transform> Component::Transform() const {
  return Ref<Platform::Transform>(gameObject_->transform_);
}

std::string Component::Name() const { return gameObject_->Name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }
std::string Component::Tag() const { return gameObject_->Tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Behaviour::SetEnabled(bool enabled) {
  // Once destruction is under way only the flag is stored; the world is not involved, so no
  // life-cycle hook follows.
  if (destroyed_) {
    enabled_ = enabled;
    return;
  }
  detail::CurrentWorld().SetEnabled(this, enabled);
}

}  // namespace Platform
