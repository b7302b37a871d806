#pragma once
// Callbacks that may take a field before the named setter does (the CSV readers ask them first,
// the Fon reader when one is set).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/storage/serialization/INamedSerializable.h"
#include "framework/storage/serialization/NamedSerializer.h"

namespace Quarn::Serialization {

// What a read-field callback did with a field: whether it took it, and with what outcome.
struct ReadFieldResult {
  bool Handled = false;
  NamedSerializer::ErrorCode Error = NamedSerializer::ErrorCode::None;
};

class INamedSerializerReadCallback {
 public:
  virtual ~INamedSerializerReadCallback() = default;
  virtual ReadFieldResult TryReadField(NamedSerializer& serializer, INamedSerializable& object,
                                       std::string_view fieldName,
                                       const std::optional<std::string>& value) = 0;
};

class NamedSerializerReadCallback : public INamedSerializerReadCallback {
 public:
  using Function = std::function<ReadFieldResult(
      NamedSerializer&, INamedSerializable&, std::string_view, const std::optional<std::string>&)>;
  explicit NamedSerializerReadCallback(Function onFieldRead)
      : onFieldRead_(std::move(onFieldRead)) {}
  ReadFieldResult TryReadField(NamedSerializer& serializer, INamedSerializable& object,
                               std::string_view fieldName,
                               const std::optional<std::string>& value) override {
    return onFieldRead_ ? onFieldRead_(serializer, object, fieldName, value) : ReadFieldResult{};
  }

 private:
  Function onFieldRead_;
};

}  // namespace Quarn::Serialization
