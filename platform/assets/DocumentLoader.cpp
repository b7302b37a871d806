/*
 * Builds engine objects from JSON text: a template below the store's holder, the roots of a scene,
 * or one configuration asset. For objects the Builder works in two passes: the first creates
 * objects and components and notes the JSON node of each, the second fills in values, so a
 * reference may name an object that comes later in the text. Values are routed by reflected type:
 * plain ones go to Base::Json, while handles, inspector events and records with non-public fields
 * are filled here. Format errors name the document and the place, and a failed template or scene
 * destroys the roots it made.
 */
#include "platform/assets/DocumentLoader.h"

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Json.h"
#include "base/Reflection.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/assets/Resources.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/detail/AssetStore.h"
#include "platform/assets/detail/Handles.h"
#include "platform/assets/detail/TypeNames.h"
#include "platform/engine/AssetHost.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/RectTransform.h"

namespace Platform {

namespace {

using Base::FormatException;
using Base::detail::ValueOps;
using Base::detail::ValueShape;
using Base::Reflection::FieldInfo;
using Base::Reflection::MemberFilter;
using Base::Reflection::ObjectRef;
using Base::Reflection::PropertyInfo;
using Base::Reflection::Type;
using Base::Reflection::TypeOf;
using detail::TypeOfObject;
using nlohmann::json;

// {"asset": path} from resources or {"asset": path, "bundle": name} from a loaded bundle; none
// for an asset of a type no module registered (logged where it was loaded). FormatException
// "<what>" otherwise.
Ref<Object> ReferencedAsset(const json& value, const Type* wanted) {
  if (!value.is_object()) throw FormatException("an asset reference must be an object");
  for (const auto& [key, item] : value.items())
    if (key != "asset" && key != "bundle") throw FormatException("unknown key '" + key + "'");
  const auto path = value.find("asset");
  if (path == value.end() || !path->is_string()) throw FormatException("\"asset\" must be a path");
  const std::string assetPath = path->get<std::string>();
  Ref<Object> asset;
  // A named bundle is the only place searched; resources are not tried after it.
  if (auto b = value.find("bundle"); b != value.end()) {
    if (!b->is_string()) throw FormatException("\"bundle\" must be a bundle name");
    Ref<AssetBundle> bundle;
    // The loop runs to the end, so among loaded bundles of the same name the last one listed is
    // used.
    for (const Ref<AssetBundle>& loaded : AssetBundle::GetAllLoadedAssetBundles()) {
      if (loaded->Name() == b->get<std::string>()) bundle = loaded;
    }
    if (!bundle) throw FormatException("bundle '" + b->get<std::string>() + "' is not loaded");
    asset = bundle->LoadAsset(assetPath, wanted);
    // This test must come before the one for a missing asset. Returning none leaves the field
    // empty and lets the rest of the document load, while a wrong path stops it.
    if (!asset && bundle->HoldsUnregisteredType(assetPath)) return {};  // logged there
    if (!asset) {
      throw FormatException("asset '" + assetPath + "' (" + wanted->FullName() +
                            ") is not in bundle '" + b->get<std::string>() + "'");
    }
  } else {
    asset = Resources::Load(assetPath, wanted);
    if (!asset && detail::AssetStore::Current().unregisteredTypeAssets.count(assetPath) != 0)
      return {};  // logged once, where it was loaded
    if (!asset) {
      throw FormatException("asset '" + assetPath + "' (" + wanted->FullName() + ") was not found");
    }
  }
  return asset;
}

std::string KindOf(const json& j) {
  return j.is_null() ? std::string("null") : std::string("a ") + j.type_name();
}

// Whether filling a value of these operations needs this loader (it holds engine objects,
// inspector events or non-public fields somewhere) rather than plain Base::Json reading.
bool NeedsDocumentReader(const ValueOps& ops, int depth = 0) {
  // Types can contain themselves, as a record with a list of its own type does, and the limit ends
  // that walk. Levels 0 to 16 are looked at; a type with nothing special in them counts as plain.
  if (depth > 16) return false;
  if (detail::IsHandle(ops) || detail::FindInspectorEvent(*ops.cpp) != nullptr) return true;
  switch (ops.shape) {
    case ValueShape::Sequence:
    case ValueShape::Optional:
    case ValueShape::Map:
      // Containers are judged by their element. A map whose element needs this loader gets true
      // here, but Read has no case for it and refuses it.
      return NeedsDocumentReader(ops.element(), depth + 1);
    case ValueShape::Value: {
      const Type* type = ops.type ? ops.type() : nullptr;
      // Without a registered type there is no field list to walk, so the value is left to
      // Base::Json.
      if (type == nullptr || !type->IsRegistered()) return false;
      for (const FieldInfo* f : type->GetFields(MemberFilter::Instance | MemberFilter::Public |
                                                MemberFilter::NonPublic)) {
        // Base::Json reads public members only: a record with serialized non-public fields is
        // filled here, by name, like a component.
        if (!f->IsPublic()) return true;
        if (NeedsDocumentReader(f->ValueOps(), depth + 1)) return true;
      }
      return false;
    }
    default:
      return false;
  }
}

// A registered field of the type or its bases, public or not (the serialized state).
const FieldInfo* FindField(const Type* type, std::string_view name) {
  // Each type is asked for its own fields only, from the derived type upwards, so a derived field
  // hides a base field of the same name. For a Texture2D, "m_Width" is found at once and
  // "m_FilterMode" one step up, in Texture.
  const auto filter = MemberFilter::DeclaredOnly | MemberFilter::Instance | MemberFilter::Public |
                      MemberFilter::NonPublic;
  for (const Type* t = type; t != nullptr; t = t->BaseType()) {
    if (const FieldInfo* f = t->GetField(name, filter)) return f;
  }
  return nullptr;
}

// One Builder serves one load. The object lists, the path table and the depth count gather the
// state of that load and are not reset, so a second document needs a new Builder.
class Builder {
 public:
  // The kind sets three rules: scenes pass sync = true to AssetHost, templates leave the root's
  // name out of reference paths, and assets have no objects, so "ref" is refused in them.
  enum class Kind { Template, Scene, Asset };

