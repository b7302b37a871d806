/*
 * Answers reflection queries on a type: its interfaces, members, overrides, interface maps,
 * assignability and pointer upcasts. Facts that depend on other types are computed together in
 * Resolve, cached per type and tagged with the registry's generation, so a later registration
 * makes the next query compute them again. Resolving a type first resolves its base and
 * interfaces, because their results feed its own. Named lookups run over MemberCursor, which
 * climbs from the type to its bases and consults the resolved override set to leave out replaced
 * members. Facts handed out by reference or span belong to a retained block that stays alive after
 * it is superseded.
 */
#include "base/reflection/Type.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_set>

#include "base/Errors.h"
#include "base/detail/Ascii.h"
#include "base/reflection/RegistryAccess.h"

namespace Base::Reflection {

// Facts computed from the registry on first use (and again after a registration).
struct Type::Resolved {
  // One route from the owning type to a base class or interface. The steps run in order from the
  // owning type towards the target, one per edge. A null step can sit in the list when valid is
  // false, so test valid before calling any step.
  struct Path {
    const Type* target;
    std::vector<detail::UpcastFn> steps;
    bool valid;  // every step has a C++ conversion
  };
  // Flattened and free of duplicates: declared interfaces, what they inherit, and the base
  // class's.
  std::vector<const Type*> interfaces;
  std::vector<Path> ancestors;  // nearest first
  // Methods and properties replaced by this type or by any of its bases, not just by its own
  // declarations.
  std::unordered_set<const MemberInfo*> overridden;
  std::deque<InterfaceMapping> maps;
  // Stays null for abstract types and for types without a public parameterless constructor.
  const ConstructorInfo* defaultConstructor = nullptr;
};

namespace {

bool NamesEqual(std::string_view a, std::string_view b, bool ignoreCase) {
  return ignoreCase ? Base::detail::EqualsIgnoreCaseAscii(a, b) : a == b;
}

// Types are compared by handle, so the match is exact: a String argument type does not match an
// Object parameter. An empty span matches only parameterless methods.
bool SameParameters(const MethodInfo& method, std::span<const Type* const> types) {
  const auto& parameters = method.Parameters();
  if (parameters.size() != types.size()) return false;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (parameters[i].ParameterType() != types[i]) return false;
  }
  return true;
}

std::vector<const Type*> ParameterTypesOf(const MethodInfo& method) {
  std::vector<const Type*> types;
  for (const ParameterInfo& p : method.Parameters()) types.push_back(p.ParameterType());
  return types;
}

// The nearest instance method of `type` or its bases with that name and those parameters.
const MethodInfo* FindMethodUp(const Type* type, std::string_view name,
                               std::span<const Type* const> parameters) {
  // The outer loop does the climbing and DeclaredOnly keeps each walk on one type. That also keeps
  // the walk away from the OverridesMember check for inherited members, which would call Resolve
  // again while Resolve is still computing the same type.
  for (const Type* at = type; at != nullptr; at = at->BaseType()) {
    for (const MethodInfo* m : at->GetMethods(MemberFilter::DeclaredOnly | MemberFilter::Instance |
                                              MemberFilter::Public | MemberFilter::NonPublic)) {
      if (m->Name() == name && SameParameters(*m, parameters)) return m;
    }
  }
  return nullptr;
}

}  // namespace

// Every type is a member of kind NestedType, which is why MemberCursor::Next has separate rules
// for that kind.
Type::Type(Registry& registry, std::string name)
    : MemberInfo(MemberKind::NestedType, std::move(name)), registry_(&registry) {}

Type::~Type() = default;

