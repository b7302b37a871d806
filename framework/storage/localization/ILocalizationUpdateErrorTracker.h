#pragma once
// The analytics event of a failed text-table update ("LocalizationUpdateError" with the
// parameter "Name"), sent to every analytics logger.

#include <string_view>

namespace Quarn::Engine::Localization {

class ILocalizationUpdateErrorTracker {
 public:
  virtual ~ILocalizationUpdateErrorTracker() = default;
  virtual void TrackLocalizationUpdateError(std::string_view localizationName) = 0;
};

}  // namespace Quarn::Engine::Localization
