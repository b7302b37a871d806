#include "framework/storage/localization/LocalizationUpdateDetails.h"

#include "base/Errors.h"

namespace Quarn::Engine::Localization {

Base::DateTime LocalizationUpdateDetails::Date() const {
  try {
    return Base::DateTime::FromUnixTimeMilliseconds(DateLong);
  } catch (const Base::ArgumentOutOfRangeException&) {
    // A date from the server is outside input: one beyond the calendar announces nothing newer.
    return Base::DateTime::MinValue();
  }
}

}  // namespace Quarn::Engine::Localization
