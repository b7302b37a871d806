#include "platform/engine/detail/World.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "base/Errors.h"
#include "platform/engine/ChangeCounters.h"
#include "platform/engine/ExecutionOrder.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/detail/BlockPool.h"

namespace Platform::detail {

World& CurrentWorld() {
  if (Engine* engine = Engine::CurrentOrNull()) return engine->World();
  throw Base::InvalidOperationException("No engine is running.");
}

World::World() {
  layerNames[0] = "Default";
  layerNames[1] = "TransparentFX";
  layerNames[2] = "Ignore Raycast";
  layerNames[4] = "Water";
  layerNames[5] = "UI";
  mainThread = std::this_thread::get_id();
  auto start = std::chrono::steady_clock::now();
  realtimeClock = [start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  namespace fs = std::filesystem;
  auto env = [](const char* name) -> std::string {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
  };
  std::error_code error;
  fs::path temp = fs::temp_directory_path(error);
  if (error) temp = "/tmp";
  fs::path dataHome = !env("XDG_DATA_HOME").empty() ? fs::path(env("XDG_DATA_HOME"))
                      : !env("HOME").empty()        ? fs::path(env("HOME")) / ".local" / "share"
                                                    : temp;
  application.persistentDataPath = dataHome / "funvale";
  application.dataPath = !env("FUNVALE_CONTENT_DIR").empty() ? fs::path(env("FUNVALE_CONTENT_DIR"))
                                                             : fs::current_path(error) / "content";
  application.streamingAssetsPath = application.dataPath / "StreamingAssets";
  application.temporaryCachePath = temp / "funvale";
  std::string locale = !env("LC_ALL").empty()        ? env("LC_ALL")
                       : !env("LC_MESSAGES").empty() ? env("LC_MESSAGES")
                                                     : env("LANG");
  application.language = SystemLanguageFromLocale(locale);
  InitRandom(static_cast<int>(std::random_device{}()));
  dontDestroyScene = std::make_unique<SceneData>();
  dontDestroyScene->handle = nextSceneHandle++;
  dontDestroyScene->name = "DontDestroyOnLoad";
  SceneData* first = NewScene("Untitled", "", -1);
  activeScene = first->handle;
}

World::~World() { TearDown(); }

void World::InitRandom(int seed) {
  random.s0 = static_cast<std::uint32_t>(seed);
  random.s1 = random.s0 * 1812433253u + 1u;
  random.s2 = random.s1 * 1812433253u + 1u;
  random.s3 = random.s2 * 1812433253u + 1u;
}

void World::TearDown() {
  // Scripts see a normal shutdown: OnDisable and OnDestroy run for every object.
  for (int pass = 0; pass < 4; ++pass) {
    for (SceneData* scene : LoadedScenes()) DestroySceneObjects(scene);
  }
  for (auto& run : routines_) FinishRun(run);
  routines_.clear();
  while (!assets_.empty()) {
    auto asset = assets_.back();
    assets_.pop_back();
    asset->ReleaseHandle();
  }
  scripts_.clear();
  pendingScripts_.clear();
  graveyard_.clear();
}

// ---- objects ------------------------------------------------------------------------------

namespace {

// A scene object and its first transform in one block of the pool: they are made and freed
// together, and every walk of a tree reads both. The object owns the block; its transform's place
// in its component list does not (a transform replaced by a RectTransform stays, dead, until the
// object goes).
template <class T>
struct ObjectBlock {
  ObjectBlock(std::string name, GameObject::Made made) : object(std::move(name), made) {}
  GameObject object;  // first: made first, as its instance id and handle have always been
  T transform;
};

template <class T>
std::shared_ptr<GameObject> MakeObject(std::string name, GameObject::Made made,
                                       std::shared_ptr<Transform>& transform) {
  auto block =
      std::allocate_shared<ObjectBlock<T>>(PoolAllocator<ObjectBlock<T>>(), std::move(name), made);
  transform = std::shared_ptr<Transform>(std::shared_ptr<void>(), &block->transform);
  return std::shared_ptr<GameObject>(block, &block->object);
}

}  // namespace

GameObject* World::CreateGameObject(std::string name, bool rect, bool sync) {
  std::shared_ptr<Transform> transform;
  auto object = rect ? MakeObject<RectTransform>(std::move(name), GameObject::Made{}, transform)
                     : MakeObject<Transform>(std::move(name), GameObject::Made{}, transform);
  GameObject* raw = object.get();
  transform->gameObject_ = raw;
  raw->transform_ = transform.get();
  // Room for the transform and one more: most objects carry at least one other component.
  raw->components_.reserve(2);
  raw->components_.push_back(std::move(transform));
  SceneData* scene = CreationScene();
  raw->scene_ = scene;
  ChangeCounters::StructureChanged();
  scene->roots.push_back(std::move(object));
  raw->activeInHierarchy_ = raw->activeSelf_;
  if (sync) SyncTree(raw);
  return raw;
}

void World::AttachComponent(GameObject* object, std::shared_ptr<Component> component, bool sync) {
  Component* raw = component.get();
  raw->gameObject_ = object;
  object->components_.push_back(std::move(component));
  ++object->componentsVersion_;
  ChangeCounters::StructureChanged();
  if (auto* script = KindCast<MonoBehaviour>(raw)) RegisterScript(script);
  if (!sync) return;
  if (suspended_ > 0) {
    pendingSync_.push_back(Ref<GameObject>(object));
    return;
  }
  SyncComponent(raw);
}

void World::RegisterScript(MonoBehaviour* script) {
  script->executionOrder_ = ExecutionOrder::Get(std::type_index(typeid(*script)));
  script->sequence_ = nextSequence_++;
  pendingScripts_.push_back(
      {Ref<MonoBehaviour>(script), script->executionOrder_, script->sequence_});
}

ObjectList<std::shared_ptr<GameObject>>& World::SiblingList(GameObject* object) {
  if (object->parent_ != nullptr) return object->parent_->children_;
  return object->scene_->roots;
}

bool World::SetParent(GameObject* child, GameObject* parent, int siblingIndex, bool sync) {
  auto& from = SiblingList(child);
  // From the back: what moves is most often the newest object (a clone being placed).
  auto rit =
      std::find_if(from.rbegin(), from.rend(), [child](const auto& p) { return p.get() == child; });
  auto it = std::prev(rit.base());
  std::shared_ptr<GameObject> owned = std::move(*it);
  from.erase(it);
  SceneData* scene = nullptr;
  if (parent == nullptr) {
    GameObject* root = child;
    while (root->parent_ != nullptr) root = root->parent_;
    scene = root->scene_;
  }
  child->parent_ = parent;
  ChangeCounters::StructureChanged();
  child->scene_ = parent == nullptr ? scene : nullptr;
  auto& to = SiblingList(child);
  if (siblingIndex < 0 || siblingIndex > static_cast<int>(to.size()))
    to.push_back(std::move(owned));
  else
    to.insert(to.begin() + siblingIndex, std::move(owned));
  bool before = child->activeInHierarchy_;
  UpdateActiveFlags(child);
  bool changed = before != child->activeInHierarchy_;
  if (changed && sync) SyncTree(child);
  return changed;
}

void World::DontDestroyOnLoad(Object* object) {
  GameObject* go = KindCast<GameObject>(object);
  if (auto* component = KindCast<Component>(object)) go = component->gameObject_;
  if (go == nullptr) return;  // assets live across loads anyway
  if (go->parent_ != nullptr) {
    Debug::LogWarning(
        "DontDestroyOnLoad only works for root GameObjects or components on root "
        "GameObjects.",
        go);
    return;
  }
  if (go->scene_ == dontDestroyScene.get()) return;
  auto& roots = go->scene_->roots;
  auto it = std::find_if(roots.begin(), roots.end(), [go](const auto& p) { return p.get() == go; });
  ChangeCounters::StructureChanged();
  dontDestroyScene->roots.push_back(std::move(*it));
  roots.erase(it);
  go->scene_ = dontDestroyScene.get();
}

Object* World::AdoptAsset(std::shared_ptr<Object> asset) {
  Object* raw = asset.get();
  assets_.push_back(std::move(asset));
  return raw;
}

std::vector<SceneData*> World::LoadedScenes(bool includeDontDestroy) {
  std::vector<SceneData*> result;
  for (auto& s : scenes) result.push_back(s.get());
  if (includeDontDestroy) result.push_back(dontDestroyScene.get());
  return result;
}

void World::FindObjects(bool (*match)(const Object*), bool includeInactive, bool firstOnly,
                        std::vector<Object*>& out) {
  std::vector<GameObject*> tree;
  for (SceneData* scene : LoadedScenes()) {
    for (auto& root : scene->roots) {
      tree.clear();
      CollectTree(root.get(), tree);
      for (GameObject* go : tree) {
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (match(go)) {
          out.push_back(go);
          if (firstOnly) return;
        }
        for (auto& c : go->components_) {
          if (match(c.get())) {
            out.push_back(c.get());
            if (firstOnly) return;
          }
        }
      }
    }
  }
  for (auto& asset : assets_) {
    if (asset->HandleIndex() != 0 && match(asset.get())) {
      out.push_back(asset.get());
      if (firstOnly) return;
    }
  }
}

// ---- life cycle -----------------------------------------------------------------------------

void World::UpdateActiveFlags(GameObject* object) {
  bool parentActive = object->parent_ == nullptr || object->parent_->activeInHierarchy_;
  object->activeInHierarchy_ = object->activeSelf_ && parentActive;
  for (auto& child : object->children_) {
    // An inactive child's subtree is inactive either way.
    if (child->activeSelf_ || child->activeInHierarchy_) UpdateActiveFlags(child.get());
  }
}

void World::SetActive(GameObject* object, bool active) {
  if (object->activeSelf_ == active) return;
  object->activeSelf_ = active;
  ChangeCounters::StructureChanged();
  bool before = object->activeInHierarchy_;
  UpdateActiveFlags(object);
  if (before != object->activeInHierarchy_) SyncTree(object);
}

void World::SetEnabled(Component* component, bool enabled) {
  if (component->enabled_ == enabled) return;
  component->enabled_ = enabled;
  ChangeCounters::StructureChanged();
  if (suspended_ > 0) {
    pendingSync_.push_back(Ref<GameObject>(component->gameObject_));
    return;
  }
  SyncComponent(component);
}

void World::CollectTree(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  auto& children = object->children_;
  PrefetchFirstChildren(children);
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (i + kPrefetchAhead < children.size()) Prefetch(children[i + kPrefetchAhead].get());
    CollectTree(children[i].get(), out);
  }
}

void World::CollectForSync(GameObject* object, bool root, std::vector<Ref<Component>>& out) {
  // An inactive child keeps its state whatever happens above it.
  if (!root && !object->activeSelf_) return;
  auto& children = object->children_;
  PrefetchFirstChildren(children);
  for (auto& c : object->components_) __builtin_prefetch(c.get());
  for (auto& c : object->components_) out.push_back(Ref<Component>(c.get()));
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (i + kPrefetchAhead < children.size()) Prefetch(children[i + kPrefetchAhead].get());
    CollectForSync(children[i].get(), false, out);
  }
}

