#include "framework/storage/localization/PositionalParameters.h"

#include <vector>

#include "base/CultureInfo.h"
#include "base/Format.h"

namespace Quarn::Engine::Localization {

std::string PositionalParameters::Fill(std::string_view text,
                                       std::span<const std::string> parameters) {
  std::vector<Base::detail::FormatArg> arguments;
  arguments.reserve(parameters.size());
  for (const std::string& parameter : parameters) {
    arguments.push_back(Base::detail::MakeFormatArg(parameter));
  }
  return Base::detail::FormatComposite(Base::CultureInfo::InvariantCulture(), nullptr, text,
                                       arguments);
}

}  // namespace Quarn::Engine::Localization
