/*
 * Helpers for scene objects: cloning and placing, destroying, walking the hierarchy, finding
 * components, measuring render bounds, and working with particles, materials, animators, angles
 * and scroll views. Most overloads do little but forward to one form that does the work. The
 * searches over a whole subtree first copy it into a list and then call back, and the destroying
 * methods likewise choose their objects before they destroy the first. The state kept here between
 * calls is the one shared transform list and its in-use flag, both guarded by a lease object. The
 * input pause and the parallel runner are coroutines that continue over later frames.
 */
#include "framework/engine/EngineUtil.h"

#include <bit>
#include <cmath>
#include <limits>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/core/pools/StaticPool.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/events/EventSystem.h"

namespace Quarn::Engine {

using Platform::GameObject;
using Platform::Ref;
using Platform::Transform;
using Platform::Vector2;
using Platform::Vector3;

namespace {

constexpr float kTwoPi = Platform::Mathf::PI * 2.0f;

// The subtree lists of the searches. One list is shared; a search that starts while it is in use
// (from a callback of a running search) takes a list of its own, so the running one is never
// refilled or emptied under it.
class TransformListLease {
 public:
  TransformListLease() {
    // Both tests matter. An empty list does not prove that it is free, because a running search
    // may have collected nothing or not have started to fill it.
    if (Shared().empty() && !sharedInUse_) {
      list_ = &Shared();
      sharedInUse_ = true;
    } else {
      // The nested search pays for an allocation, but its list lives and dies with this lease.
      own_ = std::make_unique<std::vector<EngineUtil::TransformRef>>();
      list_ = own_.get();
    }
  }
  ~TransformListLease() {
    // Clearing drops the references to the transforms while the vector keeps its capacity for the
    // next search.
    list_->clear();
    // Only the lease that took the shared list may release it. A nested lease with its own list
    // leaves the flag set for the outer search still running.
    if (!own_) sharedInUse_ = false;
  }
  // A copy would clear the same list twice and release the flag while the other lease is still
  // using it.
  TransformListLease(const TransformListLease&) = delete;
  TransformListLease& operator=(const TransformListLease&) = delete;

  std::vector<EngineUtil::TransformRef>& List() { return *list_; }