void World::SyncTree(GameObject* object) {
  if (suspended_ > 0) {
    pendingSync_.push_back(Ref<GameObject>(object));
    return;
  }
  std::vector<Ref<Component>> snapshot;
  CollectForSync(object, true, snapshot);
  for (std::size_t i = 0; i < snapshot.size(); ++i) {
    if (i + kPrefetchAhead < snapshot.size()) Prefetch(snapshot[i + kPrefetchAhead].Get());
    if (Component* c = snapshot[i].Get()) SyncComponent(c);
  }
}

void World::SyncComponent(Component* c) {
  Ref<Component> ref(c);
  GameObject* go = c->gameObject_;
  if (c->destroyed_) return;
  auto active = [&] { return go->activeInHierarchy_ && !go->destroying_; };
  if (active() && !c->awoken_) {
    c->awoken_ = true;
    Invoke(c, [c] { c->Awake(); });
    if (!ref || c->destroyed_) return;
  }
  auto* script = KindCast<MonoBehaviour>(c);
  bool desired = active() && c->enabled_ && c->awoken_;
  if (desired && !c->enabledState_) {
    c->enabledState_ = true;
    ++go->componentsVersion_;
    ChangeCounters::StructureChanged();
    if (script != nullptr && !script->started_ && !script->startQueued_) {
      script->startQueued_ = true;
      startQueue_.push_back(Ref<MonoBehaviour>(script));
    }
    Invoke(c, [c] { c->OnEnable(); });
  } else if (!desired && c->enabledState_) {
    c->enabledState_ = false;
    ++go->componentsVersion_;
    ChangeCounters::StructureChanged();
    Invoke(c, [c] { c->OnDisable(); });
  }
  if (ref && script != nullptr && script->routineCount_ > 0 && !active()) StopRoutines(script);
}

