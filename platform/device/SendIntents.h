#pragma once
// The system's send intent with its chooser, for sharing a text with another app. Here no other
// app is installed, so the stand-in (LocalSendIntents) answers the apps that take a send intent
// from a settings file, "device/share_targets.json" in the persistent data folder, read again at
// each query:
//
//   {"targets": [{"name": "com.whatsapp.ContactPicker", "package": "com.whatsapp"}, ...]}
//
// A file that is not such an object is logged as an error and counts as empty. A started chooser
// or activity is recorded and logged instead of opening anything. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Device {

struct SendIntent {
  std::string Action;
  int Flags = 0;
  std::string Type;
  std::map<std::string, std::string> Extras;
  std::string Package;  // empty: not aimed at one app

  bool operator==(const SendIntent&) const = default;
};

// An app's screen that takes a send intent.
struct ShareTarget {
  std::string Name;
  std::string PackageName;

  bool operator==(const ShareTarget&) const = default;
};

// A chooser as it was started.
struct StartedChooser {
  SendIntent Intent;
  std::string Title;
  std::vector<SendIntent> InitialIntents;

  bool operator==(const StartedChooser&) const = default;
};

class ISendIntents {
 public:
  virtual ~ISendIntents() = default;
  virtual std::vector<ShareTarget> QueryIntentActivities(const SendIntent& intent) = 0;
  virtual void StartChooser(const SendIntent& intent, const std::string& title,
                            const std::vector<SendIntent>& initialIntents) = 0;
};

class LocalSendIntents final : public ISendIntents {
 public:
  static constexpr std::string_view SettingsFile = "device/share_targets.json";

  std::vector<ShareTarget> QueryIntentActivities(const SendIntent& intent) override;
  void StartChooser(const SendIntent& intent, const std::string& title,
                    const std::vector<SendIntent>& initialIntents) override;

  const std::vector<StartedChooser>& Choosers() const noexcept { return choosers_; }

 private:
  std::vector<StartedChooser> choosers_;
};

// The intents the app asks: a LocalSendIntents until replaced.
ISendIntents& SendIntents();
// Installs `intents` (none installs a fresh LocalSendIntents) and returns the one it replaces.
std::shared_ptr<ISendIntents> SetSendIntents(std::shared_ptr<ISendIntents> intents);

}  // namespace Platform::Device
