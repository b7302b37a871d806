#pragma once
// A sender of log lines: services, state machines, states and progress tasks name themselves in
// the brackets that start each of their lines (see LogUtil).

#include <optional>
#include <string>

#include "platform/engine/math/Color.h"

namespace Quarn {

class ILogMessenger {
 public:
  virtual ~ILogMessenger() = default;

  // The name between the brackets; none means the class name is used. Usually made once with
  // LogUtil::CreateLogPrefix, so it already carries bold tags.
  virtual std::optional<std::string> LogName() const { return std::nullopt; }
  // A colour for the name (not applied by the line shapes of LogUtil).
  virtual std::optional<Platform::Color> LogColor() const {
    return Platform::Color(1.0f, 1.0f, 1.0f, 1.0f);
  }
};

}  // namespace Quarn
