/*
 * Answers the app's settings, user-record and property requests, with settings held in memory and
 * user data kept in the AccountStore. Login, UserUpdate and UserPropertiesUpdate share one path:
 * load or make the record with UserRecord, merge the request's data into it, save it and answer
 * with it. The constructor loads the settings once; SettingsRecord then works on a copy for each
 * answer, because the addresses it fills in depend on the request. Custom properties and the
 * record of CoreUserProperties are stored apart from the user record, so changing one leaves the
 * others alone.
 */
#include "devserver/UserService.h"

#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include "devserver/ContentServer.h"
#include "devserver/Http.h"

namespace Devserver {

namespace {

using Http::Json;
using Http::Message;
using Http::ObjectBody;
using nlohmann::json;

// The qualified call is needed: inside this namespace the plain name would find this function and
// hide the one that takes a format.
std::string UtcNow() { return Devserver::UtcNow("%Y-%m-%dT%H:%M:%SZ"); }

// A user property's stored text: texts as they are, whole numbers without a fraction.
std::string PropertyText(const json& value) {
  // Returned directly because dump() would put quotes around the text.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // 3.0 becomes "3", where dump() would give "3.0"; 2.5 falls through and stays "2.5". The bound
    // keeps the cast within long long and within the whole numbers a double holds exactly.
    if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15)
      return std::to_string(static_cast<long long>(number));
  }
  return value.dump();
}

}  // namespace

UserService::UserService(AccountStore& store, const std::filesystem::path& settingsFile,
                         std::string& problem, BundlesUrl bundlesUrl)
    : store_(store), bundlesUrl_(std::move(bundlesUrl)) {
  // An empty path leaves the settings as {} and `problem` untouched.
  if (settingsFile.empty()) return;
  std::ifstream file(settingsFile);
  std::stringstream text;
  text << file.rdbuf();
  // With exceptions off, bad JSON gives a discarded value, which fails the is_object test below
  // just as an array or a bare text does.
  json settings = json::parse(text.str(), nullptr, false);
  if (!file || !settings.is_object()) {
    problem = "the server settings " + settingsFile.string() + " cannot be read; none are served";
    return;
  }
  settings_ = std::move(settings);
}

json UserService::SettingsRecord(const Exchange& exchange) const {
  json device = settings_;
  // Walks down two levels, creating a missing or null one, so {} ends up with both nested objects.
  // A level of another type stops the walk and is left as it is, since indexing it by name would
  // throw.
  json* update = &device;
  for (const char* key : {"globalPlatformSettings", "updatePlatformSettings"}) {
    if (!update->is_object()) break;
    update = &(*update)[key];
    if (update->is_null()) *update = json::object();
  }
  // The loop tests a level before stepping into it, so the last one reached still needs its own
  // test.
  if (update->is_object()) {
    const auto news = update->find("newsUrl");
    if (news == update->end() || !news->is_string() || news->get<std::string>().empty())
      (*update)["newsUrl"] = ContentServer::NewsUrl(exchange);
  }
  // Unlike the news levels, this section is not created when absent. Calling an empty bundlesUrl_
  // would throw, hence the test; when it returns no address, the content's value stays.
  if (const auto update = device.find("updateSettings");
      update != device.end() && update->is_object() && bundlesUrl_) {
    const auto url = update->find("updateURL");
    if (url == update->end() || !url->is_string() || url->get<std::string>().empty())
      if (const std::optional<std::string> bundles = bundlesUrl_(exchange))
        (*update)["updateURL"] = *bundles;
  }
  // A section the content lacks stays absent; a non-empty address in the content wins over this
  // server's.
  for (const char* key : {"cartoonsSettings", "songsSettings"}) {
    const auto videos = device.find(key);
    if (videos == device.end() || !videos->is_object()) continue;
    const auto url = videos->find("serverUrl");
    if (url == videos->end() || !url->is_string() || url->get<std::string>().empty())
      (*videos)["serverUrl"] = ContentServer::VideosUrl(exchange);
  }
  // The licensed edition streams its lesson videos from here too.
  json& marwen = device["marwenSettings"];
  if (!marwen.is_object()) marwen = json::object();
  if (const auto url = marwen.find("videoUrl");
      url == marwen.end() || !url->is_string() || url->get<std::string>().empty())
    marwen["videoUrl"] = ContentServer::VideosUrl(exchange);
  // "version" is blank here; Login puts the app's own version in its answer.
  return json{{"platform", "Android"},
              {"version", ""},
              {"test", false},
              {"deviceSettings", device},
              {"crossPromoApps", json::array()}};
}

