#pragma once
// Creating, removing and finding scene objects with fixed rules. Every destroy is the engine's
// deferred destroy: it takes effect at the end of the frame, and until then the object stays live
// and is found by every search. Main thread only.
//
// Clones. Under a parent a clone keeps the template's local placement. Where a form takes a
// `flag` (default false), setting it puts the template's local position, rotation and scale on
// the clone again after the engine clone, undoing whatever the clone's start-up code did. A
// component cloned under a transform also gets the template's rect values (size delta, pivot,
// anchors) when both are rect transforms. The forms with a local position add the template's
// own local position when `additive` is set: by default for a scene object, not for a component.
// CloneAsNotActive switches an active template off for the moment of the clone, so the clone is
// inactive and none of its start-up code ran; the template is left as it was.
//
// Searches. A pre-order walk is the object, then each direct child's walk in sibling order,
// inactive objects included. The engine subtree order is the object first, then descendants depth
// first in sibling order; without includeInactive an inactive object and everything below it are
// left out. Subtree searches collect the transforms into a list first and then call back, so a
// callback may change the hierarchy or start another search of its own.
//
// The rest: render bounds, particle-system switches, materials and their per-colour cache,
// animator resets, radian angles and smoothing, scroll views, a one-frame pause of UI input, the
// platform name and two range checks that log.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/Delegate.h"
#include "base/Sequence.h"
#include "base/reflection/FunctionRef.h"
#include "base/reflection/TypeOf.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class AnimationClip;
class Animator;
class EventSystem;
class Material;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class ScrollRect;
}  // namespace Platform

namespace Quarn::Engine {

struct EngineUtil {
  template <class Signature>
  using Callback = Base::Reflection::FunctionRef<Signature>;
  using GameObjectRef = Platform::Ref<Platform::GameObject>;
  using TransformRef = Platform::Ref<Platform::Transform>;
  using ComponentRef = Platform::Ref<Platform::Component>;

  // ---- clones ---------------------------------------------------------------------------------

  // The engine's plain clone without a parent, at the template's own world position and
  // rotation: a configuration asset, a scene object with its children, or a component (its whole
  // scene object is copied and the copy's matching component returned).
  template <class T>
  static Platform::Ref<T> Clone(const Platform::Ref<T>& templateObject) {
    return Platform::Object::Instantiate(templateObject);
  }

  // Under a parent (a transform, or a scene object whose transform is used). A component under a
  // transform also gets the template's rect values when both are rect transforms.
  template <class T, class P>
  static Platform::Ref<T> Clone(const Platform::Ref<T>& templateObject,
                                const Platform::Ref<P>& parent, bool flag = false) {
    static_assert(kSceneKind<T>, "a scene object or a component template");
    auto clone = Platform::Object::Instantiate(templateObject, TransformOf(parent));
    Place(TransformOf(templateObject), TransformOf(clone), flag,
          !std::is_same_v<T, Platform::GameObject> && std::is_base_of_v<Platform::Transform, P>);
    return clone;
  }

  // Under a parent at a local position. A scene object (parent a transform or a scene object) and
  // a component under a scene object or a non-transform component: local position = position,
  // plus the template's local position when `additive` (default: true for a scene object, false
  // for a component); local rotation and scale become the template's. A component under a
  // transform: `additive` is the flag of that form: set, the position is the template's plus the
  // shift and rotation and scale stay as the clone has them; clear, the position is the shift and
  // rotation and scale become the template's.
  template <class T, class P>
  static Platform::Ref<T> Clone(const Platform::Ref<T>& templateObject,
                                const Platform::Ref<P>& parent,
                                const Platform::Vector3& localPosition,
                                std::optional<bool> additive = std::nullopt) {
    static_assert(kSceneKind<T>, "a scene object or a component template");
    constexpr bool isObject = std::is_same_v<T, Platform::GameObject>;
    auto clone = Platform::Object::Instantiate(templateObject, TransformOf(parent));
    const bool add = additive.value_or(isObject);
    if constexpr (!isObject && std::is_base_of_v<Platform::Transform, P>) {
      PlaceShifted(TransformOf(templateObject), TransformOf(clone), localPosition, add);
    } else {
      PlaceAt(TransformOf(templateObject), TransformOf(clone), localPosition, add);
    }
    return clone;
  }

