// Cloning: the whole object tree is rebuilt with each component made by its registered type's
// default constructor and given the original's registered fields. Handles (Ref fields, and vectors
// of them) that point into the copied tree are turned to the copies; others stay. The copies
// wake only after the whole tree exists, so Awake sees finished objects and references.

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
using CloneMap = std::unordered_map<const Object*, Object*>;

void Remap(void* address, const CloneMap& map) {
  Object* target = detail::HandleTarget(address);
  if (target == nullptr) return;
  if (auto it = map.find(target); it != map.end()) detail::SetHandleTarget(address, it->second);
}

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
void RemapValue(void* address, const Base::detail::ValueOps& ops, const CloneMap& map) {
  if (!MayHoldHandles(ops)) return;
  if (detail::IsRefValue(ops)) {
    Remap(address, map);
  } else if (detail::CloneRemapper remap = detail::FindCloneRemapper(*ops.cpp)) {
    remap(address, [&](Object* object) -> Object* {
      auto it = map.find(object);
      return it == map.end() ? nullptr : it->second;
    });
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

const Type* CloneableType(const Object* object) {
  const Type* type =
      Base::Reflection::Registry::Global().FindType(std::type_index(typeid(*object)));
  if (type == nullptr || !type->IsRegistered() || type->DefaultConstructor() == nullptr)
    throw Base::InvalidOperationException(
        "'" + Base::Reflection::Registry::Global().TypeOf(typeid(*object))->FullName() +
        "' cannot be cloned: its type is not registered with a default constructor.");
  return type;
}

std::shared_ptr<Object> Construct(const Object* original) {
  Base::Any made = CloneableType(original)->CreateInstance();
  return made.Cast<std::shared_ptr<Object>>();
}

// Copies the registered fields of every class from the object's type up to the root.
void CopyFields(const Object* from, Object* to, const CloneMap& map) {
  ObjectRef source = ObjectRef::Of(const_cast<Object*>(from));
  ObjectRef target = ObjectRef::Of(to);
  const auto filter = MemberFilter::DeclaredOnly | MemberFilter::Instance | MemberFilter::Public |
                      MemberFilter::NonPublic;
  for (const Type* type = source.Type(); type != nullptr; type = type->BaseType()) {
    for (const FieldInfo* field : type->GetFields(filter)) {
      if (field->IsInitOnly()) continue;
      field->SetValue(target, field->GetValue(source));
      RemapValue(field->Address(target), field->ValueOps(), map);
    }
  }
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

void CheckCloneable(const GameObject* object) {
  for (auto& c : object->GetComponents<Component>())
    if (detail::KindCast<Transform>(c.Get()) == nullptr) CloneableType(c.Get());
  for (int i = 0; i < object->Transform()->ChildCount(); ++i)
    CheckCloneable(object->Transform()->GetChild(i)->GameObject().Get());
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
  World& world;
  CloneMap map;
  std::vector<std::pair<const Object*, Object*>> pairs;

  GameObject* Tree(const GameObject* source, GameObject* parent) {
    bool rect = detail::KindCast<const RectTransform>(source->transform_) != nullptr;
    GameObject* copy = world.CreateGameObject(source->Name(), rect, false);
    copy->tag_ = source->tag_;
    copy->layer_ = source->layer_;
    copy->activeSelf_ = source->activeSelf_;
    if (parent != nullptr) world.SetParent(copy, parent, -1, false);
    map[source] = copy;
    map[source->transform_] = copy->transform_;
    CopyTransform(source->transform_, copy->transform_);
    for (std::size_t i = 1; i < source->components_.size(); ++i) {
      const Component* from = source->components_[i].get();
      auto made = std::dynamic_pointer_cast<Component>(Construct(from));
      made->enabled_ = from->enabled_;
      Component* to = made.get();
      world.AttachComponent(copy, std::move(made), false);
      map[from] = to;
      pairs.emplace_back(from, to);
    }
    for (auto& child : source->children_) Tree(child.get(), copy);
    return copy;
  }
};

Object* Object::InstantiateObject(Object* original, CloneMode mode, Transform* parent,
                                  const Vector3& position, const Quaternion& rotation) {
  detail::World& world = detail::CurrentWorld();
  const GameObject* source = detail::KindCast<GameObject>(original);
  if (auto* component = detail::KindCast<Component>(original)) source = component->GameObject().Get();

  if (source == nullptr) {  // an asset
    std::shared_ptr<Object> copy = Construct(original);
    copy->name_ = original->name_;
    CopyFields(original, copy.get(), {{original, copy.get()}});
    return world.AdoptAsset(std::move(copy));
  }

  CheckCloneable(source);
  world.Suspend();
  struct ResumeOnExit {
    detail::World& world;
    ~ResumeOnExit() { world.Resume(); }
  } resume{world};

  detail::CloneBuilder builder{world, {}, {}};
  GameObject* root = builder.Tree(source, nullptr);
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
  for (auto& [from, to] : builder.pairs) CopyFields(from, to, builder.map);
  world.UpdateActiveFlags(root);
  world.SyncTree(root);  // queued: wakes the copies when the suspension ends
  return builder.map.at(original);
}

}  // namespace Platform