// Does not save: a caller that changes the record must store it itself.
json UserService::UserRecord(const TokenOwner& owner) {
  json record = json::object();
  if (const std::optional<std::string> stored = store_.UserRecord(owner.userId)) {
    json parsed = json::parse(*stored, nullptr, false);
    if (parsed.is_object()) record = std::move(parsed);
  }
  // Covers a new user, a stored text that does not parse to an object, and a stored {}.
  if (record.empty()) {
    record = {{"country", "US"},
              {"countryName", "United States"},
              {"tags", json::array()},
              {"abTests", nullptr},
              {"userProperties", json::object()},
              {"analytics", {{"installDetails", json::object()}}},
              {"isp", ""},
              {"firstAppVersion", ""},
              {"sub", "account-" + std::to_string(owner.userId)}};
  }
  // Set on each load, over whatever was stored. For user 7 this is the text "7"; an account
  // without an e-mail gets null, not "".
  record["userId"] = std::to_string(owner.userId);
  const std::string email = store_.EmailOf(owner.userId);
  record["email"] = email.empty() ? json() : json(email);
  return record;
}

void UserService::TakeClientData(json& record, const json& body) {
  // A non-empty list replaces the stored choices whole; an empty or missing one keeps them.
  const auto abTests = body.find("abTests");
  if (abTests != body.end() && abTests->is_array() && !abTests->empty())
    record["abTests"] = *abTests;
  // The first non-empty version stays: after "1.2", a later "1.3" changes nothing.
  const auto version = body.find("appVersion");
  if (version != body.end() && version->is_string() &&
      record.value("firstAppVersion", std::string()).empty())
    record["firstAppVersion"] = *version;
}

Reply UserService::Comment(const Exchange& exchange, const TokenOwner& owner) {
  const std::optional<json> body = ObjectBody(exchange);
  if (!body) return Message(400, "Body is not a JSON object");
  store_.AddComment(owner.userId, body->dump());
  return Json(200, json::object());
}

Reply UserService::Printout(const Exchange& exchange) {
  // The address decides between 400 and 200 and is not stored.
  const auto email = exchange.query.find("email");
  if (email == exchange.query.end() || email->second.empty() ||
      email->second.find('@') == std::string::npos)
    return Message(400, "The query needs an e-mail address");
  // No mail leaves this server: the request is answered as the real one is.
  return Json(200, json::object());
}

Reply UserService::Login(const Exchange& exchange, const TokenOwner& owner) {
  const std::optional<json> body = ObjectBody(exchange);
  if (!body) return Message(400, "Body is not a JSON object");
  json record = UserRecord(owner);
  // Must come before the save, so that the stored and the answered record both hold the new data.
  TakeClientData(record, *body);
  store_.SetUserRecord(owner.userId, record.dump());
  json settings = SettingsRecord(exchange);
  if (const auto version = body->find("appVersion"); version != body->end() && version->is_string())
    settings["version"] = *version;
  return Json(200, json{{"settings", settings}, {"user", record}});
}

Reply UserService::Settings(const Exchange& exchange) const {
  return Json(200, SettingsRecord(exchange));
}

Reply UserService::UserUpdate(const Exchange& exchange, const TokenOwner& owner) {
  const std::optional<json> body = ObjectBody(exchange);
  if (!body) return Message(400, "Body is not a JSON object");
  json record = UserRecord(owner);
  TakeClientData(record, *body);
  store_.SetUserRecord(owner.userId, record.dump());
  return Json(200, record);
}