  // Local position zero, identity rotation, scale one.
  template <class T>
  static Platform::Ref<T> CloneWithUnitTransform(const Platform::Ref<T>& templateObject,
                                                 const TransformRef& parent) {
    auto clone = Platform::Object::Instantiate(templateObject, parent);
    ResetLocal(TransformOf(clone));
    return clone;
  }

  // Local position and scale, anchored position, size delta and pivot become the template's (not
  // its rotation, not its anchors). Both must carry rect transforms.
  static GameObjectRef CloneUI(const GameObjectRef& templateObject, const TransformRef& parent);

  // Inactive clones (see the header comment): at the template's world placement, at a given one,
  // or under a parent (with `flag`; a scene object also gets the rect values there).
  template <class T>
  static Platform::Ref<T> CloneAsNotActive(const Platform::Ref<T>& templateObject) {
    InactiveScope scope(GameObjectOf(templateObject));
    return Platform::Object::Instantiate(templateObject);
  }
  template <class T>
  static Platform::Ref<T> CloneAsNotActive(const Platform::Ref<T>& templateObject,
                                           const Platform::Vector3& position,
                                           const Platform::Quaternion& rotation) {
    InactiveScope scope(GameObjectOf(templateObject));
    return Platform::Object::Instantiate(templateObject, position, rotation);
  }
  template <class T>
  static Platform::Ref<T> CloneAsNotActive(const Platform::Ref<T>& templateObject,
                                           const TransformRef& parent, bool flag = false) {
    static_assert(kSceneKind<T>, "a scene object or a component template");
    InactiveScope scope(GameObjectOf(templateObject));
    auto clone = Platform::Object::Instantiate(templateObject, parent);
    Place(TransformOf(templateObject), TransformOf(clone), flag,
          std::is_same_v<T, Platform::GameObject>);
    return clone;
  }

  // The clone's first T, or none.
  template <class T>
  static Platform::Ref<T> CloneAndGetComponent(const GameObjectRef& templateObject) {
    return Clone(templateObject)->template GetComponent<T>();
  }
  // A clone of each element, in order, at its world placement.
  template <class T>
  static std::vector<Platform::Ref<T>> CloneArray(const std::vector<Platform::Ref<T>>& templates) {
    std::vector<Platform::Ref<T>> clones;
    clones.reserve(templates.size());
    for (const auto& t : templates) clones.push_back(Clone(t));
    return clones;
  }
  // The plain engine clones.
  template <class T>
  static Platform::Ref<T> CloneInternal(const Platform::Ref<T>& templateObject,
                                        const TransformRef& parent) {
    return Platform::Object::Instantiate(templateObject, parent);
  }
  template <class T>
  static Platform::Ref<T> CloneInternal(const Platform::Ref<T>& templateObject,
                                        const Platform::Vector3& position,
                                        const Platform::Quaternion& rotation) {
    return Platform::Object::Instantiate(templateObject, position, rotation);
  }

  // ---- destruction ----------------------------------------------------------------------------

