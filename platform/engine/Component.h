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

#include "platform/engine/Object.h"

namespace Platform {

class GameObject;
class Transform;
class MonoBehaviour;
class RectTransform;

namespace detail {
struct CloneBuilder;
class World;
using KindTest = bool (*)(const Object*);
Object* FindComponent(const GameObject* object, KindTest test);
void FindComponents(const GameObject* object, KindTest test, std::vector<Object*>& out);
Object* FindComponentInChildren(const GameObject* object, KindTest test, bool includeInactive);
void FindComponentsInChildren(const GameObject* object, KindTest test, bool includeInactive,
                              std::vector<Object*>& out);
Object* FindComponentInParent(const GameObject* object, KindTest test, bool includeInactive);
void FindComponentsInParent(const GameObject* object, KindTest test, bool includeInactive,
                            std::vector<Object*>& out);

template <class T>
Ref<T> ToRef(Object* object) {
  return MakeRef(dynamic_cast<T*>(object), object);
}
template <class T>
std::vector<Ref<T>> ToRefs(const std::vector<Object*>& objects) {
  std::vector<Ref<T>> refs;
  refs.reserve(objects.size());
  for (Object* o : objects) refs.push_back(ToRef<T>(o));
  return refs;
}
}  // namespace detail

class Component : public Object {
 public:
  Ref<Platform::GameObject> GameObject() const;
  Ref<Platform::Transform> Transform() const;

  // A component's name is its object's name.
  std::string Name() const override;
  void SetName(std::string name) override;
  std::string Tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  Ref<T> GetComponent() const {
    return detail::ToRef<T>(detail::FindComponent(gameObject_, &detail::IsKind<T>));
  }
  template <class T>
  bool TryGetComponent(Ref<T>& component) const {
    component = GetComponent<T>();
    return static_cast<bool>(component);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Object*> found;
    detail::FindComponents(gameObject_, &detail::IsKind<T>, found);
    return detail::ToRefs<T>(found);
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return detail::ToRef<T>(
        detail::FindComponentInChildren(gameObject_, &detail::IsKind<T>, includeInactive));
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Object*> found;
    detail::FindComponentsInChildren(gameObject_, &detail::IsKind<T>, includeInactive, found);
    return detail::ToRefs<T>(found);
  }
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const {
    return detail::ToRef<T>(
        detail::FindComponentInParent(gameObject_, &detail::IsKind<T>, includeInactive));
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<Object*> found;
    detail::FindComponentsInParent(gameObject_, &detail::IsKind<T>, includeInactive, found);
    return detail::ToRefs<T>(found);
  }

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

  Platform::GameObject* gameObject_ = nullptr;
  bool enabled_ = true;        // the Behaviour flag; always true for plain components
  bool awoken_ = false;        // Awake ran
  bool enabledState_ = false;  // OnEnable ran and OnDisable has not since
  bool destroyed_ = false;     // its destruction is under way or done
};

}  // namespace Platform
