#pragma once
// The user's custom properties on the backend: a flat map of named texts at
// AppId + "/userservice/api/user/<user id>/properties" (the JSON headers and the JWT on every
// request). The games' saves travel there as "Save_" + the save name; "Language",
// "ContentLanguages" and "emails" mirror account settings. RemoteCommandCustomPropertiesUpdate
// writes its parameters (name → text) as they stand.

#include <string_view>

#include "shell/backend/commands/FunvaleRemoteCommandBase.h"

namespace Velmoor::App {

class RemoteCommandCustomPropertiesBase : public FunvaleRemoteCommandBase {
 public:
  static constexpr std::string_view LanguagePropertyKey = "Language";
  static constexpr std::string_view ContentLanguagesKey = "ContentLanguages";
  static constexpr std::string_view MailKey = "emails";
  static constexpr std::string_view SavePrefix = "Save_";

 protected:
  RemoteCommandCustomPropertiesBase() = default;
  // The properties' address for `method`, with the JSON headers and the JWT.
  std::optional<Platform::Net::HttpRequest> PropertiesRequest(const std::string& method);
};

class RemoteCommandCustomPropertiesUpdate : public RemoteCommandCustomPropertiesBase {
 public:
  RemoteCommandCustomPropertiesUpdate() = default;

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
};

}  // namespace Velmoor::App