  // Hands the object (a scene object with its children, a component or an asset) to the
  // engine's deferred destroy; empty and destroyed handles are the engine's to ignore.
  static void DestroyObject(const Platform::Ref<Platform::Object>& object);
  // Destroys the component's whole scene object when the component is live; otherwise nothing.
  static void DestroyWithGameObject(const ComponentRef& component);
  // Scene objects: each destroyed. Components: the scene object of each live one destroyed.
  // The list is not changed.
  template <class T>
  static void DestroyGameObjects(const std::vector<Platform::Ref<T>>& list) {
    for (const auto& item : list) DestroyGameObjectOf(item);
  }
  // Each element destroyed, unchecked and in order; then the list is emptied.
  template <class T>
  static void ClearAndDestroy(std::vector<Platform::Ref<T>>& list) {
    for (const auto& item : list) DestroyObject(item);
    list.clear();
  }
  // Each element destroyed; then every slot is set to none.
  template <class T>
  static void ClearAndDestroy(std::span<Platform::Ref<T>> array) {
    for (auto& item : array) {
      DestroyObject(item);
      item = nullptr;
    }
  }
  // The scene object of each live component destroyed; then the list is emptied.
  template <class T>
  static void ClearAndDestroyGameObjects(std::vector<Platform::Ref<T>>& list) {
    for (const auto& item : list) DestroyWithGameObject(item);
    list.clear();
  }
  // Every direct child (or every one whose transform passes), collected first, then destroyed;
  // the object itself stays.
  static void DestroyAllChildren(const GameObjectRef& object);
  static void DestroyAllChildren(const ComponentRef& component);
  static void DestroyAllChildren(const ComponentRef& component,
                                 Callback<bool(const TransformRef&)> predicate);
  // Every active scene object of the loaded scenes that passes, collected first.
  static void DestroyAllObjects(Callback<bool(const GameObjectRef&)> predicate);
  // The existence test: true while the object is live.
  static bool IsDestroyed(const Platform::Ref<Platform::Object>& exists) {
    return static_cast<bool>(exists);
  }

  // ---- hierarchy walks and searches -----------------------------------------------------------

