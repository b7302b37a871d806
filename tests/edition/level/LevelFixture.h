#pragma once
// The level's and the kit's fixture: the app shell's entry (its UI controller and services), an
// edition context in layer "MarwenLayer" over a recording host, and packs that hold what a test
// puts in them. Nothing is downloaded: a pack reports Downloaded and Loaded at once unless told
// to fail.
//
//   auto level = MakeLevel({MakeVideoActivity()});
//   commonPack->Put("Assets/X.prefab", object);
//   auto context = std::make_shared<LevelMarwenStateContext>(provider, level);

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "edition/core/IMarwenApplicationSpecificContext.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/data/IResourcePack.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenVideoActivity.h"
#include "framework/core/disposables/DisposableBase.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Marwen::Core::Testing {

// A pack over named bundles, each holding assets by path.
class FakePack final : public Quarn::Disposable::DisposableBase, public IResourcePack {
 public:
  explicit FakePack(std::vector<std::string> bundleNames) : bundleNames_(std::move(bundleNames)) {}

  Base::Event<>& Downloaded() override { return downloaded_; }
  Base::Event<>& Loaded() override { return loaded_; }
  Base::Event<>& DownloadError() override { return downloadError_; }
  void Download() override;
  void Load() override;
  Platform::Ref<Platform::Object> LoadAssetObject(std::string_view path,
                                                  const Base::Reflection::Type* type,
                                                  const BundleNames& bundleNames) override;
  bool TryLoadAssetObject(std::string_view path, const Base::Reflection::Type* type,
                          Platform::Ref<Platform::Object>& asset) override;

  // In the pack's first bundle, or the one named.
  void Put(const std::string& path, Platform::Ref<Platform::Object> asset,
           const std::string& bundle = {});

  const std::vector<std::string>& BundleNamesGiven() const noexcept { return bundleNames_; }
  bool failDownload = false;
  int downloads = 0;

 private:
  std::vector<std::string> bundleNames_;
  std::map<std::string, std::map<std::string, Platform::Ref<Platform::Object>>> assets_;
  Base::Event<> downloaded_, loaded_, downloadError_;
};

class FakeSettings final : public IMarwenSettingsAccessor {
 public:
  std::string VideoUrl() const override { return videoUrl; }
  std::string videoUrl;
};

// Records what the core asked of the app; windows open from the pack's template (or none).
class FakeHost final : public Quarn::Disposable::DisposableBase,
                       public IMarwenApplicationSpecificContext {
 public:
  Base::Event<>& CommonResourcesDownloaded() override { return commonDownloaded_; }
  Base::Event<>& CommonResourcesDownloadError() override { return commonError_; }
  void BeginCreateFormObject(Base::Action<Platform::Ref<Platform::GameObject>> action,
                             FormShowParams formShowParams,
                             const std::shared_ptr<IResourcePack>& commonResources,
                             const std::string& windowPath) override;
  IMarwenSettingsAccessor& SettingsAccessor() override { return settings; }
  void DownloadCommonResources(const std::vector<std::string>&) override {}
  std::shared_ptr<IResourcePack> CreateResourcesPack(
      const std::vector<std::string>& bundleNames) override;
  void DisableMusic() override { ++musicDisabled; }
  void RestoreMusic() override { ++musicRestored; }
  void DisableBackgroundSound() override {}
  void EnableBackgroundSound() override {}
  void SaveProgressToServerIfNeeded(std::int64_t minTimeoutMs) override {
    uploads.push_back(minTimeoutMs);
  }
  void OpenTroubleReporter(const std::string&, Base::Action<> onRetry) override {
    retries.push_back(std::move(onRetry));
  }

  FakeSettings settings;
  int musicDisabled = 0;
  int musicRestored = 0;
  std::vector<std::int64_t> uploads;
  std::vector<Base::Action<>> retries;
  // Packs over a bundle of these names fail their download.
  std::vector<std::string> failing;
  // Every pack made, in order.
  std::vector<std::shared_ptr<FakePack>> packs;
  // Windows asked for, by path.
  std::vector<std::string> windowPaths;

 private:
  Base::Event<> commonDownloaded_, commonError_;
};

// A test activity: its state reports the start, makes its controller and initialises it; the
// controller counts its initialisations. "Broken" descriptions make a state whose Start throws.
class TestActivity : public MarwenActivityDescription {
 public:
  TestActivity() = default;
  bool Broken = false;
};
// Not registered: no state runs it.
class UnknownActivity final : public TestActivity {};

class TestActivityController final : public MarwenActivityController<TestActivity> {
 public:
  int initialized = 0;

 protected:
  void OnInit() override { ++initialized; }
};

class TestActivityState final : public MarwenActivityStateBase<TestActivity> {
 public:
  TestActivityState(Platform::Ref<TestActivity> description, LevelMarwenStateContext& context)
      : MarwenActivityStateBase(std::move(description), context) {}
  void Start() override;

  std::shared_ptr<TestActivityController> controller;
};

class LevelTest : public Velmoor::App::Testing::ShellAppTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A level of these activities (the level pack's bundles come from their Bundles).
  Platform::Ref<MarwenLevelDescription> MakeLevel(
      std::vector<Platform::Ref<MarwenActivityDescription>> activities, std::string id = "level_1");
  // A section of these levels, with its own bundle "section-bundle".
  Platform::Ref<MarwenSectionDescription> MakeSection(
      std::vector<Platform::Ref<MarwenLevelDescription>> levels);
  static MarwenVideoActivityLocalizedItem English(std::string subtitles = "episode1.srt");
  // A video activity over the app's player view (in the common pack) with these entries (by
  // default English() alone).
  Platform::Ref<MarwenVideoActivity> MakeVideoActivity(
      std::vector<MarwenVideoActivityLocalizedItem> videos);
  Platform::Ref<MarwenVideoActivity> MakeVideoActivity() { return MakeVideoActivity({English()}); }
  // Whether a log line holds the text.
  bool Logged(const std::string& text) const { return CountLog(text) > 0; }

  static constexpr const char* VideoViewPath = "Assets/AssetBundle/Marwen/Prefabs/VideoView.prefab";

  std::shared_ptr<FakeHost> host;
  std::shared_ptr<MarwenContextProvider> provider;
  std::shared_ptr<FakePack> commonPack;
  Platform::Ref<MarwenDescription> description;
};

}  // namespace Velmoor::Marwen::Core::Testing
