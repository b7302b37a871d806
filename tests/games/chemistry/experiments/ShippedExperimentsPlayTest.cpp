// Iron's, hydrogen's and phosphorus' experiments as shipped, from their packed element bundles,
// played through their own controls to the host's catch: the content binds each step.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "games/chemistry/experiments/ChemistryMagnet.h"
#include "games/chemistry/experiments/ChemistryWater.h"
#include "games/chemistry/experiments/PhosphorusChemistryMiniGame.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "platform/assets/AssetBundle.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/2d/Collider2D.h"
#include "tests/games/chemistry/experiments/ExperimentTestSupport.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Chemistry::Testing::Experiments {
namespace {

using Velmoor::Lib::Util::SimpleDraggableBehaviour;

// Loads a packed element bundle, instantiates its experiment and plays it by calling the handlers
// on the experiment's own components. A test begins with Show, which sets the camera, bundle, host
// and subscription, then looks up controls by path with Find and presses them with Click. The
// counter catches goes up with each notice from the host, and the tests end their play by checking
// it. TearDown drops the subscription and unloads the bundle before the base class cleans up.
class ShippedPlayTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  // The experiment of that element bundle, instantiated and shown in place.
  Ref<Platform::GameObject> Show(const std::string& bundle, const std::string& file) {
    // Made before the experiment, because the host is given this camera before it is told to show.
    camera = TestCamera();
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(FUNVALE_PACKED_CONTENT_DIR) / "Bundles")) {
      // rfind from position 0 tests for a prefix. The underscore ends the element's symbol, so
      // "chemistry-content-level-p" does not pick up a file that starts with
      // "chemistry-content-level-pb_".
      if (entry.path().filename().string().rfind(bundle + "_", 0) != 0) continue;
      bundle_ = Platform::AssetBundle::LoadFromFile(entry.path());
      // Any failure gives null, which the tests assert on. Only the first file with the prefix is
      // tried.
      if (!bundle_) return nullptr;
      const auto prefab = bundle_->LoadAsset<Platform::GameObject>(
          "Assets/AssetBundle/Chemistry/Experiments/" + file);
      if (!prefab) return nullptr;
      const auto experiment = Platform::Object::Instantiate(prefab);
      host = experiment->GetComponent<ChemistryMiniGameInformer>();
      if (!host) return nullptr;
      host->ChemistryCamera = camera;
      // Subscribed before the experiment is shown, so that no catch can go uncounted.
      subscription = host->OnElementCatched.Subscribe(
          [this](const Ref<ChemistryMiniGameInformer>&) { ++catches; });
      host->CommandShow();
      Step();
      return experiment;
    }
    return nullptr;
  }

  // The path is relative to the root, and null means that nothing lies there. Inactive children
  // are found as well, which the check on the switched-off "Tank/Water/Touch" needs.
  Ref<Platform::GameObject> Find(const Ref<Platform::GameObject>& root, const char* path) {
    const auto found = root->Transform()->Find(path);
    return found ? found->GameObject() : nullptr;
  }

  void Click(const Ref<Platform::GameObject>& object) {
    // A failed ASSERT leaves only this helper and the test runs on, so a missing button also shows
    // up in the checks that follow the click.
    ASSERT_TRUE(object);
    const auto button = object->GetComponent<SimpleDraggableBehaviour>();
    ASSERT_TRUE(button);
    // The handler is called directly, without a raycast. This proves what the button is bound to,
    // not that nothing covers it.
    button->OnPointerClick(*PointerAt(camera, object->Transform()->Position()));
  }

  void TearDown() override {
    // The callback captures this fixture, so it is cut off before anything is torn down. The
    // bundle may be null when Show found no file.
    subscription.Dispose();
    if (bundle_) bundle_->Unload(true);
    ::Velmoor::App::Testing::ShellAppTest::TearDown();
  }

  Ref<Platform::AssetBundle> bundle_;
  Ref<Platform::Camera> camera;
  Ref<ChemistryMiniGameInformer> host;
  Base::Subscription subscription;
  int catches = 0;
};

