#pragma once
// The game-module kit's fixture: the sample module's bundles packed into the test's resources
// (the shipped "main" and whatever a test ships or serves), the sample content described in the
// app configuration, the entry scene's permanent services over the content's views (the app's
// state machine, root UI, debug menu, backend client, bundle manager) with a recording voice-over
// service, and the loopback server serving the bundles and taking the saves of user 77.

#include <memory>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "tests/shell/app/gamestates/SampleGame.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::Testing {

struct SampleSetup {
  std::vector<std::string> shipped{};     // sample bundles in the app (on the device)
  std::vector<std::string> served{};      // sample bundles only on the server
  std::vector<std::string> additional{};  // the content's additional bundles
  bool requiresLocalization = false;
  bool allowBackground = false;
  // Other bundles of the app (the "config" bundle, say).
  std::vector<Brisola::Funvale::AssetBundles::Testing::BundleSpec> other{};
};

class GameKitTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Packs, describes and starts the services; the server answers saves with `saveStatus`.
  void Start(const SampleSetup& setup, int saveStatus = 200);
  Platform::Ref<SampleContent> Content() const;
  // StartContent for the sample, stepped until its state runs.
  std::shared_ptr<SampleState> Visit(LaunchMode mode = LaunchMode::GameIcon);
  // Another state takes over (the sample's state stops); steps a frame.
  void Leave();
  std::shared_ptr<Quarn::States::IState> Current() const;
  // The bodies of user 77's property uploads that carry the sample's save.
  std::vector<std::string> Uploads() const;
  void SetServerSave(bool disabled, float triggerTime);

  static constexpr const char* kProperties = "/funvale/userservice/api/user/77/properties";
  std::shared_ptr<RecordingLocaleAudio> audio;
  Base::ClockOverride clock{Base::DateTime(2024, 3, 1, 12, 0, 0, Base::DateTimeKind::Utc)};
};

}  // namespace Velmoor::App::Testing