  Builder(std::string_view text, std::string_view document, Kind kind)
      : document_(document), kind_(kind) {
    try {
      root_ = Base::Json::Parse(text);
    } catch (const FormatException& e) {
      throw FormatException(document_ + ": " + e.Message());
    }
  }

  Ref<GameObject> Template(std::string_view name) {
    detail::AssetStore& store = detail::AssetStore::Current();
    GameObject* holder = store.Holder();
    // TemplateScope lies inside the guarded build and covers both passes. On an exception it has
    // ended before Guarded destroys the objects. The given name is a default: a "name" in the root
    // node replaces it.
    return Guarded([&] {
      detail::AssetStore::TemplateScope scope(store);
      GameObject* root = Create(root_, nullptr, holder, std::string(name), "", "");
      Fill();
      return Ref<GameObject>(root);
    });
  }

  std::vector<Ref<GameObject>> Scene() {
    // Nothing wakes before every value is in place (a scene load suspends the world already).
    AssetHost::SuspendScope suspend;
    // `suspend` lies outside Guarded, so after a failure the half-built roots are destroyed before
    // the suspension ends.
    return Guarded([&] {
      if (!root_.is_object()) Fail("", "expected an object with \"roots\", found " + KindOf(root_));
      CheckKeys(root_, {"roots"}, "");
      auto it = root_.find("roots");
      std::vector<Ref<GameObject>> roots;
      // A document without "roots" is an empty scene, not an error.
      if (it == root_.end()) return roots;
      if (!it->is_array()) Fail("", "\"roots\" must be an array, found " + KindOf(*it));
      for (const json& node : *it) {
        GameObject* go = Create(node, nullptr, nullptr, "GameObject", "", "");
        roots.emplace_back(go);
      }
      // Runs after the last root is made, so that objects of one root can refer to those of
      // another.
      Fill();
      return roots;
    });
  }

  // Needs no Guarded: until Adopt the shared_ptr owns the asset, and an exception on the way frees
  // it.
  Ref<ScriptableObject> Asset(std::string_view name) {
    if (!root_.is_object()) Fail("", "expected an object with \"type\", found " + KindOf(root_));
    CheckKeys(root_, {"type", "fields"}, "");
    auto typeIt = root_.find("type");
    if (typeIt == root_.end() || !typeIt->is_string())
      Fail("", "\"type\" must name the asset's type");
    const std::string typeName = typeIt->get<std::string>();
    const Type* type = detail::FindTypeByName(typeName, TypeOf<ScriptableObject>());
    if (type == nullptr) {
      const std::string what = "type '" + typeName + "' is not a registered ScriptableObject";
      // The second search has no base type and so tells an unknown name from a wrong one.
      // "Platform.Sprite" is registered but no ScriptableObject, which is a format error; a name
      // that no module registered gets its own exception type, which callers can treat apart.
      if (detail::FindTypeByName(typeName, nullptr) == nullptr)
        throw UnregisteredAssetTypeException(document_ + ": " + what);
      Fail("", what);
    }
    if (type->IsAbstract() || type->DefaultConstructor() == nullptr) {
      Fail("", "type '" + typeName + "' cannot be created (abstract or no default constructor)");
    }
    std::shared_ptr<ScriptableObject> asset;
    try {
      asset = type->CreateInstance().Cast<std::shared_ptr<ScriptableObject>>();
    } catch (const Base::Exception& e) {
      Fail("", "type '" + typeName + "' cannot be created: " + e.Message());
    }
    asset->SetName(std::string(name));
    if (auto fields = root_.find("fields"); fields != root_.end()) {
      // Keys missing from "fields" keep the values the constructor gave them. Properties are off,
      // so only registered fields can be named.
      Members(*fields, ObjectRef::Of(asset.get()), false, type->FullName());
    }
    // Taken before the move, which empties `asset`. The start comes last, when the fields are
    // filled and the host owns the asset.
    ScriptableObject* raw = asset.get();
    AssetHost::Adopt(std::move(asset));
    detail::StartScriptableObject(*raw);
    return Ref<ScriptableObject>(raw);
  }

