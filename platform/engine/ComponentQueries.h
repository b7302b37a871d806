#pragma once
// The GetComponent family, written once for the two places that offer it: a scene object, and a
// component (which asks its object). `Self` gives the object searched through QueryObject().
//
// GetComponentInChildren and friends list the object first, then its descendants depth first in
// sibling order; without includeInactive they skip inactive objects and everything below them.
// An object whose destruction is pending is still found.

#include <vector>

#include "platform/engine/Object.h"

namespace Platform {

class GameObject;

namespace detail {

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
  return MakeRef(KindCast<T>(object), object);
}
template <class T>
std::vector<Ref<T>> ToRefs(const std::vector<Object*>& objects) {
  std::vector<Ref<T>> refs;
  refs.reserve(objects.size());
  for (Object* o : objects) refs.push_back(ToRef<T>(o));
  return refs;
}

template <class Self>
class ComponentQueries {
 public:
  template <class T>
  Ref<T> GetComponent() const {
    return ToRef<T>(FindComponent(Searched(), &IsKind<T>));
  }
  template <class T>
  bool TryGetComponent(Ref<T>& component) const {
    component = GetComponent<T>();
    return static_cast<bool>(component);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Object*> found;
    FindComponents(Searched(), &IsKind<T>, found);
    return ToRefs<T>(found);
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return ToRef<T>(FindComponentInChildren(Searched(), &IsKind<T>, includeInactive));
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Object*> found;
    FindComponentsInChildren(Searched(), &IsKind<T>, includeInactive, found);
    return ToRefs<T>(found);
  }
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const {
    return ToRef<T>(FindComponentInParent(Searched(), &IsKind<T>, includeInactive));
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<Object*> found;
    FindComponentsInParent(Searched(), &IsKind<T>, includeInactive, found);
    return ToRefs<T>(found);
  }

 private:
  const GameObject* Searched() const { return static_cast<const Self&>(*this).QueryObject(); }
};

}  // namespace detail
}  // namespace Platform
