#pragma once
// BaseConfig<T>: the base of the safari game's configuration asset (SafariConfig derives from
// BaseConfig<SafariConfig>): where the account file lies, relative to the app's data folder, and
// whether the game logs. Registered with the configuration that derives from it.

#include <string>

#include "platform/assets/ScriptableObject.h"

namespace Velmoor::App::Safari {

template <class T>
class BaseConfig : public Platform::ScriptableObject {
 public:
  // Relative to the app's data folder.
  std::string userAccountPath = "/user_account.json";
  bool enableLogging = false;
};

}  // namespace Velmoor::App::Safari
