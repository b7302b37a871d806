#pragma once
// Serializers save engine components that cannot write their own record: ISerializer names the
// component kind it handles, SerializerOfComponent<TComponent, TData> checks the kinds and
// leaves the copying to OnSerialization / OnDeserialization, SerializerOfRigidbody2D is the
// physics body's. Handing a serializer another component or record kind is an
// ArgumentException naming "target" or "data".

#include <memory>
#include <string>

#include "base/Errors.h"
#include "games/safari/kit/ComponentData.h"
#include "platform/engine/Component.h"
#include "platform/physics/2d/Rigidbody2D.h"

namespace Velmoor::App::Safari {

class ISerializer {
 public:
  virtual ~ISerializer() = default;
  // The component kind's name ("Rigidbody2D"), the key of the serializer tables.
  virtual std::string SerializedType() const = 0;
  virtual std::shared_ptr<SafariObjectComponentData> Serialize(
      const Platform::Ref<Platform::Component>& target) = 0;
  virtual void Deserealize(const Platform::Ref<Platform::Component>& target,
                           const std::shared_ptr<SafariObjectComponentData>& data) = 0;
};

template <class TComponent, class TData>
class SerializerOfComponent : public ISerializer {
  static_assert(std::is_base_of_v<Platform::Component, TComponent>);
  static_assert(std::is_base_of_v<SafariObjectComponentData, TData>);

 public:
  std::shared_ptr<SafariObjectComponentData> Serialize(
      const Platform::Ref<Platform::Component>& target) override {
    Platform::Ref<TComponent> component = target.template As<TComponent>();
    if (!component) throw Base::ArgumentException("The target is no " + SerializedType(), "target");
    auto data = std::make_shared<TData>();
    data->Type = SerializedType();
    OnSerialization(component, *data);
    return data;
  }
  void Deserealize(const Platform::Ref<Platform::Component>& target,
                   const std::shared_ptr<SafariObjectComponentData>& data) override {
    Platform::Ref<TComponent> component = target.template As<TComponent>();
    if (!component) throw Base::ArgumentException("The target is no " + SerializedType(), "target");
    auto record = std::dynamic_pointer_cast<TData>(data);
    if (!record)
      throw Base::ArgumentException("The record does not fit " + SerializedType(), "data");
    OnDeserialization(component, *record);
  }

 protected:
  virtual void OnSerialization(const Platform::Ref<TComponent>& target, TData& data) = 0;
  virtual void OnDeserialization(const Platform::Ref<TComponent>& target, const TData& data) = 0;
};

class SerializerOfRigidbody2D final
    : public SerializerOfComponent<Platform::Rigidbody2D, Rigidbody2DData> {
 public:
  std::string SerializedType() const override { return "Rigidbody2D"; }

 protected:
  void OnSerialization(const Platform::Ref<Platform::Rigidbody2D>& target,
                       Rigidbody2DData& data) override;
  void OnDeserialization(const Platform::Ref<Platform::Rigidbody2D>& target,
                         const Rigidbody2DData& data) override;
};

}  // namespace Velmoor::App::Safari