TEST_F(ShippedPlayTest, IronIsAssembledPulledOutOfThePileAndCaught) {
  const auto experiment = Show("chemistry-content-level-fe", "IronMagnet.prefab");
  ASSERT_TRUE(experiment);
  const auto magnet = Find(experiment, "Magnet")->GetComponent<ChemistryMagnet>();
  ASSERT_TRUE(magnet);
  ASSERT_EQ(magnet->Parts().size(), 3u);
  // The parts accept placing only after a short time, which the first assertion in the loop checks
  // for each of them.
  StepSeconds(0.6f);
  for (const auto& part : magnet->Parts()) {
    ASSERT_TRUE(part->IsAllowPlacing()) << part->GameObject()->Name();
    const auto press = PointerAt(camera, part->Transform()->Position());
    part->OnPointerDown(*press);
    part->OnBeginDrag(*press);
    // The part is put on its target by hand, in local space, between the start and the end of the
    // drag. OnEndDrag then finds it in place and counts it.
    part->Transform()->SetLocalPosition(part->TargetPosition());
    part->OnEndDrag(*press);
  }
  EXPECT_EQ(magnet->PartAddedCount(), 3);
  Step(2);
  const auto grip = Find(experiment, "Magnet/Grip");
  ASSERT_TRUE(grip && grip->ActiveSelf()) << "the assembled magnet can be dragged";
  const auto handle = grip->GetComponent<SimpleDraggableBehaviour>();
  // The drag covers the distance from the present height to the first attract value: from a height
  // of 3 to a value of 1 the delta would be -2. Reading both from the content keeps the test valid
  // when either changes.
  const float top = magnet->Transform()->LocalPosition().y;
  handle->OnDrag(
      *PointerAt(camera, Vector3(0, 0, 0), Vector3(0, magnet->_attractValues[0] - top, 0)));
  // The iron needs time to come to the magnet; stage 1 means that it hangs on.
  StepSeconds(2.2f);
  ASSERT_EQ(magnet->Stage(), 1);
  EXPECT_TRUE(Find(experiment, "Element/Body")->ActiveSelf()) << "the iron hangs on";
  // Pulling up by 2.5 units reaches stage 2 within the handler itself, with no frame in between.
  handle->OnDrag(*PointerAt(camera, Vector3(0, 0, 0), Vector3(0, 2.5f, 0)));
  EXPECT_EQ(magnet->Stage(), 2);
  Step(2);
  const auto tap = Find(experiment, "Element/Tap");
  ASSERT_TRUE(tap && tap->ActiveSelf());
  Click(tap);
  EXPECT_TRUE(magnet->IsCatched());
  // The magnet counts as caught at once, but the host's notice is looked for only after 1.3 s.
  StepSeconds(1.3f);
  EXPECT_EQ(catches, 1);
}

TEST_F(ShippedPlayTest, HydrogensValvesDrainTheWaterAndItsTapCatches) {
  const auto experiment = Show("chemistry-content-level-h", "HydrogenWater.prefab");
  ASSERT_TRUE(experiment);
  const auto water = Find(experiment, "Tank/Water");
  ASSERT_TRUE(water && water->GetComponent<ChemistryWater>());
  Step(2);
  // Each open valve accounts for half of the width: 1 with both on, 0.5 with one, 0 with none.
  EXPECT_NEAR(water->Transform()->LocalScale().x, 1.0f, 1e-5f);
  Click(Find(experiment, "Tank/LeftValve"));
  Step(3);
  EXPECT_FALSE(water->GetComponent<ChemistryWater>()->LeftValveIsOn());
  EXPECT_NEAR(water->Transform()->LocalScale().x, 0.5f, 1e-5f);
  Click(Find(experiment, "Tank/RightValve"));
  Step(3);
  EXPECT_NEAR(water->Transform()->LocalScale().x, 0.0f, 1e-5f);
  EXPECT_FALSE(Find(experiment, "Tank/Water/Touch")->ActiveSelf());
  // A second click turns the same valve back on. The right one stays off, so the width returns to
  // 0.5 and not to 1.
  Click(Find(experiment, "Tank/LeftValve"));
  Step(3);
  EXPECT_NEAR(water->Transform()->LocalScale().x, 0.5f, 1e-5f) << "turned back on";
  // The tap is clicked with half of the water back, so the catch does not depend on an empty tank.
  Click(Find(experiment, "Hydrogen/Tap"));
  StepSeconds(1.3f);
  EXPECT_EQ(catches, 1);
}