 private:
  static std::vector<EngineUtil::TransformRef>& Shared() {
    static std::vector<EngineUtil::TransformRef> shared;
    return shared;
  }
  static inline bool sharedInUse_ = false;
  std::vector<EngineUtil::TransformRef>* list_ = nullptr;
  std::unique_ptr<std::vector<EngineUtil::TransformRef>> own_;
};

// Engine subtree order into `out`.
void CollectSubtree(const EngineUtil::TransformRef& root, bool includeInactive,
                    std::vector<EngineUtil::TransformRef>& out) {
  // An inactive object cuts off its whole subtree, not just itself. If the root is inactive the
  // result is empty.
  if (!includeInactive && !root->GameObject()->ActiveInHierarchy()) return;
  // A parent goes in before its children, so the root is always entry 0, which ForAllTransforms
  // relies on to skip it. A root with children A and B, where A has a child A1, gives root, A, A1,
  // B.
  out.push_back(root);
  for (int i = 0; i < root->ChildCount(); ++i)
    CollectSubtree(root->GetChild(i), includeInactive, out);
}

// Copies local values, so the two end in the same world pose only if their parents' poses match.
void SetLocal(const EngineUtil::TransformRef& from, const EngineUtil::TransformRef& to) {
  to->SetLocalPosition(from->LocalPosition());
  to->SetLocalRotation(from->LocalRotation());
  to->SetLocalScale(from->LocalScale());
}

void CopyRectValues(const EngineUtil::TransformRef& from, const EngineUtil::TransformRef& to) {
  const auto source = from.As<Platform::RectTransform>();
  const auto target = to.As<Platform::RectTransform>();
  // Does nothing unless both are rect transforms, so callers may pass plain ones.
  if (!source || !target) return;
  target->SetSizeDelta(source->SizeDelta());
  target->SetPivot(source->Pivot());
  target->SetAnchorMin(source->AnchorMin());
  target->SetAnchorMax(source->AnchorMax());
}

std::int32_t FloatHash(float value) {
  if (value == 0.0f) value = 0.0f;  // -0 and +0 hash alike, as they compare equal
  return std::bit_cast<std::int32_t>(value);
}

// Each channel is shifted differently so that swapping channels changes the hash. With 1.0 hashing
// to 0x3F800000 and the other channels zero, full red gives 0x3F800000 and full green 0xFE000000.
std::int32_t ColorHash(const Platform::Color& c) {
  const auto shiftLeft = [](std::int32_t v, int n) {
    // The shift is done on the unsigned value so that the bits pushed out at the top are simply
    // dropped.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) << n);
  };
  return FloatHash(c.r) ^ shiftLeft(FloatHash(c.g), 2) ^ (FloatHash(c.b) >> 2) ^
         (FloatHash(c.a) >> 1);
}

}  // namespace

// ---- clones -------------------------------------------------------------------------------------

EngineUtil::InactiveScope::InactiveScope(GameObjectRef object) : object_(std::move(object)) {
  // Looks at the object's own flag and not at its parents, so an object that was already switched
  // off stays off when the scope ends. The object must not be empty here.
  wasActive_ = object_->ActiveSelf();
  if (wasActive_) object_->SetActive(false);
}

EngineUtil::InactiveScope::~InactiveScope() {
  // Undoes only what the constructor did, and tests the reference again because the object may be
  // gone by the end of the scope.
  if (wasActive_ && object_) object_->SetActive(true);
}

void EngineUtil::Place(const TransformRef& from, const TransformRef& to, bool flag,
                       bool rectValues) {
  // The two switches are independent: flag copies local position, rotation and scale, rectValues
  // the rect layout. With both false the target stays as it is.
  if (flag) SetLocal(from, to);
  if (rectValues) CopyRectValues(from, to);
}

void EngineUtil::PlaceAt(const TransformRef& from, const TransformRef& to,
                         const Vector3& localPosition, bool additive) {
  // With the source at (1, 0, 0) and localPosition (0, 2, 0), additive gives (1, 2, 0) and
  // otherwise (0, 2, 0). Rotation and scale come from the source either way.
  to->SetLocalPosition(additive ? from->LocalPosition() + localPosition : localPosition);
  to->SetLocalRotation(from->LocalRotation());
  to->SetLocalScale(from->LocalScale());
}

void EngineUtil::PlaceShifted(const TransformRef& from, const TransformRef& to,
                              const Vector3& localShift, bool flag) {
  // With flag set, only the position is written and the target keeps its own rotation and scale.
  // Otherwise the shift itself becomes the position, and rotation and scale are copied.
  if (flag) {
    to->SetLocalPosition(from->LocalPosition() + localShift);
    return;
  }
  to->SetLocalPosition(localShift);
  to->SetLocalRotation(from->LocalRotation());
  to->SetLocalScale(from->LocalScale());
}

void EngineUtil::ResetLocal(const TransformRef& transform) {
  transform->SetLocalPosition(Vector3::Zero());
  transform->SetLocalRotation(Platform::Quaternion::Identity());
  transform->SetLocalScale(Vector3::One());
}

EngineUtil::GameObjectRef EngineUtil::CloneUI(const GameObjectRef& templateObject,
                                              const TransformRef& parent) {
  GameObjectRef clone = Platform::Object::Instantiate(templateObject, parent);
  // Both objects must have a rect transform: the results of these casts are used without a test,
  // unlike in CopyRectValues.
  const auto source = templateObject->Transform().As<Platform::RectTransform>();
  const auto target = clone->Transform().As<Platform::RectTransform>();
  target->SetLocalPosition(source->LocalPosition());
  target->SetLocalScale(source->LocalScale());
  target->SetAnchoredPosition(source->AnchoredPosition());
  target->SetSizeDelta(source->SizeDelta());
  target->SetPivot(source->Pivot());
  return clone;
}

// ---- destruction --------------------------------------------------------------------------------

void EngineUtil::DestroyObject(const Ref<Platform::Object>& object) {
  Platform::Object::Destroy(object);
}

void EngineUtil::DestroyWithGameObject(const ComponentRef& component) {
  // An empty component is accepted and ignored.
  if (component) Platform::Object::Destroy(component->GameObject());
}

void EngineUtil::DestroyAllChildren(const GameObjectRef& object) {
  const TransformRef parent = object->Transform();
  // The children are gathered first, so the index loop does not depend on when a destroyed child
  // leaves its parent.
  std::vector<GameObjectRef> children;
  children.reserve(static_cast<std::size_t>(parent->ChildCount()));
  for (int i = 0; i < parent->ChildCount(); ++i)
    children.push_back(parent->GetChild(i)->GameObject());
  for (const GameObjectRef& child : children) DestroyObject(child);
}

void EngineUtil::DestroyAllChildren(const ComponentRef& component) {
  DestroyAllChildren(component->GameObject());
}

void EngineUtil::DestroyAllChildren(const ComponentRef& component,
                                    Callback<bool(const TransformRef&)> predicate) {
  const TransformRef parent = component->Transform();
  std::vector<GameObjectRef> children;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    const TransformRef child = parent->GetChild(i);
    // Every predicate call comes before the first destruction, so the predicate sees the children
    // undisturbed. It is asked about direct children only; a chosen child takes its subtree with
    // it.
    if (predicate(child)) children.push_back(child->GameObject());
  }
  for (const GameObjectRef& child : children) DestroyObject(child);
}

