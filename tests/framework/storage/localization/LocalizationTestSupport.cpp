/*
 * Builds the world a localisation test runs in and takes it down again. SetUp registers the types,
 * clears the static state of Localizator and LanguageInfo, then installs a fresh worker, the
 * device locale and an empty configuration. The Add helpers write a table to disk, make a provider
 * for it and pass it to AddProvider, which puts it into that configuration. A test therefore adds
 * its tables after SetUp and before it loads headers.
 */
#include "tests/framework/storage/localization/LocalizationTestSupport.h"

#include <fstream>
#include <iterator>

#include "base/reflection/Registry.h"
#include "framework/core/types/RuntimeTypes.h"
#include "framework/storage/StorageTypes.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/device/DeviceLocale.h"
#include "platform/engine/Application.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/controls/ControlTypes.h"

namespace Quarn::Engine::Localization::Testing {

// Row one names the languages, row two their tags, and row three marks Arabic with True; texts
// start at row four. The quotes keep the commas of the greetings inside one field, and the two
// trailing commas leave unnamed columns that must not become languages.
const char* const kSampleTable =
    "Key,English,Portuguese,Arabic,,\n"
    ",en,pt,ar,,\n"
    ",,,True,,\n"
    "Hello,Hello,Olá,مرحبا,,\n"
    "Greet,\"Hi, {name}!\",\"Oi, {name}!\",\"أهلا {name}\",,\n"
    "Count,{0} stars,{0} estrelas,{0} نجوم,,\n";

void LocalizationTest::SetUp() {
  EngineTest::SetUp();
  Base::Reflection::Registry& registry = Base::Reflection::Registry::Global();
  Platform::RegisterUiTypes(registry);
  Platform::RegisterControlTypes(registry);
  RegisterRuntimeTypes(registry);
  RegisterStorageTypes(registry);
  Localizator::Reset();
  // The guard is a static counter outside Localizator, and tests expect their waits to be counted
  // from zero.
  LanguageInfo::ResetWaitGuard();
  worker_ = std::make_shared<ManualWorker>();
  Localizator::SetWorker(worker_);
  Platform::Device::DeviceLocale::SetLocale("en-US");
  config_ = Platform::ScriptableObject::CreateInstance<LocalizatorConfig>();
  Localizator::SetConfig(config_);
}

void LocalizationTest::TearDown() {
  Localizator::Reset();
  Localizator::SetConfig({});
  Localizator::SetWorker(nullptr);
  Platform::Device::DeviceLocale::SetLocale("");
  EngineTest::TearDown();
}

void LocalizationTest::WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  // Binary mode keeps "\n" as it is on any platform, so a test can compare whole files with
  // ReadFile.
  std::ofstream out(file, std::ios::binary);
  out << text;
}

std::string LocalizationTest::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as an empty string, the same as an empty file.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path LocalizationTest::StreamingAssets() {
  return Platform::Application::StreamingAssetsPath();
}

std::filesystem::path LocalizationTest::ResourcesFolder() {
  return Platform::Application::DataPath() / "Resources";
}

Platform::Ref<CsvLocalizatorTextsProvider> LocalizationTest::AddStreamingTable(
    const std::string& id, const std::string& name, const std::string& text) {
  // With empty text no file is written: the test has written its own or wants it missing.
  if (!text.empty()) WriteFile(StreamingAssets() / name, text);
  auto provider = Platform::ScriptableObject::CreateInstance<CsvLocalizatorTextsProvider>();
  provider->SetId(id);
  provider->SetStreamingAssetName(name);
  AddProvider(provider);
  return provider;
}

Platform::Ref<CsvLocalizatorTextsProvider> LocalizationTest::AddResourceTable(
    const std::string& id, const std::string& path, const std::string& text) {
  if (!text.empty()) WriteFile(ResourcesFolder() / (path + ".csv"), text);
  auto provider = Platform::ScriptableObject::CreateInstance<CsvLocalizatorTextsProvider>();
  provider->SetId(id);
  provider->SetStreamingAssetName("");
  // Both names come from one path: "Texts/Local" is written to Resources/Texts/Local.csv under the
  // data folder and referenced as "Assets/Resources/Texts/Local.csv".
  provider->SetTextAssetReference(
      AssetReference<Platform::TextAsset>("Assets/Resources/" + path + ".csv"));
  AddProvider(provider);
  return provider;
}

void LocalizationTest::AddProvider(const Platform::Ref<Platform::ScriptableObject>& provider) {
  providers_.push_back(provider);
  // The whole list is handed over again, so earlier providers stay and keep the order in which
  // they were added.
  config_->SetLocalizatorTextsProviders(providers_);
}

}  // namespace Quarn::Engine::Localization::Testing
