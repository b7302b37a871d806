#pragma once
// The base of everything attached to a scene object. A component is made by
// GameObject::AddComponent (or a clone) and lives as long as its object; the engine calls its
// life-cycle hooks: Awake once when its object is first active in the hierarchy, OnEnable each
// time it becomes enabled and active, OnDisable when that stops (also before destruction), and
// OnDestroy once when its destruction takes effect, only if Awake ran.
//
// Inside a component, the accessors GameObject() and Transform() hide the class names; write
// Platform::GameObject and Platform::Transform for the types there.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ComponentQueries.h"
#include "platform/engine/Object.h"

namespace Platform {

class GameObject;
class Transform;
class MonoBehaviour;
class RectTransform;

namespace detail {
struct CloneBuilder;
class World;
}  // namespace detail

// Its GetComponent family (ComponentQueries.h) searches its object.
class Component : public Object, public detail::ComponentQueries<Component> {
 public:
  Ref<Platform::GameObject> GameObject() const;
  Ref<Platform::Transform> Transform() const;

  // A component's name is its object's name.
  std::string Name() const override;
  void SetName(std::string name) override;
  std::string Tag() const;
  bool CompareTag(std::string_view tag) const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class detail::World;
  friend class Platform::GameObject;
  friend struct detail::CloneBuilder;
  friend class Behaviour;
  friend class Platform::Transform;
  friend class RectTransform;
  friend class detail::ComponentQueries<Component>;

  const Platform::GameObject* QueryObject() const noexcept { return gameObject_; }

  Platform::GameObject* gameObject_ = nullptr;
  bool enabled_ = true;        // the Behaviour flag; always true for plain components
  bool awoken_ = false;        // Awake ran
  bool enabledState_ = false;  // OnEnable ran and OnDisable has not since
  bool destroyed_ = false;     // its destruction is under way or done
};

}  // namespace Platform