void EngineUtil::DestroyAllObjects(Callback<bool(const GameObjectRef&)> predicate) {
  // Chosen in one pass and destroyed in a second, so the predicate never runs between two
  // destructions.
  std::vector<GameObjectRef> doomed;
  for (const GameObjectRef& object : Platform::Object::FindObjectsOfType<GameObject>()) {
    if (predicate(object)) doomed.push_back(object);
  }
  for (const GameObjectRef& object : doomed) DestroyObject(object);
}

// ---- hierarchy ----------------------------------------------------------------------------------

EngineUtil::GameObjectRef EngineUtil::Parent(const ComponentRef& child) {
  // The component's transform must have a parent; a root object may not be passed.
  return child->Transform()->Parent()->GameObject();
}

EngineUtil::GameObjectRef EngineUtil::GetRoot(const GameObjectRef& object) {
  // Climbs until a transform has no parent. An object that is already a root is returned itself.
  TransformRef t = object->Transform();
  while (TransformRef parent = t->Parent()) t = parent;
  return t->GameObject();
}

EngineUtil::GameObjectRef EngineUtil::FindParent(const GameObjectRef& object,
                                                 Callback<bool(const GameObjectRef&)> callback) {
  // Starts at the object itself, so the result can be the object passed in and not just an
  // ancestor. The nearest match wins, and null means none matched up to the root.
  for (TransformRef t = object->Transform(); t; t = t->Parent()) {
    const GameObjectRef o = t->GameObject();
    if (callback(o)) return o;
  }
  return nullptr;
}

EngineUtil::GameObjectRef EngineUtil::FindParent(const ComponentRef& component,
                                                 Callback<bool(const GameObjectRef&)> callback) {
  return FindParent(component->GameObject(), callback);
}

Base::Sequence<EngineUtil::GameObjectRef> EngineUtil::FindChildren(
    GameObjectRef object, Base::Func<bool, const GameObjectRef&> predicate) {
  // The lambda is a coroutine that can run after this call has returned, so it captures the object
  // and the predicate by value; references to the parameters would dangle.
  return Base::Sequence<GameObjectRef>([object, predicate]() -> Base::Generator<GameObjectRef> {
    const TransformRef parent = object->Transform();
    // The child count is read again on each step, so children added or removed between two items
    // affect what follows. Grandchildren are not visited.
    for (int i = 0; i < parent->ChildCount(); ++i) {
      GameObjectRef child = parent->GetChild(i)->GameObject();
      if (predicate(child)) co_yield child;
    }
  });
}

bool EngineUtil::ProcessWithChildren(const GameObjectRef& object,
                                     Callback<bool(const GameObjectRef&)> callback) {
  // The object itself is tested before its children, depth first. A true answer ends the whole
  // walk, because each level passes it straight up.
  if (callback(object)) return true;
  const TransformRef parent = object->Transform();
  for (int i = 0; i < parent->ChildCount(); ++i) {
    if (ProcessWithChildren(parent->GetChild(i)->GameObject(), callback)) return true;
  }
  return false;
}

void EngineUtil::ProcessChildren(const GameObjectRef& object,
                                 Callback<void(const GameObjectRef&)> callback) {
  const TransformRef parent = object->Transform();
  for (int i = 0; i < parent->ChildCount(); ++i) {
    // The wrapper always answers false, so the walk never stops early. The object itself is left
    // out, while all its descendants are visited, inactive ones included.
    ProcessWithChildren(parent->GetChild(i)->GameObject(), [&](const GameObjectRef& o) {
      callback(o);
      return false;
    });
  }
}

