/*
 * Reads and writes user properties that are kept as text, and turns open JSON values into text. In
 * both records GetInt rests on TryGetUserProperty, so a missing map, a missing name and an
 * unreadable number all end as 0. The records differ in their names: UserDataBase looks a name up
 * as given, while UserProperties passes it through StoredName for reading and writing alike.
 */
#include "shell/backend/account/UserDataBase.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "shell/backend/account/SameRecord.h"

namespace Velmoor::Rarerar::Account {

namespace {
// "level.1" becomes "level_1", so both spellings share one entry.
std::string StoredName(const std::string& name) { return Base::Text::Replace(name, ".", "_"); }
}  // namespace

std::string JsonText(const nlohmann::json& value) {
  // Texts are taken out first because dump would put them in quotes; the number 42 gives the text
  // 42.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return value.dump();
}

std::string UserDataAnalytics::GetPrelandId() const {
  if (!Facebook) return {};
  const auto found = Facebook->find("prelandId");
  return found == Facebook->end() ? std::string() : JsonText(found->second);
}

// On false, value keeps what it held before the call.
bool UserDataBase::TryGetUserProperty(const std::string& name, std::string& value) const {
  if (!UserProperties) return false;
  const auto found = UserProperties->find(name);
  if (found == UserProperties->end()) return false;
  value = found->second;
  return true;
}

// A stored "0" and a missing property look the same here; TryGetUserProperty tells them apart.
std::int32_t UserDataBase::GetInt(const std::string& name) const {
  std::string text;
  std::int32_t number = 0;
  if (!TryGetUserProperty(name, text) || !Base::TryParseInt32(text, number)) return 0;
  return number;
}

void UserDataBase::SetInt(const std::string& name, std::int32_t value) {
  if (!UserProperties) UserProperties.emplace();
  (*UserProperties)[name] = std::to_string(value);
}

std::string UserDataBase::GetInstallDetailsProperty(const std::string& name) const {
  if (!Analytics || !Analytics->InstallDetails) return {};
  const auto found = Analytics->InstallDetails->find(name);
  return found == Analytics->InstallDetails->end() ? std::string() : JsonText(found->second);
}

std::optional<std::string> UserDataBase::ActualCampaignId() const {
  if (!Analytics || !Analytics->ExtraMetaData) return std::nullopt;
  const auto found = Analytics->ExtraMetaData->find("actualInternalCampaignId");
  // A JSON null counts as absent, while an empty text comes back as a present but empty value.
  if (found == Analytics->ExtraMetaData->end() || found->second.is_null()) return std::nullopt;
  return JsonText(found->second);
}

bool UserDataBase::operator==(const UserDataBase& other) const {
  return Country == other.Country && CountryName == other.CountryName && Tags == other.Tags &&
         SelectedABTestOptionIds == other.SelectedABTestOptionIds &&
         UserProperties == other.UserProperties && SameRecord(Analytics, other.Analytics) &&
         AccountEmail == other.AccountEmail;
}

bool UserProperties::TryGetUserProperty(const std::string& name, std::string& value) const {
  if (!Data) return false;
  const auto found = Data->find(StoredName(name));
  if (found == Data->end()) return false;
  value = found->second;
  return true;
}

std::string UserProperties::GetString(const std::string& name) const {
  std::string value;
  return TryGetUserProperty(name, value) ? value : std::string();
}

std::int32_t UserProperties::GetInt(const std::string& name) const {
  std::string text;
  std::int32_t number = 0;
  if (!TryGetUserProperty(name, text) || !Base::TryParseInt32(text, number)) return 0;
  return number;
}

// Only the word counts: a stored "1" reads as false.
bool UserProperties::GetBool(const std::string& name) const {
  std::string text;
  return TryGetUserProperty(name, text) && Base::Text::ToLowerInvariant(text) == "true";
}

bool UserProperties::SetInt(const std::string& name, std::int32_t value) {
  return SetString(name, std::to_string(value));
}

bool UserProperties::SetLong(const std::string& name, std::int64_t value) {
  return SetString(name, std::to_string(value));
}

bool UserProperties::SetBool(const std::string& name, bool value) {
  return SetString(name, value ? "True" : "False");
}

bool UserProperties::SetString(const std::string& name, const std::string& value) {
  if (!Data) Data.emplace();
  // try_emplace leaves an existing entry alone, so the old text is still there to compare.
  // SetInt("a.b", 5) called twice on an empty record stores "5" under "a_b" and gives true, then
  // false.
  auto [it, added] = Data->try_emplace(StoredName(name), value);
  if (added) return true;
  // The texts are compared, not their meaning: SetBool with true over a stored "true" writes
  // "True" and reports a change.
  if (it->second == value) return false;
  it->second = value;
  return true;
}

}  // namespace Velmoor::Rarerar::Account
