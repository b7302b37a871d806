#pragma once
// The parental gate as the app shell needs it: a question only an adult answers, asked before
// anything leaves the app (a store page, the help page, a push's update link). onSolved runs only
// when the gate was answered right; onWrongAnswer and onClosed may be empty. The gate found in the
// "Permanent" layer is used; without one nothing is opened.

#include <cstdint>

#include "base/Delegate.h"
#include "framework/core/services/IService.h"

namespace Velmoor::App {

// Why the gate was opened (for analytics and the call-parents voice).
enum class CallParentsReference : std::int32_t {
  None = 0,
  Settings = 2,
  NetworkError = 5,
  AccountWindow = 6,
  MicrophoneCheck = 7,
  NewVersionAvailableWindow = 8,
  PushUpdateLink = 9
};

class IParentalGate : public virtual Quarn::Service::IService {
 public:
  virtual void ShowParentalGate(Base::Action<> onSolved, Base::Action<> onWrongAnswer,
                                Base::Action<> onClosed, CallParentsReference reference) = 0;
  virtual void CloseParentalGate() = 0;
};

}  // namespace Velmoor::App
