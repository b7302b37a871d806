// Applies fuzzed text as a custom-properties reply to an app account with one server-save owner:
// a reply is applied or refused, entries that cannot be read are logged and skipped, and nothing
// throws. The account lives on a headless engine with preferences in memory.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "shell/ShellTypes.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/commands/RemoteCommandCustomPropertiesLoad.h"
#include "shell/content/IAccountServerSave.h"

namespace {

class Silent final : public Platform::ILogHandler {
 public:
  void LogFormat(Platform::LogType, const Platform::Object*, std::string_view) override {}
};

class Owner final : public Velmoor::App::IAccountServerSave {
 public:
  std::string ServerSaveName() const override { return "Puzzles"; }
  void SaveFromServerSaveContainer(const Velmoor::App::ServerSaveContainer& container) override {
    (void)container.GetSaveHash();
  }
  std::optional<Velmoor::App::ServerSaveContainer> GetSaveContainer() override {
    return std::nullopt;
  }
};

struct World {
  World() {
    Velmoor::RegisterShellTypes(Base::Reflection::Registry::Global());
    Platform::Debug::SetLogHandler(&silent);
    engine = std::make_unique<Platform::Engine>(Platform::EngineOptions{});
    auto layer = Quarn::Service::ServiceContainer::PermanentServices();
    layer->Add<Quarn::Storage::StorageService>(std::make_shared<Quarn::Storage::StorageService>());
    account =
        layer->Add<Velmoor::App::FunvaleAccount>(std::make_shared<Velmoor::App::FunvaleAccount>());
    account->ServerSaves.RegisterRemoteSave(owner);
  }
  Silent silent;
  Owner owner;
  std::unique_ptr<Platform::Engine> engine;
  std::shared_ptr<Velmoor::App::FunvaleAccount> account;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  const std::string text(reinterpret_cast<const char*>(data), size);
  Velmoor::App::RemoteCommandCustomPropertiesLoad::LoadUserPropertiesText(*world.account, text,
                                                                          nullptr);
  return 0;
}
