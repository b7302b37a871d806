#pragma once
// A service that owns one stream serializer and publishes itself: the service initialised last
// is Instance(). All users share the one serializer (its buffer and table are reused). Disposing
// the service leaves it the instance; destroying it clears the instance.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "framework/storage/serialization/StreamSerializerExtensions.h"

namespace Quarn::Serialization {

template <class S>
class StreamSerializerService : public Service::ServiceBase {
 public:
  explicit StreamSerializerService(std::shared_ptr<S> serializer)
      : serializer_(std::move(serializer)) {}
  ~StreamSerializerService() override {
    if (instance_ == this) instance_ = nullptr;
  }

  // Null until a service of this serializer class has been initialised.
  static StreamSerializerService* Instance() noexcept { return instance_; }
  const std::shared_ptr<S>& Serializer() const noexcept { return serializer_; }

  void Initialize() override {
    instance_ = this;
    ServiceBase::Initialize();
  }

  std::vector<std::uint8_t> Serialize(const std::shared_ptr<ISerializablePointer<S>>& object) {
    return serializer_->Serialize(object, false);
  }
  std::vector<std::uint8_t> SerializeMembers(const std::shared_ptr<ISerializable<S>>& object) {
    return serializer_->SerializeMembers(object);
  }
  void DeserializeMembers(const std::shared_ptr<ISerializable<S>>& object,
                          std::vector<std::uint8_t> bytes) {
    StreamSerializerExtensions::DeserializeMembers(*serializer_, object, std::move(bytes));
  }
  template <class T>
  std::vector<std::uint8_t> Serialize(const std::vector<std::shared_ptr<T>>* array) {
    return serializer_->Serialize(array);
  }
  template <class T>
  std::shared_ptr<T> Deserialize(std::vector<std::uint8_t> bytes) {
    return StreamSerializerExtensions::Deserialize<T>(*serializer_, std::move(bytes));
  }
  template <class T>
  std::optional<std::vector<std::shared_ptr<T>>> DeserializeArray(std::vector<std::uint8_t> bytes) {
    return StreamSerializerExtensions::DeserializeArray<T>(*serializer_, std::move(bytes));
  }
  template <class T>
  std::shared_ptr<T> NewCopy(const std::shared_ptr<T>& object) {
    return StreamSerializerExtensions::NewCopy(*serializer_, object);
  }
  template <class T>
  std::optional<std::vector<std::shared_ptr<T>>> NewCopy(
      const std::vector<std::shared_ptr<T>>* array) {
    return StreamSerializerExtensions::NewCopy(*serializer_, array);
  }

 private:
  static inline StreamSerializerService* instance_ = nullptr;
  std::shared_ptr<S> serializer_;
};

}  // namespace Quarn::Serialization
