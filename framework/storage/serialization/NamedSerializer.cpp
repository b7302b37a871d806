/*
 * Finds a member by name through reflection, converts the serializer's current value to the
 * member's type and assigns it. SetParameter leads to SetMember, which asks ReadTypedValue for the
 * value; that picks a reader by type and calls the derived class's virtual Read method. Readers
 * report failure through error_, which SetMember holds by reference and checks before it assigns.
 * The table of readers and the cache of lookups are shared by all serializers, while error_
 * belongs to one.
 */
#include "framework/storage/serialization/NamedSerializer.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "base/Errors.h"
#include "base/reflection/Member.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/TypeOf.h"

namespace Quarn::Serialization {

namespace {

using Base::Reflection::MemberFilter;

// cpp serves the exact match; type is a function so that reflection is asked only when the
// fallback search needs it.
struct ReaderEntry {
  const std::type_info* cpp;
  const Base::Reflection::Type* (*type)();
  Base::Any (*read)(NamedSerializer& serializer);
};

// Method is a template argument, so the lambda captures nothing and converts to a plain function
// pointer. The call through the member pointer is still virtual and reaches the derived class's
// reader.
template <class V, auto Method>
ReaderEntry Entry() {
  return {&typeid(V), &Base::Reflection::TypeOf<V>,
          [](NamedSerializer& s) { return Base::Any::From((s.*Method)()); }};
}

// The simple readers in the serializer's declaration order: the fallback for a type without
// its own reader is the first one whose result it can hold.
const std::vector<ReaderEntry>& Readers() {
  // Moving an entry can change which reader a type without its own gets.
  static const std::vector<ReaderEntry> readers = {
      Entry<std::string, &NamedSerializer::ReadString>(),
      Entry<bool, &NamedSerializer::ReadBool>(),
      Entry<std::uint8_t, &NamedSerializer::ReadByte>(),
      Entry<std::uint16_t, &NamedSerializer::ReadUShort>(),
      Entry<std::int32_t, &NamedSerializer::ReadInt>(),
      Entry<float, &NamedSerializer::ReadFloat>(),
      Entry<std::uint32_t, &NamedSerializer::ReadUInt>(),
      Entry<std::int64_t, &NamedSerializer::ReadLong>(),
      Entry<FInt, &NamedSerializer::ReadScalar>(),
      Entry<Integer2, &NamedSerializer::ReadInteger2>(),
      Entry<Scalar2, &NamedSerializer::ReadScalar2>(),
      Entry<RangedProperty, &NamedSerializer::ReadRangedProperty>(),
      Entry<ModifiablePropertyScalar, &NamedSerializer::ReadModifiedProperty>(),
      Entry<ScalarChecker, &NamedSerializer::ReadScalarCheckerProperty>(),
      Entry<RangeFloat, &NamedSerializer::ReadRangeSingle>(),
      Entry<RangeInt, &NamedSerializer::ReadRangeInt>(),
      Entry<Base::Guid, &NamedSerializer::ReadGuid>(),
  };
  return readers;
}

// NonPublic lets registered fields that are not public be set by name; without Static, static
// members are not found.
constexpr MemberFilter kMemberFilter =
    MemberFilter::Instance | MemberFilter::Public | MemberFilter::NonPublic;

}  // namespace

NamedSerializer::SimpleReader NamedSerializer::FindSimpleReader(const ValueOps& type) {
  static std::mutex mutex;
  static std::unordered_map<std::type_index, SimpleReader> byType;
  const std::type_index key(*type.cpp);
  // Guards the map shared by all threads and stays held during the search, so nothing called below
  // may come back into this method.
  std::lock_guard lock(mutex);
  if (auto it = byType.find(key); it != byType.end()) return it->second;
  SimpleReader found = nullptr;
  // Exact matches come first over the whole table; otherwise an earlier reader whose result merely
  // fits could take a type that has its own.
  for (const ReaderEntry& entry : Readers()) {
    if (*entry.cpp == *type.cpp) {
      found = entry.read;
      break;
    }
  }
  if (found == nullptr && type.type != nullptr) {
    const Base::Reflection::Type* target = type.type();
    for (const ReaderEntry& entry : Readers()) {
      if (target->IsAssignableFrom(entry.type())) {
        found = entry.read;
        break;
      }
    }
  }
  // A null result is stored too, so a type without a reader is searched for once.
  byType.emplace(key, found);
  return found;
}

Base::Any NamedSerializer::ReadTypedValue(const ValueOps& type) {
  // Enumerations and arrays are settled by shape, since the table of simple readers has no entries
  // for them.
  if (type.shape == Base::detail::ValueShape::Enum) return ReadEnum(type);
  if (type.shape == Base::detail::ValueShape::Sequence) return ReadArray(type);
  if (SimpleReader reader = FindSimpleReader(type)) return reader(*this);
  error_ = ErrorCode::WrongValue;
  return Base::Any();
}

namespace {
// Turns a value of the wrong type or a missing value into WrongValue; other exceptions from the
// setter reach the caller.
template <class Member>
void Assign(const Member& member, Base::Reflection::ObjectRef target, const Base::Any& value,
            NamedSerializer::ErrorCode& error) {
  try {
    member.SetValue(target, value);
  } catch (const Base::InvalidCastException&) {
    error = NamedSerializer::ErrorCode::WrongValue;
  } catch (const Base::NullReferenceException&) {
    error = NamedSerializer::ErrorCode::WrongValue;
  }
}

// The field of that name, else the property, set to valueFor(member's ValueOps) unless that
// left an error; a missing or read-only member sets the error instead.
template <class ValueFor>
void SetMember(INamedSerializable& object, std::string_view name, NamedSerializer::ErrorCode& error,
               ValueFor valueFor) {
  using ErrorCode = NamedSerializer::ErrorCode;
  const Base::Reflection::ObjectRef target = Base::Reflection::ObjectRef::Of(&object);
  const Base::Reflection::Type* type = target.Type();
  const auto set = [&](const auto& member) {
    // decltype(auto) keeps the reference when a ready value is passed in and holds the result when
    // one is converted. This call is outside Assign's try, so an exception thrown by a reader is
    // not turned into an error code.
    decltype(auto) value = valueFor(member.ValueOps());
    // error is the serializer's own error_, so it shows what the reader has just reported, and
    // also an error left from before, which blocks the assignment as well.
    if (error == ErrorCode::None) Assign(member, target, value, error);
  };
  if (const Base::Reflection::FieldInfo* field = type->GetField(name, kMemberFilter)) {
    // A read-only field ends the search: a property of the same name is not tried.
    if (field->IsInitOnly()) {
      error = ErrorCode::CanNotWrite;
    } else {
      set(*field);
    }
    return;
  }
  const Base::Reflection::PropertyInfo* property = type->GetProperty(name, kMemberFilter);
  if (property == nullptr) {
    error = ErrorCode::WrongName;
  } else if (!property->CanWrite()) {
    error = ErrorCode::CanNotWrite;
  } else {
    set(*property);
  }
}
}  // namespace

void NamedSerializer::SetParameter(INamedSerializable& object, std::string_view name) {
  // Since error_ is not cleared here, the current value has to be set first through a call that
  // clears it.
  SetMember(object, name, error_, [this](const ValueOps& ops) { return ReadTypedValue(ops); });
}

void NamedSerializer::SetParameter(INamedSerializable& object, std::string_view name,
                                   const Base::Any& value) {
  error_ = ErrorCode::None;
  // The explicit return type hands the value on by reference; without it the lambda would return a
  // copy.
  SetMember(object, name, error_, [&value](const ValueOps&) -> const Base::Any& { return value; });
}

void NamedSerializableBase::WriteParameters(NamedSerializer&) {
  throw Base::NotImplementedException("Named objects are read from text, never written to it.");
}

// Passes the call back to the serializer, which looks the name up on this object.
void NamedSerializableBase::SetParameter(std::string_view name, NamedSerializer& serializer) {
  serializer.SetParameter(*this, name);
}

}  // namespace Quarn::Serialization
