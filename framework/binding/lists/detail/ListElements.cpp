/*
 * Converts untyped list elements: the source lookup turns a missing result into an exception, so
 * callers can dereference without a check, while the script lookup leaves the null test to them.
 */
#include "framework/binding/lists/detail/ListElements.h"

#include <memory>

#include "base/Errors.h"

namespace UIBinding::Lists::detail {

Base::BinditRef RequireBindit(const ::Base::Any& element) {
  Base::BinditRef source = AsBindit(element);
  if (!source) throw ::Base::InvalidCastException("A list element is not a binding source.");
  return source;
}

Platform::Ref<Platform::MonoBehaviour> AsScript(const ::Base::Any& element) {
  return Base::BindingUtil::EngineObjectOf(element).As<Platform::MonoBehaviour>();
}

}  // namespace UIBinding::Lists::detail
