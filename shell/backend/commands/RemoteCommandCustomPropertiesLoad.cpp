/*
 * Applies the user's server properties to the local account. A reply or a file is parsed into an
 * ordered object, and its "data" entries go one by one through ApplyEntry, which routes each by
 * name to a game save, an account setting or a registered property source. A bad entry is logged
 * and skipped, while an unreadable reply fails the load command.
 */
#include "shell/backend/commands/RemoteCommandCustomPropertiesLoad.h"

#include <exception>
#include <filesystem>
#include <stdexcept>

#include "base/File.h"
#include "base/Format.h"
#include "base/Json.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/Localizator.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/commands/ReplyJson.h"
#include "shell/backend/remote/CustomPropertySourcesContainer.h"
#include "shell/backend/remote/RemoteService.h"
#include "shell/content/IAccountServerSave.h"

namespace Velmoor::App {

using Quarn::LogUtil;
using Quarn::Engine::Localization::Localizator;
using Rarerar::Remote::ReplyJson;

namespace {

// Returns a reference into the JSON value, so it is valid only as long as that value. A number
// throws "the value is number, not a text", which LoadUserProperties catches and logs.
const std::string& Text(const nlohmann::ordered_json& value) {
  if (!value.is_string())
    throw std::invalid_argument(std::string("the value is ") + value.type_name() + ", not a text");
  return value.get_ref<const std::string&>();
}

// One entry; throws for a value it cannot read.
void ApplyEntry(FunvaleAccount& account, const std::string& name,
                const nlohmann::ordered_json& value,
                Rarerar::Remote::CustomPropertySourcesContainer* sources) {
  const std::string_view prefix = RemoteCommandCustomPropertiesBase::SavePrefix;
  // "Save_Puzzle" goes to the owner of the save "Puzzle". Save entries return inside this branch
  // and never reach the property sources.
  if (name.starts_with(prefix)) {
    if (value.is_null()) return;  // cleared on the server
    const std::string saveName = name.substr(prefix.size());
    IAccountServerSave* owner = account.ServerSaves.TryGetRemoteSave(saveName);
    if (owner == nullptr) {
      LogUtil::LogError(account,
                        "Найден серверный сейв с именем " + name + " для не существующего saver");
      return;
    }
    owner->SaveFromServerSaveContainer(ServerSaveContainer::FromJson(Text(value)));
    return;
  }
  if (name == RemoteCommandCustomPropertiesBase::LanguagePropertyKey) {
    const std::string& language = Text(value);
    // An unknown language is logged and the account keeps its current one.
    if (const Localizator::LanguagePtr known = Localizator::GetLanguage(language)) {
      account.SetLanguage(known);
    } else {
      LogUtil::LogError(
          account, Base::Format("Получен неизвестный язык от сервера {0} = {1}", name, language));
    }
  } else if (name == RemoteCommandCustomPropertiesBase::ContentLanguagesKey) {
    // The property is a text that itself holds JSON, hence the second parse. It finishes before
    // SetValue, so a malformed text leaves the setting unchanged.
    account.ContentLanguagesSetting().SetValue(
        std::make_shared<ContentLanguages>(Base::Json::Deserialize<ContentLanguages>(Text(value))));
  } else if (name == RemoteCommandCustomPropertiesBase::MailKey) {
    auto emails = std::make_shared<std::vector<std::string>>(
        Base::Json::Deserialize<std::vector<std::string>>(Text(value)));
    // The addresses themselves stay out of the log.
    if (!emails->empty())
      LogUtil::Log(account, std::to_string(emails->size()) + " e-mail address(es) received");
    account.EMails().SetValue(std::move(emails));
  }
  // Runs for the known names above as well, so a source registered as "Language" also gets the
  // value. A name with no source is passed over without checking its type.
  if (sources != nullptr)
    if (auto source = sources->TryGet(name)) source->SetPropertyValue(Text(value));
}

}  // namespace

void RemoteCommandCustomPropertiesLoad::LoadUserProperties(
    FunvaleAccount& account, const nlohmann::ordered_json& data,
    Rarerar::Remote::CustomPropertySourcesContainer* sources, bool asInformation) {
  // Entries are applied in document order, each with its own try: if the second of three throws,
  // the first stays applied and the third still runs.
  for (const auto& [name, value] : data.items()) {
    try {
      ApplyEntry(account, name, value, sources);
    } catch (const std::exception& e) {
      // Changes only the log level; the failed entry is skipped either way.
      if (asInformation) {
        LogUtil::Log(account,
                     "Exeption reading " + name + " -->" + LogUtil::ToFullErrorMessage(e, 50));
      } else {
        LogUtil::LogError(
            account, "Exception reading " + name + " --> " + LogUtil::ToFullErrorMessage(e, 50));
      }
    }
  }
}

// Returns false only when the reply as a whole is unusable. Failed entries inside "data" do not
// change the result.
bool RemoteCommandCustomPropertiesLoad::LoadUserPropertiesText(
    FunvaleAccount& account, std::string_view json,
    Rarerar::Remote::CustomPropertySourcesContainer* sources) {
  std::string error;
  const std::optional<nlohmann::ordered_json> reply = ReplyJson::ReadOrderedObject(json, error);
  if (reply) {
    const auto data = reply->find("data");
    if (data != reply->end() && !data->is_null() && !data->is_object())
      error = "\"data\" is not an object";
  }
  // Covers both the reader's error and the check above. Past this point reply holds an object, and
  // "data" is an object, null or absent.
  if (!error.empty()) {
    LogUtil::LogError(account, "the custom properties cannot be read: " + error);
    return false;
  }
  const auto updated = reply->find("lastUpdateTime");
  const auto data = reply->find("data");
  // Both members are needed before anything is applied: {"data": {"Language": "en"}} without
  // "lastUpdateTime" changes nothing and still counts as success.
  if (updated == reply->end() || data == reply->end() || data->is_null()) return true;
  LoadUserProperties(account, *data, sources);
  return true;
}

std::optional<Platform::Net::HttpRequest> RemoteCommandCustomPropertiesLoad::CreateRequest() {
  return PropertiesRequest("GET");
}

void RemoteCommandCustomPropertiesLoad::ProcessCommand() {
  // Comes first, so the server time is recorded even if the properties then cannot be read.
  FunvaleRemoteCommandBase::ProcessCommand();
  // The local pointer keeps the service alive while its property sources are used through a plain
  // pointer.
  std::shared_ptr<Rarerar::Remote::RemoteService> service = Service();
  if (!LoadUserPropertiesText(*Account(), GetJsonResult(),
                              service ? &service->CustomPropertySources() : nullptr))
    SetParsingError();
}

// Reads the same "data" layout from a local file. A missing, empty or non-text file name, or a
// file that does not exist, ends quietly.
void RemoteCommandCustomPropertiesLoadFromFile::ProcessCommand() {
  const Base::Any* parameter = nullptr;
  const auto found = Parameters().find(FileNameParameter);
  if (found != Parameters().end()) parameter = &found->second;
  const std::string* fileName = parameter != nullptr ? parameter->TryGet<std::string>() : nullptr;
  if (fileName == nullptr || fileName->empty()) return;
  // A relative name is resolved against the process's current directory.
  const std::filesystem::path path = std::filesystem::absolute(*fileName);
  std::error_code ignored;
  // This overload reports trouble through the error code instead of throwing; a failed check
  // counts as no file.
  if (!std::filesystem::exists(path, ignored)) return;
  auto account = Quarn::Service::IService::Get<FunvaleAccount>();
  const std::optional<std::string> text = Base::File::ReadAllText(path);
  if (!text) {
    LogUtil::LogError(*this, "cannot read " + path.string());
    return;
  }
  try {
    const nlohmann::ordered_json file = nlohmann::ordered_json::parse(*text);
    const auto data = file.find("data");
    // No "lastUpdateTime" is asked for here. Property sources are left out, and bad entries are
    // logged as information.
    if (data != file.end() && data->is_object())
      RemoteCommandCustomPropertiesLoad::LoadUserProperties(*account, *data, nullptr, true);
  } catch (const std::exception& e) {
    // Reached for malformed JSON; bad entries are already handled inside LoadUserProperties.
    LogUtil::LogError(*this, "cannot read " + path.string() + ": " + e.what());
  }
}

}  // namespace Velmoor::App
