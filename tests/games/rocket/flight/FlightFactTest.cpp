// Facts told during a flight: the run waits for each clip's end, fragments still count while a
// fact is told but new lines carry none, the win follows the last fact's end, and closing during
// a fact stops it without its end.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/sound/ILocaleAudioClipProviderService.h"
#include "framework/engine/sound/LocalizedAudioClipSound.h"
#include "games/rocket/IZorbitNeighbours.h"
#include "games/rocket/flight/ZorbitFlightAvatarComponent.h"
#include "games/rocket/flight/ZorbitFlightViewController.h"
#include "games/rocket/flight/ZorbitFlightViewInformer.h"
#include "games/rocket/flow/ZorbitFactPlayer.h"
#include "tests/games/rocket/flight/FlightRunFixture.h"
#include "tests/support/MapAssetProvider.h"

namespace Velmoor::App::Zorbit::Testing {
namespace {

using Kind = FlightObjectType;

// The locale clips of the running game: none here (the asset provider has the facts).
class FlightTestLocaleClips final : public Quarn::Service::ServiceBase,
                                    public virtual Quarn::Sound::ILocaleAudioClipProviderService {
 public:
  Ref<Platform::AudioClip> GetAudioClip(
      Quarn::Engine::AssetReference<Platform::AudioClip>&) override {
    return {};
  }
};

// The running game as the fact player asks it: its localized bundles are loaded.
class FlightTestNeighbours final : public Quarn::Service::ServiceBase, public IZorbitNeighbours {
 public:
  std::shared_ptr<ZorbitController> RunningFlow() override { return nullptr; }
  bool AllLocalizedBundlesLoaded() override { return true; }
  bool FadeInAll(Base::Action<>) override { return false; }
  void FadeOutAll() override {}
  void DisableBackgroundSound() override {}
  void EnableBackgroundSound(float) override {}
  void SwitchOrientation(UiOrientationService::Orientation) override {}
  void UnloadGameContentBundles(ZorbitGameContent&) override {}
};

void RegisterFlightFactTestTypes() {
  Base::Reflection::Registry& registry = Base::Reflection::Registry::Global();
  if (registry.FindModule("Velmoor.Tests.RocketFlight") != nullptr) return;
  Base::Reflection::ModuleBuilder m = registry.AddModule(
      {.fullName = "Velmoor.Tests.RocketFlight", .references = {"Base", "Platform", "Quarn"}});
  m.Class<FlightTestLocaleClips>("Velmoor.Tests.RocketFlight.FlightTestLocaleClips")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<Quarn::Sound::ILocaleAudioClipProviderService>()
      .DefaultConstructor();
  m.Class<FlightTestNeighbours>("Velmoor.Tests.RocketFlight.FlightTestNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IZorbitNeighbours>()
      .DefaultConstructor();
}

class FlightFactTest : public FlightRunTest {
 protected:
  static void SetUpTestSuite() {
    FlightRunTest::SetUpTestSuite();
    Velmoor::Testing::RegisterMapAssetProvider();
    RegisterFlightFactTestTypes();
  }

  void SetUp() override {
    FlightRunTest::SetUp();
    using Quarn::Service::ServiceContainer;
    provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                     std::make_shared<Velmoor::Testing::MapAssetProvider>());
    ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                          std::make_shared<FlightTestLocaleClips>());
    // The fact clips come with the localized bundles, loaded here.
    ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                          std::make_shared<FlightTestNeighbours>());
    level->_facts = {Fact("One"), Fact("Two")};
    // Two lines of four fragments a pattern.
    flight->DefaultPattern = Pattern("Fragments", {{1.0f, "f-f-f-f"}, {1.0f, "f-f-f-f"}});
    level->_missions[0].FactsCount = 2;
    level->_missions[0].FragmentsCount = 3;
  }

