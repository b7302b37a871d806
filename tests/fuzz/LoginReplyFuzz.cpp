// Reads fuzzed text as the app's login reply and as its settings reply (the server settings
// with their A/B tests inside): every outcome must be a record or an error text, never an
// exception, and a record holds a user and settings.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/reflection/Registry.h"
#include "platform/engine/Engine.h"
#include "shell/ShellTypes.h"
#include "shell/backend/commands/LoginReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered =
      (Velmoor::RegisterShellTypes(Base::Reflection::Registry::Global()), true);
  (void)registered;
  // The A/B choice draws from the engine's random source; the core alone is enough, in a
  // temporary data folder.
  static Platform::Engine engine(
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-fuzz-login"});
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto reply = Velmoor::App::LoginReply::Read(text, error);
  if (reply && (!reply->user || !reply->settings)) std::abort();
  if (!reply && error.empty()) std::abort();
  error.clear();
  const auto settings = Velmoor::App::LoginReply::ReadSettings(text, error);
  if (!settings && error.empty()) std::abort();
  if (settings && settings->deviceSettings)
    (void)settings->deviceSettings->GetTestOption("MainMenuABTests", "US", "English", "Mobile",
                                                  std::nullopt, "device");
  return 0;
}