 private:
  // `node` points into root_. `where` is a path of names for messages and always starts with the
  // root's name, unlike the keys of objectsByPath_.
  struct PendingObject {
    GameObject* object;
    const json* node;
    std::string where;
  };
  struct PendingComponent {
    Component* component;
    const json* node;
    std::string where;
  };

  // With document "Menu" and place "Panel/Title" the text reads "Menu: Panel/Title: unknown key
  // 'x'"; an empty place is left out. As it never returns, the checks in this class need no else
  // branch and may use the tested value on the next line.
  [[noreturn]] void Fail(std::string_view where, const std::string& what) const {
    std::string message = document_ + ": ";
    if (!where.empty()) message += std::string(where) + ": ";
    throw FormatException(message + what);
  }

  // An unknown key is an error, so a misspelt setting is reported instead of silently leaving its
  // default in place.
  void CheckKeys(const json& object, std::initializer_list<const char*> keys,
                 std::string_view where) const {
    for (const auto& [key, value] : object.items()) {
      bool known = false;
      for (const char* k : keys) known = known || key == k;
      if (!known) Fail(where, "unknown key '" + key + "'");
    }
  }

  // Runs the build; on any failure destroys what it made and rethrows.
  template <class F>
  auto Guarded(F&& build) -> decltype(build()) {
    // made_ holds roots only, as children are parented below them. The newest root goes first, and
    // one that is already gone gives null and is passed over. The original exception travels on
    // unchanged.
    try {
      return build();
    } catch (...) {
      for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
        if (GameObject* go = it->Get()) AssetHost::DestroyNow(go);
      }
      throw;
    }
  }

  // ---- pass 1: objects and components ----

