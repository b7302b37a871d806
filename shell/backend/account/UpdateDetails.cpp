/*
 * Gets the date by handing the fields to the localization storage's own record, which does the
 * conversion.
 */
#include "shell/backend/account/UpdateDetails.h"

#include "framework/storage/localization/LocalizationUpdateDetails.h"

namespace Velmoor::Rarerar::Account {

Base::DateTime LocalizationUpdateDetails::Date() const {
  return Quarn::Engine::Localization::LocalizationUpdateDetails{Id, Url, DateLong}.Date();
}

}  // namespace Velmoor::Rarerar::Account
