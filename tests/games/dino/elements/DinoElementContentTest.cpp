// The shipped elements and gift box (tools/dino/element_content.py writes them): the pet world's
// template holds the cooking place, the ball, the plant and the harp place with every field
// their code reads, their animators know the parameters the code sets, and the gift box drops in
// and opens.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/sound/Sound.h"
#include "games/dino/elements/DinoBall.h"
#include "games/dino/elements/DinoCookingPlace.h"
#include "games/dino/elements/DinoMusicPlace.h"
#include "games/dino/elements/DinoPlantController.h"
#include "games/dino/flow/DinoGameController.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Dino {
namespace {

using Platform::Ref;
namespace fs = std::filesystem;

// These names pick the elements out of the shipped world and also pick out the log lines that
// count as their errors, so they must match the object names in the prefab exactly.
const std::vector<std::string> kElements = {"CookingPlace", "Ball", "Plant", "HarpPlace"};

// LoadWorld has to run first in a test: it fills bundle_, from which LoadBox then takes the gift
// box.
class DinoElementContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  // The shipped bundle with a world of the elements alone, taken from the shipped world at the
  // same paths (the rest of the world is the world's own test).
  Ref<Platform::GameObject> LoadWorld() {
    const fs::path shipped = fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / "dino-content";
    // The work is done on a copy in the temporary folder, because a prefab is added below and the
    // shipped content must stay as it is.
    const fs::path copy = TempFolder() / "dino-content";
    fs::copy(shipped, copy, fs::copy_options::recursive);
    const fs::path prefabs = copy / "Dino" / "Prefabs";
    const nlohmann::json world =
        nlohmann::json::parse(std::ifstream(prefabs / "PetWorld.prefab.json"));
    // Only the name and the children of Location are rebuilt. Keeping the name keeps paths such as
    // "Location/Ball" the same as in the full world.
    nlohmann::json location = {{"name", "Location"}, {"children", nlohmann::json::array()}};
    for (const nlohmann::json& child : world["children"]) {
      // value() with a default lets a child without a name be skipped instead of throwing.
      if (child.value("name", "") != "Location") continue;
      // A matching part is copied whole, with its components and everything below it, so the
      // elements under test are the shipped ones unchanged.
      for (const nlohmann::json& part : child["children"])
        for (const std::string& mine : kElements)
          if (part.value("name", "") == mine) location["children"].push_back(part);
    }
    const nlohmann::json elements = {{"name", "PetWorld"},
                                     {"components", nlohmann::json::array()},
                                     {"children", nlohmann::json::array({location})}};
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before Pack reads the folder.
    std::ofstream(prefabs / "Elements.prefab.json") << elements.dump();
    Platform::BundleWriter::Packed packed = Platform::BundleWriter::Pack("dino-content", copy);
    bytes_ = std::move(packed.bytes);
    bundle_ = Platform::AssetBundle::LoadFromMemory(bytes_);
    // A bundle that does not load gives a null world, on which the ASSERT_TRUE in each test stops.
    if (!bundle_) return nullptr;
    return bundle_->LoadAsset<Platform::GameObject>(
        "Assets/AssetBundle/Dino/Prefabs/Elements.prefab");
  }

  // Gives null as long as LoadWorld has not loaded the bundle, and never loads one itself.
  Ref<Platform::GameObject> LoadBox() const {
    return bundle_ ? bundle_->LoadAsset<Platform::GameObject>(
                         "Assets/AssetBundle/Dino/Prefabs/GiftBox.prefab")
                   : nullptr;
  }

  // A missing animator gives an empty list, so a comparison with the expected names fails cleanly
  // instead of crashing. The names keep the animator's order, and the comparisons depend on it.
  static std::vector<std::string> Parameters(const Ref<Platform::Animator>& animator) {
    std::vector<std::string> names;
    if (!animator) return names;
    for (const auto& parameter : animator->Parameters()) names.push_back(parameter.name);
    return names;
  }

