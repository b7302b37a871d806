/*
 * Turns reply bodies into typed records in steps: ReplyJson yields a JSON object, then Base::Json
 * fills the record. Failures of either step come back as none with a text in error, not as
 * exceptions.
 */
#include "shell/backend/commands/LoginReply.h"

#include <exception>

#include "base/Json.h"
#include "shell/backend/commands/ReplyJson.h"

namespace Velmoor::App {

using Rarerar::Remote::ReplyJson;

std::optional<GetSettingsAndLoginResponseData> LoginReply::Read(std::string_view body,
                                                                std::string& error) {
  const std::optional<nlohmann::json> json = ReplyJson::ReadObject(body, error);
  if (!json) return std::nullopt;
  // Missing, null and other non-object members are refused alike, with the first one named:
  // {"settings": {}} gives "user" in the error.
  for (const char* member : {"settings", "user"}) {
    const auto found = json->find(member);
    if (found == json->end() || !found->is_object()) {
      error = std::string("\"") + member + "\" is not an object";
      return std::nullopt;
    }
  }
  try {
    return Base::Json::FromJson<GetSettingsAndLoginResponseData>(*json);
  } catch (const std::exception& e) {
    // Members of a wrong type make the conversion throw; the message becomes the error.
    error = e.what();
    return std::nullopt;
  }
}

std::optional<SettingsData> LoginReply::ReadSettings(std::string_view body, std::string& error) {
  const std::optional<nlohmann::json> json = ReplyJson::ReadObject(body, error);
  if (!json) return std::nullopt;
  try {
    return Base::Json::FromJson<SettingsData>(*json);
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace Velmoor::App
