/*
 * Implements a scene object's layer, transform swap and searches, and hands creation, activation
 * and component attachment to the current world. The static finds share one walk over the active
 * objects of the loaded scenes and differ in the test they pass to it. The component searches
 * start from one object instead, apply a kind test to its component list and follow children_ down
 * or parent_ up.
 */
#include "platform/engine/GameObject.h"

#include "base/Errors.h"
#include "platform/engine/ChangeCounters.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/detail/World.h"

namespace Platform {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

Ref<GameObject> GameObject::Create(std::string name, bool rect) {
  return Ref<GameObject>(detail::CurrentWorld().CreateGameObject(std::move(name), rect));
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError(
        "A game object can only be in one layer. The layer needs to be in the range "
        "[0...31]",
        this);
    return;
  }
  // Setting the layer it already has does not count as a structure change.
  if (layer_ != layer) ChangeCounters::StructureChanged();
  layer_ = layer;
}

void GameObject::SetActive(bool active) { detail::CurrentWorld().SetActive(this, active); }

Ref<Transform> GameObject::Transform() const { return Ref<Platform::Transform>(transform_); }

Scene GameObject::Scene() const {
  // Only roots carry scene_, so climb to the root first; a root without one gives a default Scene.
  const GameObject* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  return root->scene_ != nullptr ? Platform::Scene(root->scene_->handle) : Platform::Scene();
}

void GameObject::AttachComponent(std::shared_ptr<Component> component) {
  detail::CurrentWorld().AttachComponent(this, std::move(component));
}

// Swaps the plain transform for a RectTransform in slot 0, which must hold the transform. Children
// need no move because they hang on the game object. An object that already has a RectTransform
// gets that one back unchanged.
Object* GameObject::AddRectTransform() {
  if (auto* rect = detail::KindCast<RectTransform>(transform_)) return rect;
  auto rect = std::shared_ptr<RectTransform>(new RectTransform());
  Platform::Transform* old = transform_;
  rect->gameObject_ = this;
  rect->localRotation_ = old->localRotation_;
  rect->localScale_ = old->localScale_;
  transform_ = rect.get();
  // Holds the old transform while its slot is overwritten: its local position is still read
  // through `old` below, before it is marked destroyed and retired.
  std::shared_ptr<Component> previous = std::move(components_[0]);
  components_[0] = rect;
  ++componentsVersion_;
  ChangeCounters::StructureChanged();
  rect->StoreLocalPosition(old->localPosition_);
  rect->Invalidate();
  previous->destroyed_ = true;
  detail::CurrentWorld().Retire(std::move(previous));
  return rect.get();
}

// ---- searches -----------------------------------------------------------------------------

namespace {

// Compares the parts from last to first while climbing the parents: for "A/B" the object must be
// named B and its parent A.
bool MatchesPath(const GameObject* object, const std::vector<std::string_view>& parts,
                 bool fromRoot) {
  const GameObject* current = object;
  for (std::size_t i = parts.size(); i-- > 0;) {
    // The ancestors ran out before the parts did.
    if (current == nullptr || current->Name() != parts[i]) return false;
    Ref<Transform> parent = current->Transform()->Parent();
    current = parent ? parent->GameObject().Get() : nullptr;
  }
  // `current` is now the parent of the object that matched the first part. With "/A/B" and A lying
  // under C it is C, not null, so the path does not match.
  return !fromRoot || current == nullptr;
}

// Visits parents before their children and siblings in order, until `visit` returns true; the
// result tells whether it was stopped that way.
template <class F>
bool WalkActive(F&& visit) {
  for (detail::SceneData* scene : detail::CurrentWorld().LoadedScenes()) {
    std::vector<Ref<GameObject>> stack;
    // Pushed in reverse so that the first root is popped first; children are pushed the same way
    // below.
    for (auto it = scene->roots.rbegin(); it != scene->roots.rend(); ++it)
      stack.emplace_back(it->get());
    while (!stack.empty()) {
      GameObject* go = stack.back().Get();
      stack.pop_back();
      // Skipping an inactive object also skips everything under it, since its children are never
      // pushed.
      if (go == nullptr || !go->ActiveInHierarchy()) continue;
      if (visit(go)) return true;
      Ref<Transform> t = go->Transform();
      for (int i = t->ChildCount(); i-- > 0;) stack.push_back(t->GetChild(i)->GameObject());
    }
  }
  return false;
}

}  // namespace

Ref<GameObject> GameObject::Find(std::string_view name) {
  bool fromRoot = !name.empty() && name.front() == '/';
  if (fromRoot) name.remove_prefix(1);
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = name.find('/', start);
    // The last part has no slash after it, and npos as the count takes the rest: "A/B" gives "A",
    // then "B" from start 2. An empty name gives one empty part.
    parts.push_back(name.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  Ref<GameObject> found;
  WalkActive([&](GameObject* go) {
    if (!MatchesPath(go, parts, fromRoot)) return false;
    found = Ref<GameObject>(go);
    return true;
  });
  return found;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
  Ref<GameObject> found;
  WalkActive([&](GameObject* go) {
    if (!go->CompareTag(tag)) return false;
    found = Ref<GameObject>(go);
    return true;
  });
  return found;
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<Ref<GameObject>> found;
  WalkActive([&](GameObject* go) {
    if (go->CompareTag(tag)) found.emplace_back(go);
    // False keeps the walk going, so it collects every match.
    return false;
  });
  return found;
}

namespace detail {

Object* FindComponent(const GameObject* object, KindTest test) {
  for (auto& c : object->components_)
    if (test(c.get())) return c.get();
  return nullptr;
}

// Appends to `out` without clearing it, so the tree searches below can gather from many objects.
void FindComponents(const GameObject* object, KindTest test, std::vector<Object*>& out) {
  for (auto& c : object->components_)
    if (test(c.get())) out.push_back(c.get());
}

Object* FindComponentInChildren(const GameObject* object, KindTest test, bool includeInactive) {
  // An inactive object ends the search of its whole branch.
  if (!includeInactive && !object->activeInHierarchy_) return nullptr;
  if (Object* found = FindComponent(object, test)) return found;
  for (auto& child : object->children_) {
    if (Object* found = FindComponentInChildren(child.get(), test, includeInactive)) return found;
  }
  return nullptr;
}

void FindComponentsInChildren(const GameObject* object, KindTest test, bool includeInactive,
                              std::vector<Object*>& out) {
  if (!includeInactive && !object->activeInHierarchy_) return;
  FindComponents(object, test, out);
  for (auto& child : object->children_)
    FindComponentsInChildren(child.get(), test, includeInactive, out);
}

Object* FindComponentInParent(const GameObject* object, KindTest test, bool includeInactive) {
  for (const GameObject* go = object; go != nullptr; go = go->parent_) {
    // Skips only this object and goes on up: an inactive child can still find a component on its
    // active parent.
    if (!includeInactive && !go->activeInHierarchy_) continue;
    if (Object* found = FindComponent(go, test)) return found;
  }
  return nullptr;
}

void FindComponentsInParent(const GameObject* object, KindTest test, bool includeInactive,
                            std::vector<Object*>& out) {
  for (const GameObject* go = object; go != nullptr; go = go->parent_) {
    if (!includeInactive && !go->activeInHierarchy_) continue;
    FindComponents(go, test, out);
  }
}

}  // namespace detail
}  // namespace Platform
