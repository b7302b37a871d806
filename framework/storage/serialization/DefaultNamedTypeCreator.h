#pragma once
// Makes named-serializable objects by class name (without namespace) from the registered,
// concrete classes of the app's modules that implement INamedSerializable; a later class of the
// same name replaces an earlier one. Configuration assets are made by the engine (it owns them),
// other classes by their public parameterless constructor. A known class without one is
// reported to CreationError and gives none.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/Any.h"
#include "framework/storage/serialization/INameTypeCreator.h"

namespace Quarn::Serialization {

class DefaultNamedTypeCreator : public INameTypeCreator {
 public:
  // Another name to try for a name that is not known, given an attempt counter that starts at 0
  // (the function may advance it); none ends the search.
  using NameCheck =
      std::function<std::optional<std::string>(std::string_view name, std::int32_t& attempt)>;

  DefaultNamedTypeCreator();

  NameCheck AdditionalNameCheck;

  std::string GetName(const Type* type) override;
  CreationErrorAction CreationError() const override { return creationError_; }
  void SetCreationError(CreationErrorAction action) { creationError_ = std::move(action); }
  std::shared_ptr<INamedSerializable> CreateObject(std::string_view name,
                                                   const Type*& type) override;
  // A new instance of the type (an engine asset for configuration-asset types).
  virtual Base::Any CreateInstance(const Type* type);

 private:
  const Type* Find(std::string_view name) const;

  std::unordered_map<std::string, const Type*> nameToType_;
  CreationErrorAction creationError_;
};

}  // namespace Quarn::Serialization