  GameObject* Create(const json& node, GameObject* parent, GameObject* holder,
                     const std::string& defaultName, const std::string& parentWhere,
                     const std::string& parentRef) {
    // Works depth first: the object is created, parented, noted, given its components and then its
    // children. Both pending lists are therefore in document order, a parent before its children.
    // No value except the name is applied here.
    if (!node.is_object()) Fail(parentWhere, "expected an object, found " + KindOf(node));
    std::string name = defaultName;
    if (auto it = node.find("name"); it != node.end()) {
      if (!it->is_string()) Fail(parentWhere, "\"name\" must be a string, found " + KindOf(*it));
      name = it->get<std::string>();
    }
    const std::string where = parentWhere.empty() ? name : parentWhere + "/" + name;
    // Bundles are outside input: a hostile nesting must not exhaust the stack.
    if (++depth_ > kMaxDepth) {
      Fail(where, "objects are nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    // depth_ measures the path from the root, which is level 1, and not the number of objects.
    // Leave takes the level off again when this call ends, so a thousand siblings below a root all
    // stay at level 2.
    struct Leave {
      int& depth;
      ~Leave() { --depth; }
    } leave{depth_};
    CheckKeys(
        node,
        {"name", "active", "tag", "layer", "transform", "rectTransform", "components", "children"},
        where);
    // The kind of transform is fixed when the object is created, so it is decided here by the mere
    // presence of the key. ObjectValues relies on it.
    const bool rect = node.contains("rectTransform");
    if (rect && node.contains("transform")) {
      Fail(where, "an object has either \"transform\" or \"rectTransform\"");
    }
    const bool sync = kind_ == Kind::Scene;
    GameObject* go = AssetHost::CreateObject(name, rect, sync);
    if (parent != nullptr) {
      AssetHost::SetParent(go, parent, sync);
    } else {
      // Noted as soon as it exists, so a failure in any later step still destroys it.
      made_.emplace_back(go);
      if (holder != nullptr) AssetHost::SetParent(go, holder, false);
    }
    // Paths to refer to: a template's root is "", its children are below it; scene roots start
    // their paths.
    std::string ref = parent == nullptr ? (kind_ == Kind::Template ? std::string() : name)
                      : parentRef.empty() && kind_ == Kind::Template ? name
                                                                     : parentRef + "/" + name;
    // For a template root "Panel" with child "Title" and grandchild "Icon" the keys are "",
    // "Title" and "Title/Icon"; in a scene they are "Panel", "Panel/Title" and "Panel/Title/Icon".
    // emplace keeps an existing entry, so a later sibling of the same name is built but cannot be
    // referred to.
    objectsByPath_.emplace(ref, go);
    objects_.push_back({go, &node, where});

    if (auto it = node.find("components"); it != node.end()) {
      if (!it->is_array()) Fail(where, "\"components\" must be an array, found " + KindOf(*it));
      for (const json& c : *it) AddComponent(c, go, where);
    }
    if (auto it = node.find("children"); it != node.end()) {
      if (!it->is_array()) Fail(where, "\"children\" must be an array, found " + KindOf(*it));
      for (const json& child : *it) Create(child, go, nullptr, "GameObject", where, ref);
    }
    return go;
  }

  // Creates the component with its constructor's values and attaches it. Its "fields" and
  // "enabled" wait for Fill, because they may name objects that do not exist yet.
  void AddComponent(const json& node, GameObject* go, const std::string& where) {
    if (!node.is_object()) Fail(where, "a component must be an object, found " + KindOf(node));
    CheckKeys(node, {"type", "enabled", "fields"}, where);
    auto typeIt = node.find("type");
    if (typeIt == node.end() || !typeIt->is_string()) {
      Fail(where, "a component needs a \"type\"");
    }
    const std::string typeName = typeIt->get<std::string>();
    const Type* type = detail::FindTypeByName(typeName, TypeOf<Component>());
    if (type == nullptr) Fail(where, "component '" + typeName + "' is not registered");
    // CreateObject has already given the object its transform, so a transform listed as a
    // component, or any type derived from it, is refused.
    if (TypeOf<Transform>()->IsAssignableFrom(type)) {
      Fail(where, "the transform is given by \"transform\" or \"rectTransform\", not as '" +
                      typeName + "'");
    }
    if (type->IsAbstract() || type->DefaultConstructor() == nullptr) {
      Fail(where,
           "component '" + typeName + "' cannot be added (abstract or no default constructor)");
    }
    std::shared_ptr<Component> component;
    try {
      component = type->CreateInstance().Cast<std::shared_ptr<Component>>();
    } catch (const Base::Exception& e) {
      Fail(where, "component '" + typeName + "' cannot be created: " + e.Message());
    }
    // Kept for the pending list, since the next line moves the owning pointer away.
    Component* raw = component.get();
    AssetHost::AttachComponent(go, std::move(component), kind_ == Kind::Scene);
    components_.push_back({raw, &node, where});
  }

  // ---- pass 2: values, now that every object exists ----

  void Fill() {
    // The order is fixed: component fields first, then each object's tag, layer, transform and
    // active state, and "enabled" last. A behaviour is thus switched on or off when all other
    // values of the document are set.
    for (const PendingComponent& p : components_) {
      const std::string where = p.where + ": " + TypeOfObject(p.component)->FullName();
      if (auto it = p.node->find("fields"); it != p.node->end()) {
        Members(*it, ObjectRef::Of(p.component), false, where);
      }
    }
    for (const PendingObject& p : objects_) ObjectValues(p);
    for (const PendingComponent& p : components_) {
      auto it = p.node->find("enabled");
      if (it == p.node->end()) continue;
      if (!it->is_boolean()) Fail(p.where, "\"enabled\" must be true or false");
      auto* behaviour = dynamic_cast<Behaviour*>(p.component);
      // Only a Behaviour has an enabled state. For other components true changes nothing and is
      // accepted, while false asks for something impossible and fails.
      if (behaviour == nullptr) {
        if (!it->get<bool>()) {
          Fail(p.where, "'" + TypeOfObject(p.component)->FullName() + "' cannot be disabled");
        }
        continue;
      }
      behaviour->SetEnabled(it->get<bool>());
    }
  }

  // Reads a plain value and adds the key to the error, which Base::Json does not know.
  template <class T>
  T Value(const json& j, const std::string& where, std::string_view key) {
    try {
      return Base::Json::FromJson<T>(j);
    } catch (const FormatException& e) {
      Fail(where, "\"" + std::string(key) + "\": " + e.Message());
    }
  }

  void ObjectValues(const PendingObject& p) {
    const json& node = *p.node;
    GameObject* go = p.object;
    if (auto it = node.find("tag"); it != node.end()) {
      if (!it->is_string()) Fail(p.where, "\"tag\" must be a string");
      go->SetTag(it->get<std::string>());
    }
    if (auto it = node.find("layer"); it != node.end()) {
      int layer = -1;
      if (it->is_string()) {
        layer = LayerMask::NameToLayer(it->get<std::string>());
        // An unknown name is logged once per load, however many objects use it, and the object
        // gets layer 0. A number out of range gets no such leniency.
        if (layer < 0) {
          // The rest of the document is sound: the object loads on "Default".
          if (unknownLayers_.insert(it->get<std::string>()).second)
            Debug::LogError(document_ + ": " + p.where + ": the layer '" + it->get<std::string>() +
                            "' is not in the project's layer table; its objects are on "
                            "\"Default\"");
          layer = 0;
        }
      } else if (it->is_number_integer()) {
        layer = it->get<int>();
      }
      // Rejects numbers such as 32, and also values that are neither a string nor an integer, such
      // as true or 1.5, which have left `layer` at -1.
      if (layer < 0 || layer > 31) Fail(p.where, "\"layer\" must be 0..31 or a layer name");
      go->SetLayer(layer);
    }
    if (auto it = node.find("transform"); it != node.end()) {
      if (!it->is_object()) Fail(p.where, "\"transform\" must be an object");
      CheckKeys(*it, {"position", "rotation", "scale"}, p.where);
      Transform* t = go->Transform().Get();
      // Keys that are left out keep the transform's initial value. All three are relative to the
      // parent.
      if (auto v = it->find("position"); v != it->end())
        t->SetLocalPosition(Value<Vector3>(*v, p.where, "position"));
      if (auto v = it->find("rotation"); v != it->end())
        t->SetLocalRotation(Value<Quaternion>(*v, p.where, "rotation"));
      if (auto v = it->find("scale"); v != it->end())
        t->SetLocalScale(Value<Vector3>(*v, p.where, "scale"));
    }
    if (auto it = node.find("rectTransform"); it != node.end()) {
      if (!it->is_object()) Fail(p.where, "\"rectTransform\" must be an object");
      CheckKeys(
          *it,
          {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "rotation", "scale"},
          p.where);
      // Not tested for null: Create asked for a RectTransform for each node that has this key.
      auto* t = dynamic_cast<RectTransform*>(go->Transform().Get());
      // Applied in this order whatever the order in the text: anchors, pivot, size, position,
      // rotation, scale.
      if (auto v = it->find("anchorMin"); v != it->end())
        t->SetAnchorMin(Value<Vector2>(*v, p.where, "anchorMin"));
      if (auto v = it->find("anchorMax"); v != it->end())
        t->SetAnchorMax(Value<Vector2>(*v, p.where, "anchorMax"));
      if (auto v = it->find("pivot"); v != it->end())
        t->SetPivot(Value<Vector2>(*v, p.where, "pivot"));
      if (auto v = it->find("sizeDelta"); v != it->end())
        t->SetSizeDelta(Value<Vector2>(*v, p.where, "sizeDelta"));
      if (auto v = it->find("anchoredPosition"); v != it->end())
        t->SetAnchoredPosition(Value<Vector2>(*v, p.where, "anchoredPosition"));
      if (auto v = it->find("rotation"); v != it->end())
        t->SetLocalRotation(Value<Quaternion>(*v, p.where, "rotation"));
      if (auto v = it->find("scale"); v != it->end())
        t->SetLocalScale(Value<Vector3>(*v, p.where, "scale"));
    }
    if (auto it = node.find("active"); it != node.end()) {
      if (!it->is_boolean()) Fail(p.where, "\"active\" must be true or false");
      // Only false acts; true is checked and leaves the object as it was created. It follows the
      // tag, layer and transform, so the object already has them when it is switched off.
      if (!it->get<bool>()) go->SetActive(false);
    }
  }

  // Fills registered members by name: fields only for components and assets (what cloning
  // copies), also writable properties for nested records.
  void Members(const json& j, ObjectRef target, bool properties, const std::string& where) {
    // Walks the keys of the document and not the fields of the type, so a member that is not
    // mentioned keeps its present value. When a field and a property share a name, the field is
    // used.
    if (!j.is_object()) Fail(where, "expected an object of fields, found " + KindOf(j));
    const Type* type = target.Type();
    for (const auto& [key, value] : j.items()) {
      const std::string at = where + "." + key;
      if (const FieldInfo* field = FindField(type, key)) {
        Field(value, target, *field, at);
        continue;
      }
      const PropertyInfo* property =
          properties ? type->GetProperty(key, MemberFilter::Instance | MemberFilter::Public)
                     : nullptr;
      if (property == nullptr || !property->CanWrite()) {
        Fail(where, "'" + type->FullName() + "' has no serialized field '" + key + "'");
      }
      // A property has no address to fill in place, so the whole value is built first and handed
      // to the setter once.
      Base::Any v;
      Read(value, property->ValueOps(), v, at);
      Assign([&] { property->SetValue(target, v); }, at);
    }
  }

  // Turns cast and argument errors of an assignment into a format error with its place. Other
  // exceptions pass through as they are.
  template <class F>
  void Assign(F&& assign, const std::string& where) {
    try {
      assign();
    } catch (const Base::InvalidCastException& e) {
      Fail(where, e.Message());
    } catch (const Base::ArgumentException& e) {
      Fail(where, e.Message());
    }
  }

  // Picks one of four ways: events, handles and records that need this loader are written straight
  // into the field's memory, everything else is built apart and assigned. The tests must stay in
  // this order, as an event or a handle would otherwise be treated as an ordinary value.
  void Field(const json& value, ObjectRef target, const FieldInfo& field,
             const std::string& where) {
    if (field.IsInitOnly()) Fail(where, "the field is read-only");
    const ValueOps& ops = field.ValueOps();
    void* address = field.Address(target);
    // The returned function converts the field's address to the event base, which need not lie at
    // the start of the object.
    if (auto cast = detail::FindInspectorEvent(*ops.cpp)) {
      Event(value, *cast(address), where);
      return;
    }
    if (detail::IsHandle(ops)) {
      detail::SetHandleTarget(address, Resolve(value, ops.type(), where));
      return;
    }
    // Filling in place keeps what the owner's constructor set: if the document gives one member of
    // the record, the others stay as they were. The path below replaces the whole value instead.
    if (ops.shape == ValueShape::Value && NeedsDocumentReader(ops)) {
      Members(value, ObjectRef(address, field.FieldType()), true, where);  // in place
      return;
    }
    Base::Any v;
    Read(value, ops, v, where);
    Assign([&] { field.SetValue(target, v); }, where);
  }

  // The counterpart of Field for values that have no home yet, such as list elements and property
  // values. Events and handles need an address to write to, so `out` is created first and then
  // filled.
  void Read(const json& value, const ValueOps& ops, Base::Any& out, const std::string& where) {
    // An event inside a list or a record holds its calls as a field does.
    if (auto cast = detail::FindInspectorEvent(*ops.cpp)) {
      ops.create(out);
      Event(value, *cast(out.Data()), where);
      return;
    }
    if (detail::IsHandle(ops)) {
      ops.create(out);
      detail::SetHandleTarget(out.Data(), Resolve(value, ops.type(), where));
      return;
    }
    // Nothing below this value needs the loader, so Base::Json reads all of it in one go, with
    // enum values allowed by name.
    if (!NeedsDocumentReader(ops)) {
      try {
        Base::Json::detail::Read(value, ops, out, Base::Json::Options{.enumNames = true});
      } catch (const FormatException& e) {
        Fail(where, e.Message());
      } catch (const Base::Exception& e) {
        Fail(where, e.Message());
      }
      return;
    }
    switch (ops.shape) {
      case ValueShape::Sequence: {
        if (!value.is_array()) Fail(where, "expected an array, found " + KindOf(value));
        ops.create(out);
        // Each element is read completely and then added, which keeps the order of the text. Its
        // place has a zero-based index, so the third element of "items" is reported as "items[2]".
        for (std::size_t i = 0; i < value.size(); ++i) {
          const std::string at = where + "[" + std::to_string(i) + "]";
          Base::Any element;
          Read(value[i], ops.element(), element, at);
          Assign([&] { ops.add(out.Data(), nullptr, element); }, at);
        }
        return;
      }
      case ValueShape::Optional:
        // Boxed as its value, or as none (as Base::Json reads it).
        if (value.is_null()) {
          out = Base::Any::None(ops.type());
          return;
        }
        Read(value, ops.element(), out, where);
        return;
      case ValueShape::Value:
        if (ops.create == nullptr) Fail(where, "the value cannot be created");
        ops.create(out);
        // out.Ref() refers to the value inside `out`. It starts from a newly created record, so
        // unmentioned members have that record's defaults and not those of an owner.
        Members(value, out.Ref(), true, where);
        return;
      default:
        // Reached by a map whose element needs this loader. Handles, events and plain values have
        // returned above.
        Fail(where, "this kind of value cannot hold engine objects in a document");
    }
  }

  // The engine object a reference value names, checked against the field's type.
  Object* Resolve(const json& value, const Type* wanted, const std::string& where) {
    // null is a valid reference and clears the field.
    if (value.is_null()) return nullptr;
    if (!value.is_object() || (!value.contains("ref") && !value.contains("asset"))) {
      Fail(where, "expected {\"ref\": ...}, {\"asset\": ...} or null, found " + KindOf(value));
    }
    // With both keys present "ref" is followed, and its key check then refuses "asset".
    Object* found = value.contains("ref") ? Reference(value, wanted, where)
                                          : AssetReference(value, wanted, where);
    if (found == nullptr) return nullptr;  // an asset of an unregistered type
    // Tested on the object actually found, since "component" may name a type that does not fit the
    // field, for instance a component given for a GameObject handle.
    const Type* actual = TypeOfObject(found);
    if (!wanted->IsAssignableFrom(actual)) {
      Fail(where, "'" + actual->FullName() + "' is not a '" + wanted->FullName() + "'");
    }
    return found;
  }

  // Chooses in this order: the type named by "component"; the object itself, if the field can hold
  // a GameObject; otherwise the first component that fits the field's type. A Ref<Object> field
  // can hold a GameObject, so it gets a component only when "component" names one.
  Object* Reference(const json& value, const Type* wanted, const std::string& where) {
    CheckKeys(value, {"ref", "component"}, where);
    if (kind_ == Kind::Asset) Fail(where, "a configuration asset has no objects to refer to");
    const json& ref = value["ref"];
    if (!ref.is_string()) Fail(where, "\"ref\" must be a path");
    // Paths are complete ones within the document, not relative to the referring object. In a
    // template "" names the root.
    auto it = objectsByPath_.find(ref.get<std::string>());
    if (it == objectsByPath_.end()) {
      Fail(where, "no object '" + ref.get<std::string>() + "' in this document");
    }
    GameObject* go = it->second;
    const Type* componentType = nullptr;
    if (auto c = value.find("component"); c != value.end()) {
      if (!c->is_string()) Fail(where, "\"component\" must be a type name");
      componentType = detail::FindTypeByName(c->get<std::string>(), TypeOf<Component>());
      if (componentType == nullptr) {
        Fail(where, "component '" + c->get<std::string>() + "' is not registered");
      }
    } else if (wanted->IsAssignableFrom(TypeOf<GameObject>())) {
      return go;
    } else if (TypeOf<Component>()->IsAssignableFrom(wanted) || wanted->IsInterface()) {
      componentType = wanted;  // an interface: the first component that implements it
    } else {
      Fail(where, "an object of the document is not a '" + wanted->FullName() + "'");
    }
    for (const Ref<Component>& c : go->GetComponents<Component>()) {
      // Derived types match too, so naming a base type gives the first component built on it.
      if (componentType->IsAssignableFrom(TypeOfObject(c.Get()))) return c.Get();
    }
    Fail(where,
         "'" + ref.get<std::string>() + "' has no component '" + componentType->FullName() + "'");
  }

  // Adds the place inside this document to an error that speaks of the reference alone.
  Object* AssetReference(const json& value, const Type* wanted, const std::string& where) {
    try {
      return ReferencedAsset(value, wanted).Get();
    } catch (const FormatException& e) {
      Fail(where, e.Message());
    }
  }

  // Adds one persistent call per entry, in the order of the text; null adds none. {"target":
  // {"ref": ""}, "method": "SetActive", "bool": false} in a template gives the root GameObject as
  // target, mode Bool and the argument false.
  void Event(const json& value, InspectorEventBase& event, const std::string& where) {
    if (value.is_null()) return;
    if (!value.is_array()) Fail(where, "expected a list of calls, found " + KindOf(value));
    for (std::size_t i = 0; i < value.size(); ++i) {
      const std::string at = where + "[" + std::to_string(i) + "]";
      const json& call = value[i];
      if (!call.is_object()) Fail(at, "a call must be an object, found " + KindOf(call));
      CheckKeys(call, {"target", "method", "int", "float", "string", "bool", "object", "dynamic"},
                at);
      auto target = call.find("target");
      auto method = call.find("method");
      if (target == call.end() || method == call.end() || !method->is_string()) {
        Fail(at, "a call needs a \"target\" and a \"method\"");
      }
      // Resolved as a plain Object, so a target without "component" is the GameObject; to call a
      // method of a component, the entry has to name its type. Unlike a field, a call cannot do
      // without its target, so an asset of an unregistered type fails here.
      Object* object = Resolve(*target, TypeOf<Object>(), at + ".target");
      if (object == nullptr) Fail(at, "a call needs a target");
      PersistentListenerMode mode = PersistentListenerMode::Void;
      Base::Any argument;
      // Each argument key found below raises the count and sets the mode. With none the mode stays
      // Void, and with two or more the call is refused after the last test, so which one came last
      // does not matter.
      int arguments = 0;
      if (auto v = call.find("int"); v != call.end()) {
        ++arguments;
        mode = PersistentListenerMode::Int;
        // Compared as 64 bits before the cast: 2147483648 is refused instead of turning into
        // -2147483648.
        if (!v->is_number_integer() || v->get<std::int64_t>() < INT32_MIN ||
            v->get<std::int64_t>() > INT32_MAX) {
          Fail(at, "\"int\" must be a 32-bit integer, found " + v->dump());
        }
        argument = Base::Any::From(static_cast<std::int32_t>(v->get<std::int64_t>()));
      }
      if (auto v = call.find("float"); v != call.end()) {
        ++arguments;
        mode = PersistentListenerMode::Float;
        // Whole numbers count as well, so "float": 1 is accepted.
        if (!v->is_number() || !std::isfinite(v->get<double>())) {
          Fail(at, "\"float\" must be a number");
        }
        argument = Base::Any::From(v->get<float>());
      }
      if (auto v = call.find("string"); v != call.end()) {
        ++arguments;
        mode = PersistentListenerMode::String;
        if (!v->is_string()) Fail(at, "\"string\" must be a string");
        argument = Base::Any::From(v->get<std::string>());
      }
      if (auto v = call.find("bool"); v != call.end()) {
        ++arguments;
        mode = PersistentListenerMode::Bool;
        if (!v->is_boolean()) Fail(at, "\"bool\" must be true or false");
        argument = Base::Any::From(v->get<bool>());
      }
      if (auto v = call.find("object"); v != call.end()) {
        ++arguments;
        mode = PersistentListenerMode::Object;
        // null is allowed here and gives an empty handle. The argument is boxed as Ref<Object>
        // whatever the object's own type is; Resolve has checked it against Object only.
        argument = Base::Any::From(Ref<Object>(Resolve(*v, TypeOf<Object>(), at + ".object")));
      }
      if (auto v = call.find("dynamic"); v != call.end()) {
        ++arguments;
        mode = PersistentListenerMode::EventDefined;
        // false is refused because leaving the key out already says it. No argument is stored for
        // this mode.
        if (!v->is_boolean() || !v->get<bool>()) Fail(at, "\"dynamic\" can only be true");
      }
      if (arguments > 1) Fail(at, "a call has at most one argument");
      try {
        // A call the event refuses with an ArgumentException is reported with its index in the
        // list.
        event.AddPersistentCall(Ref<Object>(object), method->get<std::string>(), mode, argument);
      } catch (const Base::ArgumentException& e) {
        Fail(at, e.Message());
      }
    }
  }

  // Levels counted from the root: an object at level 200 is built, a child of it fails.
  static constexpr int kMaxDepth = 200;

  std::string document_;
  // Layer names reported as missing from the project's table, once per load.
  std::set<std::string> unknownLayers_;
  Kind kind_;
  int depth_ = 0;
  // The pending entries point into this tree, so it must not be changed or moved between the first
  // pass and the end of Fill.
  json root_;
  std::vector<Ref<GameObject>> made_;  // roots made so far, destroyed again on failure
  std::map<std::string, GameObject*> objectsByPath_;  // the first object of a path wins
  // Both lists only grow during the first pass, and Fill then walks them in the same order.
  std::vector<PendingObject> objects_;
  std::vector<PendingComponent> components_;
};

}  // namespace

// Serves references that stand outside a Builder, by the same rules, and puts the document and an
// optional place before the message. Unlike a field inside a document, a null reference is an
// error here, because an object is required.
Ref<Object> DocumentLoader::LoadAssetReference(const json& reference, const Type* wanted,
                                               std::string_view document, std::string_view where) {
  try {
    return ReferencedAsset(reference, wanted);
  } catch (const FormatException& e) {
    std::string message(document);
    if (!where.empty()) message += ": " + std::string(where);
    throw FormatException(message + ": " + e.Message());
  }
}

// The Builder lives for this one statement. Its JSON tree and lists go with it, and the returned
// handle does not depend on them.
Ref<GameObject> DocumentLoader::LoadTemplate(std::string_view text, std::string_view document,
                                             std::string_view name) {
  return Builder(text, document, Builder::Kind::Template).Template(name);
}

// Returns the roots in the order of the text, or an empty list for a document without any.
std::vector<Ref<GameObject>> DocumentLoader::LoadScene(std::string_view text,
                                                       std::string_view document) {
  return Builder(text, document, Builder::Kind::Scene).Scene();
}

// A "type" that no module registered leaves as UnregisteredAssetTypeException, other faults in the
// document as FormatException.
Ref<ScriptableObject> DocumentLoader::LoadConfigAsset(std::string_view text,
                                                      std::string_view document,
                                                      std::string_view name) {
  return Builder(text, document, Builder::Kind::Asset).Asset(name);
}

}  // namespace Platform
