/*
 * Records run-time class names in a JSON tree and rebuilds objects from such a tree. For writing,
 * a finished tree is walked side by side with the value it came from, and an object whose
 * registered type differs from its declared one gains a leading "$type". For reading, branches
 * that contain "$type" are built here through reflection, while an object's other members are
 * handed to Base::Json. ContainsTypeNames makes that split. The reader carries the current path
 * along, so that its errors name the place in the document.
 */
#include "framework/storage/serialization/detail/SaveJson.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/Errors.h"
#include "base/reflection/Module.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"

namespace Quarn::Serialization::detail {

namespace {

using namespace Base::Reflection;
using Base::Any;
using Base::detail::PrimitiveCode;
using Base::detail::ValueOps;
using Base::detail::ValueShape;
using nlohmann::json;
using ojson = nlohmann::ordered_json;

constexpr std::string_view kTypeKey = "$type";
constexpr MemberFilter kMembers = MemberFilter::Instance | MemberFilter::Public;
// The 129th nested Node call of one read fails, and the search for "$type" goes no deeper than
// this either. An optional uses up one level more than its JSON shows, because Node calls itself
// again on the same tree.
constexpr int kMaxDepth = 128;

// Gives "Full.Name, Module". Resolve cuts the text at the first comma, so the module part does not
// affect which type is found.
std::string TypeNameOf(const Type* type) {
  std::string name = type->FullName();
  if (type->Module() != nullptr) name += ", " + type->Module()->FullName();
  return name;
}

bool IsSigned(PrimitiveCode code) {
  return code == PrimitiveCode::SByte || code == PrimitiveCode::Int16 ||
         code == PrimitiveCode::Int32 || code == PrimitiveCode::Int64;
}

// A map key as Base::Json writes it (texts, characters, integers and enumerations).
std::string KeyText(const void* key, const ValueOps& ops) {
  if (ops.shape == ValueShape::Text) return *static_cast<const std::string*>(key);
  if (ops.code == PrimitiveCode::Char) return std::string(1, *static_cast<const char*>(key));
  // The integer travels as signed 64 bits, so an unsigned key is cast back before printing: bits
  // of -1 give "18446744073709551615", not "-1".
  const std::int64_t bits = ops.toInteger != nullptr ? ops.toInteger(key) : 0;
  return IsSigned(ops.code) ? std::to_string(bits)
                            : std::to_string(static_cast<std::uint64_t>(bits));
}

// Whether values of the type can hold objects (so a "$type" may appear inside them).
bool ReachesObjects(const ValueOps& ops) {
  // A container is judged by its innermost element: a list of optional objects gives true, a map
  // from text to numbers gives false. Map keys are not considered.
  switch (ops.shape) {
    case ValueShape::Object:
    case ValueShape::Value:
      return true;
    case ValueShape::Sequence:
    case ValueShape::Map:
    case ValueShape::Optional:
      return ReachesObjects(ops.element());
    default:
      return false;
  }
}

const FieldInfo* FindField(const Type* type, std::string_view name) {
  return type->GetField(name, kMembers);
}

const PropertyInfo* FindProperty(const Type* type, std::string_view name) {
  const PropertyInfo* property = type->GetProperty(name, kMembers);
  // Both accessors are required because the writer calls GetValue and the reader SetValue; a
  // property lacking one counts as not found.
  return property != nullptr && property->CanRead() && property->CanWrite() ? property : nullptr;
}

// ---- writing -------------------------------------------------------------------------------

class Annotator {
 public:
  void Node(const void* value, const ValueOps& ops, ojson& j) {
    switch (ops.shape) {
      case ValueShape::Object:
        Object(ops.object(value), ops.type(), j);
        return;
      case ValueShape::Value:
        if (j.is_object()) Members(ObjectRef(const_cast<void*>(value), ops.type()), j);
        return;
      case ValueShape::Sequence: {
        if (!j.is_array() || !ReachesObjects(ops.element())) return;
        std::size_t index = 0;
        ops.forEach(value, [&](const void*, const void* element) {
          // Elements are paired with JSON entries by position, which is right only while j was
          // written from this same sequence.
          if (index < j.size()) Node(element, ops.element(), j[index]);
          ++index;
        });
        return;
      }
      case ValueShape::Map: {
        if (!j.is_object() || !ReachesObjects(ops.element())) return;
        // An ordered tree finds a key by walking it: index the entries once.
        std::unordered_map<std::string_view, ojson*> entries;
        // The views and pointers refer to keys and entries inside j. They stay valid during the
        // walk below because it changes the entries' contents and neither adds nor removes entries
        // of j.
        entries.reserve(j.size());
        for (auto& [name, entry] : j.items()) entries.emplace(name, &entry);
        ops.forEach(value, [&](const void* key, const void* element) {
          auto it = entries.find(KeyText(key, ops.key()));
          if (it != entries.end()) Node(element, ops.element(), *it->second);
        });
        return;
      }
      case ValueShape::Optional:
        // An optional has no JSON layer of its own, so its content is matched with the same j.
        ops.forEach(value,
                    [&](const void*, const void* element) { Node(element, ops.element(), j); });
        return;
      default:
        return;
    }
  }

