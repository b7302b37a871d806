#pragma once
// A scene object: a name, tag, layer, active flag, a transform (always its first component), more
// components, and children through its transform. Made by GameObject::Create or by cloning; owned
// by its scene (roots) or its parent.
//
// Its GetComponent family (ComponentQueries.h) searches this object.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/engine/detail/BlockPool.h"

namespace Platform {

class Transform;
class RectTransform;

namespace detail {
struct CloneBuilder;
struct SceneData;
// A scene object's components and children: their short arrays come from the engine's pool, in
// the order the objects are made, beside those of the objects made with them.
template <class T>
using ObjectList = std::vector<T, PoolAllocator<T>>;
}  // namespace detail

class GameObject final : public Object, public detail::ComponentQueries<GameObject> {
 public:
  // A new root object of the active scene (of the scene being loaded, while one loads). With
  // `rect`, its transform is a RectTransform (a UI object).
  static Ref<GameObject> Create(std::string name = "New Game Object", bool rect = false);

  const std::string& Tag() const noexcept { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const noexcept { return tag_ == tag; }
  int Layer() const noexcept { return layer_; }
  // 0..31; anything else logs an error and keeps the layer.
  void SetLayer(int layer);

  bool ActiveSelf() const noexcept { return activeSelf_; }
  bool ActiveInHierarchy() const noexcept { return activeInHierarchy_; }
  void SetActive(bool active);

  Ref<Platform::Transform> Transform() const;
  // Moves whenever a component is added here or removed, or one of them is enabled or disabled
  // (OnEnable, OnDisable), so that what is derived from the enabled components can be kept
  // until it moves.
  std::uint64_t ComponentsVersion() const noexcept { return componentsVersion_; }
  Platform::Scene Scene() const;

  // Awake and OnEnable run during the call when the object is active. AddComponent<RectTransform>
  // replaces a plain transform (keeping its local values and children).
  template <class T>
  Ref<T> AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Platform::Component");
    if constexpr (std::is_same_v<T, RectTransform>) {
      return detail::ToRef<T>(AddRectTransform());
    } else {
      static_assert(!std::is_base_of_v<Platform::Transform, T>,
                    "an object has exactly one transform");
      auto component = std::shared_ptr<T>(new T());
      T* raw = component.get();
      AttachComponent(std::move(component));
      return Ref<T>(raw);
    }
  }

  // The first active object with that name, or whose path ends with "A/B" ("/A/B": from a root),
  // in the loaded scenes.
  static Ref<GameObject> Find(std::string_view name);
  static Ref<GameObject> FindWithTag(std::string_view tag);
  static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

  // Engine use: lets the world make an object, its transform and its owner in one allocation.
  class Made {
    friend class detail::World;
    Made() = default;
  };
  GameObject(std::string name, Made) : GameObject(std::move(name)) {}

 private:
  friend class detail::World;
  friend class Component;
  friend struct detail::CloneBuilder;
  friend class Platform::Transform;
  friend class RectTransform;
  friend Object* detail::FindComponentInChildren(const GameObject*, detail::KindTest, bool);
  friend void detail::FindComponentsInChildren(const GameObject*, detail::KindTest, bool,
                                               std::vector<Object*>&);
  friend Object* detail::FindComponentInParent(const GameObject*, detail::KindTest, bool);
  friend void detail::FindComponentsInParent(const GameObject*, detail::KindTest, bool,
                                             std::vector<Object*>&);
  friend Object* detail::FindComponent(const GameObject*, detail::KindTest);
  friend void detail::FindComponents(const GameObject*, detail::KindTest, std::vector<Object*>&);
  friend class detail::ComponentQueries<GameObject>;

  const GameObject* QueryObject() const noexcept { return this; }

  explicit GameObject(std::string name);
  void AttachComponent(std::shared_ptr<Component> component);
  Object* AddRectTransform();

  // What every walk of a tree reads comes first, in the fewest cache lines.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  // Waiting in a resume under way to be woken (see World::Resume).
  bool wakeDue_ = false;
  // Leaving its sibling list in a destroy under way.
  bool detaching_ = false;
  int layer_ = 0;
  detail::ObjectList<std::shared_ptr<Component>> components_;  // [0] is the transform
  detail::ObjectList<std::shared_ptr<GameObject>> children_;
  Platform::Transform* transform_ = nullptr;
  GameObject* parent_ = nullptr;
  detail::SceneData* scene_ = nullptr;  // set on roots
  std::string tag_ = "Untagged";
  std::uint64_t componentsVersion_ = 1;
};

}  // namespace Platform
