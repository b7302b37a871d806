#pragma once
// BaseConfig<T>: the base of the safari game's configuration asset: where the account file lives
// (relative to the app's data folder) and whether the game logs.

#include <string>

#include "platform/assets/ScriptableObject.h"

namespace Velmoor::App::Safari {

class BaseConfigFields : public Platform::ScriptableObject {
 public:
  const std::string& UserAccountPath() const noexcept { return userAccountPath; }
  void SetUserAccountPath(std::string path) { userAccountPath = std::move(path); }
  bool EnableLogging() const noexcept { return enableLogging; }

  std::string userAccountPath = "/user_account.json";
  bool enableLogging = false;

 protected:
  BaseConfigFields() = default;
};

template <class T>
class BaseConfig : public BaseConfigFields {
 protected:
  BaseConfig() = default;
};

}  // namespace Velmoor::App::Safari