  // Every element has a hidden Box and Body and, first below it, a tap area that is a trigger.
  static void ExpectElementShape(const DinoInteractiveElementBehaviour& element) {
    SCOPED_TRACE(element.GameObject()->Name());
    // A failed ASSERT leaves just this helper; the calling test goes on with its next check.
    ASSERT_TRUE(element.Box);
    ASSERT_TRUE(element.Body);
    // Both start hidden in the template because the activation state decides which of them is
    // shown: the box while InBox, the body once Activated.
    EXPECT_FALSE(element.Box->ActiveSelf());
    EXPECT_FALSE(element.Body->ActiveSelf());
    // The argument true includes inactive objects, which matters as Box and Body are both hidden
    // here. The search returns the first match, so the tap area must come before any other
    // draggable.
    const auto tap = element.GetComponentInChildren<Lib::Util::SimpleDraggableBehaviour>(true);
    ASSERT_TRUE(tap);
    ASSERT_TRUE(tap->GetComponent<Platform::Collider>());
    EXPECT_TRUE(tap->GetComponent<Platform::Collider>()->IsTrigger());
  }

  ::testing::AssertionResult NoElementErrors() const {
    // Only errors and exceptions that mention one of the elements or the gift box count; other
    // errors in the log are passed over. The first hit becomes the failure message.
    for (const auto& line : LogLines()) {
      if (line.type != Platform::LogType::Error && line.type != Platform::LogType::Exception)
        continue;
      for (const std::string& mine : kElements)
        if (line.message.find(mine) != std::string::npos ||
            line.message.find("GiftBox") != std::string::npos)
          return ::testing::AssertionFailure() << line.message;
    }
    return ::testing::AssertionSuccess();
  }

  // Declared before bundle_ and therefore destroyed after it, so the bytes outlast the fixture's
  // hold on the bundle loaded from them.
  std::vector<std::uint8_t> bytes_;
  Ref<Platform::AssetBundle> bundle_;
};

TEST_F(DinoElementContentTest, TheWorldHoldsTheFourElementsWired) {
  const auto world = LoadWorld();
  ASSERT_TRUE(world) << LogLines().size();
  EXPECT_TRUE(NoElementErrors());
  // Gives null for a missing object, which lets each lookup below end in a null component and a
  // failed assertion rather than a call through null.
  const auto find = [&](const std::string& name) -> Ref<Platform::GameObject> {
    const auto found = world->Transform()->Find("Location/" + name);
    return found ? found->GameObject() : nullptr;
  };

  const auto cooking =
      find("CookingPlace") ? find("CookingPlace")->GetComponent<DinoCookingPlace>() : nullptr;
  ASSERT_TRUE(cooking);
  ExpectElementShape(*cooking);
  // The number of zones matters to play: a place seats one dinosaur per zone, so this world feeds
  // two at a time.
  EXPECT_EQ(cooking->_activeZones.size(), 2u);
  EXPECT_TRUE(cooking->_fireSound);
  EXPECT_TRUE(cooking->_goEatButton);
  // The fire's animator is the first one below the place.
  EXPECT_EQ(Parameters(cooking->GetComponentInChildren<Platform::Animator>(true)),
            std::vector<std::string>{"Active"});

  const auto ball = find("Ball") ? find("Ball")->GetComponent<DinoBall>() : nullptr;
  ASSERT_TRUE(ball);
  ExpectElementShape(*ball);
  EXPECT_GE(ball->_maxPlayers, 1);
  ASSERT_TRUE(ball->_ballRigidbody);
  EXPECT_TRUE(ball->_ballRigidbody->IsKinematic()) << "held still until opened";
  EXPECT_TRUE(ball->_ballCollider);
  // A source without a clip would pass a plain null check and still be silent, hence both are
  // asked for.
  EXPECT_TRUE(ball->_ballSource && ball->_ballSource->Clip());
  EXPECT_TRUE(ball->_clickPS);
  // The whole list is compared, so a renamed parameter and an extra one both fail; the code sets
  // them by name.
  EXPECT_EQ(Parameters(ball->_ballActivatedAnimator), std::vector<std::string>{"On"});

  const auto plant = find("Plant") ? find("Plant")->GetComponent<DinoPlantController>() : nullptr;
  ASSERT_TRUE(plant);
  ExpectElementShape(*plant);
  EXPECT_EQ(plant->_activeZones.size(), 3u);
  EXPECT_TRUE(plant->_planCollider && plant->_plantCapsuleCollider && plant->_plantNavMeshObstacle);
  EXPECT_TRUE(plant->_plantAudioSource && plant->_plantAudioSource->Clip());
  EXPECT_EQ(Parameters(plant->_plantAnimator),
            (std::vector<std::string>{"Active", "AttackLeft", "AttackRight"}));
  int attacks = 0;
  for (const auto& reactor :
       plant->_plantAnimator->GetBehaviours<Lib::Animation::AnimatorStateReactorBehaviour>())
    if (reactor->Tag() == std::optional<std::string>("Attack")) ++attacks;
  EXPECT_EQ(attacks, 2) << "both snaps sound";

  const auto harp = find("HarpPlace") ? find("HarpPlace")->GetComponent<DinoMusicPlace>() : nullptr;
  ASSERT_TRUE(harp);
  ExpectElementShape(*harp);
  EXPECT_EQ(harp->_activeZones.size(), 3u);
  EXPECT_TRUE(harp->_harpSound);
  EXPECT_EQ(Parameters(harp->_danceAnimator), std::vector<std::string>{"SoundEnabled"});
}