// Returns the facts for the current generation, computing them when none exist or the tag differs.
// It also rewrites the override links stored on this type's own methods and properties, so those
// links are only settled once the declaring type has been resolved.
const Type::Resolved& Type::Resolve() const {
  const std::uint64_t generation = registry_->Generation();
  const Resolved* current = resolved_.load(std::memory_order_acquire);
  if (current != nullptr && resolvedGeneration_.load(std::memory_order_acquire) == generation) {
    return *current;
  }
  // The mutex has to be recursive: the calls to Resolve on the base and the interfaces below lock
  // it again on the same thread. The cache is then tested once more, as another thread may have
  // finished the work during the wait.
  std::lock_guard lock(detail::RegistryAccess::ResolveMutex(*registry_));
  current = resolved_.load(std::memory_order_acquire);
  if (current != nullptr && resolvedGeneration_.load(std::memory_order_acquire) == generation) {
    return *current;
  }

  auto fresh = std::make_shared<Resolved>();
  // The base goes first because the override step below asks base methods whether they are
  // virtual, and that answer can itself come from resolving the base.
  if (base_ != nullptr) base_->Resolve();

  // Interfaces: each declared one followed by its own, then the base class's.
  auto add = [&](const Type* i) {
    if (std::find(fresh->interfaces.begin(), fresh->interfaces.end(), i) ==
        fresh->interfaces.end()) {
      fresh->interfaces.push_back(i);
    }
  };
  // Example: C declares I2, I2 extends I1, and C's base implements I1 and I3. The list becomes I2,
  // I1, I3; the second I1 is dropped by add.
  for (const InterfaceEdge& edge : declaredInterfaces_) {
    add(edge.type);
    for (const Type* i : edge.type->Resolve().interfaces) add(i);
  }
  if (base_ != nullptr) {
    for (const Type* i : base_->Resolve().interfaces) add(i);
  }

  // Upcast paths, breadth first so that the nearest path wins.
  struct Pending {
    const Type* type;
    std::vector<detail::UpcastFn> steps;
    bool valid;
  };
  // Starting with this type in seen keeps it out of its own ancestors. For D deriving from B
  // deriving from A, the queue yields B with one step (D to B), then A with two (D to B, B to A).
  std::deque<Pending> queue{{this, {}, true}};
  std::vector<const Type*> seen{this};
  while (!queue.empty()) {
    Pending at = std::move(queue.front());
    queue.pop_front();
    auto visit = [&](const Type* next, detail::UpcastFn step) {
      if (next == nullptr) return;
      auto found = std::find(seen.begin(), seen.end(), next);
      if (found != seen.end()) {
        // Prefer a path that can be walked in C++ over an earlier one that cannot.
        if (at.valid && step != nullptr) {
          for (Resolved::Path& path : fresh->ancestors) {
            if (path.target == next && !path.valid) {
              path.steps = at.steps;
              path.steps.push_back(step);
              path.valid = true;
            }
          }
        }
        return;
      }
      seen.push_back(next);
      // One missing conversion makes the whole path invalid, and the flag passes on to everything
      // reached through this child.
      Pending child{next, at.steps, at.valid && step != nullptr};
      child.steps.push_back(step);
      fresh->ancestors.push_back({next, child.steps, child.valid});
      queue.push_back(std::move(child));
    };
    // The base class is visited before the interfaces, so at equal distance it comes first in
    // ancestors.
    visit(at.type->base_, at.type->baseUpcast_);
    for (const InterfaceEdge& edge : at.type->declaredInterfaces_) visit(edge.type, edge.upcast);
  }

  // Overrides: the nearest base method with the same signature, when it is virtual.
  for (const MemberInfo* member : byKind_[static_cast<int>(MemberKind::Method)]) {
    const auto* method = static_cast<const MethodInfo*>(member);
    method->overridden_ = nullptr;
    method->resolvedVirtual_ = method->virtual_;
    if (method->IsStatic()) continue;
    std::vector<const Type*> parameters = ParameterTypesOf(*method);
    // Only the nearest base method with this signature is considered. If it is not virtual,
    // nothing is overridden, even when a type further up has a virtual one. A method that matches
    // a virtual one becomes virtual itself without being declared so, which lets the next derived
    // type override it in turn.
    const MethodInfo* candidate =
        base_ == nullptr ? nullptr : FindMethodUp(base_, method->Name(), parameters);
    if (candidate != nullptr && candidate->IsVirtual()) {
      method->overridden_ = candidate;
      method->resolvedVirtual_ = true;
    }
  }
  // Properties are matched by name alone; their types and parameters are not compared.
  for (const MemberInfo* member : byKind_[static_cast<int>(MemberKind::Property)]) {
    const auto* property = static_cast<const PropertyInfo*>(member);
    property->overridden_ = nullptr;
    if (property->IsStatic()) continue;
    for (const Type* at = base_; at != nullptr; at = at->base_) {
      const PropertyInfo* sameName = nullptr;
      for (const MemberInfo* m : at->byKind_[static_cast<int>(MemberKind::Property)]) {
        if (m->Name() == property->Name() && !m->IsStatic()) {
          sameName = static_cast<const PropertyInfo*>(m);
          break;
        }
      }
      if (sameName == nullptr) continue;
      if (sameName->IsVirtual()) property->overridden_ = sameName;
      break;  // the nearest property of that name decides
    }
  }
  // Copying the base's set makes the exclusion cover the whole chain. If A.F is virtual, B.F
  // overrides it and C.F overrides B.F, then B's set is {A.F} and C's is {A.F, B.F}, so a walk
  // from C yields only C.F.
  if (base_ != nullptr) fresh->overridden = base_->Resolve().overridden;
  for (const MemberInfo* member : members_) {
    if (member->Kind() == MemberKind::Method) {
      if (const MethodInfo* o = static_cast<const MethodInfo*>(member)->overridden_) {
        fresh->overridden.insert(o);
      }
    } else if (member->Kind() == MemberKind::Property) {
      if (const PropertyInfo* o = static_cast<const PropertyInfo*>(member)->overridden_) {
        fresh->overridden.insert(o);
      }
    }
  }

  if (!IsAbstract()) {
    for (const MemberInfo* member : byKind_[static_cast<int>(MemberKind::Constructor)]) {
      const auto* constructor = static_cast<const ConstructorInfo*>(member);
      if (constructor->IsPublic() && constructor->Parameters().empty()) {
        fresh->defaultConstructor = constructor;
        break;
      }
    }
  }

  // Interface maps: explicit entries first, then by name and parameter types.
  if (!IsInterface()) {
    // The interface list is already flattened, so each map covers just the methods its interface
    // declares itself; inherited interfaces get maps of their own.
    for (const Type* interfaceType : fresh->interfaces) {
      InterfaceMapping map;
      map.interfaceType = interfaceType;
      map.targetType = this;
      for (const MemberInfo* m : interfaceType->byKind_[static_cast<int>(MemberKind::Method)]) {
        const auto* interfaceMethod = static_cast<const MethodInfo*>(m);
        std::vector<const Type*> parameters = ParameterTypesOf(*interfaceMethod);
        const MethodInfo* implementation = nullptr;
        // Climbs from this type to its bases and stops at the first level with an implementation,
        // so a derived method wins over a base's explicit entry. At each level explicit entries
        // are tried before plain name matches.
        for (const Type* at = this; at != nullptr && implementation == nullptr; at = at->base_) {
          for (const ExplicitImplementation& e : at->explicitImplementations_) {
            if (e.interfaceType == interfaceType && e.interfaceMethod == interfaceMethod->Name()) {
              // The entry gives only a name, so the parameter types pick the overload, starting at
              // the level that declares the entry. If none fits, the name match on this level
              // still runs.
              implementation = FindMethodUp(at, e.implementation, parameters);
              break;
            }
          }
          if (implementation != nullptr) break;
          for (const MemberInfo* own : at->byKind_[static_cast<int>(MemberKind::Method)]) {
            const auto* method = static_cast<const MethodInfo*>(own);
            if (!method->IsStatic() && method->Name() == interfaceMethod->Name() &&
                SameParameters(*method, parameters)) {
              implementation = method;
              break;
            }
          }
        }
        // Both lists grow together, so index i in one belongs to index i in the other. A null
        // target marks an interface method with no implementation found.
        map.interfaceMethods.push_back(interfaceMethod);
        map.targetMethods.push_back(implementation);
      }
      fresh->maps.push_back(std::move(map));
    }
  }

  // Must come before the store: resolved_ is a raw pointer, and without the retained shared_ptr
  // the facts would be freed when this function returns.
  detail::RegistryAccess::Retire(*registry_, fresh);
  resolved_.store(fresh.get(), std::memory_order_release);
  // Stores the generation read on entry, not the current one. If a registration happened during
  // the computation, the tag is already out of date and the next call recomputes.
  resolvedGeneration_.store(generation, std::memory_order_release);
  return *fresh;
}

