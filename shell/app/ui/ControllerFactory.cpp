/*
 * Builds the controller that belongs to an informer from the attributes registered on controller
 * classes. Both public templates end in CreateController, which searches the marked types when it
 * gets no controller type and otherwise takes the given one. The delegate stored in the attribute
 * then makes the object, and the caller's Cast narrows it to the requested type.
 */
#include "shell/app/ui/ControllerFactory.h"

#include "base/reflection/Type.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/core/types/TypeUtil.h"

namespace Velmoor::App {

namespace {

const ControllerForAttribute* AttributeOf(const Base::Reflection::Type* type) {
  return type->GetAttribute<ControllerForAttribute>(true);
}

std::string TextOf(const Platform::Ref<Platform::Component>& informer) {
  return informer->Name() + " (" + Quarn::TypeRegistry::TypeOfObject(*informer)->FullName() + ")";
}

}  // namespace

// The declared type is checked on each read, not when the attribute is made, so a bad registration
// shows only once a lookup reaches it, and the throw then ends the scan.
const Base::Reflection::Type* ControllerForAttribute::InformerType() const {
  if (informerType_ == nullptr ||
      !Base::Reflection::TypeOf<IInformer>()->IsAssignableFrom(informerType_)) {
    throw Base::InvalidOperationException("Informer should implement IInformer interface!");
  }
  return informerType_;
}

const std::vector<const Base::Reflection::Type*>& ControllerFactory::ControllerTypes() {
  // Filled by the first call and fixed afterwards, so controller types have to be registered
  // before anything asks for this list.
  static const std::vector<const Base::Reflection::Type*> types = [] {
    std::vector<const Base::Reflection::Type*> found;
    for (const Base::Reflection::Type* type :
         Quarn::TypeUtil::GetTypesWithAttribute<ControllerForAttribute>())
      found.push_back(type);
    return found;
  }();
  return types;
}

std::shared_ptr<IController> ControllerFactory::CreateController(
    const Platform::Ref<Platform::Component>& informer,
    const Base::Reflection::Type* controllerType) {
  if (!informer) throw Base::InvalidOperationException("Infromer is null!");
  const Base::Reflection::Type* informerClass = Quarn::TypeRegistry::TypeOfObject(*informer);
  const ControllerForAttribute* attribute = nullptr;
  if (controllerType == nullptr) {
    for (const Base::Reflection::Type* type : ControllerTypes()) {
      const ControllerForAttribute* candidate = AttributeOf(type);
      // Derived informers match too, and list order decides, not closeness: with controllers for B
      // and then for its subclass D listed, a D informer gets B's controller.
      if (candidate != nullptr && candidate->InformerType()->IsAssignableFrom(informerClass)) {
        controllerType = type;
        attribute = candidate;
        break;
      }
    }
    if (controllerType == nullptr) {
      throw Base::InvalidOperationException("Couldn't find a Controller for a " +
                                            informerClass->FullName());
    }
  } else {
    attribute = AttributeOf(controllerType);
  }
  // After a search only the constructor can still be missing; a type named by the caller may also
  // lack the attribute or serve another informer, and all three cases give the same message.
  if (attribute == nullptr || !attribute->InformerConstructor() ||
      !attribute->InformerType()->IsAssignableFrom(informerClass)) {
    throw Base::InvalidOperationException("Couldn't create controller for " + TextOf(informer) +
                                          ". Make sure " + controllerType->Name() +
                                          " has non-public constructor");
  }
  return attribute->InformerConstructor()(informer);
}

}  // namespace Velmoor::App