void World::Resume() {
  if (--suspended_ > 0) return;
  auto pending = std::move(pendingSync_);
  pendingSync_.clear();
  // Each pending subtree wakes once, by itself: syncing the whole tree it sits in would make N
  // clones under one parent cost N syncs of all of them. A pending object that the sync of a
  // pending ancestor reaches (active objects all the way down) wakes with that ancestor.
  std::vector<Ref<GameObject>> order;
  // One clone or one activation (pending once or more): nothing to group or sort.
  if (std::all_of(pending.begin(), pending.end(),
                  [&](const Ref<GameObject>& ref) { return ref == pending.front(); })) {
    if (!pending.empty()) order.push_back(pending.front());
  } else {
    std::unordered_set<GameObject*> marked;
    for (auto& ref : pending)
      if (GameObject* go = ref.Get()) marked.insert(go);
    struct Group {
      GameObject* root;
      std::vector<GameObject*> tops;
    };
    std::vector<Group> groups;  // by hierarchy root, in the order they were first pending
    std::unordered_map<GameObject*, std::size_t> groupOf;
    std::unordered_set<GameObject*> added;
    for (auto& ref : pending) {
      GameObject* go = ref.Get();
      if (go == nullptr) continue;
      bool reached = go->activeSelf_;
      bool covered = false;
      GameObject* root = go;
      for (GameObject* p = go->parent_; p != nullptr; p = p->parent_) {
        if (reached && marked.contains(p)) covered = true;
        reached = reached && p->activeSelf_;
        root = p;
      }
      if (covered || !added.insert(go).second) continue;
      auto [group, made] = groupOf.emplace(root, groups.size());
      if (made) groups.push_back(Group{root, {}});
      groups[group->second].tops.push_back(go);
    }
    // An object's place among its siblings, each sibling list read once however many of its
    // objects wait (many clones under one parent in one resume cost one pass over it).
    std::unordered_map<const GameObject*, std::size_t> places;
    std::unordered_set<const ObjectList<std::shared_ptr<GameObject>>*> listed;
    auto place = [&](GameObject* go) {
      const auto& siblings = SiblingList(go);
      if (listed.insert(&siblings).second)
        for (std::size_t i = 0; i < siblings.size(); ++i) places[siblings[i].get()] = i;
      return places[go];
    };
    for (Group& group : groups) {
      if (group.tops.size() > 1) {
        // Hierarchy order within a tree: compare the paths of sibling indices from the root.
        auto path = [&](GameObject* go) {
          std::vector<std::size_t> indices;
          for (; go != nullptr; go = go->parent_) indices.push_back(place(go));
          std::reverse(indices.begin(), indices.end());
          return indices;
        };
        std::vector<std::pair<std::vector<std::size_t>, GameObject*>> keyed;
        keyed.reserve(group.tops.size());
        for (GameObject* go : group.tops) keyed.emplace_back(path(go), go);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) group.tops[i] = keyed[i].second;
      }
      for (GameObject* go : group.tops) order.emplace_back(go);
    }
  }
  for (auto& ref : order)
    if (GameObject* go = ref.Get()) go->wakeDue_ = true;
  for (auto& ref : order) {
    GameObject* go = ref.Get();
    if (go == nullptr) continue;
    // A wake callback can clone into a tree whose own wake is still due further on in an outer
    // resume (a scene's script filling the scene's UI): that tree wakes first, from its
    // outermost waiting object, so that nothing wakes before the objects above it (a nested
    // canvas would take itself for a root canvas).
    GameObject* due = nullptr;
    bool reached = go->activeSelf_;
    for (GameObject* p = go->parent_; p != nullptr && reached; p = p->parent_) {
      if (p->wakeDue_) due = p;
      reached = p->activeSelf_;
    }
    if (due != nullptr) {
      due->wakeDue_ = false;
      SyncTree(due);
      if (!ref) continue;
    }
    go->wakeDue_ = false;
    SyncTree(go);
  }
}

