#pragma once
// The base of the service that turns an action from outside the app (a push's payload, a deep
// link) into a change of app state while the app runs.

#include "framework/core/services/ServiceBase.h"

namespace Velmoor::App {

class NavigationService : public Quarn::Service::ServiceBase {
 public:
  virtual void ParseAndReact() = 0;
};

}  // namespace Velmoor::App