 private:
  void Object(ObjectRef object, const Type* declared, ojson& j) {
    if (!object || !j.is_object()) return;
    const Type* type = object.Type();
    // No name is needed when the run-time type equals the declared one, since the reader then
    // creates the declared type anyway. An unregistered type gets none either, because Resolve
    // would refuse it.
    if (type != nullptr && type != declared && type->IsRegistered()) {
      // The kind comes first, so that a reader meets it before the members it decides on.
      ojson named = ojson::object();
      named[std::string(kTypeKey)] = TypeNameOf(type);
      // A member that is itself called "$type" is dropped, so that the name just written stands.
      for (auto& [key, member] : j.items())
        if (key != kTypeKey) named[key] = std::move(member);
      j = std::move(named);
    }
    // Comes after the swap above, because the walk takes references into j that replacing the tree
    // would invalidate.
    Members(object, j);
  }

  void Members(ObjectRef object, ojson& j) {
    const Type* type = object.Type();
    if (type == nullptr || !type->IsRegistered()) return;
    for (auto& [key, value] : j.items()) {
      // Texts, numbers and null have no room for a "$type", so the walk follows objects and arrays
      // only.
      if (!value.is_structured() || key == kTypeKey) continue;
      if (const FieldInfo* field = FindField(type, key)) {
        Node(field->Address(object), field->ValueOps(), value);
      } else if (const PropertyInfo* property = FindProperty(type, key)) {
        // Held in a local for the whole walk, since the nested calls work on what Ref() and Data()
        // give from it.
        const Any current = property->GetValue(object);
        if (current.Ops() == &Base::detail::ObjectBoxOps()) {
          // The declared type is taken from the property, because Object compares it with the
          // run-time type to decide whether a name is needed.
          Object(current.Ref(), property->PropertyType(), value);
        } else if (current.HasValue()) {
          Node(current.Data(), *current.Ops(), value);
        }
      }
    }
  }
};

// ---- reading -------------------------------------------------------------------------------

class Reader {
 public:
  Any Node(const json& j, const ValueOps& ops) {
    Depth depth(*this);
    switch (ops.shape) {
      case ValueShape::Object: {
        if (j.is_null()) return Any::None(ops.type());
        if (!j.is_object()) Fail("Expected an object");
        Any out;
        auto named = j.find(kTypeKey);
        if (named != j.end()) {
          // The new object is still unfilled; Members below fills it the same way whether its type
          // came from the data or from the declaration.
          out = Resolve(*named, ops.type())->CreateInstance();
        } else {
          Create(ops, out);
        }
        Members(j, out.Ref());
        return out;
      }
      case ValueShape::Value: {
        if (!j.is_object()) Fail("Expected an object");
        if (j.contains(kTypeKey)) Fail("A value is no class: \"$type\" cannot name its kind");
        Any out;
        Create(ops, out);
        Members(j, out.Ref());
        return out;
      }
      case ValueShape::Sequence:
      case ValueShape::Map:
        return Container(j, ops);
      case ValueShape::Optional:
        if (j.is_null()) return Any::None(ops.type());
        return Node(j, ops.element());
      default:
        Misplaced();
    }
  }

 private:
  struct Depth {
    explicit Depth(Reader& reader) : reader_(reader) {
      if (++reader_.depth_ > kMaxDepth) reader_.Fail("The document is nested too deeply");
    }
    ~Depth() { --reader_.depth_; }
    Reader& reader_;
  };
  struct Scope {
    Scope(Reader& reader, const std::string& step) : reader_(reader), size_(reader.path_.size()) {
      // The path grows to forms such as $.items[2]['a'], and the destructor cuts it back to the
      // saved length. Fail has already copied the path into its message when unwinding starts.
      reader_.path_ += step;
    }
    ~Scope() { reader_.path_.resize(size_); }
    Reader& reader_;
    std::size_t size_;
  };

  // Arrays and dictionaries whose elements can be objects.
  Any Container(const json& j, const ValueOps& ops) {
    const bool map = ops.shape == ValueShape::Map;
    Any out;
    Create(ops, out);
    // Null yields the newly created container, not a missing value.
    if (j.is_null()) return out;
    if (map ? !j.is_object() : !j.is_array())
      Fail(map ? "Expected an object" : "Expected an array");
    if (!ReachesObjects(ops.element())) Misplaced();
    std::size_t index = 0;
    for (const auto& [name, item] : j.items()) {
      Scope scope(*this, map ? "['" + name + "']" : "[" + std::to_string(index++) + "]");
      Any key = map ? Key(name, ops.key()) : Any();
      Any element = Node(item, ops.element());
      ops.add(out.Data(), map ? &key : nullptr, element);
    }
    return out;
  }