  void TearDown() override {
    FlightRunTest::TearDown();
    using Quarn::Service::ServiceContainer;
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  // A spoken fact of two seconds.
  Ref<Quarn::Sound::LocalizedAudioClipSound> Fact(const std::string& name) {
    const std::string path = "Voices/" + name + ".wav";
    provider->Assets[path] = Platform::AudioClip::Create(name, 8000 * 2, 1, 8000);
    const auto fact =
        Platform::ScriptableObject::CreateInstance<Quarn::Sound::LocalizedAudioClipSound>();
    fact->SetName(name);
    fact->SetLocalizedSounds(std::vector<Quarn::Sound::LocalizedAudioClipSound::LocalizedSoundData>{
        {"English", Quarn::Engine::AssetReference<Platform::AudioClip>(path)}});
    return fact;
  }

  void PickFragments(int count) {
    for (int picked = 0; picked < count;) {
      if (Pick(Kind::Fact)) {
        ++picked;
      } else {
        FlyTo(run->NextGenerateObjectsDistance());
      }
    }
  }

  int FragmentsInLines() const {
    int count = 0;
    for (const auto& [kind, y] : Placed()) count += kind == Kind::Fact;
    return count;
  }

  std::shared_ptr<Velmoor::Testing::MapAssetProvider> provider;
};

TEST_F(FlightFactTest, AFactIsToldBetweenFragmentsAndTheWinFollowsTheLastOnesEnd) {
  const auto view = CreateWith<ZorbitFlightViewInformer>("View");
  view->Avatar = CreateWith<ZorbitFlightAvatarComponent>("Avatar", view->Transform());
  Start();
  run->InitView({}, view);
  FlyTo(10.0f);
  PickFragments(3);
  ASSERT_TRUE(run->IsFactPlayed());
  EXPECT_TRUE(ZorbitFactPlayer::CurrentAudioInfo().IsPlaying());
  EXPECT_TRUE(view->Avatar->IsTalking());

  // While the fact is told the fragments on the lanes still count, and new lines carry none.
  PickFragments(1);
  EXPECT_EQ(run->CurrentFragmentsCount(), 1);
  const int before = FragmentsInLines();
  FlyTo(run->NextGenerateObjectsDistance());
  EXPECT_EQ(FragmentsInLines(), before);

  StepSeconds(2.2f);
  EXPECT_FALSE(run->IsFactPlayed());
  EXPECT_FALSE(view->Avatar->IsTalking());
  PickFragments(2);  // the last fact: told, then won
  ASSERT_TRUE(run->IsFactPlayed());
  // The scene is cleared and no pattern comes any more.
  EXPECT_TRUE(flight->GeneratedLines().empty());
  FlyTo(run->NextGenerateObjectsDistance());
  EXPECT_TRUE(flight->GeneratedLines().empty());
  EXPECT_EQ(wins, 0);
  StepSeconds(2.2f);
  EXPECT_EQ(wins, 1);
}

TEST_F(FlightFactTest, ClosingDuringAFactStopsItWithoutItsEndAndWinsNothing) {
  const auto view = CreateWith<ZorbitFlightViewInformer>("View");
  level->_missions[0].FactsCount = 1;
  Start();
  run->InitView({}, view);
  FlyTo(10.0f);
  PickFragments(3);
  ASSERT_TRUE(run->IsFactPlayed());
  view->OnCloseButtonClicked();
  EXPECT_EQ(closes, 1);
  StepSeconds(3.0f);
  EXPECT_EQ(wins, 0);
  EXPECT_TRUE(run->IsFactPlayed());  // its end never came
}

TEST_F(FlightFactTest, DestroyingDuringAFactLetsTheClipEndUnheard) {
  Start();
  FlyTo(10.0f);
  PickFragments(3);
  ASSERT_TRUE(run->IsFactPlayed());
  run->Destroy();
  StepSeconds(3.0f);
  EXPECT_EQ(wins, 0);
  run.reset();
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Zorbit::Testing