EngineUtil::GameObjectRef EngineUtil::FindChildInChildren(
    const GameObjectRef& object, Callback<bool(const GameObjectRef&)> callback) {
  // The object itself is searched too and comes first, since the list starts with the root.
  const TransformRef found =
      FindChildTransform(object, [&](const TransformRef& t) { return callback(t->GameObject()); });
  return found ? found->GameObject() : nullptr;
}

EngineUtil::TransformRef EngineUtil::FindChildTransform(
    const GameObjectRef& object, Callback<bool(const TransformRef&)> callback) {
  TransformListLease lease;
  // Inactive objects are included. The callback works on a finished list, so changes it makes to
  // the hierarchy do not alter which transforms are visited, and it may start another search
  // because the lease then hands out a separate list.
  CollectSubtree(object->Transform(), true, lease.List());
  for (const TransformRef& t : lease.List()) {
    if (callback(t)) return t;
  }
  return nullptr;
}

void EngineUtil::ForAllTransforms(const GameObjectRef& object,
                                  Callback<void(const TransformRef&)> callback,
                                  bool includeInactive, bool skipSelf) {
  TransformListLease lease;
  CollectSubtree(object->Transform(), includeInactive, lease.List());
  // Starting at 1 leaves out the root, which is entry 0. An inactive root with includeInactive off
  // gives an empty list, and then the callback is not called at all.
  for (std::size_t i = skipSelf ? 1 : 0; i < lease.List().size(); ++i) callback(lease.List()[i]);
}

void EngineUtil::ForAllObjects(const GameObjectRef& object,
                               Callback<void(const GameObjectRef&)> callback,
                               bool includeInactive) {
  // Passes false for skipSelf, so the object itself is visited as well.
  ForAllTransforms(
      object, [&](const TransformRef& t) { callback(t->GameObject()); }, includeInactive, false);
}

void EngineUtil::ForAllObjects(const ComponentRef& component,
                               Callback<void(const GameObjectRef&)> callback,
                               bool includeInactive) {
  ForAllObjects(component->GameObject(), callback, includeInactive);
}

EngineUtil::TransformRef EngineUtil::ForAllChildTransforms(
    const ComponentRef& component, Callback<void(const TransformRef&)> callback,
    bool includeInactive) {
  // The component's own transform is skipped. The return value is null in every case and says
  // nothing about the walk.
  ForAllTransforms(component->GameObject(), callback, includeInactive, true);
  return nullptr;
}

// ---- components ---------------------------------------------------------------------------------

EngineUtil::ComponentRef EngineUtil::FindComponentOfType(const GameObjectRef& object,
                                                         const Base::Reflection::Type* type) {
  // A null type is an error of the caller and throws, while a type that simply is not found gives
  // null.
  if (type == nullptr) throw Base::ArgumentNullException("type");
  auto& registry = Base::Reflection::Registry::Global();
  for (const ComponentRef& c : object->GetComponents<Platform::Component>()) {
    // The lookup goes by the component's run-time class. One that the registry does not know
    // yields null and is passed over.
    const Base::Reflection::Type* kind = registry.TypeOf(typeid(*c.Get()));
    // A component of a derived kind also matches, and the first one in the object's component
    // order is returned.
    if (kind != nullptr && type->IsAssignableFrom(kind)) return c;
  }
  return nullptr;
}

void EngineUtil::ReportNotAdded(const Base::Reflection::Type* type) {
  // Only logs, so the caller goes on; ThrowNotOfKind, by contrast, ends the call with an
  // exception.
  Platform::Debug::LogError("Cannot add a component of kind " + type->FullName() +
                            " by its run-time type.");
}

void EngineUtil::ThrowNotOfKind(const Base::Reflection::Type* type) {
  throw Base::InvalidCastException("The component of kind " + type->FullName() +
                                   " is not of the requested kind.");
}

// ---- platform and checks ------------------------------------------------------------------------

void EngineUtil::CheckRange(float min, float max, std::string_view message,
                            const Platform::Object* context) {
  // Equal limits are accepted. A bad range is only logged, and nothing is corrected.
  if (min > max) {
    Platform::Debug::LogError(Base::Format("Error in min:{0}max:{1} - {2}", min, max, message),
                              context);
  }
}

