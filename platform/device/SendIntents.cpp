/*
 * Answers share queries from a settings file and keeps started choosers in memory, each with its
 * intent, title and initial intents. Callers reach one shared instance through SendIntents(),
 * which creates it on first use, and SetSendIntents swaps it.
 */
#include "platform/device/SendIntents.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Platform::Device {

namespace {

std::shared_ptr<ISendIntents>& InstalledSendIntents() {
  static std::shared_ptr<ISendIntents> intents;
  return intents;
}

}  // namespace

// The intent is not looked at: every query gets the same targets, in file order with duplicates
// kept.
std::vector<ShareTarget> LocalSendIntents::QueryIntentActivities(const SendIntent&) {
  std::vector<ShareTarget> targets;
  const std::filesystem::path path = Application::PersistentDataPath() / SettingsFile;
  std::error_code error;
  // A missing file gives no targets and no error in the log.
  if (!std::filesystem::exists(path, error)) return targets;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, malformed text becomes a discarded value, which is not an object and so
  // takes the error branch below.
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  // The contains test must come first, because [] on a const json requires the key to exist.
  if (!json.is_object() || !json.contains("targets") || !json["targets"].is_array()) {
    Debug::LogError("[SendIntents] " + std::string(SettingsFile) +
                    " is not an object with a \"targets\" list");
    return targets;
  }
  for (const auto& target : json["targets"]) {
    if (!target.is_object() || !target.contains("name") || !target["name"].is_string() ||
        !target.contains("package") || !target["package"].is_string()) {
      Debug::LogError("[SendIntents] a share target without a text name and package is skipped");
      continue;
    }
    targets.push_back({target["name"].get<std::string>(), target["package"].get<std::string>()});
  }
  return targets;
}

void LocalSendIntents::StartChooser(const SendIntent& intent, const std::string& title,
                                    const std::vector<SendIntent>& initialIntents) {
  choosers_.push_back({intent, title, initialIntents});
  std::string packages;
  // Each package brings its own leading space: "a" and "b" before "c" log as "with a b then c".
  for (const SendIntent& initial : initialIntents) packages += " " + initial.Package;
  Debug::Log("[SendIntents] chooser '" + title + "' with" + packages + " then " + intent.Package);
}

ISendIntents& SendIntents() {
  auto& intents = InstalledSendIntents();
  if (!intents) intents = std::make_shared<LocalSendIntents>();
  return *intents;
}

// Returns null when nothing was installed or asked for yet; handing that null back later installs
// a fresh LocalSendIntents.
std::shared_ptr<ISendIntents> SetSendIntents(std::shared_ptr<ISendIntents> intents) {
  auto previous = std::move(InstalledSendIntents());
  InstalledSendIntents() = intents ? std::move(intents) : std::make_shared<LocalSendIntents>();
  return previous;
}

}  // namespace Platform::Device
