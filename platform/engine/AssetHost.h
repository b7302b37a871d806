#pragma once
// What the engine offers the assets area (loaders, documents, bundles, the template store) beyond
// the public API: owning loaded assets, building objects with their life-cycle calls held back,
// and scenes that are never loaded, for templates. Engine-internal: for platform/assets, not for
// scripts. Everything works on the current engine (InvalidOperationException without one).

#include <memory>
#include <string>

namespace Platform {

class Component;
class GameObject;
class Object;

namespace detail {
struct SceneData;
}

namespace AssetHost {

// The engine owns `asset` from now on, until it is destroyed or the engine ends; returns it.
Object* Adopt(std::shared_ptr<Object> asset);
// Destroys `object` at once (an adopted asset too), with OnDisable and OnDestroy where they are
// due.
void DestroyNow(Object* object);

// The three below take `sync`: with it, the object's components get the life-cycle calls that
// are due (Awake, OnEnable) now; without it, none are made (an object built for a template, which
// never wakes).
// A new root object of the scene objects are made in (the active one, the one loading, or a
// HiddenScene in scope).
GameObject* CreateObject(std::string name, bool rect, bool sync);
// Makes `child` the last child of `parent`.
void SetParent(GameObject* child, GameObject* parent, bool sync);
void AttachComponent(GameObject* object, std::shared_ptr<Component> component, bool sync);

// While one lives, objects made or activated wait; when the last one goes, they wake in
// hierarchy order.
class SuspendScope {
 public:
  SuspendScope();
  ~SuspendScope();
  SuspendScope(const SuspendScope&) = delete;
  SuspendScope& operator=(const SuspendScope&) = delete;
};

// A scene of the current engine that is never loaded: searches and scene loads leave it alone.
// Its objects go with it, without calls (they never woke).
class HiddenScene {
 public:
  explicit HiddenScene(std::string name);
  ~HiddenScene();
  HiddenScene(const HiddenScene&) = delete;
  HiddenScene& operator=(const HiddenScene&) = delete;

  // While alive, new root objects go to `scene` instead of the active one.
  class Scope {
   public:
    explicit Scope(HiddenScene& scene);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    detail::SceneData* outer_;
  };

 private:
  std::unique_ptr<detail::SceneData> data_;
};

}  // namespace AssetHost
}  // namespace Platform