void EngineUtil::CheckRange(float value, float min, float max, std::string_view message,
                            const Platform::Object* context) {
  // Both limits count as inside. The value is reported but not clamped, so the caller still holds
  // it unchanged.
  if (value < min || value > max) {
    Platform::Debug::LogError(
        Base::Format("{0}is out of range ({1} - {2}) - {3}", value, min, max, message), context);
  }
}

int EngineUtil::ToLayer(std::int32_t bitmask) {
  // A negative mask has bit 31 set, so 31 is its highest bit; zero is given the same answer. This
  // also keeps negative values out of the loop below.
  if (bitmask < 1) return 31;
  int layer = 0;
  // Counts the shifts down to 1, which gives the index of the highest set bit: 8 gives 3, and 10
  // also gives 3, since lower bits are ignored.
  while (bitmask > 1) {
    bitmask >>= 1;
    ++layer;
  }
  return layer;
}

// ---- render bounds ------------------------------------------------------------------------------

Platform::Bounds EngineUtil::BoundsOf(const Ref<Platform::Renderer>& renderer) {
  return renderer->Bounds();
}

Platform::Bounds EngineUtil::TransformBounds(const TransformRef& transform,
                                             const Platform::Bounds& localBounds) {
  const Vector3 center = transform->TransformPoint(localBounds.Center());
  const Vector3 e = localBounds.Extents();
  const Vector3 x = transform->TransformVector({e.x, 0, 0});
  const Vector3 y = transform->TransformVector({0, e.y, 0});
  const Vector3 z = transform->TransformVector({0, 0, e.z});
  // Sums the sizes of the three turned half-axes per world axis to get the upright box around the
  // rotated one. Extents (2, 1, 0) turned a quarter about z give x = (0, 2, 0) and y = (-1, 0, 0),
  // hence (1, 2, 0). Without the absolute values, axes pointing opposite ways would cancel out.
  const Vector3 extents{std::abs(x.x) + std::abs(y.x) + std::abs(z.x),
                        std::abs(x.y) + std::abs(y.y) + std::abs(z.y),
                        std::abs(x.z) + std::abs(y.z) + std::abs(z.z)};
  Platform::Bounds bounds;
  bounds.SetCenter(center);
  bounds.SetExtents(extents);
  return bounds;
}

void EngineUtil::AddToRenderBounds(const GameObjectRef& object, Platform::Bounds& bounds) {
  // Bounds are only grown, never reset, so the caller must pass in a meaningful box. Encapsulating
  // the same renderer twice changes nothing.
  if (auto own = object->GetComponent<Platform::Renderer>(); own && own->IsVisible()) {
    bounds.Encapsulate(own->Bounds());
  }
  for (const auto& r : object->GetComponentsInChildren<Platform::Renderer>()) {
    if (r->IsVisible()) bounds.Encapsulate(r->Bounds());
  }
}

bool EngineUtil::CalculateRenderBounds(const GameObjectRef& object, Platform::Bounds& bounds) {
  // Set as soon as one renderer is not visible, which makes the method return false even though
  // the visible ones are still counted.
  bool incomplete = false;
  if (auto own = object->GetComponent<Platform::Renderer>()) {
    if (own->IsVisible()) {
      bounds = own->Bounds();
    } else {
      incomplete = true;
    }
  } else {
    // Without a renderer of its own the object starts from a box of zero size at its position, so
    // that position is always part of the result.
    bounds = Platform::Bounds(object->Transform()->Position(), Vector3::Zero());
  }
  for (const auto& r : object->GetComponentsInChildren<Platform::Renderer>()) {
    if (r->IsVisible()) {
      bounds.Encapsulate(r->Bounds());
    } else {
      incomplete = true;
    }
  }
  return !incomplete;
}

void EngineUtil::CalculateRenderBounds(const std::vector<Ref<Platform::Renderer>>& renderers,
                                       Platform::Bounds& bounds) {
  // Grows the caller's box; an empty list leaves it untouched.
  for (const auto& r : renderers) {
    if (r->IsVisible()) bounds.Encapsulate(r->Bounds());
  }
}

// ---- particle systems ---------------------------------------------------------------------------

void EngineUtil::SetEmitForParticleSystems(
    const std::vector<Ref<Platform::ParticleSystem>>& systems, bool value, bool clear) {
  // Clearing comes before the emission switch, so particles emitted afterwards are not wiped by
  // this call. Empty entries are skipped in both loops.
  if (clear) ClearParticleSystems(systems);
  for (const auto& s : systems) {
    if (s) s->Emission().enabled = value;
  }
}

