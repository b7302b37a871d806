// The shipped play documents (tools/cafe/play_content.py): the cooking and feeding views and the
// guests load from the game's bundle without errors and hold every part the views look for.

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include <filesystem>
#include <string>
#include <vector>

#include "games/cafe/CafeCharacterDescriptor.h"
#include "games/cafe/CafeCutleryItem.h"
#include "games/cafe/CafeSceneProps.h"
#include "games/cafe/play/CookingMiniGameCafeInformer.h"
#include "games/cafe/play/FeedingMiniGameCafeInformer.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "base/Any.h"
#include "base/reflection/Member.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Cafe::Testing {
namespace {

using Platform::Ref;
namespace fs = std::filesystem;

// Packs the café's content folder into a bundle in memory and checks that the prefabs and guests
// in it have the references, lists and animator parameters the game relies on. The fixture loads
// the bundle afresh for each test, and Clone makes a live copy of a prefab and hands back the
// wanted component. Guests are loaded as descriptors first, and their bodies are then instantiated
// from them. Most checks only look at what is filled in; the dirt test also steps the engine to
// see the animator at work. Log entries with an error count as failures in four of the five tests.
constexpr const char* kBundle = "cafe-content";
// Asset names in the bundle start with this folder, so callers give only the rest, such as
// "Prefabs/CookingView.prefab".
const std::string kFolder = "Assets/AssetBundle/Cafe/";

class PlayContentTest : public App::Testing::ShellAppTest {
 protected:
  // The base fixture comes up first, then the Resources root is set, and only then is the bundle
  // packed and loaded, so both sources of content are in place before a test clones anything.
  void SetUp() override {
    ShellAppTest::SetUp();
    Platform::Resources::SetRoot(fs::path(FUNVALE_CONTENT_DIR) / "Resources");
    Platform::BundleWriter::Packed packed =
        Platform::BundleWriter::Pack(kBundle, fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / kBundle);
    // Moved into the member because the local packed result ends with SetUp, while the bundle is
    // used throughout the test.
    bytes_ = std::move(packed.bytes);
    bundle = Platform::AssetBundle::LoadFromMemory(bytes_);
    ASSERT_TRUE(bundle);
  }
  void TearDown() override {
    // A failed assert in SetUp skips the test body but still runs TearDown, so the bundle may be
    // empty here. It is unloaded before the base fixture goes down, the reverse of SetUp.
    if (bundle) bundle->Unload(true);
    ShellAppTest::TearDown();
  }

  template <class T>
  Ref<T> Clone(const std::string& path) {
    const auto templateObject = bundle->LoadAsset<Platform::GameObject>(kFolder + path);
    // A missing prefab gives an empty Ref instead of a crash, and the ASSERT_TRUE in each calling
    // test reports it.
    if (!templateObject) return {};
    return Platform::Object::Instantiate(templateObject)->template GetComponent<T>();
  }

  Ref<Platform::AssetBundle> bundle;

