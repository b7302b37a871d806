// Cloning: the whole object tree is rebuilt with each component made by its registered type's
// default constructor and given the original's registered fields. Handles (Ref fields, and vectors
// of them) that point into the copied tree are turned to the copies; others stay. The copies
// wake only after the whole tree exists, so Awake sees finished objects and references.

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "base/Errors.h"
#include "base/Reflection.h"
#include "platform/engine/CloneRemap.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/RefOps.h"
#include "platform/engine/detail/World.h"

namespace Platform {

namespace {

struct RemapperTable {
  std::mutex mutex;
  std::unordered_map<std::type_index, detail::CloneRemapper> remappers;
  std::uint64_t generation = 0;  // changes with every registration
};

RemapperTable& Remappers() {
  static RemapperTable table;
  return table;
}

using Base::Reflection::FieldInfo;
using Base::Reflection::MemberFilter;
using Base::Reflection::ObjectRef;
using Base::Reflection::Type;
// A list that a clone fills and drops, kept for the next clone on this thread: a large clone then
// neither regrows it nor lands it in fresh memory each time. A clone made inside another (by a
// constructor) takes an empty one.
template <class T>
class ScratchList {
 public:
  ScratchList() { items_.swap(Spare()); }
  ~ScratchList() {
    items_.clear();
    if (items_.capacity() > Spare().capacity()) items_.swap(Spare());
  }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;
  std::vector<T>* operator->() noexcept { return &items_; }
  std::vector<T>& operator*() noexcept { return items_; }

 private:
  static std::vector<T>& Spare() {
    static thread_local std::vector<T> spare;
    return spare;
  }
  std::vector<T> items_;
};

// The originals of a copied tree and their copies, in tree order. Each original's handle slot is
// marked with its place in that list, so that finding a copy reads the slot the handle names
// instead of probing a table the size of the tree (which, for a large tree, misses the caches on
// every look). A mark is checked against the list: one left by an earlier clone reads as "outside
// the tree". The originals are all marked before the first copy is made, so that a handle to one
// whose copy is still to come can be told from a handle that leads outside.
class CloneMap {
 public:
  CloneMap() : serial_(++gSerial) {}
  CloneMap(const CloneMap&) = delete;
  CloneMap& operator=(const CloneMap&) = delete;

  void Mark(const Object* from) {
    ClaimMarks();
    entries_->push_back({from, {}});
    detail::HandleSlotAt(from->HandleIndex()).link = static_cast<std::uint32_t>(entries_->size());
  }
  // The copy of the `index`th original marked.
  void SetCopy(std::size_t index, Object* to) {
    (*entries_)[index].to = {to, to->HandleIndex(), to->HandleGeneration()};
  }
  void Insert(const Object* from, Object* to) {
    Mark(from);
    SetCopy(entries_->size() - 1, to);
  }
  // The copy of `from`, or null for an object outside the copied tree (or not copied yet).
  Object* Find(const Object* from) {
    if (from == nullptr || from->HandleIndex() == 0) return nullptr;
    const Entry* entry = At(from->HandleIndex());
    return entry != nullptr ? entry->to.object : nullptr;
  }
  // Points a live handle that leads into the copied tree at the copy.
  void Remap(detail::RefData& handle) {
    if (!detail::HandleIsLive(handle.index, handle.generation)) return;
    const Entry* entry = At(handle.index);
    if (entry != nullptr && entry->to.object != nullptr) handle = entry->to;
  }
  // Whether a look since the last call found an original whose copy was not made yet.
  bool TakeMissed() { return std::exchange(missed_, false); }

 private:
  struct Entry {
    const Object* from;
    detail::RefData to;
  };
  const Entry* At(std::uint32_t index) {
    ClaimMarks();
    const detail::HandleSlot& slot = detail::HandleSlotAt(index);
    if (slot.link == 0 || slot.link > entries_->size()) return nullptr;
    const Entry& entry = (*entries_)[slot.link - 1];
    if (entry.from != slot.object) return nullptr;
    if (entry.to.object == nullptr) missed_ = true;
    return &entry;
  }
  // A clone made meanwhile (a constructor cloning) left its own marks, some perhaps on our
  // originals: put ours back.
  void ClaimMarks() {
    if (gMarksOwner == serial_) return;
    gMarksOwner = serial_;
    for (std::size_t i = 0; i < entries_->size(); ++i)
      detail::HandleSlotAt((*entries_)[i].from->HandleIndex()).link =
          static_cast<std::uint32_t>(i + 1);
  }

