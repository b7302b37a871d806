#pragma once
// The engine serializer of the initialised StreamSerializerService<EngineStreamSerializer>,
// reached statically. Without such a service every call is a Base::InvalidOperationException.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/storage/serialization/EngineStreamSerializer.h"
#include "framework/storage/serialization/StreamSerializerService.h"

namespace Quarn::Serialization {

struct EngineStreamSerializerUtil {
  using Service = StreamSerializerService<EngineStreamSerializer>;

  static Service& Instance();

  static std::vector<std::uint8_t> Serialize(
      const std::shared_ptr<ISerializablePointer<EngineStreamSerializer>>& object) {
    return Instance().Serialize(object);
  }
  static std::vector<std::uint8_t> SerializeMembers(
      const std::shared_ptr<ISerializable<EngineStreamSerializer>>& object) {
    return Instance().SerializeMembers(object);
  }
  static void DeserializeMembers(
      const std::shared_ptr<ISerializable<EngineStreamSerializer>>& object,
      std::vector<std::uint8_t> bytes) {
    Instance().DeserializeMembers(object, std::move(bytes));
  }
  template <class T>
  static std::vector<std::uint8_t> Serialize(const std::vector<std::shared_ptr<T>>* array) {
    return Instance().Serialize(array);
  }
  template <class T>
  static std::shared_ptr<T> Deserialize(std::vector<std::uint8_t> bytes) {
    return Instance().template Deserialize<T>(std::move(bytes));
  }
  template <class T>
  static std::optional<std::vector<std::shared_ptr<T>>> DeserializeArray(
      std::vector<std::uint8_t> bytes) {
    return Instance().template DeserializeArray<T>(std::move(bytes));
  }
  template <class T>
  static std::shared_ptr<T> NewCopy(const std::shared_ptr<T>& object) {
    return Instance().NewCopy(object);
  }
  template <class T>
  static std::optional<std::vector<std::shared_ptr<T>>> NewCopy(
      const std::vector<std::shared_ptr<T>>* array) {
    return Instance().NewCopy(array);
  }
};

}  // namespace Quarn::Serialization