  // The scene object of the parent transform (the object must have a parent).
  static GameObjectRef Parent(const ComponentRef& child);
  template <class T>
  static Platform::Ref<T> GetParentComponent(const ComponentRef& child) {
    return Parent(child)->template GetComponent<T>();
  }
  // The top-most ancestor, or the object itself.
  static GameObjectRef GetRoot(const GameObjectRef& object);
  // The nearest ancestor's live T (the object itself is not tested).
  template <class T>
  static Platform::Ref<T> FindParent(const GameObjectRef& object) {
    for (TransformRef t = object->Transform()->Parent(); t; t = t->Parent()) {
      if (auto found = t->template GetComponent<T>()) return found;
    }
    return nullptr;
  }
  // The object itself, then each ancestor: the first that passes, or none.
  static GameObjectRef FindParent(const GameObjectRef& object,
                                  Callback<bool(const GameObjectRef&)> callback);
  static GameObjectRef FindParent(const ComponentRef& component,
                                  Callback<bool(const GameObjectRef&)> callback);
  // The direct children that pass, lazily: every enumeration walks the children again.
  static Base::Sequence<GameObjectRef> FindChildren(
      GameObjectRef object, Base::Func<bool, const GameObjectRef&> predicate);
  // The first direct child whose T exists and passes.
  template <class T, class F>
  static Platform::Ref<T> FindChildComponent(const GameObjectRef& object, F&& callback) {
    const TransformRef parent = object->Transform();
    for (int i = 0; i < parent->ChildCount(); ++i) {
      auto found = parent->GetChild(i)->template GetComponent<T>();
      if (found && callback(found)) return found;
    }
    return nullptr;
  }
  // Pre-order: the first object whose live T passes.
  template <class T, class F>
  static Platform::Ref<T> GetComponentInChildren(const GameObjectRef& object, F&& callback) {
    Platform::Ref<T> result;
    ProcessWithChildren(object, [&](const GameObjectRef& o) {
      auto found = o->template GetComponent<T>();
      if (!found || !callback(found)) return false;
      result = found;
      return true;
    });
    return result;
  }
  template <class T, class F>
  static Platform::Ref<T> GetComponentInChildren(const ComponentRef& component, F&& callback) {
    return GetComponentInChildren<T>(component->GameObject(), std::forward<F>(callback));
  }
  // Pre-order: each object's first live T.
  template <class T>
  static std::vector<Platform::Ref<T>> GetListOfComponentsInChildren(const GameObjectRef& object) {
    std::vector<Platform::Ref<T>> result;
    ProcessWithChildren(object, [&](const GameObjectRef& o) {
      if (auto found = o->template GetComponent<T>()) result.push_back(found);
      return false;
    });
    return result;
  }
  // Pre-order walk that stops at the first object for which the callback is true (then true).
  static bool ProcessWithChildren(const GameObjectRef& object,
                                  Callback<bool(const GameObjectRef&)> callback);
  // Pre-order walk without the object itself.
  static void ProcessChildren(const GameObjectRef& object,
                              Callback<void(const GameObjectRef&)> callback);
  template <class C>
  static void ProcessChildren(const GameObjectRef& object, const C& context,
                              Callback<void(const GameObjectRef&, const C&)> callback) {
    ProcessChildren(object, [&](const GameObjectRef& o) { callback(o, context); });
  }
  // Engine subtree order, inactive objects included, the object itself first: the first that
  // passes, or none.
  static GameObjectRef FindChildInChildren(const GameObjectRef& object,
                                           Callback<bool(const GameObjectRef&)> callback);
  static TransformRef FindChildTransform(const GameObjectRef& object,
                                         Callback<bool(const TransformRef&)> callback);
  template <class C>
  static TransformRef FindChildTransform(const GameObjectRef& object, const C& context,
                                         Callback<bool(const TransformRef&, const C&)> callback) {
    return FindChildTransform(object, [&](const TransformRef& t) { return callback(t, context); });
  }
  // Engine subtree order, the object itself included (inactive ones only with includeInactive).
  static void ForAllObjects(const GameObjectRef& object,
                            Callback<void(const GameObjectRef&)> callback,
                            bool includeInactive = false);
  static void ForAllObjects(const ComponentRef& component,
                            Callback<void(const GameObjectRef&)> callback,
                            bool includeInactive = false);
  template <class C>
  static void ForAllObjects(const GameObjectRef& object, const C& context,
                            Callback<void(const GameObjectRef&, const C&)> callback,
                            bool includeInactive = false) {
    ForAllObjects(
        object, [&](const GameObjectRef& o) { callback(o, context); }, includeInactive);
  }
  template <class C>
  static void ForAllObjects(const ComponentRef& component, const C& context,
                            Callback<void(const GameObjectRef&, const C&)> callback,
                            bool includeInactive = false) {
    ForAllObjects(component->GameObject(), context, callback, includeInactive);
  }
  template <class C>
  static void ForAllTransforms(const GameObjectRef& object, const C& context,
                               Callback<void(const TransformRef&, const C&)> callback,
                               bool includeInactive = false) {
    ForAllTransforms(
        object, [&](const TransformRef& t) { callback(t, context); }, includeInactive, false);
  }
  template <class C>
  static void ForAllTransforms(const ComponentRef& component, const C& context,
                               Callback<void(const TransformRef&, const C&)> callback,
                               bool includeInactive = false) {
    ForAllTransforms(component->GameObject(), context, callback, includeInactive);
  }
  // As ForAllTransforms without the component's own transform; the result is always none.
  static TransformRef ForAllChildTransforms(const ComponentRef& component,
                                            Callback<void(const TransformRef&)> callback,
                                            bool includeInactive = false);
  template <class C>
  static TransformRef ForAllChildTransforms(const ComponentRef& component, const C& context,
                                            Callback<void(const TransformRef&, const C&)> callback,
                                            bool includeInactive = false) {
    return ForAllChildTransforms(
        component, [&](const TransformRef& t) { callback(t, context); }, includeInactive);
  }

  // ---- components -----------------------------------------------------------------------------