 private:
  std::vector<std::uint8_t> bytes_;
};

TEST_F(PlayContentTest, TheCookingViewHoldsEveryPartOfTheTurn) {
  const auto view = Clone<CookingMiniGameCafeInformer>("Prefabs/CookingView.prefab");
  ASSERT_TRUE(view);
  // These references are filled by the prefab, not by code here. They share one check, so a
  // failure says that one of them is empty, without saying which.
  EXPECT_TRUE(view->_handTemplate && view->_mealHand && view->_pot && view->_potAnimator &&
              view->_potButton && view->_mealBase && view->_badFoodEffect && view->_platePosition);
  EXPECT_TRUE(view->_ingredientPopUp && view->_mealPopUp && view->_newIngredientContainer &&
              view->_newMealContainer && view->_scaleAnimator && view->_smileTemplate);
  ASSERT_EQ(view->_smiles.size(), 3u);
  for (const auto& smile : view->_smiles) EXPECT_TRUE(smile.Sprite && smile.Target);
  // The size is asserted before the loop, since a loop over an empty list would pass without
  // checking anything.
  ASSERT_EQ(view->_menuStands.size(), 3u);
  for (const auto& stand : view->_menuStands)
    EXPECT_TRUE(stand && stand->_mealIcon && stand->_lock && stand->_mealPosition);
  EXPECT_TRUE(view->_conveyorCurve && view->_conveyorPath);
  EXPECT_EQ(view->_backgrounds.size(), 3u);
  // Only the sum is fixed: a spice may move between the liquid and the solid list without failing
  // this.
  EXPECT_EQ(view->_liquidSpices.size() + view->_solidSpices.size(), 2u);
  EXPECT_TRUE(view->_welcomeSpeech);
  // Pointers to the lists, so that the loop reads the view's own lists and copies none of them.
  for (const auto* lines :
       {&view->_breakfastSpeeches, &view->_lunchSpeeches, &view->_dinnerSpeeches,
        &view->_dishSpoiledSpeeches, &view->_goodIngredientSpeeches,
        &view->_neutralIngredientSpeeches, &view->_badIngredientSpeeches}) {
    // Both rules are needed: a list must have a line to say, and no entry in it may be an empty
    // reference.
    ASSERT_FALSE(lines->empty());
    for (const auto& line : *lines) EXPECT_TRUE(line);
  }
  EXPECT_TRUE(view->_conveyorSound && view->_ingredientTapSound && view->_multitoolWorkingSound);
  // Created: hands and pop-ups hidden, the spices out of sight.
  EXPECT_FALSE(view->_mealHand->ActiveSelf());
  EXPECT_FALSE(view->_potButton->ActiveSelf());
  EXPECT_FALSE(view->_mealPopUp->GameObject()->ActiveSelf());
  // Without its first letter the word matches both "Error" and "error" in the log.
  EXPECT_EQ(CountLog("rror"), 0);
}

TEST_F(PlayContentTest, TheFeedingViewHoldsTheCutleryTheNapkinAndTheBubble) {
  const auto view = Clone<FeedingMiniGameCafeInformer>("Prefabs/FeedingView.prefab");
  ASSERT_TRUE(view);
  // All three pieces of cutlery need the full set, because which of them a guest may use depends
  // on the meal.
  for (const auto& item : {view->_spoon, view->_fork, view->_paw}) {
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->ScoopCorrect && item->ScoopWrongInSoup && item->ScoopWrongInNonSoup);
    EXPECT_TRUE(item->GetComponentInChildren<Platform::Animator>());
  }
  for (const auto& button : {view->_spoonButton, view->_forkButton, view->_pawButton})
    EXPECT_TRUE(button && button->_activeSprite && button->_baseSprite);
  EXPECT_TRUE(view->_napkin && view->_napkinAnimator && view->_plateCollider &&
              view->_characterPosition && view->_mealPosition && view->_tutorialArrow);
  EXPECT_TRUE(view->_bubbleAnimator && view->_bubbleLeftContainer && view->_bubbleRightPicture);
  EXPECT_EQ(view->_mealUsageSprites.size(), 4u);
  EXPECT_EQ(CountLog("rror"), 0);
}

TEST_F(PlayContentTest, EveryGuestHasItsTriggersItsMouthAndItsVoice) {
  for (const std::string name : {"Bear", "Bunny"}) {
    const auto guest =
        bundle->LoadAsset<CafeCharacterDescriptor>(kFolder + "Guests/" + name + ".asset");
    ASSERT_TRUE(guest) << name;
    ASSERT_TRUE(guest->Animator) << name;
    // Two at the least, so that reactions can vary; with a single entry the feeding view plays the
    // same one again.
    EXPECT_GE(guest->PositiveFeedReactions.size(), 2u);
    EXPECT_GE(guest->NegativeFeedReactions.size(), 2u);
    EXPECT_TRUE(guest->EatSound && guest->RightSound && guest->WrongSound && guest->ApplauseSound);
    // The descriptor's Animator is a template for the body, so a copy is made and the real
    // animator is looked up within it.
    const auto body = Platform::Object::Instantiate(guest->Animator);
    const auto animator = body->GetComponentInChildren<Platform::Animator>();
    ASSERT_TRUE(animator);
    std::vector<std::string> parameters;
    for (const auto& parameter : animator->Parameters()) parameters.push_back(parameter.name);
    // Parameters are matched by exact name, whatever their kind: "dirty" is a float, for instance.
    // A renamed one fails here with the guest and the name in the message.
    for (const std::string wanted :
         {"Coming", "Hello", "Tap", "Boring", "Agree", "Disagree", "Clap", "DishFinished",
          "GoodAppetit", "Eat", "ThankYou", "GoAway", "IsMouthOpen", "Action", "dirty"}) {
      EXPECT_NE(std::find(parameters.begin(), parameters.end(), wanted), parameters.end())
          << name << " " << wanted;
    }
    // These trigger names come from the guest's own data and not from the fixed list above, so
    // they are looked up separately.
    for (const auto& reaction : guest->PositiveFeedReactions)
      EXPECT_NE(std::find(parameters.begin(), parameters.end(), reaction.TriggerName),
                parameters.end());
    EXPECT_TRUE(body->GetComponentInChildren<CafeCharacterAnimationTriggersHandler>());
    EXPECT_TRUE(body->GetComponentInChildren<Platform::Collider2D>());
  }
  EXPECT_EQ(CountLog("rror"), 0);
}

