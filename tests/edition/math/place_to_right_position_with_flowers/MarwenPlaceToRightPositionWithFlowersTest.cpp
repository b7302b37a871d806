// Place to right position with flowers on the place field with a flower on every place: the
// closed flowers, a leaf per filled place, the opening at the finish, the numbers spoken in
// ascending order and the parade's end before the completion, and no "Final" for the items.

#include "edition/math/place_to_right_position_with_flowers/MarwenPlaceToRightPositionWithFlowers.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "tests/edition/math/place_to_right_position/PlaceFieldFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::PlaceToRightPositionWithFlowers;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// Adds a flower to every place of the shared field and reaches it through the controller's
// FlowerOf, while items and places are again found by their numbers.
class MarwenPlaceToRightPositionWithFlowersTest
    : public PlaceFieldTest<MarwenPlaceToRightPositionWithFlowersActivityState> {
 protected:
  void Start(PlaceField field) {
    PutField(field, [this](const Ref<GameObject>& place, int) {
      const auto flower =
          place->AddComponent<MarwenPlaceToRightPositionWithFlowerFlowerHierarchy>();
      flower->Animator = AnimatorWith(place, {"Fill_leaf:Bool", "OpenFlower:Trigger"});
      flower->SpriteRenderer = CreateWith<Platform::SpriteRenderer>("Number", place->Transform());
      // A scale other than 1 shows that opening brings back the sprite's own size: it goes from
      // 0.5 to zero when closed and has to return to 0.5.
      flower->SpriteRenderer->Transform()->SetLocalScale(Vector3(0.5f, 0.5f, 1.0f));
      flower->JumpAudioSource = place->AddComponent<Platform::AudioSource>();
    });
    const auto activity =
        Platform::Object::CreateAsset<MarwenPlaceToRightPositionWithFlowersActivity>();
    Describe(*activity, field);
    // Six default entries, more than the highest number played here, which is 4.
    activity->Numbers.resize(6);
    Run(activity);
  }
  MarwenPlaceToRightPositionWithFlowerController& Controller() { return *state->Controller(); }
  Item& ItemOf(int number) {
    for (const auto& item : Controller().Items())
      if (item->Target() == number) return *item;
    throw std::runtime_error("no item");
  }
  Place& PlaceOf(int number) {
    for (const auto& place : Controller().Places())
      if (place->Target() == number) return *place;
    throw std::runtime_error("no place");
  }
  // Drops the item and returns without stepping, so the place is judged but the item has yet to
  // arrive.
  void Fill(int number) { DragTo(ItemOf(number), PlaceOf(number).RootTransform()->Position()); }
};

TEST_F(MarwenPlaceToRightPositionWithFlowersTest, AFilledPlaceShowsItsLeafAndTheFlowerStaysClosed) {
  Start({});
  for (const auto& place : Controller().Places()) {
    const auto* flower = Controller().FlowerOf(*place);
    ASSERT_TRUE(flower);
    EXPECT_FALSE(flower->Hierarchy()->SpriteRenderer->Enabled());
    EXPECT_EQ(flower->Hierarchy()->SpriteRenderer->Transform()->LocalScale(), Vector3::Zero());
  }
  Fill(2);
  // The leaf waits for the arrival, although the place is already decided at the drop; the item
  // still has 0.5 units to go.
  const auto& animator = Controller().FlowerOf(PlaceOf(2))->Hierarchy()->Animator;
  EXPECT_FALSE(animator->GetBool("Fill_leaf")) << "not before the item arrives";
  StepSeconds(3.0f);
  EXPECT_TRUE(animator->GetBool("Fill_leaf"));
  EXPECT_FALSE(animator->GetBool("OpenFlower"));
  EXPECT_FALSE(Controller().FlowerOf(PlaceOf(1))->Hierarchy()->Animator->GetBool("Fill_leaf"));
}

TEST_F(MarwenPlaceToRightPositionWithFlowersTest,
       FourNumbersAreSpokenAscendingAndTheParadeEndsAt5_6) {
  PlaceField field;
  field.items = {1, 2, 3, 4};
  field.slots = 4;
  field.places = 4;
  // The set's order 4, 1, 3, 2 and the filling order 3, 1, 4, 2 both differ from 1 to 4, so the
  // spoken order can come from neither of them.
  field.sets = {{4, 1, 3, 2}};
  Start(field);
  for (int number : {3, 1, 4}) Fill(number);
  // Lets the first three arrive, so the finish hangs on the arrival of item 2 alone.
  StepSeconds(4.0f);
  Fill(2);
  Item& last = ItemOf(2);
  const float travel =
      Vector3::Distance(last.Position(), PlaceOf(2).AnchorTransform()->Position()) / 3.0f;
  // Ends 0.02 s after the last arrival, which starts the finish. The steps below add up from
  // there: 0.32 s for the open flower, 1.97 s with nothing spoken, 2.07 s with the first number.
  StepSeconds(travel + 0.02f);
  ASSERT_EQ(readies, 1) << "finishing began";
  for (const auto& place : Controller().Places()) {
    const auto* flower = Controller().FlowerOf(*place);
    EXPECT_TRUE(flower->Hierarchy()->SpriteRenderer->Enabled());
    EXPECT_TRUE(flower->Hierarchy()->Animator->GetBool("OpenFlower"));
    EXPECT_TRUE(flower->Hierarchy()->Animator->GetBool("Fill_leaf"));
  }
  StepSeconds(0.3f);
  const auto* first = Controller().FlowerOf(PlaceOf(1));
  const auto sprite = first->Hierarchy()->SpriteRenderer->Transform();
  EXPECT_NEAR(sprite->LocalScale().x, 0.5f, 1e-3f) << "open";
  // A copy taken once the flower is open and before its hop, so it can serve as the reference for
  // the way out and back.
  const Vector3 home = sprite->LocalPosition();
  StepSeconds(1.65f);
  EXPECT_TRUE(Controller().SpokenNumbers().empty()) << "2 s after the finish began";
  StepSeconds(0.1f);
  EXPECT_EQ(Controller().SpokenNumbers(), std::vector<std::int32_t>({1}));
  StepSeconds(0.15f);
  EXPECT_GT(sprite->LocalPosition().x, home.x + 0.5f) << "the hop";
  // Reaches about 5.52 s, when all four numbers are spoken but the parade still runs.
  StepSeconds(3.3f);
  EXPECT_EQ(Controller().SpokenNumbers(), std::vector<std::int32_t>({1, 2, 3, 4}));
  ExpectNear(sprite->LocalPosition(), home, "back after the hop");
  for (const auto& item : Controller().Items())
    EXPECT_FALSE(item->Hierarchy()->Animators[0]->GetBool("Final")) << "no Final here";
  // The parade ends at 5.6 s: of the tweens running now only the completion call outlives it.
  const int during = Platform::Tweens::TotalActiveTweens();
  // Goes from about 5.52 s to 5.92 s, past the parade's end at 5.6 s and short of the completion
  // at 6 s. The count therefore falls by exactly one, and the last 0.1 s brings the result.
  StepSeconds(0.4f);
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), during - 1);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.1f);
  ASSERT_EQ(results.size(), 1u) << "completed 6 s after the finish began";
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
