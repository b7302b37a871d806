/*
 * Converts between C++ values and JSON trees by walking reflection data: ValueOps gives a value's
 * shape and the operations on it, and Type lists a record's members. Writer and Reader switch on
 * the shape and recurse, and their Value methods ask the converter table first, so a registered
 * converter overrides the built-in handling. Both carry the path of the current value for error
 * messages and a cache of member lists, so the entry points make a new one per call. The converter
 * table is shared between calls and guarded by a lock.
 */
#include "base/Json.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/detail/JsonFastParse.h"
#include "base/reflection/Enum.h"
#include "base/reflection/Type.h"

namespace Base::Json {

using Base::detail::PrimitiveCode;
using Base::detail::ValueOps;
using Base::detail::ValueShape;
using nlohmann::json;
using ojson = nlohmann::ordered_json;
using Reflection::ObjectRef;
using Reflection::Type;

namespace {

// Deeper documents are refused rather than risking the stack on hostile input.
constexpr int kMaxDepth = 128;

// Look-ups take the mutex shared and registration takes it exclusively, so threads that convert
// documents at the same time do not wait for one another here.
struct ConverterTable {
  std::shared_mutex mutex;
  std::unordered_map<std::type_index, Converter> converters;
};

ConverterTable& Converters() {
  // A local static is built on first use, so a converter can be registered during static
  // initialisation without depending on the order of source files.
  static ConverterTable table;
  return table;
}

const Converter* FindConverter(const std::type_info* type) {
  // Null, from here or from the look-up below, tells the caller to go on with its built-in
  // handling.
  if (type == nullptr) return nullptr;
  ConverterTable& table = Converters();
  std::shared_lock lock(table.mutex);
  if (table.converters.empty()) return nullptr;
  auto it = table.converters.find(std::type_index(*type));
  return it == table.converters.end() ? nullptr : &it->second;
}

std::string TypeName(const Type* type) {
  return type != nullptr ? type->FullName() : std::string("?");
}

// Both an unset ops.type and a null type end up as "?", so that building an error message cannot
// fail on them.
std::string TypeName(const ValueOps& ops) { return TypeName(ops.type ? ops.type() : nullptr); }

[[noreturn]] void ThrowNoConversion(const Type* type, const std::string& path) {
  throw NotSupportedException("Type '" + TypeName(type) +
                              "' has no JSON conversion (register its fields or a converter) at " +
                              path + ".");
}

bool IsIdentifier(std::string_view key) {
  // The casts matter: the cctype functions are undefined for negative values, which bytes above
  // 0x7F would give where char is signed.
  if (key.empty() || std::isdigit(static_cast<unsigned char>(key.front()))) return false;
  return std::all_of(key.begin(), key.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// A member key in a JSON path: ".name", or "['some key']" when it is not an identifier.
void AppendKey(std::string& path, std::string_view key) {
  // "name" becomes ".name", while "2nd" starts with a digit and becomes "['2nd']".
  if (IsIdentifier(key)) {
    path += '.';
    path += key;
  } else {
    path += "['";
    path += key;
    path += "']";
  }
}

// The JSON path of the value being converted ("$.items[2].name").
class Path {
 public:
  // Adds one step to the path for as long as it lives. The length is noted before the step is
  // appended and the destructor cuts back to it, also when an exception passes through. Scopes
  // must therefore end in the reverse order of their creation: index 2 turns "$.items" into
  // "$.items[2]", and the end of the scope restores "$.items".
  class Scope {
   public:
    Scope(Path& path, std::string_view key) : path_(path), size_(path.text_.size()) {
      AppendKey(path.text_, key);
    }
    Scope(Path& path, std::size_t index) : path_(path), size_(path.text_.size()) {
      path.text_ += '[' + std::to_string(index) + ']';
    }
    ~Scope() { path_.text_.resize(size_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Path& path_;
    std::size_t size_;
  };
  const std::string& Text() const { return text_; }

 private:
  std::string text_ = "$";
};

// Public instance fields and read-write properties, base class members first.
std::vector<const Reflection::MemberInfo*> JsonMembers(const Type* type) {
  std::vector<std::pair<int, const Reflection::MemberInfo*>> ranked;
  for (const Reflection::MemberInfo* m :
       type->GetMembers(Reflection::MemberFilter::Instance | Reflection::MemberFilter::Public)) {
    if (m->Kind() == Reflection::MemberKind::Property) {
      const auto* p = static_cast<const Reflection::PropertyInfo*>(m);
      // Both accessors are needed, as one member list serves writing and reading.
      if (!p->CanRead() || !p->CanWrite()) continue;
    } else if (m->Kind() != Reflection::MemberKind::Field) {
      continue;
    }
    int depth = 0;
    // Counts the types from the declaring one up to the root: a root class gives 1, its direct
    // subclass 2.
    for (const Type* at = m->DeclaringType(); at != nullptr; at = at->BaseType()) ++depth;
    ranked.emplace_back(depth, m);
  }
  // Stable, so that members of one type keep the order in which GetMembers lists them.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const Reflection::MemberInfo*> members;
  for (const auto& [depth, m] : ranked) members.push_back(m);
  return members;
}

// The members of each type met in one document, listed once however many records it holds.
class MemberCache {
 public:
  const std::vector<const Reflection::MemberInfo*>& Of(const Type* type) {
    auto it = members_.find(type);
    if (it == members_.end()) it = members_.emplace(type, JsonMembers(type)).first;
    return it->second;
  }

 private:
  // Node-based: a reference stays valid while nested records add their types.
  std::unordered_map<const Type*, std::vector<const Reflection::MemberInfo*>> members_;
};

bool IsSignedCode(PrimitiveCode code) {
  return code == PrimitiveCode::SByte || code == PrimitiveCode::Int16 ||
         code == PrimitiveCode::Int32 || code == PrimitiveCode::Int64;
}

bool IsIntegerCode(PrimitiveCode code) {
  return IsSignedCode(code) || code == PrimitiveCode::Byte || code == PrimitiveCode::UInt16 ||
         code == PrimitiveCode::UInt32 || code == PrimitiveCode::UInt64;
}

// The minimum is signed and the maximum unsigned, because no single 64-bit type holds both
// INT64_MIN and UINT64_MAX. Codes without a case of their own get the full unsigned range.
std::pair<std::int64_t, std::uint64_t> RangeOf(PrimitiveCode code) {
  switch (code) {
    case PrimitiveCode::SByte:
      return {INT8_MIN, INT8_MAX};
    case PrimitiveCode::Byte:
      return {0, UINT8_MAX};
    case PrimitiveCode::Int16:
      return {INT16_MIN, INT16_MAX};
    case PrimitiveCode::UInt16:
      return {0, UINT16_MAX};
    case PrimitiveCode::Int32:
      return {INT32_MIN, INT32_MAX};
    case PrimitiveCode::UInt32:
      return {0, UINT32_MAX};
    case PrimitiveCode::Int64:
      return {INT64_MIN, INT64_MAX};
    default:
      return {0, UINT64_MAX};
  }
}

// ---- writing ---------------------------------------------------------------------------------

class Writer {
 public:
  ojson Value(const void* p, const ValueOps& ops) {
    // Looked up before the shape, so a converter can take over any type, primitives and containers
    // included.
    if (const Converter* converter = FindConverter(ops.cpp)) return converter->write(p);
    switch (ops.shape) {
      case ValueShape::Primitive:
        return Primitive(p, ops);
      case ValueShape::Enum: {
        const std::int64_t bits = ops.toInteger(p);
        if (IsSignedCode(ops.code)) return ojson(bits);
        // The mask cuts the value to the width of the underlying type: should the 64 bits be those
        // of -1 and the code Byte, 255 is written.
        return ojson(static_cast<std::uint64_t>(bits) & RangeOf(ops.code).second);
      }
      case ValueShape::Text:
        return ojson(*static_cast<const std::string*>(p));
      case ValueShape::Object:
        return Object(ops.object(p));
      case ValueShape::Sequence: {
        ojson array = ojson::array();
        std::size_t index = 0;
        ops.forEach(p, [&](const void*, const void* element) {
          // The scope spans the recursive call, so an error further down names this element.
          Path::Scope scope(path_, index++);
          array.push_back(Value(element, ops.element()));
        });
        return array;
      }
      case ValueShape::Map: {
        // A map declares no order: its keys are written sorted, whatever its own order.
        std::vector<std::pair<std::string, ojson>> entries;
        const ValueOps& key = ops.key();
        ops.forEach(p, [&](const void* k, const void* v) {
          std::string name = KeyText(k, key);
          Path::Scope scope(path_, name);
          ojson value = Value(v, ops.element());
          entries.emplace_back(std::move(name), std::move(value));
        });
        // The order is that of the text, not of the number: integer keys 2 and 10 come out as
        // "10", "2".
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        // The keys are unique: appended as they are, without the ordered tree's look-up each.
        ojson object = ojson::object();
        auto& members = object.get_ref<ojson::object_t&>();
        members.reserve(entries.size());
        for (auto& [name, value] : entries) members.emplace_back(std::move(name), std::move(value));
        return object;
      }
      case ValueShape::Optional: {
        // Stays null unless forEach reports a value.
        ojson result(nullptr);
        ops.forEach(p, [&](const void*, const void* v) { result = Value(v, ops.element()); });
        return result;
      }
      case ValueShape::Value:
        // A record held by value goes straight to Record, without the cycle check in Object: it
        // cannot contain itself, so a cycle has to pass through an object reference.
        return Record(ObjectRef(const_cast<void*>(p), ops.type()));
    }
    return ojson(nullptr);
  }

  ojson Boxed(const Any& value) {
    // An empty box has no ops to dispatch on, so it is settled as null before Value is called.
    if (!value.HasValue()) return ojson(nullptr);
    return Value(value.Data(), *value.Ops());
  }

  ojson Object(ObjectRef object) {
    if (!object) return ojson(nullptr);
    // active_ holds the objects on the way from the root to this one. Meeting one of them again
    // would recurse without end, so it is refused. An object referenced twice side by side is fine
    // and is written twice, as it was popped in between.
    if (std::find(active_.begin(), active_.end(), object.Get()) != active_.end()) {
      throw InvalidOperationException("Self referencing loop detected at " + path_.Text() + ".");
    }
    active_.push_back(object.Get());
    ojson result = Record(object);
    active_.pop_back();
    return result;
  }

 private:
  ojson Primitive(const void* p, const ValueOps& ops) {
    switch (ops.code) {
      case PrimitiveCode::Boolean:
        return ojson(*static_cast<const bool*>(p));
      case PrimitiveCode::Char:
        return ojson(std::string(1, *static_cast<const char*>(p)));
      case PrimitiveCode::Single: {
        // Through the float's shortest text, so that 0.1f is written 0.1.
        char buffer[32];
        const float value = *static_cast<const float*>(p);
        // JSON has no infinity or NaN; nlohmann writes such a double as null.
        if (!std::isfinite(value)) return ojson(static_cast<double>(value));
        // Widening directly would give 0.10000000149011612 for 0.1f, since the double keeps the
        // float's rounding error.
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
        return ojson(std::stod(std::string(buffer, ec == std::errc() ? end : buffer)));
      }
      case PrimitiveCode::Double:
        return ojson(*static_cast<const double*>(p));
      default: {
        const std::int64_t bits = ops.toInteger(p);
        if (IsSignedCode(ops.code)) return ojson(bits);
        // A UInt64 above INT64_MAX can travel through the signed 64 bits only as a negative
        // number; the cast restores it, so -1 becomes 18446744073709551615.
        return ojson(static_cast<std::uint64_t>(bits));
      }
    }
  }

  // JSON object keys are strings, so text is used as it is, and characters and integers are turned
  // into text, enums by their number. Other key types, such as Boolean or floating point, end in
  // the exception. Reader::Key is the counterpart.
  std::string KeyText(const void* key, const ValueOps& ops) {
    if (ops.shape == ValueShape::Text) return *static_cast<const std::string*>(key);
    if (ops.shape == ValueShape::Primitive && ops.code == PrimitiveCode::Char) {
      return std::string(1, *static_cast<const char*>(key));
    }
    if ((ops.shape == ValueShape::Primitive || ops.shape == ValueShape::Enum) &&
        IsIntegerCode(ops.code)) {
      const std::int64_t bits = ops.toInteger(key);
      return IsSignedCode(ops.code) ? std::to_string(bits)
                                    : std::to_string(static_cast<std::uint64_t>(bits));
    }
    throw NotSupportedException("Map keys of type '" + TypeName(ops) +
                                "' cannot be written as JSON at " + path_.Text() + ".");
  }

  ojson Record(ObjectRef object) {
    const Type* type = object.Type();
    if (type != nullptr && type->CppType() != nullptr) {
      // A second look-up, by the object's own type: ToJson(ObjectRef) comes here through Object
      // without passing Value.
      if (const Converter* converter = FindConverter(type->CppType())) {
        return converter->write(object.Get());
      }
    }
    if (type == nullptr || !type->IsRegistered()) ThrowNoConversion(type, path_.Text());
    // The hook runs before any member is read, so what it changes in the object is what gets
    // written.
    if (const auto* hooks = type->GetAttribute<Hooks>(); hooks && hooks->beforeWrite) {
      hooks->beforeWrite(object);
    }
    ojson result = ojson::object();
    for (const Reflection::MemberInfo* m : members_.Of(type)) {
      // This affects writing alone: Reader::Members does not look at the attribute and still reads
      // the member if the JSON has it.
      if (m->GetAttribute<NotWrittenAttribute>() != nullptr) continue;
      Path::Scope scope(path_, m->Name());
      if (m->Kind() == Reflection::MemberKind::Field) {
        const auto* field = static_cast<const Reflection::FieldInfo*>(m);
        // A field is read through its address; a property has to call its getter, which yields a
        // boxed value.
        result[m->Name()] = Value(field->Address(object), field->ValueOps());
      } else {
        result[m->Name()] =
            Boxed(static_cast<const Reflection::PropertyInfo*>(m)->GetValue(object));
      }
    }
    return result;
  }

  Path path_;
  MemberCache members_;
  std::vector<const void*> active_;  // objects being written, to refuse cycles
};

// ---- reading ---------------------------------------------------------------------------------

class Reader {
 public:
  explicit Reader(const Options& options) : options_(options) {}

  // Builds a new value in out. Unless a converter decides otherwise, JSON null gives an empty
  // string, an empty container or no object, depending on the shape, while primitives, enums and
  // records held by value refuse it.
  void Value(const json& j, const ValueOps& target, Any& out) {
    // Holds one level until this call returns. An object or record created below takes a second
    // one in Members, whereas one that is filled in place takes just that one.
    DepthGuard guard(*this);
    if (const Converter* converter = FindConverter(target.cpp)) {
      Convert(*converter, j, out);
      return;
    }
    switch (target.shape) {
      case ValueShape::Primitive:
        Primitive(j, target, out);
        return;
      case ValueShape::Enum:
        Enum(j, target, out);
        return;
      case ValueShape::Text:
        if (j.is_null()) {
          out = Any::From(std::string());
        } else if (j.is_string()) {
          out = Any::From(j.get_ref<const std::string&>());
        } else {
          Mismatch("a string", j);
        }
        return;
      case ValueShape::Object:
        if (j.is_null()) {
          out = Any::None(target.type());
          return;
        }
        // Created first and filled afterwards, so members that the JSON leaves out keep the values
        // they got on creation.
        Create(target, out);
        Members(j, out.Ref());
        return;
      case ValueShape::Sequence: {
        if (!j.is_null() && !j.is_array()) Mismatch("an array", j);
        Create(target, out);
        if (j.is_null()) return;
        for (std::size_t i = 0; i < j.size(); ++i) {
          Path::Scope scope(path_, i);
          Any element;
          Value(j[i], target.element(), element);
          // A sequence has no keys, hence the null; the map case below passes one.
          Add(target, out, nullptr, element);
        }
        return;
      }
      case ValueShape::Map: {
        if (!j.is_null() && !j.is_object()) Mismatch("an object", j);
        Create(target, out);
        if (j.is_null()) return;
        for (const auto& [name, item] : j.items()) {
          Path::Scope scope(path_, name);
          // Converted inside the scope, so that a message about a bad key already carries it in
          // the path.
          Any key = Key(name, target.key());
          Any value;
          Value(item, target.element(), value);
          Add(target, out, &key, value);
        }
        return;
      }
      case ValueShape::Optional:
        if (j.is_null()) {
          out = Any::None(target.type());
        } else {
          Value(j, target.element(), out);
        }
        return;
      case ValueShape::Value:
        if (!j.is_object()) Mismatch("an object", j);
        Create(target, out);
        Members(j, out.Ref());
        return;
    }
  }

  // Fills an object that already exists. The loop runs over the type's members, not over the
  // JSON's keys: a key without a member is ignored, and a member without a key keeps its value.
  // Names have to match exactly, including case. Populate enters here directly, which is why the
  // JSON kind and the type are checked again.
  void Members(const json& j, ObjectRef object) {
    DepthGuard guard(*this);
    if (!j.is_object()) Mismatch("an object", j);
    const Type* type = object.Type();
    if (type == nullptr || !type->IsRegistered()) ThrowNoConversion(type, path_.Text());
    for (const Reflection::MemberInfo* m : members_.Of(type)) {
      auto it = j.find(m->Name());
      if (it == j.end()) continue;
      Path::Scope scope(path_, m->Name());
      if (m->Kind() == Reflection::MemberKind::Field) {
        Field(*it, object, *static_cast<const Reflection::FieldInfo*>(m));
      } else {
        Property(*it, object, *static_cast<const Reflection::PropertyInfo*>(m));
      }
    }
    // Runs after the loop, so the hook sees the members as read; it also runs when no key matched.
    if (const auto* hooks = type->GetAttribute<Hooks>(); hooks && hooks->afterRead) {
      hooks->afterRead(object);
    }
  }

 private:
  struct DepthGuard {
    explicit DepthGuard(Reader& reader) : reader_(reader) {
      // With the limit at 128, opening the 129th level throws.
      if (++reader_.depth_ > kMaxDepth) {
        throw FormatException("JSON nested deeper than " + std::to_string(kMaxDepth) +
                              " levels at " + reader_.path_.Text() + ".");
      }
    }
    ~DepthGuard() { --reader_.depth_; }
    Reader& reader_;
  };

  // Records held by value and objects already present are filled in place.
  void Field(const json& j, ObjectRef object, const Reflection::FieldInfo& field) {
    // Writer includes init-only fields, so they may well be in the JSON; they are skipped here
    // without an error.
    if (field.IsInitOnly()) return;
    const ValueOps& ops = field.ValueOps();
    // A converter builds the whole value from the JSON, so it rules out filling in place.
    const bool converted = FindConverter(ops.cpp) != nullptr;
    if (!converted && j.is_object() && ops.shape == ValueShape::Value) {
      // The record's own address is passed on, so members missing from the JSON keep their present
      // values instead of falling back to defaults.
      Members(j, ObjectRef(field.Address(object), field.FieldType()));
      return;
    }
    if (!converted && j.is_object() && ops.shape == ValueShape::Object) {
      if (ObjectRef existing = ops.object(field.Address(object))) {
        Members(j, existing);
        return;
      }
    }
    // Reached for the other shapes, for converters, for JSON that is not an object and for an
    // object field that is still empty: a new value is built and assigned whole.
    Any value;
    Value(j, ops, value);
    Assign([&] { field.SetValue(object, value); });
  }

  void Property(const json& j, ObjectRef object, const Reflection::PropertyInfo& property) {
    const ValueOps& ops = property.ValueOps();
    // A property gives no address, so a record held by value is built anew and handed to the
    // setter. An object that is already there is filled through the reference the getter returns,
    // and the setter is not called.
    if (FindConverter(ops.cpp) == nullptr && j.is_object() && ops.shape == ValueShape::Object) {
      Any current = property.GetValue(object);
      if (current.HasValue()) {
        Members(j, current.Ref());
        return;
      }
    }
    Any value;
    Value(j, ops, value);
    Assign([&] { property.SetValue(object, value); });
  }

  // Runs a setter and turns its InvalidCastException into a FormatException that names the path
  // and carries the original exception. Other exceptions pass through unchanged.
  template <class F>
  void Assign(F&& assign) {
    try {
      assign();
    } catch (const InvalidCastException& e) {
      throw FormatException(e.Message() + " At " + path_.Text() + ".", std::current_exception());
    }
  }

  void Create(const ValueOps& target, Any& out) {
    // The type's own create function comes first and reflection second; a type that offers neither
    // cannot be read.
    if (target.create != nullptr) {
      target.create(out);
      return;
    }
    const Type* type = target.type != nullptr ? target.type() : nullptr;
    if (type != nullptr && type->DefaultConstructor() != nullptr) {
      out = type->CreateInstance();
      return;
    }
    throw FormatException("Cannot create an instance of '" + TypeName(type) + "' at " +
                          path_.Text() + ".");
  }

  void Add(const ValueOps& target, Any& container, Any* key, Any& value) {
    try {
      target.add(container.Data(), key, value);
    } catch (const InvalidCastException& e) {
      throw FormatException(e.Message() + " At " + path_.Text() + ".", std::current_exception());
    }
  }

  // A converter does not know where in the document it is, so the path is added here.
  // Base::Exception has a handler of its own because its text comes from Message().
  void Convert(const Converter& converter, const json& j, Any& out) {
    try {
      converter.read(j, out);
    } catch (const Base::Exception& e) {
      throw FormatException("Invalid value at " + path_.Text() + ": " + e.Message(),
                            std::current_exception());
    } catch (const std::exception& e) {
      throw FormatException("Invalid value at " + path_.Text() + ": " + e.what(),
                            std::current_exception());
    }
  }

  [[noreturn]] void Mismatch(const char* expected, const json& j) {
    const std::string found = j.type_name();
    // Of the names type_name() gives, array and object take "an"; null takes no article at all, as
    // in "Expected an array at $.items, found null."
    const bool vowel = found.front() == 'a' || found.front() == 'o';
    throw FormatException(std::string("Expected ") + expected + " at " + path_.Text() + ", found " +
                          (j.is_null() ? found : (vowel ? "an " : "a ") + found) + ".");
  }

  [[noreturn]] void OutOfRange(const json& j, const ValueOps& target) {
    throw FormatException("Value " + j.dump() + " at " + path_.Text() + " is out of range for " +
                          TypeName(target) + ".");
  }

  // The JSON number as 64 bits for an integer target; integral floating-point numbers count.
  std::int64_t Integer(const json& j, const ValueOps& target, const char* expected) {
    const auto [min, max] = RangeOf(target.code);
    const bool unsignedTarget = !IsSignedCode(target.code);
    // nlohmann's parser stores non-negative integers as unsigned, so most numbers take this
    // branch. It has to come first, because is_number_integer() is true for them as well.
    if (j.is_number_unsigned()) {
      const auto value = j.get<std::uint64_t>();
      if (value > max) OutOfRange(j, target);
      // The cast keeps the 64 bits: 18446744073709551615 for a UInt64 target is returned as -1,
      // and the same bits are read as unsigned again later.
      return static_cast<std::int64_t>(value);
    }
    if (j.is_number_integer()) {
      const auto value = j.get<std::int64_t>();
      if (unsignedTarget ? value < 0 : value < min) OutOfRange(j, target);
      if (!unsignedTarget && static_cast<std::uint64_t>(value) > max && value > 0) {
        OutOfRange(j, target);
      }
      return value;
    }
    if (j.is_number_float()) {
      const double value = j.get<double>();
      // 3.0 counts as the integer 3, while 3.5 is reported as the wrong kind of value.
      if (std::trunc(value) != value) Mismatch(expected, j);
      // The bound of 2^64 is tested before the cast, because converting a larger double to
      // uint64_t is undefined. For a Byte target 300.0 passes that test and then fails on 300 >
      // 255.
      if (value < static_cast<double>(min) || value >= 18446744073709551616.0 ||
          (value >= 0 && static_cast<std::uint64_t>(value) > max)) {
        OutOfRange(j, target);
      }
      // Non-negative values go through uint64_t, as one above INT64_MAX could not be converted to
      // int64_t directly.
      return value < 0 ? static_cast<std::int64_t>(value)
                       : static_cast<std::int64_t>(static_cast<std::uint64_t>(value));
    }
    Mismatch(expected, j);
  }

  void Primitive(const json& j, const ValueOps& target, Any& out) {
    switch (target.code) {
      case PrimitiveCode::Boolean:
        if (!j.is_boolean()) Mismatch("a boolean", j);
        out = Any::From(j.get<bool>());
        return;
      case PrimitiveCode::Char:
        // size() counts bytes, so a character outside ASCII, which takes two or more in UTF-8, is
        // refused.
        if (!j.is_string() || j.get_ref<const std::string&>().size() != 1) {
          Mismatch("a one-character string", j);
        }
        // Through unsigned char, so that a byte above 0x7F is passed on as a positive number.
        target.fromInteger(static_cast<unsigned char>(j.get_ref<const std::string&>()[0]), out);
        return;
      case PrimitiveCode::Single:
      case PrimitiveCode::Double:
        if (!j.is_number()) Mismatch("a number", j);
        target.fromReal(j.get<double>(), out);
        return;
      default:
        target.fromInteger(Integer(j, target, "an integer"), out);
        return;
    }
  }

  void Enum(const json& j, const ValueOps& target, Any& out) {
    // With enumNames off a string goes on to Integer below, which refuses it as not being a
    // number.
    if (j.is_string() && options_.enumNames) {
      try {
        target.fromInteger(ParseEnum(target.type(), j.get_ref<const std::string&>()), out);
      } catch (const ArgumentException& e) {
        throw FormatException(e.Message() + " At " + path_.Text() + ".", std::current_exception());
      } catch (const OverflowException& e) {
        throw FormatException(e.Message() + " At " + path_.Text() + ".", std::current_exception());
      }
      return;
    }
    target.fromInteger(
        Integer(j, target, options_.enumNames ? "an enum name or number" : "an enum number"), out);
  }

  Any Key(const std::string& name, const ValueOps& key) {
    Any out;
    if (key.shape == ValueShape::Text) {
      out = Any::From(name);
      return out;
    }
    if (key.shape == ValueShape::Primitive && key.code == PrimitiveCode::Char && name.size() == 1) {
      key.fromInteger(static_cast<unsigned char>(name[0]), out);
      return out;
    }
    if ((key.shape == ValueShape::Primitive || key.shape == ValueShape::Enum) &&
        IsIntegerCode(key.code)) {
      // The false turns exceptions off: text that is not JSON gives a discarded value, which is
      // not an integer and so ends in the error below. "7" is accepted, "1.5" and "abc" are not.
      // Going through Value also applies the range check and a converter registered for the key
      // type.
      json number = json::parse(name, nullptr, false);
      if (number.is_number_integer()) {
        Value(number, key, out);
        return out;
      }
    }
    throw FormatException("Key '" + name + "' at " + path_.Text() + " is not a valid " +
                          TypeName(key) + ".");
  }

  // Held by reference, so the options must outlive the Reader; the entry points use it within a
  // single expression.
  const Options& options_;
  Path path_;
  MemberCache members_;
  int depth_ = 0;
};

// Follows the parser through the document, so that a syntax error can name where it happened.
struct ParseTracker {
  // One open array or object. An array uses count, the number of values begun in it so far; an
  // object uses key, the last key met.
  struct Frame {
    bool array;
    std::size_t count = 0;
    std::string key;
  };
  std::vector<Frame> frames;

  void BeginValue() {
    // In an object the key already marks the place, so nothing is counted there.
    if (!frames.empty() && frames.back().array) ++frames.back().count;
  }
  // For {"items":[1,{"a": the frames hold key "items", count 2 and key "a", which gives
  // "$.items[1].a". An array with no value yet and an object with no key yet add nothing.
  std::string Text() const {
    std::string text = "$";
    for (const Frame& f : frames) {
      if (f.array) {
        if (f.count > 0) text += '[' + std::to_string(f.count - 1) + ']';
      } else if (!f.key.empty()) {
        AppendKey(text, f.key);
      }
    }
    return text;
  }
};

}  // namespace

nlohmann::ordered_json ToJson(const Any& value) { return Writer().Boxed(value); }

// Starts at Object rather than Value, so the root is on the active list and a reference back to it
// is caught.
nlohmann::ordered_json ToJson(ObjectRef object) {
  if (!object) return ojson(nullptr);
  return Writer().Object(object);
}

void Populate(ObjectRef object, const nlohmann::json& json, const Options& options) {
  // There has to be an object to fill, so null is an error here, while ToJson writes it as null.
  if (!object) throw ArgumentNullException("object");
  Reader(options).Members(json, object);
}

nlohmann::json Parse(std::string_view text) {
  // *fast is not a local variable, so without std::move the whole tree would be copied on return.
  if (std::optional<json> fast = detail::FastParse(text)) return std::move(*fast);
  // Malformed (or unusual) text: parsed again with the path tracked, to name where it broke.
  ParseTracker tracker;
  json::parser_callback_t callback = [&](int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
        // Counted in the parent before the new frame is pushed; the other way round a nested array
        // would count itself as its own first element.
        tracker.BeginValue();
        tracker.frames.push_back({false, 0, {}});
        break;
      case json::parse_event_t::array_start:
        tracker.BeginValue();
        tracker.frames.push_back({true, 0, {}});
        break;
      case json::parse_event_t::key:
        tracker.frames.back().key = parsed.get<std::string>();
        break;
      case json::parse_event_t::value:
        tracker.BeginValue();
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        // The parent's frame is on top again with its key or count intact, so the path goes on
        // from there.
        tracker.frames.pop_back();
        break;
    }
    // Returning true keeps the value; false would make nlohmann drop it from the result.
    return true;
  };
  try {
    return json::parse(text.begin(), text.end(), callback);
  } catch (const json::exception& e) {
    // The frames are as the parser left them when it threw, so the path shows how far it had got.
    throw FormatException("Malformed JSON at " + tracker.Text() + ": " + e.what(),
                          std::current_exception());
  }
}

namespace {
// One body for both tree types. nlohmann stores strings unchecked and looks at their encoding only
// when dumping, so bad UTF-8 comes to light here.
template <class J>
std::string DumpTree(const J& tree, int indent) {
  try {
    return tree.dump(indent);
  } catch (const nlohmann::json::exception& e) {
    throw FormatException(
        std::string("Text that is not valid UTF-8 cannot be written as JSON: ") + e.what(),
        std::current_exception());
  }
}
}  // namespace

std::string Dump(const nlohmann::json& json, int indent) { return DumpTree(json, indent); }
std::string Dump(const nlohmann::ordered_json& json, int indent) { return DumpTree(json, indent); }

void RegisterConverter(const std::type_info& type, Converter converter) {
  ConverterTable& table = Converters();
  std::unique_lock lock(table.mutex);
  // Registering a type again replaces its earlier converter.
  table.converters.insert_or_assign(std::type_index(type), std::move(converter));
}

namespace detail {

// Each call has a Writer of its own, so paths in its messages start at "$" again, even when a
// converter calls this for a part of a larger document.
nlohmann::ordered_json Write(const void* value, const Base::detail::ValueOps& ops) {
  return Writer().Value(value, ops);
}

// Builds a new value in out, in contrast to Populate, which fills an object the caller already
// has.
void Read(const nlohmann::json& json, const Base::detail::ValueOps& target, Any& out,
          const Options& options) {
  Reader(options).Value(json, target, out);
}

}  // namespace detail

}  // namespace Base::Json