  // The first live T, or a new T added to the object.
  template <class T>
  static Platform::Ref<T> GetOrAddComponent(const GameObjectRef& object) {
    if (auto found = object->template GetComponent<T>()) return found;
    return object->template AddComponent<T>();
  }
  template <class T>
  static Platform::Ref<T> GetOrAddComponent(const ComponentRef& component) {
    return GetOrAddComponent<T>(component->GameObject());
  }
  // A lazily filled cache field: nothing when it already holds a live T.
  template <class T>
  static void GetOrAddComponent(const ComponentRef& component, Platform::Ref<T>& result) {
    if (!result) result = GetOrAddComponent<T>(component->GameObject());
  }
  // The first component of the run-time kind `type` (added when missing) as a T. Only a kind
  // named by T itself can be added here: for another kind nothing is added (an error is logged)
  // and the result is none. A component of that kind that is not a T is a
  // Base::InvalidCastException.
  template <class T>
  static Platform::Ref<T> GetOrAddComponent(const GameObjectRef& object,
                                            const Base::Reflection::Type* type) {
    ComponentRef found = FindComponentOfType(object, type);
    if (!found) {
      if constexpr (std::is_base_of_v<Platform::Component, T> && !std::is_abstract_v<T>) {
        if (type == Base::Reflection::TypeOf<T>()) found = object->template AddComponent<T>();
      }
      if (!found) {
        ReportNotAdded(type);
        return nullptr;
      }
    }
    auto typed = found.template As<T>();
    if (!typed) ThrowNotOfKind(type);
    return typed;
  }
  // A new root object (the engine's default name) with a new T.
  template <class T>
  static Platform::Ref<T> CreateGameObjectWithComponent() {
    return Platform::GameObject::Create()->template AddComponent<T>();
  }
  // The own active flag of the scene object of every live element.
  template <class T>
  static void SetActive(const std::vector<Platform::Ref<T>>& components, bool value) {
    for (const auto& c : components)
      if (c) c->GameObject()->SetActive(value);
  }

  // ---- platform and checks --------------------------------------------------------------------

  // "Android": what the backend client reports as its platform.
  static std::string PlatformName() { return "Android"; }
  // Logs "Error in min:<min>max:<max> - <message>" when min > max.
  static void CheckRange(float min, float max, std::string_view message,
                         const Platform::Object* context = nullptr);
  // Logs "<value>is out of range (<min> - <max>) - <message>" when value lies outside.
  static void CheckRange(float value, float min, float max, std::string_view message,
                         const Platform::Object* context = nullptr);
  // The index of the mask's highest set bit; 31 when the mask as a signed number is below 1.
  static int ToLayer(std::int32_t bitmask);

  // ---- render bounds --------------------------------------------------------------------------

  // The first renderer's world bounds grown to hold each further one's (visibility not tested);
  // the zero box at the origin for none.
  template <class T>
  static Platform::Bounds CombineRenderBounds(const std::vector<Platform::Ref<T>>& renderers) {
    if (renderers.empty()) return {};
    Platform::Bounds bounds = BoundsOf(renderers.front());
    for (std::size_t i = 1; i < renderers.size(); ++i) bounds.Encapsulate(BoundsOf(renderers[i]));
    return bounds;
  }
  // A local box taken into world space through the transform.
  static Platform::Bounds TransformBounds(const TransformRef& transform,
                                          const Platform::Bounds& localBounds);
  // Encloses every visible renderer of the object and the active part of its subtree.
  static void AddToRenderBounds(const GameObjectRef& object, Platform::Bounds& bounds);
  // Starts from the object's own visible renderer (a zero box at its position when it has none)
  // and encloses every visible renderer of the active subtree; true when every renderer met was
  // visible.
  static bool CalculateRenderBounds(const GameObjectRef& object, Platform::Bounds& bounds);
  static void CalculateRenderBounds(const std::vector<Platform::Ref<Platform::Renderer>>& renderers,
                                    Platform::Bounds& bounds);

  // ---- particle systems -----------------------------------------------------------------------

