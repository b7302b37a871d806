#pragma once
// The content-delivery tests' fixture: the app shell's headless engine over a temporary data
// folder and a resources folder of its own, holding small bundles packed by the test (the
// shipped ones under "EmbededBundles/" with the embedded manifest and configuration), the
// descriptors of a FunvaleConfig the test describes, and a loopback server that serves the
// remaining bundles and the manifest at "/bundles/<version>/Android/".
//
//   Pack({{"main", {{"Main/Badge.txt", "b"}}, {}, true}, {"alpha-content", ...}});
//   StartServices();                  // storage, the app account, the asset manager and the rest
//   Serve();                          // the packed bundles and manifest on the loopback server

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/BundleWriter.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/IContentWithBundles.h"
#include "shell/content/IContentWithLevels.h"
#include "shell/content/bundles/AssetsManager.h"
#include "tests/shell/app/ShellAppTest.h"
#include "tests/support/LoopbackServer.h"

namespace Brisola::Funvale::AssetBundles::Testing {

struct BundleSpec {
  std::string name;
  // Path below "Assets/AssetBundle/" → text.
  std::map<std::string, std::string> files;
  std::vector<std::string> dependencies;
  bool embedded = false;
};

// A game descriptor delivered in bundles, with levels in its bundles.
class TestContent final : public Velmoor::App::AppContentBase,
                          public Velmoor::App::IContentWithBundles,
                          public Velmoor::App::IContentWithLevels {
 public:
  std::string BundleBaseName() const override { return _baseName; }
  bool LoadLevelsWithGame() const override { return false; }
  std::string ContentBundleName() const override { return _baseName + "-content"; }
  bool RequiresLocalizationBundle() const override { return false; }
  bool IsDownloadEnglishByDefault() const override { return false; }
  bool IsDownloadableByDefault() const override { return _downloadableByDefault; }
  std::vector<std::string> AdditionalContentBundleNames() const override { return {}; }
  Velmoor::App::BundleChecker GetDefaultBundleChecker() override { return {}; }
  // With _levelFilter, the asset manager's level filter over this content; else accepts all.
  Velmoor::App::BundleChecker GetBundleCheckerForLevel(
      const Velmoor::App::SelectableLevel& level) override {
    if (!_levelFilter) return {};
    return AssetsManager::Instance()->GetBundleCheckerForLevel(*this, level.Bundle);
  }
  Velmoor::App::BundleChecker GetBundleCheckerForLocalized(
      const Velmoor::App::BundleNeedCheck&, const Velmoor::App::ContentLanguageList*) override {
    return {};
  }
  Velmoor::App::BundleChecker GetBundleChecker(bool) override { return {}; }
  Velmoor::App::BundleChecker GetBundleChecker(bool,
                                               const Velmoor::App::ContentLanguageList*) override {
    return {};
  }
  std::string GetContentBundleNameForLanguage(const std::string& language,
                                              Velmoor::App::FunvaleAccount&) override {
    return _baseName + "-content-loc-" + language;
  }
  Base::Sequence<std::shared_ptr<Entry>> AdditionalContentBundles() override { return {}; }
  // The entries named after its base name, in catalogue order.
  std::vector<std::shared_ptr<Entry>> GetBundleEntriesToEnterWagon() override;

  void AppendLevels(
      const std::vector<Platform::Ref<Velmoor::App::SelectableLevel>>& levels) override {
    Levels.insert(Levels.end(), levels.begin(), levels.end());
  }
  bool ContainsLevelsInBundle(const BundleInstanceId& id) const override;
  void AppendLevelsFromBundles() override {}

  std::vector<Platform::Ref<Velmoor::App::SelectableLevel>> Levels;
  std::string _baseName;
  bool _downloadableByDefault = false;
  bool _levelFilter = false;
};

// A descriptor without bundles.
class PlainContent final : public Velmoor::App::AppContentBase {};

void RegisterBundlesTestTypes();

// The files of a bundle the app ships (content/Bundles/<name>/), by their path below its asset
// folder, as BundleSpec takes them.
std::map<std::string, std::string> ShippedBundleFiles(const std::string& name);

class BundlesTest : public Velmoor::App::Testing::ShellAppTest {
 protected:
  static constexpr const char* kServerVersion = "v7.20240301-1200";

  void SetUp() override;
  void TearDown() override;

  // Packs the bundles (in this order) into the resources and the served folder; the embedded
  // manifest lists them all, with `embeddedVersion` as the app's manifest version.
  void Pack(const std::vector<BundleSpec>& specs,
            const std::string& embeddedVersion = "v3.20240101-0900");
  // Writes the app configuration listing these descriptors ("Contents/<file>", a JSON document
  // each) in the given order.
  void Describe(const std::vector<std::pair<std::string, std::string>>& contents);
  // Starts the permanent layer: storage, the app account, the asset manager, the asset provider
  // and help services, the sprite-atlas service and the wagon auto-loader.
  void StartServices(bool withConnectionCheck = false);
  // Scripts the manifest and every packed bundle on the loopback server.
  void Serve();

  std::shared_ptr<AssetsManager> Manager() const { return AssetsManager::Instance(); }
  std::shared_ptr<Velmoor::App::FunvaleAccount> Account() const;
  std::string UpdateUrl() const { return server.BaseUrl() + "/bundles/" + kServerVersion + "/"; }
  std::string RootPath() const { return std::string("/bundles/") + kServerVersion + "/Android/"; }
  const Platform::BundleWriter::Packed& Packed(const std::string& name) const;
  std::string ManifestText() const { return manifest_; }
  static std::filesystem::path DataFolder();
  // The packed bundles as the development backend serves them (its "Bundles" folder).
  std::filesystem::path ServedFolder() const;
  std::filesystem::path CatalogueFile() const { return DataFolder() / "loadedBundles_v1.bytes"; }
  // Steps frames until `done` (15 s of wall clock at most).
  bool StepUntil(const std::function<bool()>& done);

  Platform::Testing::LoopbackServer server;
  std::filesystem::path resources;

 private:
  std::vector<Platform::BundleWriter::Packed> packed_;
  std::string manifest_;
};

}  // namespace Brisola::Funvale::AssetBundles::Testing
