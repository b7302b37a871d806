#pragma once
// How the list bindings see an element of a list they hold untyped: as a binding source
// (BindingUtil::SourceOf) and as an engine object, when it travels as a handle.

#include "base/Any.h"
#include "framework/binding/BindingUtil.h"
#include "framework/binding/IBindit.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace UIBinding::Lists::detail {

// The element as a binding source; none when it is not one.
inline Base::BinditRef AsBindit(const ::Base::Any& element) {
  return Base::BindingUtil::SourceOf(element);
}
// The element as a binding source; an element that is not one is an InvalidCastException.
Base::BinditRef RequireBindit(const ::Base::Any& element);
// The element when it is a scripted component (then it is its own item view); none otherwise.
Platform::Ref<Platform::MonoBehaviour> AsScript(const ::Base::Any& element);

}  // namespace UIBinding::Lists::detail