  static inline std::uint64_t gSerial = 0;
  static inline std::uint64_t gMarksOwner = 0;
  std::uint64_t serial_;
  ScratchList<Entry> entries_;
  bool missed_ = false;
};

void Remap(void* address, CloneMap& map) { map.Remap(*static_cast<detail::RefData*>(address)); }

// Whether values of a type can hold handles: Refs, types with a remapper, and vectors,
// optionals and registered structs of those. Asked once per type.
bool MayHoldHandles(const Base::detail::ValueOps& ops, int depth = 0) {
  static std::unordered_map<const Base::detail::ValueOps*, bool> known;
  static std::uint64_t knownGeneration = 0;
  if (depth == 0) {
    std::lock_guard lock(Remappers().mutex);
    if (knownGeneration != Remappers().generation) {
      known.clear();
      knownGeneration = Remappers().generation;
    }
  }
  if (auto it = known.find(&ops); it != known.end()) return it->second;
  bool result = false;
  if (detail::IsRefValue(ops) || detail::FindCloneRemapper(*ops.cpp) != nullptr) {
    result = true;
  } else if (depth < 16) {
    switch (ops.shape) {
      case Base::detail::ValueShape::Sequence:
      case Base::detail::ValueShape::Optional:
        result = MayHoldHandles(ops.element(), depth + 1);
        break;
      case Base::detail::ValueShape::Value:
        if (const Type* type = ops.type ? ops.type() : nullptr; type && type->IsRegistered()) {
          for (const FieldInfo* f : type->GetFields(MemberFilter::Instance | MemberFilter::Public |
                                                    MemberFilter::NonPublic))
            result = result || MayHoldHandles(f->ValueOps(), depth + 1);
        }
        break;
      default:
        break;
    }
  }
  known.emplace(&ops, result);
  return result;
}

// Points the handles of a copied value that lead into the copied tree at the copies, wherever
// they sit in it.
void RemapValue(void* address, const Base::detail::ValueOps& ops, CloneMap& map) {
  if (!MayHoldHandles(ops)) return;
  if (detail::IsRefValue(ops)) {
    Remap(address, map);
  } else if (detail::CloneRemapper remap = detail::FindCloneRemapper(*ops.cpp)) {
    remap(address, [&](Object* object) -> Object* { return map.Find(object); });
  } else if (ops.shape == Base::detail::ValueShape::Sequence ||
             ops.shape == Base::detail::ValueShape::Optional) {
    ops.forEach(address, [&](const void*, const void* element) {
      RemapValue(const_cast<void*>(element), ops.element(), map);  // the clone's own value
    });
  } else if (ops.shape == Base::detail::ValueShape::Value) {
    const Type* type = ops.type();
    ObjectRef value(address, type);
    for (const FieldInfo* f :
         type->GetFields(MemberFilter::Instance | MemberFilter::Public | MemberFilter::NonPublic))
      RemapValue(f->Address(value), f->ValueOps(), map);
  }
}

// How to copy one registered type: its fields from the class up to the root, each with whether
// its values can hold handles to remap; made once per type, since a clone asks per component and
// the registry's lookups hash names.
struct ClonePlan {
  struct Field {
    const FieldInfo* field;
    std::ptrdiff_t offset;  // from the object's view: the same in every object of the type
    bool handles;
  };
  const Type* type = nullptr;
  // Whether the type's view of an object reaches its Object part (ObjectRef::Of then uses it).
  bool registeredView = false;
  std::vector<Field> fields;
};

std::uint64_t RemapperGeneration() {
  std::lock_guard lock(Remappers().mutex);
  return Remappers().generation;
}

ObjectRef ViewOf(Object* object, const ClonePlan& plan) {
  return plan.registeredView ? ObjectRef(dynamic_cast<void*>(object), plan.type)
                             : ObjectRef::Of(object);
}

std::shared_ptr<const ClonePlan> PlanFor(const Object* object) {
  struct Known {
    const std::type_info* cpp;
    std::shared_ptr<const ClonePlan> plan;
  };
  // Kept until a registration changes what a plan would hold.
  static thread_local std::vector<Known> known;
  static thread_local std::pair<std::uint64_t, std::uint64_t> knownGeneration;
  Base::Reflection::Registry& registry = Base::Reflection::Registry::Global();
  const std::pair<std::uint64_t, std::uint64_t> generation{registry.Generation(),
                                                           RemapperGeneration()};
  if (knownGeneration != generation) {
    known.clear();
    knownGeneration = generation;
  }
  const std::type_info& cpp = typeid(*object);
  for (const Known& k : known)
    if (k.cpp == &cpp) return k.plan;
  const Type* type = registry.FindType(std::type_index(cpp));
  if (type == nullptr || !type->IsRegistered() || type->DefaultConstructor() == nullptr)
    throw Base::InvalidOperationException(
        "'" + registry.TypeOf(cpp)->FullName() +
        "' cannot be cloned: its type is not registered with a default constructor.");
  auto plan = std::make_shared<ClonePlan>();
  plan->type = type;
  auto* self = const_cast<Object*>(object);
  plan->registeredView =
      type->Upcast(dynamic_cast<void*>(self), Base::Reflection::TypeOf<Object>()) == self;
  const ObjectRef view = ViewOf(self, *plan);
  const auto filter = MemberFilter::DeclaredOnly | MemberFilter::Instance | MemberFilter::Public |
                      MemberFilter::NonPublic;
  for (const Type* level = view.Type(); level != nullptr; level = level->BaseType()) {
    for (const FieldInfo* field : level->GetFields(filter)) {
      if (field->IsInitOnly()) continue;
      const std::ptrdiff_t offset =
          static_cast<char*>(field->Address(view)) - static_cast<char*>(view.Get());
      plan->fields.push_back({field, offset, MayHoldHandles(field->ValueOps())});
    }
  }
  known.push_back({&cpp, plan});
  return plan;
}

std::shared_ptr<Object> Construct(const ClonePlan& plan) {
  Base::Any made = plan.type->CreateInstance();
  return made.Cast<std::shared_ptr<Object>>();
}

// Copies the registered fields of every class from the object's type up to the root. Returns
// whether a handle leads to an original whose copy is still to be made (RemapFields then, once
// the whole tree exists).
bool CopyFields(const Object* from, Object* to, const ClonePlan& plan, CloneMap& map) {
  ObjectRef source = ViewOf(const_cast<Object*>(from), plan);
  ObjectRef target = ViewOf(to, plan);
  auto* sourceBase = static_cast<char*>(source.Get());
  auto* targetBase = static_cast<char*>(target.Get());
  for (const ClonePlan::Field& f : plan.fields) {
    const FieldInfo* field = f.field;
    const Base::detail::ValueOps& ops = field->ValueOps();
    void* destination = targetBase + f.offset;
    if (ops.box != nullptr && ops.assign != nullptr) {
      Base::Any value;
      ops.box(sourceBase + f.offset, value);
      ops.assign(destination, value);
    } else {
      field->SetValue(target, field->GetValue(source));  // throws what cannot be copied
    }
    if (f.handles) RemapValue(destination, ops, map);
  }
  return map.TakeMissed();
}

// Remapping twice is harmless: a handle already turned to a copy leads outside the originals.
void RemapFields(Object* to, const ClonePlan& plan, CloneMap& map) {
  auto* targetBase = static_cast<char*>(ViewOf(to, plan).Get());
  for (const ClonePlan::Field& f : plan.fields)
    if (f.handles) RemapValue(targetBase + f.offset, f.field->ValueOps(), map);
}

void CopyTransform(const Transform* from, Transform* to) {
  auto* fromRect = detail::KindCast<const RectTransform>(from);
  auto* toRect = detail::KindCast<RectTransform>(to);
  if (fromRect != nullptr && toRect != nullptr) {
    toRect->SetAnchorMin(fromRect->AnchorMin());
    toRect->SetAnchorMax(fromRect->AnchorMax());
    toRect->SetPivot(fromRect->Pivot());
    toRect->SetSizeDelta(fromRect->SizeDelta());
    toRect->SetAnchoredPosition3D(fromRect->AnchoredPosition3D());
  } else {
    to->SetLocalPosition(from->LocalPosition());
  }
  to->SetLocalRotation(from->LocalRotation());
  to->SetLocalScale(from->LocalScale());
}

}  // namespace

void detail::RegisterCloneRemapper(const std::type_info& type, CloneRemapper remapper) {
  RemapperTable& table = Remappers();
  std::lock_guard lock(table.mutex);
  table.remappers[std::type_index(type)] = remapper;
  ++table.generation;
}

detail::CloneRemapper detail::FindCloneRemapper(const std::type_info& type) {
  RemapperTable& table = Remappers();
  std::lock_guard lock(table.mutex);
  if (table.remappers.empty()) return nullptr;
  auto it = table.remappers.find(std::type_index(type));
  return it == table.remappers.end() ? nullptr : it->second;
}

struct detail::CloneBuilder {
  struct Pair {
    const Object* from;
    Object* to;
    const ClonePlan* plan;
  };
  World& world;
  CloneMap map;
  ScratchList<Pair> pairs;  // the components after the transforms, in tree order
  std::vector<std::shared_ptr<const ClonePlan>> plans;  // those `pairs` point at
  std::vector<std::size_t> waiting;  // pairs whose handles wait for copies made later
  std::size_t marked = 0;

