#pragma once
// The backend's user record as the account library reads it (the app's record, UserServerData,
// adds its own members), the link that brought the user, and the user-properties record of
// accounts that keep one. JSON keys stand beside the members; a missing key leaves the default.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/backend/account/ABTest.h"

namespace Velmoor::Rarerar::Account {

// Values the backend leaves open: any JSON value by name.
using JsonProperties = std::map<std::string, nlohmann::json>;

struct UserDataAnalytics {
  std::optional<JsonProperties> InstallDetails;   // "installDetails"
  std::optional<JsonProperties> ExtraMetaData;    // "extraMetaData"
  std::optional<JsonProperties> Facebook;         // "facebook"
  std::string InstallDetails_InternalCampaignId;  // under its own name

  // The text form of "prelandId" of Facebook; "" when missing.
  std::string GetPrelandId() const;

  bool operator==(const UserDataAnalytics&) const = default;
};

class UserDataBase {
 public:
  virtual ~UserDataBase() = default;

  std::string Country;                                               // "country"
  std::string CountryName;                                           // "countryName"
  std::optional<std::vector<std::string>> Tags;                      // "tags"
  std::optional<ABTestOptionList> SelectedABTestOptionIds;           // "abTests"
  std::optional<std::map<std::string, std::string>> UserProperties;  // "userProperties"
  std::shared_ptr<UserDataAnalytics> Analytics;                      // "analytics"
  std::optional<std::string> AccountEmail;                           // "email"

  // False (and no value) when there is no property map.
  bool TryGetUserProperty(const std::string& name, std::string& value) const;
  // The property as a decimal int32; 0 when absent or not a number.
  std::int32_t GetInt(const std::string& name) const;
  // Creates the map when there is none; stores the decimal text.
  void SetInt(const std::string& name, std::int32_t value);
  // The analytics block's install-details entry as text; "" when absent.
  std::string GetInstallDetailsProperty(const std::string& name) const;
  // The text form of the analytics block's extra metadata "actualInternalCampaignId"; none when
  // absent.
  std::optional<std::string> ActualCampaignId() const;

  bool operator==(const UserDataBase&) const;
};

struct LinkSourceData {
  std::string Source;  // "source"
  std::string Sub;     // "SUB"
  std::string Email;   // "email"

  bool operator==(const LinkSourceData&) const = default;
};

// Property names are stored with every "." as "_".
struct UserProperties {
  std::int64_t userLongId = 0;                             // "userLongId"
  std::string LastModifiedDate;                            // "lastModifiedDate"
  std::optional<std::map<std::string, std::string>> Data;  // "data"

  bool TryGetUserProperty(const std::string& name, std::string& value) const;
  // "" when absent.
  std::string GetString(const std::string& name) const;
  // 0 when absent or not a whole number.
  std::int32_t GetInt(const std::string& name) const;
  // "True" or "False" in any letter case; false otherwise.
  bool GetBool(const std::string& name) const;
  // True when the value was added or differs from the stored one.
  bool SetString(const std::string& name, const std::string& value);
  bool SetInt(const std::string& name, std::int32_t value);
  bool SetLong(const std::string& name, std::int64_t value);
  // Written as "True" or "False".
  bool SetBool(const std::string& name, bool value);

  bool operator==(const UserProperties&) const = default;
};

// A JSON value's text form: a text as it is, null as "", anything else as compact JSON.
std::string JsonText(const nlohmann::json& value);

}  // namespace Velmoor::Rarerar::Account
