// Reads fuzzed text as the backend's user record and asks it what the app asks: a text that is
// no such record is a Base::Exception, anything read answers every query without throwing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/Errors.h"
#include "base/Json.h"
#include "base/reflection/Registry.h"
#include "shell/ShellTypes.h"
#include "shell/backend/account/UserServerData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered =
      (Velmoor::RegisterShellTypes(Base::Reflection::Registry::Global()), true);
  (void)registered;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<Velmoor::App::UserServerData> user;
  try {
    user = Base::Json::Deserialize<std::shared_ptr<Velmoor::App::UserServerData>>(text);
  } catch (const Base::Exception&) {
    return 0;
  }
  if (!user) return 0;
  std::string value;
  (void)user->TryGetUserProperty("difficultySet", value);
  (void)user->GetInt("difficultySet");
  (void)user->GetInstallDetailsProperty("campaign");
  (void)user->ActualCampaignId();
  if (user->Analytics) (void)user->Analytics->GetPrelandId();
  (void)Base::Json::Serialize(user);
  return 0;
}
