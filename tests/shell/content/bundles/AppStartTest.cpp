// The app's start-up makes the content services, and a run that quits leaves a catalogue of the
// shipped bundles in its data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "platform/engine/Application.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/bundles/AssetsHelpService.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/content/bundles/FunvaleAssetProviderService.h"
#include "shell/content/bundles/SpriteAtlasService.h"
#include "shell/content/bundles/WagonAutoLoader.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Brisola::Funvale::AssetBundles::Testing {
namespace {

using Quarn::Service::IService;

class AppStartTest : public Velmoor::App::Testing::ShellAppTest {};

TEST_F(AppStartTest, StartMakesTheContentServicesAndQuitLeavesAValidCatalogue) {
  // The factory is static and has to be set before LoadEntry, which starts the app. It is put back
  // to null straight afterwards so that later tests do not inherit this account.
  Velmoor::App::PermanentServicesCreator::AccountFactory = [] {
    return std::make_shared<Velmoor::App::FunvaleAccount>();
  };
  LoadEntry();
  Velmoor::App::PermanentServicesCreator::AccountFactory = nullptr;
  ASSERT_TRUE(AssetsManager::Instance());
  // The service is looked up by its interface, and the cast checks which implementation was
  // registered.
  EXPECT_TRUE(std::dynamic_pointer_cast<FunvaleAssetProviderService>(
      IService::GetOrNull<Quarn::Engine::IAssetProviderService>()));
  EXPECT_TRUE(IService::GetOrNull<Velmoor::Rarerar::AssetBundles::AssetsHelpService>());
  EXPECT_TRUE(IService::GetOrNull<SpriteAtlasService>());
  EXPECT_TRUE(IService::GetOrNull<WagonAutoLoader>());
  // The shipped main bundle is in memory.
  ASSERT_TRUE(AssetsManager::Instance()->MainBundleEntry);
  // Start-up alone has to bring this about, since the test never asks for the bundle to be loaded.
  EXPECT_TRUE(AssetsManager::Instance()->MainBundleEntry->IsLoaded());

  // The catalogue is read from disk only after quitting and one further frame, so the write must
  // be finished by then.
  Platform::Application::Quit();
  Step();
  const std::filesystem::path file =
      Platform::Application::PersistentDataPath() / "loadedBundles_v1.bytes";
  std::ifstream in(file, std::ios::binary);
  // A fatal check, because parsing the text of a file that could not be opened would hide the real
  // cause. The path is printed with the failure.
  ASSERT_TRUE(in) << file;
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  const auto catalogue = AssetBundleStorageData::FromJson(text);
  ASSERT_TRUE(catalogue->GetEntry("main"));
  // The main bundle ships inside the app, so its state is the embedded one and not that of a
  // download. For the sampler bundle only the presence of an entry is checked.
  EXPECT_EQ(catalogue->GetEntry("main")->CacheState, AssetBundleCacheState::CachedEmbedded);
  EXPECT_TRUE(catalogue->GetEntry("sampler-content"));
}

}  // namespace
}  // namespace Brisola::Funvale::AssetBundles::Testing
