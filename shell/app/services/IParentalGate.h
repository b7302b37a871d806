#pragma once
// The parental gate, the one interface every adult-only place calls: a question only an adult
// answers, asked before anything leaves the app (a store page, another app, a survey, the help
// page) or opens the parents' settings. onSolved runs only when the gate was answered right;
// onWrongAnswer runs after each wrong pick (a new question follows); onClosed runs when the gate
// closes, also after it was solved (callers that must tell the two apart remember onSolved came
// first). Any of them may be empty.
//
// The app registers the real gate (the call-parents service); without a user interface the
// refusing UnavailableParentalGate stands in, which solves nothing.

#include "base/Delegate.h"
#include "framework/core/services/IService.h"
#include "shell/app/services/CallParentsReference.h"

namespace Velmoor::App {

class IParentalGate : public virtual Quarn::Service::IService {
 public:
  virtual void ShowParentalGate(Base::Action<> onSolved, Base::Action<> onWrongAnswer,
                                Base::Action<> onClosed, CallParentsReference reference) = 0;
  // Closes the open gate, if any, unsolved.
  virtual void CloseParentalGate() = 0;
};

}  // namespace Velmoor::App
