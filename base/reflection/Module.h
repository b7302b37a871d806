#pragma once
// Modules: the units of registration, one per library of the app (and the runtime's own "Base").
// The registry keeps them in registration order, each with its types in declaration order.

#include <cstddef>
#include <string>
#include <vector>

namespace Base::Reflection {

class Type;
class Registry;
namespace detail {
class TypeBuilderBase;
class RegistryAccess;
}  // namespace detail

struct ModuleInfo {
  std::string fullName = {};
  std::string name = {};                     // empty: the full name up to its first ','
  std::string location = {};                 // the file it was loaded from
  bool generated = false;                    // generated while the app runs
  std::vector<std::string> references = {};  // full names of the modules it references
};

class Module {
 public:
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  const std::string& FullName() const noexcept { return info_.fullName; }
  const std::string& Name() const noexcept { return info_.name; }
  const std::string& Location() const noexcept { return info_.location; }
  bool IsGenerated() const noexcept { return info_.generated; }
  const std::vector<std::string>& ReferencedModules() const noexcept { return info_.references; }
  // Declared types in declaration order, nested types included (constructed generic types and
  // array types are not listed).
  const std::vector<const Reflection::Type*>& Types() const noexcept { return types_; }
  // Position in the registry's module order.
  std::size_t Index() const noexcept { return index_; }

 private:
  friend class Registry;
  friend class detail::TypeBuilderBase;
  friend class detail::RegistryAccess;
  Module(ModuleInfo info, std::size_t index) : info_(std::move(info)), index_(index) {}

  ModuleInfo info_;
  std::size_t index_;
  std::vector<const Reflection::Type*> types_;
};

}  // namespace Base::Reflection
