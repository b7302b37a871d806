/*
 * Joins the alert's title, message and button into one log entry, such as "Alert not shown on this
 * platform: Title - Message [OK]". Callers must not wait for onComplete before going on.
 */
#include "framework/engine/scene/NativeUtils.h"

#include <string>

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::Lib::Util {

void NativeUtils::ShowNativeAlert(std::string_view title, std::string_view message,
                                  std::string_view button, const Base::Action<>& /*onComplete*/) {
  Quarn::LogUtil::LogPrefix("NativeUtils",
                            "Alert not shown on this platform: " + std::string(title) + " - " +
                                std::string(message) + " [" + std::string(button) + "]");
}

}  // namespace Velmoor::Lib::Util
