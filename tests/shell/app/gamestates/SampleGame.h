#pragma once
// The sample game module ("Sample_Game_Assembly") the kit's tests run: a content delivered in
// bundles (its own "sample-content", additional bundles and English voice-over bundles, all
// named by the document) with a one-text save, and its state, which journals every step of a
// visit with what the shell shows at that moment.

#include <memory>
#include <string>
#include <vector>

#include "shell/app/gamestates/ILocaleAudioBundles.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"
#include "shell/content/BundledGameContent.h"
#include "tests/shell/backend/AppBackendTest.h"

namespace Velmoor::App::Testing {

class SampleContent final : public BundledGameContent, public ILocalizedBundlesContent {
 public:
  std::vector<std::string> AdditionalContentBundleNames() const override { return _additional; }
  bool RequiresLocalizationBundle() const override { return _requiresLocalization; }
  bool BundlePremiumAllowBackgroundLoading() const override { return _allowBackground; }
  // "sample-voice-full-english" / "sample-voice-basic-english".
  std::string GetContentBundleNameForLanguage(const std::string& language,
                                              bool full) const override;
  void RegisterContentData(FunvaleAccount& account) override;
  std::shared_ptr<Rarerar::Testing::TextSaveController> Controller();

  std::vector<std::string> _additional;
  bool _requiresLocalization = false;
  bool _allowBackground = false;
};

class SampleState final
    : public SaveableAndDownloadableGameContentBaseState<SampleState, SampleContent> {
 public:
  // What the visits did, in order.
  static std::vector<std::string>& Journal();

  void Exit() override;
  void InitDebugMenu() override;
  using SaveableAndDownloadableGameContentBaseState::InitDebugMenu;
  std::shared_ptr<Rarerar::Testing::TextSaveController> Save() const { return save_; }
  using GameContentBaseState::CreateDebugMenu;

 protected:
  void OnStart() override;
  void OnActive() override;
  void OnStop() override;
  void OnOrdinaryStart() override;
  void OnLearningPlanSubStateStart() override;
  void LoadBundles() override;

 private:
  std::shared_ptr<Rarerar::Testing::TextSaveController> save_;
};

// What the state hands the voice-over service, one line per call.
class RecordingLocaleAudio final : public Quarn::Service::ServiceBase, public ILocaleAudioBundles {
 public:
  void SetContentBundles(const std::vector<Entry>& entries) override;
  void SetContentBundle(const Entry& entry) override;
  std::vector<std::string> Calls;
};

void RegisterSampleGameTypes();

}  // namespace Velmoor::App::Testing