// ---- destruction ----------------------------------------------------------------------------

void World::Destroy(Object* object, float delay) {
  if (KindCast<Transform>(object) != nullptr) {
    Debug::LogError("Can't destroy Transform component of '" + object->Name() +
                        "'. If you want to destroy the game object, please call 'Destroy' on the "
                        "game object instead. Destroying the transform component is not allowed.",
                    object);
    return;
  }
  if (delay > 0) {
    timedDestroys_.emplace_back(Ref<Object>(object), time.time + delay);
    return;
  }
  if (object->destroyQueued_) return;
  object->destroyQueued_ = true;
  destroyQueue_.push_back(Ref<Object>(object));
}

void World::DestroyNow(Object* object) {
  if (auto* go = KindCast<GameObject>(object)) {
    DestroyGameObjectNow(go);
  } else if (auto* component = KindCast<Component>(object)) {
    if (KindCast<Transform>(component) != nullptr) {
      Destroy(component, 0);  // logs the refusal
      return;
    }
    DestroyComponentNow(component);
  } else {
    auto it = std::find_if(assets_.begin(), assets_.end(),
                           [object](const auto& p) { return p.get() == object; });
    if (it == assets_.end()) {
      Release(object);
      return;
    }
    std::shared_ptr<Object> owned = std::move(*it);
    assets_.erase(it);
    Release(owned.get());
    Bury(std::move(owned));
  }
}