  // Throws before anything is made when a component cannot be cloned; finds the components'
  // types on the way, and marks every original.
  void Check(const GameObject* source) {
    map.Mark(source);
    map.Mark(source->transform_);
    for (std::size_t i = 1; i < source->components_.size(); ++i) {
      const Component* c = source->components_[i].get();
      // Neighbours are mostly of one type: ask the registry only when the type changes.
      if (plans.empty() || typeid(*c) != typeid(*pairs->back().from)) plans.push_back(PlanFor(c));
      map.Mark(c);
      pairs->push_back({c, nullptr, plans.back().get()});
    }
    const auto& children = source->children_;
    detail::PrefetchFirstChildren(children);
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (i + detail::kPrefetchAhead < children.size())
        detail::Prefetch(children[i + detail::kPrefetchAhead].get());
      Check(children[i].get());
    }
  }

  // Makes the copies in the order Check marked the originals; each component gets its fields
  // while the original is at hand.
  GameObject* Tree(const GameObject* source, GameObject* parent, std::size_t& next) {
    bool rect = detail::KindCast<const RectTransform>(source->transform_) != nullptr;
    GameObject* copy = world.CreateGameObject(source->Name(), rect, false);
    copy->tag_ = source->tag_;
    copy->layer_ = source->layer_;
    copy->activeSelf_ = source->activeSelf_;
    // Right as each copy is made (its parent's is by then); placing the root under a parent
    // updates the whole copy again.
    copy->activeInHierarchy_ =
        copy->activeSelf_ && (parent == nullptr || parent->activeInHierarchy_);
    if (source->components_.size() > 2) copy->components_.reserve(source->components_.size());
    copy->children_.reserve(source->children_.size());
    if (parent != nullptr) world.SetParent(copy, parent, -1, false);
    map.SetCopy(marked++, copy);
    map.SetCopy(marked++, copy->transform_);
    CopyTransform(source->transform_, copy->transform_);
    for (std::size_t i = 1; i < source->components_.size(); ++i) {
      const std::size_t index = next++;
      Pair& pair = (*pairs)[index];
      const auto* from = static_cast<const Component*>(pair.from);
      std::shared_ptr<Object> object = Construct(*pair.plan);
      std::shared_ptr<Component> made(object, detail::KindCast<Component>(object.get()));
      made->enabled_ = from->enabled_;
      Component* to = made.get();
      world.AttachComponent(copy, std::move(made), false);
      map.SetCopy(marked++, to);
      pair.to = to;
      if (CopyFields(from, to, *pair.plan, map)) waiting.push_back(index);
    }
    const auto& children = source->children_;
    detail::PrefetchFirstChildren(children);
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (i + detail::kPrefetchAhead < children.size())
        detail::Prefetch(children[i + detail::kPrefetchAhead].get());
      Tree(children[i].get(), copy, next);
    }
    return copy;
  }
};

