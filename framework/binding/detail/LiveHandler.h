#pragma once
// A handler bound to a component that does nothing once the component is destroyed, for events of
// objects (properties, contexts) that may outlive the components listening to them.

#include <utility>

#include "base/Delegate.h"
#include "platform/engine/Object.h"

namespace UIBinding::Base::detail {

template <class C, class... A>
::Base::Delegate<void(A...)> LiveHandler(C* self, void (C::*method)(A...)) {
  Platform::Ref<C> ref(self);
  return ::Base::Delegate<void(A...)>([ref, method](A... args) {
    if (C* live = ref.Get()) (live->*method)(std::forward<A>(args)...);
  });
}

}  // namespace UIBinding::Base::detail