void EngineUtil::ClearParticleSystems(const std::vector<Ref<Platform::ParticleSystem>>& systems) {
  for (const auto& s : systems) {
    if (s) s->Clear();
  }
}

void EngineUtil::CallEmit(const std::vector<Ref<Platform::ParticleSystem>>& systems) {
  // Emits as many particles as are alive now: 10 alive asks for 10 more, none alive asks for none.
  // The entries here must not be empty.
  for (const auto& s : systems) s->Emit(s->ParticleCount());
}

void EngineUtil::CallEmit(const std::vector<Ref<Platform::ParticleSystem>>& systems, int count) {
  for (const auto& s : systems) s->Emit(count);
}

void EngineUtil::CallPlayForParticleSystems(
    const std::vector<Ref<Platform::ParticleSystem>>& systems) {
  for (const auto& s : systems) s->Play();
}

// ---- meshes and materials -----------------------------------------------------------------------

void EngineUtil::AddMeshFilterAndMesh(const GameObjectRef& object,
                                      Ref<Platform::MeshFilter>& meshFilter,
                                      Ref<Platform::MeshRenderer>& meshRenderer) {
  meshFilter = object->AddComponent<Platform::MeshFilter>();
  meshRenderer = object->AddComponent<Platform::MeshRenderer>();
}

void EngineUtil::CreateMeshFilterWithMeshAndRenderer(const GameObjectRef& object,
                                                     Ref<Platform::MeshFilter>& meshFilter,
                                                     Ref<Platform::MeshRenderer>& meshRenderer) {
  meshFilter = object->AddComponent<Platform::MeshFilter>();
  // The filter gets a new mesh here, which AddMeshFilterAndMesh does not do; there it has to be
  // set by the caller.
  meshFilter->SetSharedMesh(Platform::Mesh::Create());
  meshRenderer = object->AddComponent<Platform::MeshRenderer>();
}

void EngineUtil::ReplaceMaterial(const Ref<Platform::Renderer>& renderer,
                                 const Ref<Platform::Material>& materialToReplace,
                                 const Ref<Platform::Material>& materialToSet) {
  // Edits a local list and writes it back only after a match, so a renderer without the material
  // is not touched. Every slot that holds it is replaced.
  std::vector<Ref<Platform::Material>> materials = renderer->SharedMaterials();
  bool matched = false;
  for (auto& m : materials) {
    if (m == materialToReplace) {
      m = materialToSet;
      matched = true;
    }
  }
  if (matched) renderer->SetSharedMaterials(std::move(materials));
}

void EngineUtil::ReplaceMaterial(const Ref<Platform::Renderer>& renderer,
                                 Callback<bool(const Ref<Platform::Material>&)> callback,
                                 const Ref<Platform::Material>& materialToSet) {
  const std::vector<Ref<Platform::Material>> current = renderer->Materials();
  std::vector<Ref<Platform::Material>> replaced;
  for (std::size_t i = 0; i < current.size(); ++i) {
    if (!callback(current[i])) continue;
    // The copy is made at the first hit only, and an empty list afterwards means that nothing
    // matched. The callback is always given the entries as first read, never a replacement.
    if (replaced.empty()) replaced = CloneArray(current);
    replaced[i] = materialToSet;
  }
  if (!replaced.empty()) renderer->SetMaterials(std::move(replaced));
}

std::int32_t EngineUtil::MaterialHash(const Ref<Platform::Material>& material,
                                      const Platform::Color& colorA,
                                      const Platform::Color& colorB) {
  // An empty material counts as 0. The colour hashes are added as unsigned numbers so that the sum
  // wraps instead of overflowing.
  const std::int32_t identity = material ? material->GetInstanceID() : 0;
  const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(ColorHash(colorA)) +
                                             static_cast<std::uint32_t>(ColorHash(colorB)));
  return identity ^ sum;
}