  // Members whose JSON names a kind are read here; Base::Json fills the others.
  void Members(const json& j, ObjectRef object) {
    const Type* type = object.Type();
    if (type == nullptr || !type->IsRegistered()) Fail("No members are known for this value");
    json rest = json::object();
    for (const auto& [key, value] : j.items()) {
      if (key == kTypeKey) continue;
      if (!ContainsTypeNames(value)) {
        // Members free of "$type" are gathered here and filled by one Populate call after the
        // loop, so they are set after the others whatever their order in the document.
        rest[key] = value;
        continue;
      }
      Scope scope(*this, "." + key);
      if (const FieldInfo* field = FindField(type, key)) {
        // An init-only field keeps what construction gave it, and its JSON is not read at all.
        if (field->IsInitOnly()) continue;
        field->SetValue(object, Node(value, field->ValueOps()));
      } else if (const PropertyInfo* property = FindProperty(type, key)) {
        property->SetValue(object, Node(value, property->ValueOps()));
      }
    }
    try {
      Base::Json::Populate(object, rest);
    } catch (const Base::FormatException& e) {
      // Base::Json receives just this object's remaining members and does not know where the
      // object sits, so the path from the document root is added here.
      throw Base::FormatException(e.Message() + " (in the object at " + path_ + ")",
                                  std::current_exception());
    }
  }

  const Type* Resolve(const json& name, const Type* declared) {
    if (!name.is_string()) Fail("\"$type\" must be a text");
    const std::string& text = name.get_ref<const std::string&>();
    std::string_view full(text);
    full = full.substr(0, full.find(','));
    while (!full.empty() && full.back() == ' ') full.remove_suffix(1);
    while (!full.empty() && full.front() == ' ') full.remove_prefix(1);
    const Type* type = Base::Reflection::Registry::Global().FindType(full);
    // The name in the data can choose only a registered, concrete type that fits the declared one
    // and has a default constructor. All of these tests belong before the return, because Node
    // calls CreateInstance on the result at once.
    if (type == nullptr || !type->IsRegistered() || declared == nullptr ||
        !declared->IsAssignableFrom(type) || type->IsAbstract() ||
        type->DefaultConstructor() == nullptr) {
      Fail("The kind \"" + text + "\" is no registered save type that a '" +
           (declared != nullptr ? declared->FullName() : std::string("?")) + "' can hold");
    }
    return type;
  }

  void Create(const ValueOps& ops, Any& out) {
    // The type's own create function goes first; reflection is the fallback and needs a default
    // constructor. ops.type may itself be null, so it is tested before it is called.
    if (ops.create != nullptr) {
      ops.create(out);
      return;
    }
    const Type* type = ops.type != nullptr ? ops.type() : nullptr;
    if (type == nullptr || type->DefaultConstructor() == nullptr) {
      Fail("Cannot create a '" + (type != nullptr ? type->FullName() : std::string("?")) + "'");
    }
    out = type->CreateInstance();
  }

  Any Key(const std::string& name, const ValueOps& key) {
    if (key.shape == ValueShape::Text) return Any::From(name);
    Any out;
    // Parsing without exceptions turns text that is no JSON into a discarded value, which then
    // simply fails the integer test.
    const json number = json::parse(name, nullptr, false);
    if (key.fromInteger != nullptr && number.is_number_integer()) {
      // Reverses the cast made in KeyText: "18446744073709551615" becomes -1 in signed 64 bits
      // again.
      key.fromInteger(number.get<std::int64_t>(), out);
      return out;
    }
    if (key.code == PrimitiveCode::Char && name.size() == 1) {
      key.fromInteger(static_cast<unsigned char>(name[0]), out);
      return out;
    }
    Fail("The key '" + name + "' is not valid here");
  }

  [[noreturn]] void Misplaced() { Fail("\"$type\" appears where no object is declared"); }
  [[noreturn]] void Fail(const std::string& what) {
    throw Base::FormatException(what + " at " + path_ + ".");
  }

  std::string path_ = "$";
  int depth_ = 0;
};

}  // namespace

// Call this after j has been written from the same value: the walk adds names to the existing tree
// in place and skips parts whose JSON shape does not match.
void AddTypeNames(const void* value, const ValueOps& ops, nlohmann::ordered_json& j) {
  Annotator().Node(value, ops, j);
}

namespace {
// Deeper documents count as naming kinds, so that the reader refuses them.
bool ContainsTypeNames(const json& j, int depth) {
  // The root is level 0, so levels 0 to 128 are examined and reaching level 129 gives true.
  if (depth > kMaxDepth) return true;
  if (j.is_object()) {
    // The key alone counts, whatever its value; Resolve later refuses a "$type" that is not a
    // text.
    if (j.contains(kTypeKey)) return true;
    for (const auto& [key, value] : j.items()) {
      if (ContainsTypeNames(value, depth + 1)) return true;
    }
  } else if (j.is_array()) {
    for (const json& value : j) {
      if (ContainsTypeNames(value, depth + 1)) return true;
    }
  }
  return false;
}
}  // namespace

bool ContainsTypeNames(const json& j) { return ContainsTypeNames(j, 0); }

// Each call uses a new Reader, so the path starts at "$" and the depth at 0 even after an earlier
// read failed.
Any ReadWithTypeNames(const json& j, const ValueOps& ops) { return Reader().Node(j, ops); }

}  // namespace Quarn::Serialization::detail