// The span views the cached facts. It stays readable after a later registration but does not pick
// up the change; call again for that.
std::span<const Type* const> Type::Interfaces() const { return Resolve().interfaces; }

bool Type::ImplementsInterface(const Type* interfaceType) const {
  const auto& all = Resolve().interfaces;
  return std::find(all.begin(), all.end(), interfaceType) != all.end();
}

// Arrays count as classes here, while structs, enums and interfaces do not.
bool Type::IsClass() const noexcept {
  return category_ == Category::Class || category_ == Category::Array;
}

bool Type::IsValueType() const noexcept {
  return category_ == Category::Struct || category_ == Category::Enum;
}

// Strict and limited to base classes: a type is not a subclass of itself, and implemented
// interfaces do not count.
bool Type::IsSubclassOf(const Type* other) const {
  if (other == nullptr || other == this) return false;
  for (const Type* at = base_; at != nullptr; at = at->base_) {
    if (at == other) return true;
  }
  return false;
}

bool Type::IsAssignableFrom(const Type* other) const {
  if (other == nullptr) return false;
  if (other == this) return true;
  // Answered before the base walk, so the root also accepts types whose base chain does not lead
  // to it, with generic parameters as the one exception.
  if (this == detail::RegistryAccess::Root(*registry_)) return !other->IsGenericParameter();
  if (IsInterface()) return other->ImplementsInterface(this);
  if (other->IsSubclassOf(this)) return true;
  // Arrays are covariant for reference elements only. Object[] accepts String[], but not an array
  // of a struct or enum, although Object accepts the element itself. The recursion handles nested
  // arrays.
  if (IsArray() && other->IsArray()) {
    const Type* mine = element_;
    const Type* theirs = other->element_;
    return !theirs->IsValueType() && !mine->IsValueType() && mine->IsAssignableFrom(theirs);
  }
  // A constructed Nullable accepts its exact argument type, so Nullable of Int32 accepts Int32.
  if (genericDefinition_ != nullptr &&
      genericDefinition_ == detail::RegistryAccess::Known(*registry_, "System.Nullable`1")) {
    return genericArguments_[0] == other;
  }
  return false;
}

