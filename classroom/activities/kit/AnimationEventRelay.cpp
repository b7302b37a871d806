/*
 * Finds a method by name through the reflection registry and calls it on the target, logging when
 * that cannot be done.
 */
#include "classroom/activities/kit/AnimationEventRelay.h"

#include <exception>
#include <typeinfo>

#include "base/Format.h"
#include "base/Reflection.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Debug.h"

namespace Velmoor::App::Classroom {

void AnimationEventRelay::Relay(std::string method) {
  Platform::MonoBehaviour* target = _target.Get();
  if (target == nullptr) {
    Quarn::LogUtil::LogError(*this, Base::Format("No target for the event '{0}'.", method));
    return;
  }
  using Base::Reflection::MemberFilter;
  // typeid of the dereferenced pointer gives the object's dynamic class, so methods of the
  // concrete script are found too.
  const Base::Reflection::Type* type = Base::Reflection::Registry::Global().TypeOf(typeid(*target));
  if (type != nullptr && type->IsRegistered()) {
    for (const Base::Reflection::MethodInfo* candidate :
         type->GetMethods(MemberFilter::Instance | MemberFilter::Public)) {
      // Overloads with parameters are passed over; the first match is called and ends the search.
      if (candidate->Name() != method || candidate->IsSpecialName() ||
          !candidate->Parameters().empty())
        continue;
      try {
        candidate->Invoke(Base::Reflection::ObjectRef::Of(target), {});
      } catch (...) {
        // An exception from the called method ends here, so it does not travel on into the caller
        // of Relay.
        Platform::Debug::LogException(std::current_exception(), target);
      }
      return;
    }
  }
  Quarn::LogUtil::LogError(*this, Base::Format("'{0}' has no method '{1}' without arguments.",
                                               type != nullptr ? type->FullName() : "?", method));
}

}  // namespace Velmoor::App::Classroom
