#pragma once
// Finding the controller of an informer. A controller class carries ControllerForAttribute with
// the informer type it serves and, when the class has one, its non-public constructor that takes
// the informer (ControllerFactory::ConstructorOf):
//
//   m.Class<ConfirmWindowController>("Velmoor.App.ConfirmWindowController")
//       .Attr<ControllerForAttribute>(TypeOf<ConfirmWindowInformer>(),
//                                     ControllerFactory::ConstructorOf<ConfirmWindowController,
//                                                                      ConfirmWindowInformer>());
//
// (the controller befriends ControllerFactory). Create scans the app's types marked so, once per
// process in registry order, and uses the first whose informer type the informer is an instance
// of. Failures are Base::InvalidOperationException (a wrong result type Base::InvalidCastException)
// with the texts below; nothing but the type list is cached.

#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Errors.h"
#include "base/reflection/Attribute.h"
#include "platform/engine/Component.h"
#include "shell/app/ui/Informers.h"

namespace Base::Reflection {
class Type;
}

namespace Velmoor::App {

class ControllerForAttribute final : public Base::Reflection::Attribute {
 public:
  using Constructor =
      Base::Func<std::shared_ptr<IController>, const Platform::Ref<Platform::Component>&>;

  explicit ControllerForAttribute(const Base::Reflection::Type* informerType,
                                  Constructor constructor = {})
      : informerType_(informerType), constructor_(std::move(constructor)) {}

  // "Informer should implement IInformer interface!" when the declared type is no informer.
  const Base::Reflection::Type* InformerType() const;
  // The controller's non-public constructor taking the informer; empty when it has none.
  const Constructor& InformerConstructor() const noexcept { return constructor_; }

 private:
  const Base::Reflection::Type* informerType_;
  Constructor constructor_;
};

struct ControllerFactory {
  // A new controller for the informer as a T. "Infromer is null!" for none; "Couldn't find a
  // Controller for a <informer class>" when no marked class serves it; "Couldn't create
  // controller for <informer>. Make sure <controller> has non-public constructor" without the
  // constructor.
  template <class T>
  static std::shared_ptr<T> Create(const Platform::Ref<Platform::Component>& informer) {
    return Cast<T>(CreateController(informer, nullptr));
  }
  // A new T through T's own constructor taking the informer.
  template <class T>
  static std::shared_ptr<T> CreateCustomController(
      const Platform::Ref<Platform::Component>& informer) {
    return Cast<T>(CreateController(informer, ControllerType<T>()));
  }

  template <class TController, class TInformer>
  static ControllerForAttribute::Constructor ConstructorOf() {
    return [](const Platform::Ref<Platform::Component>& informer) -> std::shared_ptr<IController> {
      return std::shared_ptr<TController>(new TController(informer.As<TInformer>()));
    };
  }

  // The marked types in scan order (made on first use).
  static const std::vector<const Base::Reflection::Type*>& ControllerTypes();

 private:
  static std::shared_ptr<IController> CreateController(
      const Platform::Ref<Platform::Component>& informer,
      const Base::Reflection::Type* controllerType);
  template <class T>
  static const Base::Reflection::Type* ControllerType();
  template <class T>
  static std::shared_ptr<T> Cast(std::shared_ptr<IController> controller) {
    auto typed = std::dynamic_pointer_cast<T>(controller);
    if (!typed) throw Base::InvalidCastException("The controller is not of the requested type.");
    return typed;
  }
};

}  // namespace Velmoor::App

#include "base/reflection/TypeOf.h"

template <class T>
const Base::Reflection::Type* Velmoor::App::ControllerFactory::ControllerType() {
  return Base::Reflection::TypeOf<T>();
}
