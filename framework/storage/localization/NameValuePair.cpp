#include "framework/storage/localization/NameValuePair.h"

#include "base/Text.h"

namespace Quarn::Engine::Localization {

std::string NameValuePair::InsertParameters(std::string_view text,
                                            std::span<const NameValuePair> namedParameters) {
  std::string result(text);
  for (const NameValuePair& pair : namedParameters) {
    if (pair.Name.empty()) continue;
    result = Base::Text::Replace(result, "{" + pair.Name + "}", pair.Value);
  }
  return result;
}

}  // namespace Quarn::Engine::Localization
