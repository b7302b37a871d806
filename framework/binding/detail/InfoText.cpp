/*
 * Wraps text in bold markup through LogUtil, with one fixed colour per function.
 */
#include "framework/binding/detail/InfoText.h"

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/math/Color.h"

namespace UIBinding::Base::detail {

std::string BoldYellow(std::string_view text) {
  // Channels run from 0 to 1: 0.92156863 is 235/255 and 0.015686275 is 4/255.
  return Quarn::LogUtil::BoldColored(text, Platform::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
}

std::string BoldGreen(std::string_view text) {
  return Quarn::LogUtil::BoldColored(text, Platform::Color(0.0f, 1.0f, 0.0f, 1.0f));
}

std::string BoldWhite(std::string_view text) {
  return Quarn::LogUtil::BoldColored(text, Platform::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

}  // namespace UIBinding::Base::detail