Reply UserService::UserPropertiesUpdate(const Exchange& exchange, const TokenOwner& owner) {
  // Compared as text, so the header must match the decimal id exactly.
  if (exchange.Header("ApplicationUserId") != std::to_string(owner.userId))
    return Message(403, "Not your user");
  const std::optional<json> body = ObjectBody(exchange);
  // Without a body the iterator is a mere placeholder; the next test checks `body` first, so it is
  // not compared.
  const auto properties = body ? body->find("userProperties") : json::const_iterator();
  if (!body || properties == body->end() || !properties->is_object())
    return Message(400, "userProperties is not an object");
  json record = UserRecord(owner);
  if (!record["userProperties"].is_object()) record["userProperties"] = json::object();
  // Merges by name: properties not sent keep their values. Values are turned into text, so true is
  // stored as "true" and null as "null".
  for (const auto& [name, value] : properties->items())
    record["userProperties"][name] = PropertyText(value);
  store_.SetUserRecord(owner.userId, record.dump());
  return Json(200, record);
}

Reply UserService::CustomProperties(const Exchange& exchange, const TokenOwner& owner,
                                    const std::string& userId) {
  if (userId != std::to_string(owner.userId)) return Message(403, "Not your user");
  if (exchange.method == "POST") {
    const std::optional<json> body = ObjectBody(exchange);
    if (!body) return Message(400, "Body is not a JSON object");
    // All entries are checked before the first is stored, so a refused body changes nothing. The
    // name limit counts bytes, not characters.
    for (const auto& [name, value] : body->items())
      if (name.empty() || name.size() > 256 || !(value.is_string() || value.is_null()))
        return Message(400, "A property is a name and a text or null");
    for (const auto& [name, value] : body->items())
      store_.SetCustomProperty(
          owner.userId, name,
          value.is_null() ? std::nullopt : std::optional<std::string>(value.get<std::string>()));
    // One time covers all of the user's properties, and even an empty object renews it.
    store_.SetCustomPropertiesTime(owner.userId, UtcNow());
    return Json(200, json::object());
  }
  json data = json::object();
  for (const auto& [name, value] : store_.CustomProperties(owner.userId)) data[name] = value;
  // Before any save there is no stored time, so the current one is given.
  const std::string updated = store_.CustomPropertiesTime(owner.userId);
  return Json(200, json{{"lastUpdateTime", updated.empty() ? UtcNow() : updated}, {"data", data}});
}

Reply UserService::CoreUserProperties(const Exchange& exchange, const TokenOwner& owner) {
  // The starting record for a user with none stored or an unreadable one; the id is a number here,
  // not a text as in the user record.
  json record = {{"userLongId", owner.userId}, {"lastModifiedDate", ""}, {"data", json::object()}};
  if (const std::optional<std::string> stored = store_.UserPropertiesRecord(owner.userId)) {
    json parsed = json::parse(*stored, nullptr, false);
    if (parsed.is_object()) record = std::move(parsed);
  }
  if (exchange.method == "POST") {
    const std::optional<json> body = ObjectBody(exchange);
    if (!body) return Message(400, "Body is not a JSON object");
    // Changes go into the local record, which is saved after the loop, so a bad value midway
    // stores nothing.
    for (const auto& [name, value] : body->items()) {
      if (!value.is_string()) return Message(400, "A user property is a text");
      record["data"][name] = value;
    }
    record["lastModifiedDate"] = UtcNow();
    store_.SetUserPropertiesRecord(owner.userId, record.dump());
  }
  // A POST gets the merged record back, other methods the stored or starting one.
  return Json(200, record);
}

Reply UserService::Deactivate(const TokenOwner& owner) {
  store_.DeactivateUser(owner.userId);
  return Json(200, json::object());
}

}  // namespace Devserver
