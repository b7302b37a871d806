#pragma once
// The store's own review prompt: a request for a review flow, then its launch, polled once per
// frame on the app's task host. An error at either step is logged with its code and, once the
// parental gate is solved, this app's store page opens instead; whether the store then shows
// its prompt is the store's decision.

#include <optional>

#include "platform/device/StoreReview.h"
#include "platform/engine/Routine.h"
#include "shell/analytics/rateus/IRateUsMode.h"

namespace Velmoor::Rarerar::RateUs {

class RateUsModeNative final : public IRateUsMode {
 public:
  bool Check(const Account::RateUsSettings*, AdditionalData&) override { return true; }
  void Show(Base::Action<> showNative) override;
  void Reset() override {}
  void CloseWindows() override {}

 private:
  static Platform::Routine RequestReview();
  // The store page, behind the parental gate: a child may be holding the device.
  static void OpenStorePage();
};

}  // namespace Velmoor::Rarerar::RateUs
