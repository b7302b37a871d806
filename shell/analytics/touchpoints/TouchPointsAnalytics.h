#pragma once
// What the touch points report to analytics ("iam_placement_used", "iam_placement_clicked"),
// narrowed to their calls so that they stand before the analytics layer does: a service of the
// "Permanent" layer when one is registered there; without one nothing is reported.

#include <memory>
#include <string>

#include "framework/core/services/IService.h"

namespace Velmoor::Rarerar::TouchPoints {

class ITouchPointsAnalytics : public virtual Quarn::Service::IService {
 public:
  virtual void TrackTouchPointPopupShow(const std::string& placement, const std::string& content,
                                        const std::string& contentType,
                                        const std::string& goal) = 0;
  virtual void TrackTouchPointPopupClicked(const std::string& placement, const std::string& content,
                                           const std::string& contentType,
                                           const std::string& goal) = 0;
};

inline std::shared_ptr<ITouchPointsAnalytics> TouchPointsAnalytics() {
  return Quarn::Service::IService::GetOrNull<ITouchPointsAnalytics>();
}

}  // namespace Velmoor::Rarerar::TouchPoints
