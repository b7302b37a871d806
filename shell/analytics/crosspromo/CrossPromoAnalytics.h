#pragma once
// What cross-promotion reports to analytics, narrowed to its calls so that it stands before the
// analytics layer does: a service of the "Permanent" layer when one is registered there; without
// one nothing is reported.

#include <map>
#include <memory>
#include <string>

#include "framework/core/services/IService.h"

namespace Velmoor::Rarerar::CrossPromo {

class ICrossPromoAnalytics : public virtual Quarn::Service::IService {
 public:
  // An event by name with its properties, to every logger.
  virtual void TrackEvent(const std::string& name,
                          const std::map<std::string, std::string>& properties) = 0;
  virtual void TrackCrossPromoAppButtonClicked(const std::string& reference,
                                               const std::string& appId,
                                               const std::string& variant) = 0;
  virtual void TrackCrossPromoAppOpened(const std::string& reference, const std::string& appId,
                                        const std::string& variant) = 0;
};

inline std::shared_ptr<ICrossPromoAnalytics> CrossPromoAnalytics() {
  return Quarn::Service::IService::GetOrNull<ICrossPromoAnalytics>();
}

}  // namespace Velmoor::Rarerar::CrossPromo