  // Emission of every live system on or off (all particles dropped first when `clear`).
  static void SetEmitForParticleSystems(
      const std::vector<Platform::Ref<Platform::ParticleSystem>>& systems, bool value,
      bool clear = false);
  static void ClearParticleSystems(
      const std::vector<Platform::Ref<Platform::ParticleSystem>>& systems);
  // Each system emits as many particles as it has alive (or `count`) at once.
  static void CallEmit(const std::vector<Platform::Ref<Platform::ParticleSystem>>& systems);
  static void CallEmit(const std::vector<Platform::Ref<Platform::ParticleSystem>>& systems,
                       int count);
  static void CallPlayForParticleSystems(
      const std::vector<Platform::Ref<Platform::ParticleSystem>>& systems);

  // ---- meshes and materials -------------------------------------------------------------------

  static void AddMeshFilterAndMesh(const GameObjectRef& object,
                                   Platform::Ref<Platform::MeshFilter>& meshFilter,
                                   Platform::Ref<Platform::MeshRenderer>& meshRenderer);
  // The filter gets a new empty mesh.
  static void CreateMeshFilterWithMeshAndRenderer(
      const GameObjectRef& object, Platform::Ref<Platform::MeshFilter>& meshFilter,
      Platform::Ref<Platform::MeshRenderer>& meshRenderer);
  // Every shared-material slot holding `materialToReplace` gets `materialToSet`.
  static void ReplaceMaterial(const Platform::Ref<Platform::Renderer>& renderer,
                              const Platform::Ref<Platform::Material>& materialToReplace,
                              const Platform::Ref<Platform::Material>& materialToSet);
  // The renderer's own materials; every slot that passes gets `materialToSet`, the others fresh
  // clones, once any slot passed.
  static void ReplaceMaterial(const Platform::Ref<Platform::Renderer>& renderer,
                              Callback<bool(const Platform::Ref<Platform::Material>&)> callback,
                              const Platform::Ref<Platform::Material>& materialToSet);
  static std::int32_t MaterialHash(const Platform::Ref<Platform::Material>& material,
                                   const Platform::Color& colorA, const Platform::Color& colorB);
  // The cached material for the key of (template, colours), else a pooled copy of the template
  // with the two colour properties set, stored under that key.
  static Platform::Ref<Platform::Material> GetFromPool(
      std::unordered_map<std::int32_t, Platform::Ref<Platform::Material>>& pool,
      const Platform::Ref<Platform::Material>& templateMaterial, std::string_view colorNameA,
      const Platform::Color& colorA, std::string_view colorNameB, const Platform::Color& colorB);

  // ---- animators ------------------------------------------------------------------------------

  static Platform::Ref<Platform::AnimationClip> GetAnimationClip(
      const Platform::Ref<Platform::Animator>& animator, std::string_view name);
  static void ResetAllAnimatorTriggers(const Platform::Ref<Platform::Animator>& animator);
  // Switches the animator's object off and on without kept state, so the engine resets its
  // parameters and state; the keep-state setting is restored.
  static void ResetAllParameters(const Platform::Ref<Platform::Animator>& animator);

  // ---- angles (radians) and smoothing ---------------------------------------------------------

  // The signed shortest turn, in (-π, π].
  static float DeltaAngle(float current, float target);
  // The same angle in [-π, π].
  static float RadNormalize(float rad);
  static float SmoothDampAngle(float current, float target, float& currentVelocity,
                               float smoothTime, float maxSpeed, float deltaTime);
  static float SmoothDampAngle(float current, float target, float& currentVelocity,
                               float smoothTime);
  // Two-dimensional smooth-damp without angle wrapping.
  static Platform::Vector2 SmoothDampAngle(const Platform::Vector2& current,
                                           const Platform::Vector2& target,
                                           Platform::Vector2& currentVelocity, float smoothTime,
                                           float maxSpeed, float deltaTime);
  static Platform::Vector2 SmoothDampVec2(const Platform::Vector2& current,
                                          const Platform::Vector2& target,
                                          Platform::Vector2& currentVelocity, float smoothTime);

