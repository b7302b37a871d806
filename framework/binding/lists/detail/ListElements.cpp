#include "framework/binding/lists/detail/ListElements.h"

#include <memory>

#include "base/Errors.h"
#include "platform/engine/RefOps.h"

namespace UIBinding::Lists::detail {

Platform::Ref<Platform::Object> AsEngineObject(const ::Base::Any& element) {
  const ::Base::detail::ValueOps* ops = element.Ops();
  if (ops == nullptr || !Platform::detail::IsRefValue(*ops)) return nullptr;
  return Platform::Ref<Platform::Object>(Platform::detail::HandleTarget(element.Data()));
}

Base::BinditRef AsBindit(const ::Base::Any& element) {
  if (!element.HasValue()) return nullptr;
  if (element.Is<Base::IBindit>()) return element.Cast<std::shared_ptr<Base::IBindit>>();
  return Base::BinditRef::OfEngineObject(AsEngineObject(element));
}

Base::BinditRef RequireBindit(const ::Base::Any& element) {
  Base::BinditRef source = AsBindit(element);
  if (!source) throw ::Base::InvalidCastException("A list element is not a binding source.");
  return source;
}

Platform::Ref<Platform::MonoBehaviour> AsScript(const ::Base::Any& element) {
  return AsEngineObject(element).As<Platform::MonoBehaviour>();
}

}  // namespace UIBinding::Lists::detail