Object* Object::InstantiateObject(Object* original, CloneMode mode, Transform* parent,
                                  const Vector3& position, const Quaternion& rotation) {
  detail::World& world = detail::CurrentWorld();
  const GameObject* source = detail::KindCast<GameObject>(original);
  if (auto* component = detail::KindCast<Component>(original))
    source = component->GameObject().Get();

  if (source == nullptr) {  // an asset
    const std::shared_ptr<const ClonePlan> plan = PlanFor(original);
    std::shared_ptr<Object> copy = Construct(*plan);
    copy->name_ = original->name_;
    CloneMap map;
    map.Insert(original, copy.get());
    CopyFields(original, copy.get(), *plan, map);
    return world.AdoptAsset(std::move(copy));
  }

  detail::CloneBuilder builder{world, {}, {}, {}, {}, 0};
  builder.Check(source);
  world.Suspend();
  struct ResumeOnExit {
    detail::World& world;
    ~ResumeOnExit() { world.Resume(); }
  } resume{world};

  std::size_t next = 0;
  GameObject* root = builder.Tree(source, nullptr, next);
  Transform* from = source->Transform().Get();
  Transform* to = root->Transform().Get();
  switch (mode) {
    case CloneMode::AtOriginal:
      to->SetPosition(from->Position());
      to->SetRotation(from->Rotation());
      break;
    case CloneMode::UnderParent:
      to->SetParent(parent, false);
      break;
    case CloneMode::UnderParentWorld:
      to->SetPosition(from->Position());
      to->SetRotation(from->Rotation());
      to->SetParent(parent, true);
      break;
    case CloneMode::AtPlacement:
      to->SetParent(parent, false);
      to->SetPosition(position);
      to->SetRotation(rotation);
      break;
  }
  for (std::size_t index : builder.waiting) {
    const auto& pair = (*builder.pairs)[index];
    RemapFields(pair.to, *pair.plan, builder.map);
  }
  world.SyncTree(root);  // queued: wakes the copies when the suspension ends
  return builder.map.Find(original);
}

}  // namespace Platform
