/*
 * Logs a warning naming the place that asked and drops the callback, so the guarded action does
 * not run.
 */
#include "shell/analytics/news/IParentalGate.h"

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::Rarerar::News {

void LockedParentalGate::OpenGate(const std::string& reference, std::function<void()>) {
  Quarn::LogUtil::LogWarning(*this,
                             "No parental gate is available: '" + reference + "' stays closed");
}

}  // namespace Velmoor::Rarerar::News