Ref<Platform::Material> EngineUtil::GetFromPool(
    std::unordered_map<std::int32_t, Ref<Platform::Material>>& pool,
    const Ref<Platform::Material>& templateMaterial, std::string_view colorNameA,
    const Platform::Color& colorA, std::string_view colorNameB, const Platform::Color& colorB) {
  const std::int32_t key = MaterialHash(templateMaterial, colorA, colorB);
  // A repeated request returns the very material made before, so its holders share it: changing
  // its colours changes them for all.
  if (auto found = pool.find(key); found != pool.end()) return found->second;
  Ref<Platform::Material> copy = Pooling::StaticPool::CloneFromPool(templateMaterial);
  copy->SetColor(colorNameA, colorA);
  copy->SetColor(colorNameB, colorB);
  pool.emplace(key, copy);
  return copy;
}

// ---- animators ----------------------------------------------------------------------------------

Ref<Platform::AnimationClip> EngineUtil::GetAnimationClip(const Ref<Platform::Animator>& animator,
                                                          std::string_view name) {
  const auto controller = animator->RuntimeAnimatorController();
  // An animator without a controller has no clips and gives null, just like a name that is not
  // found. The first clip with the name is taken.
  if (!controller) return nullptr;
  for (const auto& clip : controller->AnimationClips()) {
    if (clip && clip->Name() == name) return clip;
  }
  return nullptr;
}

void EngineUtil::ResetAllAnimatorTriggers(const Ref<Platform::Animator>& animator) {
  for (const auto& p : animator->Parameters()) {
    if (p.type == Platform::AnimatorControllerParameterType::Trigger)
      animator->ResetTrigger(p.name);
  }
}

void EngineUtil::ResetAllParameters(const Ref<Platform::Animator>& animator) {
  // The flag is saved because it must be off while the object is switched off, or the animator
  // would keep the state this is meant to drop. It is put back at the end.
  const bool keep = animator->KeepAnimatorStateOnDisable();
  animator->SetKeepAnimatorStateOnDisable(false);
  const GameObjectRef object = animator->GameObject();
  object->SetActive(false);
  // The object is active afterwards, even if it was inactive before.
  object->SetActive(true);
  animator->SetKeepAnimatorStateOnDisable(keep);
}

// ---- angles -------------------------------------------------------------------------------------

float EngineUtil::DeltaAngle(float current, float target) {
  const float difference = target - current;
  // Flooring brings the difference into one turn from 0 up, for negative values too. From 3 to -3
  // the difference is -6, which becomes about 0.283, the short way round.
  float d = difference - kTwoPi * std::floor(difference / kTwoPi);
  // Guards against rounding that lands just outside the turn.
  d = Platform::Mathf::Clamp(d, 0.0f, kTwoPi);
  // More than half a turn is shorter the other way: a difference of 4 becomes about -2.283.
  return d > Platform::Mathf::PI ? d - kTwoPi : d;
}

float EngineUtil::RadNormalize(float rad) {
  // The remainder keeps the sign of rad, so both corrections below are needed: 4 becomes about
  // -2.283 and -4 about 2.283.
  float r = std::fmod(rad, kTwoPi);
  if (r > Platform::Mathf::PI) r -= kTwoPi;
  if (r < -Platform::Mathf::PI) r += kTwoPi;
  return r;
}

float EngineUtil::SmoothDampAngle(float current, float target, float& currentVelocity,
                                  float smoothTime, float maxSpeed, float deltaTime) {
  // Moves the goal to the copy of the target nearest to current: from 3 towards -3 the goal is
  // about 3.283. The result is not wrapped, so it can pass pi.
  const float goal = current + DeltaAngle(current, target);
  return Platform::Mathf::SmoothDamp(current, goal, currentVelocity, smoothTime, maxSpeed,
                                     deltaTime);
}

float EngineUtil::SmoothDampAngle(float current, float target, float& currentVelocity,
                                  float smoothTime) {
  // No speed limit, and the time step is the current frame's, so this form is meant to be called
  // once per frame. The caller must keep currentVelocity between calls.
  return SmoothDampAngle(current, target, currentVelocity, smoothTime,
                         std::numeric_limits<float>::infinity(), Platform::Time::DeltaTime());
}

