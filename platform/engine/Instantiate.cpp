// Cloning: the whole object tree is rebuilt with each component made by its registered type's
// default constructor and given the original's registered fields. Handles (Ref fields, and vectors
// of them) that point into the copied tree are turned to the copies; others stay. The copies
// wake only after the whole tree exists, so Awake sees finished objects and references.

#include <cstring>
#include <typeindex>
#include <unordered_map>

#include "base/Errors.h"
#include "base/Reflection.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/detail/World.h"

namespace Platform {

namespace {

using Base::Reflection::FieldInfo;
using Base::Reflection::MemberFilter;
using Base::Reflection::ObjectRef;
using Base::Reflection::Type;
using CloneMap = std::unordered_map<const Object*, Object*>;

// Every Ref<T> mangles as "N8Platform3RefI…E" and shares the RefData layout.
bool IsRef(const Base::detail::ValueOps& ops) {
  static const char* const kPrefix = "N8Platform3RefI";
  return ops.shape == Base::detail::ValueShape::Value && ops.cpp != nullptr &&
         ops.size == sizeof(detail::RefData) &&
         std::strncmp(ops.cpp->name(), kPrefix, std::strlen(kPrefix)) == 0;
}

void Remap(void* address, const CloneMap& map) {
  auto* data = static_cast<detail::RefData*>(address);
  if (!detail::HandleIsLive(data->index, data->generation)) return;
  auto it = map.find(data->object);
  if (it == map.end()) return;
  *data = {it->second, it->second->HandleIndex(), it->second->HandleGeneration()};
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
      const auto& ops = field->ValueOps();
      if (IsRef(ops)) {
        Remap(field->Address(target), map);
      } else if (ops.shape == Base::detail::ValueShape::Sequence && IsRef(ops.element())) {
        ops.forEach(field->Address(target), [&](const void*, const void* element) {
          Remap(const_cast<void*>(element), map);  // the clone's own, non-const vector
        });
      }
    }
  }
}

void CopyTransform(const Transform* from, Transform* to) {
  auto* fromRect = dynamic_cast<const RectTransform*>(from);
  auto* toRect = dynamic_cast<RectTransform*>(to);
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
    if (dynamic_cast<Transform*>(c.Get()) == nullptr) CloneableType(c.Get());
  for (int i = 0; i < object->Transform()->ChildCount(); ++i)
    CheckCloneable(object->Transform()->GetChild(i)->GameObject().Get());
}

}  // namespace

struct detail::CloneBuilder {
  World& world;
  CloneMap map;
  std::vector<std::pair<const Object*, Object*>> pairs;

  GameObject* Tree(const GameObject* source, GameObject* parent) {
    bool rect = dynamic_cast<const RectTransform*>(source->transform_) != nullptr;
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
  const GameObject* source = dynamic_cast<GameObject*>(original);
  if (auto* component = dynamic_cast<Component*>(original)) source = component->GameObject().Get();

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
