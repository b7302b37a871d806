/*
 * Implements a value whose type is known only at run time: an Any holds a table of operations, a
 * type, and storage that is either an inline buffer or a heap block, as the table says. A null
 * ops_ means that there is no value, though type_ may still name a type. Construction, copy, move
 * and Reset all keep to that rule, and the other methods test it first. Objects go in through an
 * ObjectBox with a table of its own, while Widen turns stored numbers into other numeric kinds.
 */
#include "base/Any.h"

#include <new>

#include "base/Errors.h"
#include "base/reflection/Type.h"

namespace Base {

namespace detail {

// Starts from the generated table for ObjectBox and replaces what differs for objects. It is built
// once, so all boxed objects share one table address, which operator== relies on.
const ValueOps& ObjectBoxOps() {
  static const ValueOps ops = [] {
    ValueOps o = MakeOps<ObjectBox>();
    o.type = nullptr;  // an object's type travels in the box
    o.shape = ValueShape::Object;
    o.create = nullptr;
    o.assign = nullptr;
    // Two boxes are equal when they hold the same object pointer; the contents are not compared.
    o.equals = [](const void* a, const void* b) {
      return static_cast<const ObjectBox*>(a)->owner.get() ==
             static_cast<const ObjectBox*>(b)->owner.get();
    };
    // Boxing a box gives another Any that shares the same object, not a box inside a box.
    o.box = [](const void* p, Any& out) {
      const auto* box = static_cast<const ObjectBox*>(p);
      out = Any::FromObject(box->owner, box->Ref());
    };
    o.object = [](const void* p) { return static_cast<const ObjectBox*>(p)->Ref(); };
    return o;
  }();
  return ops;
}

namespace {

std::string NameOf(const Reflection::Type* type) {
  return type != nullptr ? type->FullName() : std::string("null");
}

// Lists the conversions allowed without a cast. Integers may become Single although large ones
// lose digits: the Int32 16777217 turns into 16777216.
bool CanWiden(PrimitiveCode from, PrimitiveCode to) {
  using C = PrimitiveCode;
  if (from == to) return true;
  switch (from) {
    case C::Char:
      return to == C::UInt16 || to == C::UInt32 || to == C::Int32 || to == C::UInt64 ||
             to == C::Int64 || to == C::Single || to == C::Double;
    case C::SByte:
      return to == C::Int16 || to == C::Int32 || to == C::Int64 || to == C::Single ||
             to == C::Double;
    case C::Byte:
      return to == C::Char || to == C::UInt16 || to == C::Int16 || to == C::UInt32 ||
             to == C::Int32 || to == C::UInt64 || to == C::Int64 || to == C::Single ||
             to == C::Double;
    case C::Int16:
      return to == C::Int32 || to == C::Int64 || to == C::Single || to == C::Double;
    case C::UInt16:
      return to == C::UInt32 || to == C::Int32 || to == C::UInt64 || to == C::Int64 ||
             to == C::Single || to == C::Double;
    case C::Int32:
      return to == C::Int64 || to == C::Single || to == C::Double;
    case C::UInt32:
      return to == C::UInt64 || to == C::Int64 || to == C::Single || to == C::Double;
    case C::Int64:
    case C::UInt64:
      return to == C::Single || to == C::Double;
    case C::Single:
      return to == C::Double;
    // Boolean and Double end up here: they convert to themselves only, which the first test has
    // already allowed.
    default:
      return false;
  }
}

bool IsUnsigned(PrimitiveCode code) {
  using C = PrimitiveCode;
  return code == C::Char || code == C::Byte || code == C::UInt16 || code == C::UInt32 ||
         code == C::UInt64;
}

template <class T>
void Store(void* out, T value) {
  ::new (out) T(value);
}

}  // namespace

// Constructs the result in `out` with placement new, so the caller must supply raw memory of the
// target's size and alignment. When it returns false, nothing has been written.
bool Widen(const Any& from, PrimitiveCode to, const Reflection::Type* targetEnum, void* out) {
  const ValueOps* ops = from.Ops();
  if (ops == nullptr) return false;
  if (ops->shape == ValueShape::Enum) {
    // With a target enum, only a value of that very enum passes. Without one, the enum is treated
    // as its underlying number.
    if (targetEnum != nullptr && from.Type() != targetEnum) return false;
  } else if (ops->shape != ValueShape::Primitive) {
    return false;
  }
  const PrimitiveCode source = ops->code;
  if (!CanWiden(source, to)) return false;

  const bool real = source == PrimitiveCode::Single || source == PrimitiveCode::Double;
  // Only one of `realValue` and `bits` carries the value; the other stays zero.
  const double realValue = real ? ops->toReal(from.Data()) : 0.0;
  std::int64_t bits = real ? 0 : ops->toInteger(from.Data());
  // A plain char may be signed, so the byte 0xE9 could arrive as -23. The cast makes it 233 before
  // it is widened.
  if (source == PrimitiveCode::Char) bits = static_cast<unsigned char>(bits);
  const bool unsignedSource = IsUnsigned(source);
  auto asDouble = [&] {
    if (real) return realValue;
    // `bits` is signed, so the largest UInt64 sits in it as -1. Casting back first gives about
    // 1.8e19 instead of -1.0.
    return unsignedSource ? static_cast<double>(static_cast<std::uint64_t>(bits))
                          : static_cast<double>(bits);
  };
  using C = PrimitiveCode;
  // The integer casts below lose nothing, because CanWiden has let through only targets that can
  // hold the source's whole range.
  switch (to) {
    case C::Boolean:
      Store(out, bits != 0);
      break;
    case C::Char:
      Store(out, static_cast<char>(bits));
      break;
    case C::SByte:
      Store(out, static_cast<std::int8_t>(bits));
      break;
    case C::Byte:
      Store(out, static_cast<std::uint8_t>(bits));
      break;
    case C::Int16:
      Store(out, static_cast<std::int16_t>(bits));
      break;
    case C::UInt16:
      Store(out, static_cast<std::uint16_t>(bits));
      break;
    case C::Int32:
      Store(out, static_cast<std::int32_t>(bits));
      break;
    case C::UInt32:
      Store(out, static_cast<std::uint32_t>(bits));
      break;
    case C::Int64:
      Store(out, bits);
      break;
    case C::UInt64:
      Store(out, static_cast<std::uint64_t>(bits));
      break;
    case C::Single:
      Store(out, static_cast<float>(asDouble()));
      break;
    case C::Double:
      Store(out, asDouble());
      break;
    case C::None:
      return false;
  }
  return true;
}

void ThrowInvalidCast(const Reflection::Type* from, const Reflection::Type* to) {
  throw InvalidCastException("Unable to cast object of type '" + NameOf(from) + "' to type '" +
                             NameOf(to) + "'.");
}

void ThrowNullCast(const Reflection::Type*) { throw NullReferenceException(); }

}  // namespace detail

// Leaves ops_ alone on purpose: callers set it once the value is constructed, so a failed
// construction is never destroyed.
void* Any::Allocate(const detail::ValueOps& ops) {
  if (ops.inlined) return buffer_;
  heap_ = ::operator new(ops.size, std::align_val_t(ops.align));
  return heap_;
}

// Needs the same table that Allocate was given, since the alignment of the delete must match that
// of the new.
void Any::Deallocate(const detail::ValueOps& ops) noexcept {
  if (!ops.inlined) ::operator delete(heap_, std::align_val_t(ops.align));
}

// The value is destroyed before its memory is released. Clearing ops_ makes a second call
// harmless.
void Any::Reset() noexcept {
  if (ops_ != nullptr) {
    ops_->destroy(Storage());
    Deallocate(*ops_);
    ops_ = nullptr;
  }
  type_ = nullptr;
}

// Copying an Any without a value still carries its type over.
Any::Any(const Any& other) : type_(other.type_) {
  if (other.ops_ == nullptr) return;
  const detail::ValueOps& ops = *other.ops_;
  if (ops.copy == nullptr) {
    throw NotSupportedException("Values of type '" + detail::NameOf(other.type_) +
                                "' cannot be copied.");
  }
  void* place = Allocate(ops);
  try {
    ops.copy(place, other.Storage());
  } catch (...) {
    // The destructor does not run for a constructor that throws, so the block has to be released
    // here.
    Deallocate(ops);
    throw;
  }
  ops_ = &ops;
}

Any::Any(Any&& other) noexcept : type_(other.type_) {
  if (other.ops_ == nullptr) return;
  ops_ = other.ops_;
  if (ops_->inlined) {
    // The source's ops_ is cleared below without a destroy call, so relocate has to end the source
    // value as well as build the new one. A heap value only hands over its pointer.
    ops_->relocate(buffer_, other.buffer_);
  } else {
    heap_ = other.heap_;
  }
  other.ops_ = nullptr;
  other.type_ = nullptr;
}

Any& Any::operator=(const Any& other) {
  if (this != &other) {
    // The copy is made first, so if it throws, this Any keeps its old value. The move that follows
    // cannot throw.
    Any copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Any& Any::operator=(Any&& other) noexcept {
  if (this != &other) {
    Reset();
    type_ = other.type_;
    if (other.ops_ != nullptr) {
      ops_ = other.ops_;
      if (ops_->inlined) {
        ops_->relocate(buffer_, other.buffer_);
      } else {
        heap_ = other.heap_;
      }
      other.ops_ = nullptr;
    }
    other.type_ = nullptr;
  }
  return *this;
}

Any::~Any() { Reset(); }

// Makes a null that still knows its type.
Any Any::None(const Reflection::Type* type) noexcept {
  Any a;
  a.type_ = type;
  return a;
}

Any Any::FromObject(std::shared_ptr<void> owner, Reflection::ObjectRef object) {
  // A null object becomes a typed null instead of a box, so ops_ alone tells whether there is an
  // object.
  if (!object) return None(object.Type());
  // The box's shared_ptr points at the object but shares ownership with `owner`, so it can hold a
  // part of a larger object and keep the whole alive.
  Any a;
  const detail::ValueOps& ops = detail::ObjectBoxOps();
  ::new (a.Allocate(ops))
      detail::ObjectBox{std::shared_ptr<void>(std::move(owner), object.Get()), object.Type()};
  a.ops_ = &ops;
  a.type_ = object.Type();
  return a;
}

// For a plain value the reference points into this Any's own storage, so it must not be used after
// the Any is changed or destroyed. For a boxed object it points at the object itself.
Reflection::ObjectRef Any::Ref() const noexcept {
  if (ops_ == nullptr) return Reflection::ObjectRef(nullptr, type_);
  if (const detail::ObjectBox* box = Box()) return box->Ref();
  return Reflection::ObjectRef(Storage(), type_);
}

std::size_t Any::Count() const {
  // A value that is not a container gives 0, just as an empty container does.
  if (ops_ == nullptr || ops_->count == nullptr) return 0;
  return ops_->count(Storage());
}

std::vector<Any> Any::Elements() const {
  std::vector<Any> result;
  if (ops_ == nullptr || ops_->forEach == nullptr) return result;
  const detail::ValueOps& element = ops_->element();
  // The first argument, which is the key in a map, is ignored, so a map gives its values here.
  ops_->forEach(Storage(), [&](const void*, const void* value) {
    result.emplace_back();
    element.box(value, result.back());
  });
  return result;
}

std::vector<std::pair<Any, Any>> Any::Entries() const {
  std::vector<std::pair<Any, Any>> result;
  // Tests the shape because other containers have forEach as well, but only a map's entries have
  // keys to box.
  if (ops_ == nullptr || ops_->shape != detail::ValueShape::Map) return result;
  const detail::ValueOps& key = ops_->key();
  const detail::ValueOps& value = ops_->element();
  ops_->forEach(Storage(), [&](const void* k, const void* v) {
    result.emplace_back();
    key.box(k, result.back().first);
    value.box(v, result.back().second);
  });
  return result;
}

bool operator==(const Any& a, const Any& b) {
  // Two Anys without a value are equal even when their types differ.
  if (a.ops_ == nullptr || b.ops_ == nullptr) return a.ops_ == nullptr && b.ops_ == nullptr;
  // Different tables mean unequal, with no widening: an Int32 1 does not equal an Int64 1.
  if (a.ops_ != b.ops_) return false;
  // Without an equality operation the addresses are compared, so such a value equals only itself.
  if (a.ops_->equals == nullptr) return a.Storage() == b.Storage();
  return a.ops_->equals(a.Storage(), b.Storage());
}

}  // namespace Base
