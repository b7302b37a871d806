#pragma once
// The parental gate where there is no user interface to ask in (headless runs, tests that bring
// no gate): it asks nothing and solves nothing, so nothing behind it opens; each request is
// logged as refused and closes at once. Never a gate that pretends an adult answered.

#include "framework/core/services/ServiceBase.h"
#include "shell/app/services/IParentalGate.h"

namespace Velmoor::App {

class UnavailableParentalGate final : public Quarn::Service::ServiceBase, public IParentalGate {
 public:
  void ShowParentalGate(Base::Action<> onSolved, Base::Action<> onWrongAnswer,
                        Base::Action<> onClosed, CallParentsReference reference) override;
  void CloseParentalGate() override {}
  int Refused() const noexcept { return refused_; }

  std::optional<std::string> LogName() const override { return "ParentalGate"; }

 private:
  int refused_ = 0;
};

}  // namespace Velmoor::App
