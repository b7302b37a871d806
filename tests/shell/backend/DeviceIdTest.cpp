// The device's ids on this platform (app-specific ids from the data folder's own id, never the
// raw one), the stored device id, and the key chain over the package-manager stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "platform/device/PackageManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"
#include "platform/testing/EngineTest.h"
#include "shell/ShellTypes.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/account/DeviceIdHelper.h"
#include "shell/backend/account/KeyChain.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Account::AndroidSharedDataAccessor;
using Account::DeviceIdHelper;
using Account::KeyChain;

bool IsHex(const std::string& text) {
  return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DeviceIdTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Velmoor::RegisterShellTypes(Base::Reflection::Registry::Global());
    packages = std::make_shared<Platform::Device::RecordingPackageManager>();
    previous = Platform::Device::SetPackageManager(packages);
  }
  void TearDown() override {
    Platform::Device::SetPackageManager(previous);
    EngineTest::TearDown();
  }

  std::shared_ptr<Platform::Device::RecordingPackageManager> packages;
  std::shared_ptr<Platform::Device::IPackageManager> previous;
};

TEST_F(DeviceIdTest, TheIdsAreTheAppsOwnFromTheDataFoldersIdAndDifferInEveryDataFolder) {
  const std::string android = DeviceIdHelper::AndroidId();
  const std::string device = DeviceIdHelper::DeviceUniqueIdentifier();
  EXPECT_EQ(android.size(), 16u);
  EXPECT_EQ(device.size(), 40u);
  EXPECT_TRUE(IsHex(android) && IsHex(device));
  EXPECT_EQ(device.find(android), std::string::npos);  // one id does not give the other
  const std::string raw = Platform::SystemInfo::DeviceUniqueIdentifier();
  for (const std::string& id : {android, device})
    EXPECT_EQ(id.find(raw.substr(0, 8)), std::string::npos);
  EXPECT_EQ(DeviceIdHelper::AdvertisingId(), "");

  // A fresh data folder is a new install, with ids of its own.
  const std::filesystem::path first = Platform::Application::PersistentDataPath();
  const std::filesystem::path other = TempFolder() / "other-data";
  std::filesystem::create_directories(other);
  Platform::Application::SetPersistentDataPath(other);
  EXPECT_NE(DeviceIdHelper::AndroidId(), android);
  EXPECT_NE(DeviceIdHelper::DeviceUniqueIdentifier(), device);

  // Back in the first folder its ids are read back from it.
  Platform::Application::SetPersistentDataPath(first);
  EXPECT_EQ(DeviceIdHelper::AndroidId(), android);
  EXPECT_EQ(DeviceIdHelper::DeviceUniqueIdentifier(), device);
}

TEST_F(DeviceIdTest, TheStoredDeviceIdIsMadeWhenEmptyAndKept) {
  auto layer = Quarn::Service::ServiceContainer::PermanentServices();
  layer->Add<Quarn::Storage::StorageService>(std::make_shared<Quarn::Storage::StorageService>());
  auto auth = layer->Add<Account::AuthInfoProvider>(std::make_shared<Account::AuthInfoProvider>());
  DeviceIdHelper::SetIsClientGeneratedId(true);
  Quarn::Engine::Settings::StoredSetting<std::optional<std::string>> stored("Account.DeviceId");
  stored.SetValue(std::string(Account::AuthInfoProvider::EmptyId));
  EXPECT_EQ(auth->DeviceId(), DeviceIdHelper::AndroidId());
  EXPECT_FALSE(DeviceIdHelper::IsClientGeneratedId());
  EXPECT_EQ(auth->InstallId(), DeviceIdHelper::AndroidId());
  Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
}

TEST_F(DeviceIdTest, TheKeyChainIsAFileOfAnotherPackage) {
  // Not installed: empty, without an error.
  EXPECT_EQ(KeyChain::GetSharedString("idfv_value"), "");
  EXPECT_FALSE(KeyChain::SetSharedString("idfv_value", "vendor-7"));
  EXPECT_TRUE(ExpectNoErrors());
  EXPECT_EQ(packages->Queried.back(), "com.brisola.idfv_value");

  const std::filesystem::path folder = TempFolder() / "packages" / "idfv";
  packages->Installed["com.brisola.idfv_value"] = {folder};
  EXPECT_TRUE(KeyChain::SetSharedString("idfv_value", "vendor-7"));
  EXPECT_EQ(ReadFile(folder / "files" / "shared"), "vendor-7");
  EXPECT_EQ(KeyChain::GetSharedString("idfv_value"), "vendor-7");
  EXPECT_EQ(CountLog("vendor-7"), 0);
  EXPECT_EQ(CountLog("GetSharedString idfv_value"), 2);
  DeviceIdHelper::ResetIdfvInKeyChain();
  EXPECT_EQ(DeviceIdHelper::GetIdfv(), "");
}

TEST_F(DeviceIdTest, AMalformedPackageNameIsRefusedBeforeTheManagerIsAsked) {
  for (const char* name :
       {"../../etc", "com.brisola../x", "com", "com.1app", "com.brisola.a b", "", "com..brisola"}) {
    packages->Queried.clear();
    ClearLog();
    EXPECT_EQ(AndroidSharedDataAccessor::GetSharedFilePath(name, "shared"), std::nullopt) << name;
    EXPECT_TRUE(packages->Queried.empty()) << name;
    EXPECT_EQ(CountLog("refused the malformed package name"), 1) << name;
  }
  EXPECT_TRUE(Platform::Device::IsValidPackageId("com.brisola.idfv_value"));
  EXPECT_EQ(AndroidSharedDataAccessor::GetSharedFilePath("com.brisola.app", "../shared"),
            std::nullopt);
}

TEST_F(DeviceIdTest, TheLocalStandInReadsItsSettingsFile) {
  Platform::Device::LocalPackageManager local;
  const std::filesystem::path settings =
      Platform::Application::PersistentDataPath() / "device" / "packages.json";
  EXPECT_EQ(local.GetApplicationDataFolder("com.brisola.stories"), std::nullopt);
  std::filesystem::create_directories(settings.parent_path());
  std::ofstream(settings) << R"({"packages":{"com.brisola.stories":{},)"
                             R"("com.brisola.songs":{"dataFolder":"/srv/songs"}}})";
  EXPECT_EQ(
      local.GetApplicationDataFolder("com.brisola.stories"),
      Platform::Application::PersistentDataPath() / "device" / "packages" / "com.brisola.stories");
  EXPECT_EQ(local.GetApplicationDataFolder("com.brisola.songs"),
            std::filesystem::path("/srv/songs"));
  EXPECT_EQ(local.GetApplicationDataFolder("com.brisola.other"), std::nullopt);
  std::ofstream(settings) << "[1,2]";
  EXPECT_EQ(local.GetApplicationDataFolder("com.brisola.songs"), std::nullopt);
  EXPECT_EQ(CountLog("is not an object with \"packages\""), 1);
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