void World::Release(Object* object) {
  if (object->HandleIndex() != 0 && KindCast<MonoBehaviour>(object) != nullptr) ++deadScripts_;
  object->ReleaseHandle();
}

void World::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  c->destroyed_ = true;
  ChangeCounters::StructureChanged();
  Ref<Component> ref(c);
  if (c->enabledState_) {
    c->enabledState_ = false;
    ++c->gameObject_->componentsVersion_;
    ChangeCounters::StructureChanged();
    Invoke(c, [c] { c->OnDisable(); });
  }
  if (auto* script = KindCast<MonoBehaviour>(c); script != nullptr && script->routineCount_)
    StopRoutines(script);
  if (c->awoken_) Invoke(c, [c] { c->OnDestroy(); });
  if (!ref) return;  // its object went meanwhile
  auto& list = c->gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) {
    std::shared_ptr<Component> owned = std::move(*it);
    list.erase(it);
    ++c->gameObject_->componentsVersion_;
    Bury(std::move(owned));
  }
  Release(c);
}

void World::DestroyGameObjectNow(GameObject* object) {
  const Ref<GameObject> ref(object);
  DestroyGameObjectsNow(std::span<const Ref<GameObject>>(&ref, 1));
}

bool World::RunDestroyCallbacks(std::span<GameObject* const> tree) {
  // OnDisable for the whole subtree first, then OnDestroy, each in hierarchy order.
  bool changed = false;
  auto call = [&changed](auto&& f) {
    const std::uint64_t before = ChangeCounters::Structure();
    f();
    if (ChangeCounters::Structure() != before) changed = true;
  };
  std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
  std::vector<Ref<Component>> components;
  for (std::size_t i = 0; i < refs.size(); ++i) {
    if (i + kPrefetchAhead < tree.size()) Prefetch(tree[i + kPrefetchAhead]);
    GameObject* go = refs[i].Get();
    if (go == nullptr) continue;
    components.clear();
    for (auto& c : go->components_) components.emplace_back(c.get());
    for (auto& cRef : components) {
      Component* c = cRef.Get();
      if (c == nullptr) continue;
      c->destroyed_ = true;
      if (c->enabledState_) {
        c->enabledState_ = false;
        ++go->componentsVersion_;
        ChangeCounters::StructureChanged();
        call([&] { Invoke(c, [c] { c->OnDisable(); }); });
      }
      if (auto* script = KindCast<MonoBehaviour>(c); script && script->routineCount_)
        call([&] { StopRoutines(script); });
    }
  }
  for (std::size_t i = 0; i < refs.size(); ++i) {
    if (i + kPrefetchAhead < tree.size()) Prefetch(tree[i + kPrefetchAhead]);
    GameObject* go = refs[i].Get();
    if (go == nullptr) continue;
    components.clear();
    for (auto& c : go->components_) components.emplace_back(c.get());
    for (auto& cRef : components) {
      Component* c = cRef.Get();
      if (c != nullptr && c->awoken_) {
        c->awoken_ = false;
        call([&] { Invoke(c, [c] { c->OnDestroy(); }); });
      }
    }
  }
  return changed;
}