// The guest's "dirty" shows as dirt around the mouth that grows with each bite and goes with
// the napkin's wipes.
TEST_F(PlayContentTest, EveryGuestShowsTheDirtOfItsMouth) {
  for (const std::string name : {"Bear", "Bunny"}) {
    SCOPED_TRACE(name);
    const auto guest =
        bundle->LoadAsset<CafeCharacterDescriptor>(kFolder + "Guests/" + name + ".asset");
    ASSERT_TRUE(guest && guest->Animator);
    const auto body = Platform::Object::Instantiate(guest->Animator);
    const auto animator = body->GetComponentInChildren<Platform::Animator>();
    // "Dirt" follows the mouth's bone; the smudge under it is what grows.
    const auto dirt = body->Transform()->Find("Dirt");
    ASSERT_TRUE(animator && dirt);
    const auto smudge = dirt->Find("Smudge");
    ASSERT_TRUE(smudge);
    // Lets the animator apply its starting values before the dirt is looked at.
    Step(2);
    EXPECT_FALSE(dirt->GameObject()->ActiveSelf()) << "a clean guest";
    // Starting from zero makes the first comparison demand a visible smudge; after that each size
    // must exceed the one before.
    float last = 0.0f;
    // The values five bites give, 0.2 for each bite.
    for (const float dirty : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
      animator->SetFloat("dirty", dirty);
      Step(3);
      ASSERT_TRUE(dirt->GameObject()->ActiveSelf()) << dirty;
      EXPECT_GT(smudge->LocalScale().x, last) << "more dirt with every bite";
      last = smudge->LocalScale().x;
    }
    // At zero the whole "Dirt" object must be switched off; a smudge that merely shrinks would not
    // pass.
    animator->SetFloat("dirty", 0.0f);
    Step(3);
    EXPECT_FALSE(dirt->GameObject()->ActiveSelf()) << "wiped clean";
  }
  EXPECT_EQ(CountLog("rror"), 0);
}

// A tap on the guest's place in the cooking view is the guest's tap.
TEST_F(PlayContentTest, TheCookingViewPassesATapOnTheGuestToItsTapAction) {
  const auto view = Clone<CookingMiniGameCafeInformer>("Prefabs/CookingView.prefab");
  ASSERT_TRUE(view);
  const auto tap = view->Transform()->Find("GuestTap");
  ASSERT_TRUE(tap);
  const auto area = tap->GetComponent<Platform::Collider2D>();
  ASSERT_TRUE(area);
  EXPECT_TRUE(area->OverlapPoint({5.4f, 0.5f})) << "over the standing guest's body";
  const auto handle = tap->GetComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
  ASSERT_TRUE(handle);
  // The handle's click list, as the document filled it.
  using Base::Reflection::MemberFilter;
  // The list is read by name through reflection. The flags admit public and non-public instance
  // members, so the lookup does not depend on the field's access.
  const Base::Reflection::FieldInfo* field =
      Base::Reflection::Registry::Global()
          .TypeOf(typeid(*handle))
          ->GetField("_pointerClickEvents",
                     MemberFilter::Instance | MemberFilter::Public | MemberFilter::NonPublic);
  ASSERT_TRUE(field);
  const Base::Any value = field->GetValue(Base::Reflection::ObjectRef::Of(handle.Get()));
  // TryGet gives a null pointer when the value holds another type, so a changed field type ends in
  // the assert below and not in a bad read.
  const auto* events = value.TryGet<Velmoor::Lib::Util::SimpleDraggableBehaviour::EventList>();
  ASSERT_TRUE(events);
  // One matching listener is enough, but the method name and the target must match in the same
  // entry. The target has to be this cloned view: a listener still bound to the template would not
  // count.
  bool tapped = false;
  for (const auto& event : *events)
    for (int i = 0; i < event.GetPersistentEventCount(); ++i)
      tapped = tapped || (event.GetPersistentMethodName(i) == "OnCharachterClicked" &&
                          event.GetPersistentTarget(i) == Platform::Ref<Platform::Object>(view));
  EXPECT_TRUE(tapped);
}

}  // namespace
}  // namespace Velmoor::Cafe::Testing
