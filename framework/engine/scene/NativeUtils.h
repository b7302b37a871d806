#pragma once
// System alerts. This app shows none: the alert is written to the log instead and onComplete is
// not called.

#include <string_view>

#include "base/Delegate.h"

namespace Velmoor::Lib::Util {

struct NativeUtils {
  static void ShowNativeAlert(std::string_view title, std::string_view message,
                              std::string_view button, const Base::Action<>& onComplete);
};

}  // namespace Velmoor::Lib::Util