Vector2 EngineUtil::SmoothDampAngle(const Vector2& current, const Vector2& target,
                                    Vector2& currentVelocity, float smoothTime, float maxSpeed,
                                    float deltaTime) {
  return Vector2::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 EngineUtil::SmoothDampVec2(const Vector2& current, const Vector2& target,
                                   Vector2& currentVelocity, float smoothTime) {
  return Vector2::SmoothDamp(current, target, currentVelocity, smoothTime,
                             std::numeric_limits<float>::infinity(), Platform::Time::DeltaTime());
}

// ---- scroll views -------------------------------------------------------------------------------

bool EngineUtil::HasAnyVelocity(const Ref<Platform::ScrollRect>& scrollRect) {
  const Vector2 v = scrollRect->Velocity();
  // Movement on either axis in either direction counts; a speed of exactly the threshold does not.
  return std::abs(v.x) > 0.01f || std::abs(v.y) > 0.01f;
}

void EngineUtil::ScrollToTop(const Ref<Platform::ScrollRect>& scrollRect) {
  // In normalized terms 1 is the top and 0 the bottom. This also sets the horizontal position to
  // 0, as ScrollToBottom does.
  scrollRect->SetNormalizedPosition({0.0f, 1.0f});
}

void EngineUtil::ScrollToBottom(const Ref<Platform::ScrollRect>& scrollRect) {
  scrollRect->SetNormalizedPosition({0.0f, 0.0f});
}

void EngineUtil::ScrollToItem(const Ref<Platform::ScrollRect>& scrollRect,
                              const Ref<Platform::RectTransform>& target) {
  const TransformRef view = scrollRect->Transform();
  const auto content = scrollRect->Content();
  // Both points are brought into the view's space so that their difference is free of the view's
  // own position.
  const Vector3 contentLocal = view->InverseTransformPoint(content->Position());
  const Vector3 targetLocal = view->InverseTransformPoint(target->Position());
  const Vector3 delta = contentLocal - targetLocal;
  // Moves the content by the offset, so the target lands where the content's origin was: with the
  // content at y 0 and the target at -300, it moves up by 300.
  content->SetAnchoredPosition(content->AnchoredPosition() + Vector2{delta.x, delta.y});
}

void EngineUtil::ScrollToPositionY(const Ref<Platform::ScrollRect>& scrollRect,
                                   const Vector3& worldPos) {
  const TransformRef view = scrollRect->Transform();
  const auto content = scrollRect->Content();
  const float contentY = view->InverseTransformPoint(content->Position()).y;
  const float pointY = view->InverseTransformPoint(worldPos).y;
  // Replaces the vertical position outright, where ScrollToItem adds to it, and keeps x. A content
  // y of 50 and a point y of -250 give 300.
  content->SetAnchoredPosition({content->AnchoredPosition().x, contentY - pointY});
}

// ---- input pause and routines -------------------------------------------------------------------

void EngineUtil::TurnOffGameInputForOneFrame() {
  const auto eventSystem = Platform::Object::FindObjectOfType<Platform::EventSystem>();
  // A system already disabled is left alone, so a second call during the pause starts no second
  // routine, and one switched off elsewhere is not switched on by this method.
  if (!eventSystem || !eventSystem->Enabled()) return;
  eventSystem->SetEnabled(false);
  eventSystem->StartCoroutine(WaitTillEndOfTheFrame(eventSystem));
}

Platform::Routine EngineUtil::WaitTillEndOfTheFrame(Ref<Platform::EventSystem> eventSystem) {
  co_await Platform::NextFrame{};
  // Tested again, since the event system may be gone after the wait.
  if (eventSystem) eventSystem->SetEnabled(true);
}

Platform::Routine EngineUtil::InvokeInParallel(Ref<Platform::MonoBehaviour> runner,
                                               std::vector<Platform::Routine> routines,
                                               Base::Action<> onComplete,
                                               Base::Func<bool> checkStop) {
  std::vector<Platform::Coroutine> running;
  for (Platform::Routine& routine : routines) {
    // Without a runner no routine is started; unless checkStop ends it first, onComplete is then
    // called at once. The parameters are taken by value because this coroutine outlives the call
    // that made it.
    if (runner) running.push_back(runner->StartCoroutine(std::move(routine)));
  }
  while (true) {
    // The stop test comes before the completion test, so if both hold in the same frame the
    // routines count as stopped and onComplete is not called.
    if (checkStop && checkStop()) {
      for (const Platform::Coroutine& c : running)
        if (runner && c.IsRunning()) runner->StopCoroutine(c);
      co_return;
    }
    bool any = false;
    for (const Platform::Coroutine& c : running) any = any || c.IsRunning();
    if (!any) break;
    // Completion is polled once per frame, so onComplete may come a little after the last routine
    // has ended.
    co_await Platform::NextFrame{};
  }
  if (onComplete) onComplete();
}

}  // namespace Quarn::Engine
