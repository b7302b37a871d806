#pragma once
// The bold coloured markup of the comparers' descriptions.

#include <string>
#include <string_view>

namespace UIBinding::Base::detail {

std::string BoldYellow(std::string_view text);
std::string BoldGreen(std::string_view text);
std::string BoldWhite(std::string_view text);

}  // namespace UIBinding::Base::detail