TEST_F(ShippedPlayTest, PhosphorusFliesDownFromTheRightRocketAndIsCaught) {
  const auto experiment = Show("chemistry-content-level-p", "PhosphorusFuses.prefab");
  ASSERT_TRUE(experiment);
  const auto game = experiment->GetComponent<PhosphorusChemistryMiniGame>();
  ASSERT_TRUE(game);
  ASSERT_EQ(game->_wireDescriptors.size(), 4u);
  const auto* right = game->PhosphorDescriptor();
  ASSERT_TRUE(right && right->Collider());
  // Distance from the start of the vector plus one: the second descriptor means rocket 2.
  EXPECT_EQ(game->_animator->GetInteger("RocketNumber"),
            static_cast<int>(right - game->_wireDescriptors.data()) + 1);
  game->OnMatchBoxClick();
  const auto match = game->Match();
  ASSERT_TRUE(match);
  const auto flame = match->Transform()->Find("Match_Light");
  ASSERT_TRUE(flame);
  match->OnPointerDown(*PointerAt(camera, match->Transform()->Position()));
  // Moving the match by the distance from flame to fuse brings the flame onto the fuse wherever
  // the content places it on the match. With the fuse at (2, 3), the flame at (0, 1) and the match
  // at (0, 0.5), the shift is (2, 2): the match goes to (2, 2.5) and the flame to (2, 3).
  const Vector3 shift = right->Collider()->Transform()->Position() - flame->Position();
  match->Transform()->SetPosition(match->Transform()->Position() + shift);
  match->OnDrag(*PointerAt(camera, match->Transform()->Position()));
  EXPECT_TRUE(game->CanNotLightUpMatch());
  // Covers both the delay before the element sets off and its way down.
  StepSeconds(3.7f);
  const auto tap = Find(experiment, "Element/Tap");
  ASSERT_TRUE(tap && tap->ActiveSelf()) << "the element is down and touchable";
  Click(tap);
  EXPECT_TRUE(game->ElementClicked());
  StepSeconds(1.3f);
  EXPECT_EQ(catches, 1);
}

// A drag that begins on a fuse, with no burning match to light it, says "not so fast"; the line
// ships with the experiment.
TEST_F(ShippedPlayTest, ReachingForAFuseWithoutAMatchSaysNotSoFast) {
  const auto experiment = Show("chemistry-content-level-p", "PhosphorusFuses.prefab");
  ASSERT_TRUE(experiment);
  const auto game = experiment->GetComponent<PhosphorusChemistryMiniGame>();
  ASSERT_TRUE(game);
  const Ref<Quarn::Sound::AudioClipSound> line = game->_notSoFast.As<Quarn::Sound::AudioClipSound>();
  // Without a clip the count below would have nothing to compare with, so the test stops here if
  // the content has lost it.
  ASSERT_TRUE(line && line->Data.Clip);
  // Counts the audio sources that play this clip instead of asking the sound, so the test sees
  // whether the line is heard and whether it is started twice.
  const auto playing = [&] {
    int count = 0;
    for (const auto& source : Platform::Object::FindObjectsOfType<Platform::AudioSource>())
      if (source->IsPlaying() && source->Clip() == line->Data.Clip) ++count;
    return count;
  };
  const auto fuse = Find(experiment, "Fuses/Fuse2/Fuse2Collider");
  ASSERT_TRUE(fuse);
  const auto handle = fuse->GetComponent<SimpleDraggableBehaviour>();
  ASSERT_TRUE(handle);
  EXPECT_EQ(playing(), 0);
  // The event goes to the fuse's own handle, not to the game, so the line plays only if the
  // content links the two. The count of 0 just before shows that it was not already playing.
  handle->OnBeginDrag(*PointerAt(camera, fuse->Transform()->Position()));
  EXPECT_EQ(playing(), 1);
  EXPECT_FALSE(game->Match()) << "no match struck from a fuse";
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing::Experiments