const Type* Type::MakeArrayType() const { return registry_->MakeArrayType(this); }

const Type* Type::MakeGenericType(std::span<const Type* const> arguments) const {
  return registry_->MakeGenericType(this, arguments);
}

// The nearest type that sets a usage decides, this type included; with none in the chain the
// result is a default AttributeUsage.
AttributeUsage Type::GetAttributeUsage() const {
  for (const Type* at = this; at != nullptr; at = at->base_) {
    if (at->usage_) return *at->usage_;
  }
  return {};
}

std::vector<const MemberInfo*> Type::GetMember(std::string_view name, MemberFilter filter) const {
  std::vector<const MemberInfo*> result;
  const bool ignoreCase = Has(filter, MemberFilter::IgnoreCase);
  for (const MemberInfo* m : GetMembers(filter)) {
    if (NamesEqual(m->Name(), name, ignoreCase)) result.push_back(m);
  }
  return result;
}

namespace {
// The walk starts at the type itself, so a derived member is found before a base member of the
// same name. With IgnoreCase, the first name that differs only in case wins, even if an exact one
// follows.
template <class M>
const M* FirstNamed(MemberRange<M> range, std::string_view name, MemberFilter filter) {
  const bool ignoreCase = Has(filter, MemberFilter::IgnoreCase);
  for (const M* m : range) {
    if (NamesEqual(m->Name(), name, ignoreCase)) return m;
  }
  return nullptr;
}
}  // namespace

const FieldInfo* Type::GetField(std::string_view name, MemberFilter filter) const {
  return FirstNamed(GetFields(filter), name, filter);
}

const PropertyInfo* Type::GetProperty(std::string_view name, MemberFilter filter) const {
  return FirstNamed(GetProperties(filter), name, filter);
}

const EventInfo* Type::GetEvent(std::string_view name, MemberFilter filter) const {
  return FirstNamed(GetEvents(filter), name, filter);
}

const Type* Type::GetNestedType(std::string_view name, MemberFilter filter) const {
  return FirstNamed(GetNestedTypes(filter), name, filter);
}

// Throws as soon as a second method matches, so overloads such as F(int) and F(string) need the
// version that takes parameter types. An overridden base method is not a second match, since the
// cursor skips it, but an inherited one that is merely hidden is.
const MethodInfo* Type::GetMethod(std::string_view name, MemberFilter filter) const {
  const bool ignoreCase = Has(filter, MemberFilter::IgnoreCase);
  const MethodInfo* found = nullptr;
  for (const MethodInfo* m : GetMethods(filter)) {
    if (!NamesEqual(m->Name(), name, ignoreCase)) continue;
    if (found != nullptr) {
      throw AmbiguousMatchException("Ambiguous match found for '" + fullName_ + "." +
                                    std::string(name) + "'.");
    }
    found = m;
  }
  return found;
}

// Requires identical parameter types and tries no conversions, so the caller must pass the
// declared types and not those of the arguments at hand.
const MethodInfo* Type::GetMethod(std::string_view name,
                                  std::span<const Type* const> parameterTypes,
                                  MemberFilter filter) const {
  const bool ignoreCase = Has(filter, MemberFilter::IgnoreCase);
  for (const MethodInfo* m : GetMethods(filter)) {
    if (NamesEqual(m->Name(), name, ignoreCase) && SameParameters(*m, parameterTypes)) return m;
  }
  return nullptr;
}

