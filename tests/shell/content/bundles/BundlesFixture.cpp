/*
 * Gives the bundle tests a small content world of their own: bundles packed from text, content
 * descriptors, a scripted server and the running services. Pack and Describe write into a
 * temporary resource folder that SetUp makes the resource root, and StartServices then starts the
 * services on top of it. Pack also keeps the packed bundles and their manifest, from which Serve
 * and Packed answer. A test therefore packs and describes first, and starts the services
 * afterwards.
 */
#include "tests/shell/content/bundles/BundlesFixture.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include <nlohmann/json.hpp>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/content/bundles/FunvaleAssetProviderService.h"
#include "shell/content/bundles/FunvaleAssetsHelpService.h"
#include "shell/content/bundles/SpriteAtlasService.h"
#include "shell/content/bundles/WagonAutoLoader.h"

namespace Brisola::Funvale::AssetBundles::Testing {

namespace fs = std::filesystem;
using Velmoor::App::PermanentServicesCreator;

namespace {

// Makes the parent folders and replaces an existing file. Binary mode keeps the bytes unchanged,
// which matters because packed bundles are written through here as well as text.
void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace

// Without a running manager the result is an empty list, so the content can be asked before the
// services start.
std::vector<std::shared_ptr<TestContent::Entry>> TestContent::GetBundleEntriesToEnterWagon() {
  auto manager = AssetsManager::Instance();
  return manager ? manager->FindBundleEntries(*this) : std::vector<std::shared_ptr<Entry>>{};
}

// With the base name "paint", "paint-level-1" fits if its id denotes a level. The test is a plain
// prefix match, so an empty base name would accept every level bundle.
bool TestContent::ContainsLevelsInBundle(const BundleInstanceId& id) const {
  return id.BundleName.starts_with(_baseName) && id.ContainsLevel();
}

void RegisterBundlesTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  // The registry outlives a single test, so the types are added on the first call only.
  if (registry.FindType("BundlesTest.TestContent") != nullptr) return;
  auto m = registry.AddModule({.fullName = "BundlesTest_Assembly"});
  m.Class<TestContent>("BundlesTest.TestContent")
      .Base<Velmoor::App::AppContentBase>()
      .DefaultConstructor()
      .Field("_baseName", &TestContent::_baseName)
      .Field("_downloadableByDefault", &TestContent::_downloadableByDefault);
  m.Class<PlainContent>("BundlesTest.PlainContent")
      .Base<Velmoor::App::AppContentBase>()
      .DefaultConstructor();
}

// Reads an authored bundle folder into a map from relative path to bytes. The keys use forward
// slashes on every platform, so they can be compared with asset paths. A folder that does not
// exist makes the iterator throw.
std::map<std::string, std::string> ShippedBundleFiles(const std::string& name) {
  std::map<std::string, std::string> files;
  const fs::path root = fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / name;
  for (const auto& item : fs::recursive_directory_iterator(root)) {
    // The .bundle.json file describes how the bundle is delivered and is not part of its content.
    if (!item.is_regular_file() || item.path().filename() == ".bundle.json") continue;
    std::ifstream in(item.path(), std::ios::binary);
    files[fs::relative(item.path(), root).generic_string()] =
        std::string((std::istreambuf_iterator<char>(in)), {});
  }
  return files;
}

void BundlesTest::SetUp() {
  ShellAppTest::SetUp();
  RegisterBundlesTestTypes();
  resources = TempFolder() / "test-resources";
  fs::create_directories(resources);
  // Resources now come from a folder that starts without any files, so a test sees what it packed
  // and described itself.
  Platform::Resources::SetRoot(resources);
  fs::create_directories(DataFolder());
}

void BundlesTest::TearDown() { ShellAppTest::TearDown(); }

void BundlesTest::Pack(const std::vector<BundleSpec>& specs, const std::string& embeddedVersion) {
  // Each call replaces the previous set, so Serve and Packed know only the latest bundles.
  packed_.clear();
  nlohmann::json shipped = nlohmann::json::array();
  for (const BundleSpec& spec : specs) {
    const fs::path folder = TempFolder() / "authored" / spec.name;
    // Files left from an earlier packing under the same name would otherwise end up in the new
    // bundle.
    fs::remove_all(folder);
    for (const auto& [path, text] : spec.files) WriteFile(folder / path, text);
    // Keys are written only when they are needed, so a bundle with no dependencies that is not
    // embedded gets an empty object.
    nlohmann::json delivery = nlohmann::json::object();
    if (!spec.dependencies.empty()) delivery["dependencies"] = spec.dependencies;
    if (spec.embedded) delivery["embedded"] = true;
    WriteFile(folder / ".bundle.json", delivery.dump());
    Platform::BundleWriter::Packed packed = Platform::BundleWriter::Pack(spec.name, folder);
    // Only embedded bundles are copied into the resources and listed as shipped, but every bundle
    // goes into the manifest and the served folder.
    if (packed.embedded) {
      WriteFile(resources / "EmbededBundles" / (packed.name + ".bytes"),
                std::string(packed.bytes.begin(), packed.bytes.end()));
      shipped.push_back(packed.name);
    }
    packed_.push_back(std::move(packed));
  }
  manifest_ = Platform::BundleWriter::Manifest(packed_);
  // The development backend's layout of the same content.
  const fs::path served = ServedFolder();
  fs::remove_all(served);
  for (const auto& packed : packed_)
    WriteFile(served / packed.FileName(), std::string(packed.bytes.begin(), packed.bytes.end()));
  WriteFile(served / "Android.manifest.json", manifest_);
  WriteFile(served / "ManifestVersion.txt",
            Platform::BundleWriter::ManifestVersion(manifest_, 1) + "\n");
  // The shipped manifest is the same text as the served one. The version beside it comes from the
  // caller, so a test can make the app's version differ from the server's.
  WriteFile(resources / "EmbededBundles" / "Android.manifest.json", manifest_);
  WriteFile(resources / "EmbededBundles" / "EmbeddedConfig.json",
            nlohmann::json{{"ManifestVersion", embeddedVersion}, {"BundlesList", shipped}}.dump());
}

// Writes one asset per pair and a collector that refers to them in the same order, so tests can
// pick contents by position. References leave out the extension: "Art" is stored as
// Contents/Art.asset.json and referred to as Contents/Art.
void BundlesTest::Describe(const std::vector<std::pair<std::string, std::string>>& contents) {
  nlohmann::json items = nlohmann::json::array();
  for (const auto& [file, document] : contents) {
    WriteFile(resources / "Contents" / (file + ".asset.json"), document);
    items.push_back({{"asset", "Contents/" + file}});
  }
  WriteFile(
      resources / "Configs" / "AppContents.asset.json",
      nlohmann::json{{"type", "Velmoor.App.AppContentCollector"}, {"fields", {{"_items", items}}}}
          .dump());
  WriteFile(
      resources / "Configs" / "FunvaleConfig.asset.json",
      nlohmann::json{{"type", "Velmoor.App.FunvaleConfig"},
                     {"fields", {{"_appContentsCollector", {{"asset", "Configs/AppContents"}}}}}}
          .dump());
}

void BundlesTest::StartServices(bool withConnectionCheck) {
  PermanentServicesCreator::Add(std::make_shared<Quarn::Storage::StorageService>());
  PermanentServicesCreator::Add<Velmoor::Rarerar::Account::AccountBase>(
      std::make_shared<Velmoor::App::FunvaleAccount>());
  // The probe address points at the test's own server, so a test that asks for this service has to
  // script an answer there.
  if (withConnectionCheck)
    PermanentServicesCreator::Add(
        std::make_shared<Velmoor::Rarerar::Connection::ConnectionCheckService>(
            std::vector<std::string>{server.BaseUrl() + "/probe"}));
  PermanentServicesCreator::Add(std::make_shared<AssetsManager>());
  PermanentServicesCreator::Add(std::make_shared<FunvaleAssetProviderService>());
  PermanentServicesCreator::Add<Velmoor::Rarerar::AssetBundles::AssetsHelpService>(
      std::make_shared<FunvaleAssetsHelpService>());
  PermanentServicesCreator::Add(std::make_shared<SpriteAtlasService>());
  PermanentServicesCreator::Add(std::make_shared<WagonAutoLoader>());
  // The layer is initialised once, after all the services have been added, so each of them is
  // already registered when initialisation runs.
  Quarn::Service::ServiceContainer::InitializeLayer(
      Quarn::Service::ServiceContainer::PermanentLayerId);
}

// Call it after Pack, since it scripts the manifest and bundles of the latest packing. Bundles are
// answered under their plain names here, whereas the served folder uses FileName().
void BundlesTest::Serve() {
  server.Script("GET", RootPath() + "Android.manifest.json",
                {Platform::Testing::ScriptedReply::Answer(200, manifest_)});
  for (const auto& packed : packed_)
    server.Script("GET", RootPath() + packed.name,
                  {Platform::Testing::ScriptedReply::Answer(
                      200, std::string(packed.bytes.begin(), packed.bytes.end()))});
}

std::filesystem::path BundlesTest::ServedFolder() const { return TempFolder() / "served"; }

std::filesystem::path BundlesTest::DataFolder() {
  return Platform::Application::PersistentDataPath();
}

std::shared_ptr<Velmoor::App::FunvaleAccount> BundlesTest::Account() const {
  return Quarn::Service::IService::GetOrNull<Velmoor::App::FunvaleAccount>();
}

// The reference points into the stored list and is valid only until the next Pack. An unknown name
// throws with that name as the message.
const Platform::BundleWriter::Packed& BundlesTest::Packed(const std::string& name) const {
  for (const auto& packed : packed_)
    if (packed.name == name) return packed;
  throw std::out_of_range(name);
}

// The limit is 15 seconds of real time and not a number of frames, because the work awaited can
// run on other threads. The short sleep gives them time between frames, and the condition is
// checked before the limit, so a result that arrives late still counts.
bool BundlesTest::StepUntil(const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace Brisola::Funvale::AssetBundles::Testing
