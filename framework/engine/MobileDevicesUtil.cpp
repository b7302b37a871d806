/*
 * Keeps the settings call available to callers, with a log line as its only effect.
 */
#include "framework/engine/MobileDevicesUtil.h"

#include "framework/core/logging/LogUtil.h"

namespace Quarn::Engine {

void MobileDevicesUtil::OpenAppSettings() { LogUtil::LogWarning("Not implemented on ios!"); }

}  // namespace Quarn::Engine
