#pragma once
// Internal: the registry's write access for registration code (builders, the runtime module).
// Not for other modules.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"

namespace Base::Reflection::detail {

class RegistryAccess {
 public:
  static Type& Declare(Registry& registry, Module& module, DeclKind kind, const TypeDescriptor* cpp,
                       std::string fullName, std::vector<std::string> parameters,
                       const void* templateKey, const Type* underlying);
  // Registration changed something: lazily computed facts must be recomputed.
  static void Touch(Registry& registry);
  static void RefreshNames(Registry& registry);
  // Guards the lazily computed facts of types; facts replaced after a registration are kept
  // alive (Retire) so that views handed out before stay valid.
  static std::recursive_mutex& ResolveMutex(const Registry& registry);
  static void Retire(const Registry& registry, std::shared_ptr<const void> facts);
  static void MarkPrimitive(Type& type) { type.primitive_ = true; }
  static Registry& RegistryOf(const MemberInfo& member);
  static const Type* Root(const Registry& registry);
  static const Type* Known(const Registry& registry, const char* fullName);
  static std::vector<std::unique_ptr<MemberInfo>>& OwnedMembers(Type& type) {
    return type.ownedMembers_;
  }
  static void AddMember(Type& type, const MemberInfo* member) {
    type.members_.push_back(member);
    type.byKind_[static_cast<int>(member->Kind())].push_back(member);
  }
};

}  // namespace Base::Reflection::detail