// Sees only this type's own constructors, because the cursor drops inherited ones.
const ConstructorInfo* Type::GetConstructor(std::span<const Type* const> parameterTypes,
                                            MemberFilter filter) const {
  for (const ConstructorInfo* c : GetConstructors(filter)) {
    if (SameParameters(*c, parameterTypes)) return c;
  }
  return nullptr;
}

const ConstructorInfo* Type::DefaultConstructor() const { return Resolve().defaultConstructor; }

// Abstract types end in the same exception, as Resolve records no default constructor for them.
Any Type::CreateInstance() const {
  const ConstructorInfo* constructor = DefaultConstructor();
  if (constructor == nullptr) {
    throw InvalidOperationException("No parameterless constructor defined for type '" + fullName_ +
                                    "'.");
  }
  return constructor->Invoke(std::span<const Any>());
}

// Works for interfaces inherited from a base or through another interface too, since maps are
// built from the flattened list. The interface must be the same handle; a generic definition does
// not stand for its constructed types.
const InterfaceMapping& Type::GetInterfaceMap(const Type* interfaceType) const {
  if (interfaceType == nullptr) throw ArgumentNullException("interfaceType");
  if (IsInterface()) {
    throw ArgumentException("'" + fullName_ + "' is an interface and has no interface maps.",
                            "interfaceType");
  }
  for (const InterfaceMapping& map : Resolve().maps) {
    if (map.interfaceType == interfaceType) return map;
  }
  throw ArgumentException(
      "Interface '" + interfaceType->FullName() + "' is not implemented by '" + fullName_ + "'.",
      "interfaceType");
}

bool Type::OverridesMember(const MemberInfo* member) const {
  return Resolve().overridden.contains(member);
}

// Converts a pointer to this type's C++ object into one to the target. Null means a null argument,
// an unrelated target or a path lacking a C++ conversion, so callers must check the result.
void* Type::Upcast(void* object, const Type* target) const {
  if (object == nullptr || target == nullptr) return nullptr;
  if (target == this || target == detail::RegistryAccess::Root(*registry_)) return object;
  for (const Resolved::Path& path : Resolve().ancestors) {
    if (path.target != target) continue;
    if (!path.valid) return nullptr;
    void* p = object;
    // Each step may shift the address, as C++ does with multiple inheritance, so every step needs
    // the result of the one before.
    for (detail::UpcastFn step : path.steps) p = step(p);
    return p;
  }
  return nullptr;
}

// ---- member walks --------------------------------------------------------------------------

namespace detail {

MemberCursor::MemberCursor(const Type* origin, MemberFilter filter, int kind)
    : origin_(origin), at_(origin), filter_(filter), kind_(kind) {
  // Moves to the first match at once, so a new cursor is either on a member or, with current_
  // null, already at its end.
  Next();
}

// Resumes from at_ and index_, first within the current type's list and then up the base classes.
// Interfaces are not climbed, so a walk over an interface lists only what it declares itself.
void MemberCursor::Next() {
  current_ = nullptr;
  while (at_ != nullptr) {
    const std::vector<const MemberInfo*>& list = at_->List(kind_);
    while (index_ < list.size()) {
      const MemberInfo* m = list[index_++];
      const bool inherited = at_ != origin_;
      if (m->Kind() == MemberKind::NestedType) {
        // Nested types are not inherited, and of the filter's flags only Public and NonPublic are
        // applied to them.
        if (inherited) continue;
        if (!Has(filter_, m->IsPublic() ? MemberFilter::Public : MemberFilter::NonPublic)) {
          continue;
        }
      } else {
        if (!m->Passes(filter_)) continue;
        // OverridesMember is asked on the origin, not on the type being walked, so a member
        // replaced anywhere between the two is skipped. It comes last because it may have to
        // resolve the origin.
        if (inherited && (m->IsStatic() || m->IsPrivate() || m->Kind() == MemberKind::Constructor ||
                          origin_->OverridesMember(m))) {
          continue;
        }
      }
      current_ = m;
      return;
    }
    if (Has(filter_, MemberFilter::DeclaredOnly)) break;
    at_ = at_->BaseType();
    index_ = 0;
  }
  // Also reached through the DeclaredOnly break, where at_ is still set; clearing it makes further
  // calls to Next keep returning the end state.
  at_ = nullptr;
}

}  // namespace detail

}  // namespace Base::Reflection