TEST_F(DinoElementContentTest, TheShippedGiftBoxDropsInAndOpensOnTheCookingPlace) {
  const auto world = LoadWorld();
  ASSERT_TRUE(world);
  const auto boxTemplate = LoadBox();
  ASSERT_TRUE(boxTemplate);
  EXPECT_EQ(Parameters(boxTemplate->GetComponent<Platform::Animator>()),
            (std::vector<std::string>{"StartFromFly", "Open"}));

  // The test plays on an instance, so switching states and opening the box leave the loaded
  // template untouched.
  const auto clone = Platform::Object::Instantiate(world);
  Ref<DinoGameController> controller = clone->AddComponent<DinoGameController>();
  // The gift box is built from this prefab, so it must be set before the place changes to InBox.
  controller->_dinoBoxPrefab = boxTemplate;
  const auto place =
      clone->Transform()->Find("Location/CookingPlace")->GetComponent<DinoCookingPlace>();
  // Starting as Deactivated and then changing to InBox is the path of a fresh award, which makes
  // the box fly in. Init with InBox would show it standing at once.
  place->Init(controller, InteractiveElementActivationState::Deactivated);
  place->SetActivationState(InteractiveElementActivationState::InBox);
  // The path expects the instance under Box to be called "GiftBox". The animation moves and scales
  // its child Shape, so the checks read local values of that child.
  const auto shape = place->Box->Transform()->Find("GiftBox/Shape");
  ASSERT_TRUE(shape);
  // Six frames are a tenth of a second, early enough to catch the box still in the air; one second
  // later it must have landed.
  Step(6);
  EXPECT_GT(shape->LocalPosition().y, 1.0f) << "it comes from the sky";
  StepSeconds(1.0f);
  EXPECT_NEAR(shape->LocalPosition().y, 0.0f, 0.01f) << "and stands";

  // Activate on a boxed element opens it. The body and the button appear at once, while the box is
  // still playing its opening.
  place->Activate();
  EXPECT_TRUE(place->Body->ActiveSelf());
  EXPECT_TRUE(place->_goEatButton->ActiveSelf());
  // 0.7 s and then 0.8 s after the opening bracket the moment the box is hidden; by then it must
  // have shrunk, or it would vanish with a visible jump.
  StepSeconds(0.7f);
  EXPECT_LT(shape->LocalScale().x, 0.2f) << "the box shrinks away as it opens";
  StepSeconds(0.1f);
  EXPECT_FALSE(place->Box->ActiveSelf());
  // Asked again at the end, to catch errors logged while the animations ran and not just while
  // loading.
  EXPECT_TRUE(NoElementErrors());
}

}  // namespace
}  // namespace Velmoor::App::Dino