  // ---- scroll views ---------------------------------------------------------------------------

  // The velocity exceeds 0.01 in absolute value on either axis.
  static bool HasAnyVelocity(const Platform::Ref<Platform::ScrollRect>& scrollRect);
  static void ScrollToTop(const Platform::Ref<Platform::ScrollRect>& scrollRect);
  static void ScrollToBottom(const Platform::Ref<Platform::ScrollRect>& scrollRect);
  // Content anchored position += content's position − target's, in the scroll view's space.
  static void ScrollToItem(const Platform::Ref<Platform::ScrollRect>& scrollRect,
                           const Platform::Ref<Platform::RectTransform>& target);
  static void ScrollToPositionY(const Platform::Ref<Platform::ScrollRect>& scrollRect,
                                const Platform::Vector3& worldPos);

  // ---- input pause and routines ---------------------------------------------------------------

  // Disables the scene's live, enabled UI event system and enables it again one frame later.
  static void TurnOffGameInputForOneFrame();
  static Platform::Routine WaitTillEndOfTheFrame(Platform::Ref<Platform::EventSystem> eventSystem);
  // Starts every routine on `runner` and waits for all; `checkStop` (asked once a frame) ends it
  // early, stopping the routines still running, without `onComplete`.
  static Platform::Routine InvokeInParallel(Platform::Ref<Platform::MonoBehaviour> runner,
                                            std::vector<Platform::Routine> routines,
                                            Base::Action<> onComplete = {},
                                            Base::Func<bool> checkStop = {});

 private:
  template <class T>
  static constexpr bool kSceneKind =
      std::is_same_v<T, Platform::GameObject> || std::is_base_of_v<Platform::Component, T>;

  template <class T>
  static GameObjectRef GameObjectOf(const Platform::Ref<T>& object) {
    if constexpr (std::is_same_v<T, Platform::GameObject>) {
      return object;
    } else {
      return object->GameObject();
    }
  }
  template <class T>
  static TransformRef TransformOf(const Platform::Ref<T>& object) {
    if constexpr (std::is_base_of_v<Platform::Transform, T>) {
      return object;
    } else {
      return object->Transform();
    }
  }
  template <class T>
  static void DestroyGameObjectOf(const Platform::Ref<T>& item) {
    if constexpr (std::is_same_v<T, Platform::GameObject>) {
      DestroyObject(item);
    } else {
      DestroyWithGameObject(item);
    }
  }

  // Switches an active template off for its lifetime.
  class InactiveScope {
   public:
    explicit InactiveScope(GameObjectRef object);
    ~InactiveScope();
    InactiveScope(const InactiveScope&) = delete;
    InactiveScope& operator=(const InactiveScope&) = delete;

   private:
    GameObjectRef object_;
    bool wasActive_ = false;
  };

  // Flag and rect values of the clones under a parent.
  static void Place(const TransformRef& from, const TransformRef& to, bool flag, bool rectValues);
  static void PlaceAt(const TransformRef& from, const TransformRef& to,
                      const Platform::Vector3& localPosition, bool additive);
  static void PlaceShifted(const TransformRef& from, const TransformRef& to,
                           const Platform::Vector3& localShift, bool flag);
  static void ResetLocal(const TransformRef& transform);
  static void ForAllTransforms(const GameObjectRef& object,
                               Callback<void(const TransformRef&)> callback, bool includeInactive,
                               bool skipSelf);
  // The first live component of that kind (or derived), or none.
  static ComponentRef FindComponentOfType(const GameObjectRef& object,
                                          const Base::Reflection::Type* type);
  static void ReportNotAdded(const Base::Reflection::Type* type);
  [[noreturn]] static void ThrowNotOfKind(const Base::Reflection::Type* type);
  static Platform::Bounds BoundsOf(const Platform::Ref<Platform::Renderer>& renderer);
};

}  // namespace Quarn::Engine
