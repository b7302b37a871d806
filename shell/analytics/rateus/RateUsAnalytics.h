#pragma once
// What the rate-us prompts report to analytics, narrowed to their calls so that they stand before
// the analytics layer does: a service of the "Permanent" layer when one is registered there;
// without one nothing is reported.

#include <memory>
#include <string>

#include "framework/core/services/IService.h"

namespace Velmoor::Rarerar::RateUs {

class IRateUsAnalytics : public virtual Quarn::Service::IService {
 public:
  // "rate_us_custom_view_button_clicked" with the button ("close", "dont_like", "like").
  virtual void TrackRateUsCustomViewClicked(const std::string& button) = 0;
  // "rate_us_try_to_show_native_view".
  virtual void TrackRateUsNativeViewTryToShow() = 0;
  virtual void TrackRateUsOpened() = 0;
  virtual void TrackRateUsClosed() = 0;
  virtual void TrackRateUsSubmit(int stars) = 0;
  virtual void TrackRateUsStoreShareSubmit(int stars) = 0;
  virtual void TrackRateUsFeedbackOpened(int stars) = 0;
  virtual void TrackRateUsFeedbackSubmit(int stars, const std::string& text) = 0;
};

inline std::shared_ptr<IRateUsAnalytics> RateUsAnalytics() {
  return Quarn::Service::IService::GetOrNull<IRateUsAnalytics>();
}

}  // namespace Velmoor::Rarerar::RateUs
