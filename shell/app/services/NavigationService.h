#pragma once
// The base of the service that turns an action from outside the app (a push's payload, a deep
// link) into a change of app state while the app runs.

#include <string>

#include "framework/core/services/ServiceBase.h"

namespace Velmoor::App {

class NavigationService : public Quarn::Service::ServiceBase {
 public:
  virtual void ParseAndReact() = 0;
};

// A content state that an "open_mode" text chooses a mode of (the partner edition's
// "marwen_english"); given before the state is scheduled.
class IOpenModeState {
 public:
  virtual ~IOpenModeState() = default;
  virtual void SetOpenMode(const std::string& mode) = 0;
};

}  // namespace Velmoor::App
