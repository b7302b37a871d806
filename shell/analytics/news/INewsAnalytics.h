#pragma once
// The analytics event the news views send ("NewsWindowOpened", the standard tracker's
// TrackNewsWindowOpened), as a service the app registers over its tracker.

#include "framework/core/services/IService.h"

namespace Velmoor::Rarerar::News {

class INewsAnalytics : public virtual Quarn::Service::IService {
 public:
  virtual void TrackNewsWindowOpened() = 0;
};

}  // namespace Velmoor::Rarerar::News