void World::DestroyGameObjectsNow(std::span<const Ref<GameObject>> objects) {
  // Every object whose callbacks ran here, tree after tree. Destroyed objects stay allocated
  // until the frame ends (they are buried), so the pointers hold; a handle tells which died.
  std::vector<GameObject*> marked;
  std::vector<GameObject*> roots;  // the trees collected, one per object given
  bool changed = false;
  for (const Ref<GameObject>& ref : objects) {
    GameObject* object = ref.Get();
    if (object == nullptr || object->destroying_) continue;
    roots.push_back(object);
    const std::size_t first = marked.size();
    CollectTree(object, marked);
    for (std::size_t i = first; i < marked.size(); ++i) marked[i]->destroying_ = true;
    ChangeCounters::StructureChanged();
    changed |= RunDestroyCallbacks(std::span<GameObject* const>(marked).subspan(first));
  }
  auto alive = [](const GameObject* go) { return go->HandleIndex() != 0; };
  // The trees go as they stand after the callbacks: an object a callback moved out of a tree
  // still goes (its callbacks ran), and what a callback added to a tree gets its callbacks too.
  std::vector<GameObject*> tops;
  auto findTops = [&] {
    tops.clear();
    for (GameObject* go : marked) {
      if (!alive(go) || go->detaching_) continue;
      if (go->parent_ != nullptr && go->parent_->destroying_) continue;
      go->detaching_ = true;
      tops.push_back(go);
    }
    for (GameObject* top : tops) top->detaching_ = false;
  };
  for (int guard = 0; changed && guard < 16; ++guard) {
    findTops();
    std::vector<GameObject*> now;
    for (GameObject* top : tops) CollectTree(top, now);
    std::vector<GameObject*> joined;
    for (GameObject* go : now)
      if (!go->destroying_) joined.push_back(go);
    if (joined.empty()) break;
    for (GameObject* go : joined) go->destroying_ = true;
    marked.insert(marked.end(), joined.begin(), joined.end());
    if (!RunDestroyCallbacks(joined)) break;
  }
  if (changed) {
    findTops();
  } else {
    // The trees are as they were collected: their roots are the tops, but for one under another
    // root of this destroy.
    tops.clear();
    for (GameObject* root : roots)
      if (alive(root) && (root->parent_ == nullptr || !root->parent_->destroying_))
        tops.push_back(root);
  }
  if (tops.empty()) return;
  // Each sibling list loses its leaving objects in one pass, the others keeping their order:
  // destroying all N children of one parent costs O(N).
  std::vector<ObjectList<std::shared_ptr<GameObject>>*> lists;
  for (GameObject* top : tops) {
    top->detaching_ = true;
    lists.push_back(&SiblingList(top));
  }
  std::sort(lists.begin(), lists.end());
  lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
  std::vector<std::shared_ptr<GameObject>> owned;
  owned.reserve(tops.size());
  for (auto* list : lists) {
    auto out = list->begin();
    for (auto it = list->begin(); it != list->end(); ++it) {
      if ((*it)->detaching_) {
        owned.push_back(std::move(*it));
      } else {
        if (out != it) *out = std::move(*it);
        ++out;
      }
    }
    list->erase(out, list->end());
  }
  ChangeCounters::StructureChanged();
  for (std::size_t i = 0; i < marked.size(); ++i) {
    if (i + kPrefetchAhead < marked.size()) Prefetch(marked[i + kPrefetchAhead]);
    GameObject* go = marked[i];
    if (!alive(go)) continue;  // a tree already counted, or one that a callback destroyed
    for (auto& c : go->components_) {
      c->destroyed_ = true;
      Release(c.get());
    }
    Release(go);
  }
  for (auto& top : owned) Bury(std::move(top));
}

void World::ProcessDestroys() {
  if (!timedDestroys_.empty()) {
    std::vector<Ref<Object>> due;
    auto it = std::remove_if(timedDestroys_.begin(), timedDestroys_.end(), [&](auto& entry) {
      if (!entry.first) return true;
      if (entry.second > time.time) return false;
      due.push_back(entry.first);
      return true;
    });
    timedDestroys_.erase(it, timedDestroys_.end());
    for (auto& ref : due) {
      if (Object* o = ref.Get()) Destroy(o, 0);
    }
  }
  // Destroying may queue more (OnDestroy destroying others); those go this frame too. The scene
  // objects of one pass go together (their callbacks in queue order), so that many siblings
  // leave their list in one pass; a component or an asset in between is destroyed in its turn.
  std::vector<Ref<GameObject>> objects;
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : queue) {
      Object* o = ref.Get();
      if (o == nullptr) continue;
      if (auto* go = KindCast<GameObject>(o)) {
        objects.emplace_back(go);
        continue;
      }
      DestroyGameObjectsNow(objects);
      objects.clear();
      DestroyNow(o);
    }
    DestroyGameObjectsNow(objects);
    objects.clear();
  }
}

}  // namespace Platform::detail
