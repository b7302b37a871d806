// Gold's chest: one key of each pair, the repeating key hint, the chest opened by the third key;
// phosphorus' light switch: the dark that ends by itself, the element's phrase only in the light,
// the hint hand, and the switch gone with the laboratory. The shipped gold chest played through.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/elements/AurumChemistryMiniGame.h"
#include "games/chemistry/elements/PhosphorusChemistryLight.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "tests/games/chemistry/instruments/InstrumentFixture.h"

namespace Velmoor::App::Chemistry::Testing {
namespace {

// Builds a chest with six keys in three pairs, 0 and 1, 2 and 3, 4 and 5. The chest shows one key
// of each pair, so tests that don't script the draws must ask ShownKeys which ones they got.
class GoldChestTest : public InstrumentTest {
 protected:
  // May run several times in one test: the game is opened only if there is no state yet, and each
  // call builds a new chest and overwrites the fixture's members.
  void MakeChest() {
    if (!state) Open();
    const auto root = Platform::GameObject::Create("GoldExperiment");
    // The root stays inactive while the chest is assembled, so that the chest doesn't start before
    // its animator, keys, element and hand are set. SetActive(true) followed by a step starts it
    // with everything in place.
    root->SetActive(false);
    // The array is left open on purpose. Each key adds its two parameters with a leading comma,
    // and the closing bracket is added when the animator is made.
    std::string parameters = R"([{"name": "ShowKeyHint", "type": "Trigger"},
                                 {"name": "OpenChest", "type": "Trigger"})";
    for (int i = 0; i < 6; ++i) {
      parameters += R"(, {"name": "Key)" + std::to_string(i) + R"(", "type": "Bool"})";
      parameters += R"(, {"name": "Insert)" + std::to_string(i) + R"(", "type": "Trigger"})";
    }
    animator = AnimatorOf(root, parameters + "]");
    chest = root->AddComponent<AurumChemistryMiniGame>();
    chest->_animator = animator;
    for (int i = 0; i < 6; ++i) {
      const auto key = Platform::GameObject::Create("Key" + std::to_string(i));
      key->Transform()->SetParent(root->Transform(), false);
      // Key i stands at x = i, y = -3, so each key has its own place and none shares the
      // element's. The hand's position alone then tells what it points at.
      key->Transform()->SetPosition(Platform::Vector3(static_cast<float>(i), -3.0f, 0.0f));
      KeyDescriptor descriptor;
      descriptor._collider = key->AddComponent<Platform::BoxCollider2D>();
      // These names have to match the parameters built above, since the chest reaches the animator
      // through them.
      descriptor._booleanName = "Key" + std::to_string(i);
      descriptor._triggerName = "Insert" + std::to_string(i);
      chest->_keyDescriptors.push_back(descriptor);
    }
    element = Platform::GameObject::Create("Gold");
    element->Transform()->SetParent(root->Transform(), false);
    chest->_charCollider = element;
    hand = Platform::GameObject::Create("Hand");
    hand->Transform()->SetParent(root->Transform(), false);
    chest->_hand = hand;
    root->SetActive(true);
    Step();
  }
  // The indices come out in ascending order, one per pair, which lets the tests compare them with
  // a fixed list.
  std::vector<int> ShownKeys() const {
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i) {
      if (Key(i)->ActiveSelf()) shown.push_back(i);
    }
    return shown;
  }
  Platform::Ref<Platform::GameObject> Key(int i) const {
    return chest->_keyDescriptors[static_cast<std::size_t>(i)].Collider()->GameObject();
  }
  // A tap on a shown key and the end of its insertion.
  void Insert(int i) {
    // Calls the chest's two handlers directly. The stub animator has no insertion animation to
    // report its end, so OnKeyInserted has to be called here.
    chest->OnKeyClick(Key(i));
    chest->OnKeyInserted();
  }

  Platform::Ref<AurumChemistryMiniGame> chest;
  Platform::Ref<Platform::Animator> animator;
  Platform::Ref<Platform::GameObject> element, hand;
};

// A draw of 0 picks the first key of a pair and 1 the second.
TEST_F(GoldChestTest, OneKeyOfEachPairShows) {
  struct Case {
    int first, second, third;  // the draws, 0 or 1 per pair
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{1, 1, 1}}) {
    // Prints the draws as digits: 1, 0, 1 appears as 101.
    SCOPED_TRACE(c.first * 100 + c.second * 10 + c.third);
    // The script must be in place before MakeChest, because the keys are drawn while the chest
    // starts.
    Platform::Random::Script({c.first, c.second, c.third});
    MakeChest();
    // The pairs start at 0, 2 and 4, so the draws 1, 0, 1 give keys 1, 2 and 5.
    const std::vector<int> expected = {c.first, 2 + c.second, 4 + c.third};
    EXPECT_EQ(ShownKeys(), expected);
    for (const int i : expected) EXPECT_TRUE(animator->GetBool("Key" + std::to_string(i)));
    EXPECT_FALSE(element->ActiveSelf()) << "the element is locked in";
    EXPECT_FALSE(hand->ActiveSelf());
    Platform::Random::ClearScript();
    // Destroyed at once and not at the end of the frame, so that the next round starts without the
    // old chest.
    Platform::Object::DestroyImmediate(chest->GameObject());
  }
}

// The second key comes 3.9 s after the first. Another 3.9 s later, 7.8 s have passed since the
// first key but still less than 4 s since the second, so no hint may show. The next 0.2 s make it
// 4.1 s and the hint is due.
TEST_F(GoldChestTest, TheKeyHintRepeatsAndEachKeyRestartsItsWait) {
  MakeChest();
  const std::vector<int> shown = ShownKeys();
  ASSERT_EQ(shown.size(), 3u);
  Insert(shown[0]);
  EXPECT_FALSE(Key(shown[0])->ActiveSelf());
  EXPECT_TRUE(animator->GetBool("Insert" + std::to_string(shown[0])));
  Wait(3.9f);
  Insert(shown[1]);
  Wait(3.9f);
  EXPECT_FALSE(animator->GetBool("ShowKeyHint")) << "the wait began again at the second key";
  Wait(0.2f);
  EXPECT_TRUE(animator->GetBool("ShowKeyHint"));
  // Without the reset the first hint's trigger would still be set and the repeat couldn't be seen.
  animator->ResetTrigger("ShowKeyHint");
  Wait(4.05f);
  EXPECT_TRUE(animator->GetBool("ShowKeyHint")) << "and again every 4 s";
}

// Two keys must leave the chest closed. The third sets OpenChest and also makes the element
// active.
TEST_F(GoldChestTest, TheThirdKeyOpensTheChest) {
  MakeChest();
  const std::vector<int> shown = ShownKeys();
  Insert(shown[0]);
  Insert(shown[1]);
  EXPECT_FALSE(animator->GetBool("OpenChest"));
  Insert(shown[2]);
  EXPECT_EQ(chest->KeyCount(), 3);
  EXPECT_TRUE(animator->GetBool("OpenChest"));
  EXPECT_TRUE(element->ActiveSelf());
}

// Checked on both sides of six seconds: hidden at 5.8 s, shown at 6.2 s.
TEST_F(GoldChestTest, TheHandPointsAtAKeyAfterSixSecondsThenAtTheFreedElement) {
  MakeChest();
  Wait(5.8f);
  EXPECT_FALSE(hand->ActiveSelf());
  Wait(0.4f);
  ASSERT_TRUE(hand->ActiveSelf());
  const std::vector<int> shown = ShownKeys();
  const auto at = hand->Transform()->Position();
  // The test doesn't fix which of the three keys the hand picks, only that it lies exactly on one
  // that is showing.
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](int i) {
    return Key(i)->Transform()->Position() == at;
  })) << "on one of the keys shown";
  for (const int i : shown) Insert(i);
  // Two frames are enough for the hand to leave the keys. It then has to be back, on the element,
  // within the 5.2 s that follow.
  Step(2);
  EXPECT_FALSE(hand->ActiveSelf());
  Wait(5.2f);
  EXPECT_TRUE(hand->ActiveSelf());
  EXPECT_EQ(hand->Transform()->Position(), element->Transform()->Position());
}

// The events are kept in the fixture and not in the light, so they can still be read after the
// light has been destroyed.
class PhosphorusLightTest : public InstrumentTest {
 protected:
  void MakeLight() {
    Open();
    light = Make<PhosphorusChemistryLight>("PhosphorusLight");
    // Lamp_on starts as true to agree with a light that is on at the beginning.
    light->_animator = AnimatorOf(light->GameObject(), R"([
        {"name": "Darkness", "type": "Float"}, {"name": "Lamp_on", "type": "Bool", "default": true},
        {"name": "tap", "type": "Trigger"}])");
    // 8000 samples at 8000 per second make a phrase of one second, long enough to be still playing
    // when it is checked right after the tap.
    light->_phosphorusPhraseClip = Platform::AudioClip::Create("Phrase", 8000, 1, 8000);
    hand = Platform::GameObject::Create("Hand");
    hand->Transform()->SetParent(light->GameObject()->Transform(), false);
    light->_hand = hand;
    light->_onLightOffEvent.AddListener([this] { events.push_back("off"); });
    light->_onLightOnEvent.AddListener([this] { events.push_back("on"); });
    // The laboratory shows a custom instrument without TryInit.
    light->Show();
    light->Play();
    Step();
  }
  Platform::Ref<PhosphorusChemistryLight> light;
  Platform::Ref<Platform::GameObject> hand;
  std::vector<std::string> events;
};

// First the timer: still dark at 7.9 s, lit at 8.1 s. Then the tap: the light goes off and is
// switched on by hand after 3 s.
TEST_F(PhosphorusLightTest, TheDarkEndsByItselfAfterEightSecondsOrAtTheNextTap) {
  MakeLight();
  EXPECT_EQ(light->RootInformer, Root()) << "found at start";
  light->ClickOnLight();
  EXPECT_FALSE(light->LightIsOn());
  EXPECT_FLOAT_EQ(light->_animator->GetFloat("Darkness"), 1.0f);
  EXPECT_FALSE(light->_animator->GetBool("Lamp_on"));
  Wait(7.9f);
  EXPECT_FALSE(light->LightIsOn());
  Wait(0.2f);
  EXPECT_TRUE(light->LightIsOn());
  EXPECT_FLOAT_EQ(light->_animator->GetFloat("Darkness"), 0.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"off", "on"}));

  light->ClickOnLight();
  Wait(3.0f);
  light->ClickOnLight();
  EXPECT_TRUE(light->LightIsOn());
  // This reaches 9 s after the light went off, past the 8 s of the timer. A timer still running
  // would fire within the wait, and the event list would catch an extra entry.
  Wait(6.0f);
  EXPECT_TRUE(light->LightIsOn()) << "the tap cancelled the timer";
  EXPECT_EQ(events, (std::vector<std::string>{"off", "on", "off", "on"}));
}

// The same tap on the element is tried in the dark and in the light. In the dark it must start
// neither the phrase nor the tap trigger.
TEST_F(PhosphorusLightTest, TheElementSpeaksOnlyInTheLight) {
  MakeLight();
  light->ClickOnLight();
  light->ClickOnChar();
  EXPECT_FALSE(light->IsPhrasePlaying());
  EXPECT_FALSE(light->_animator->GetBool("tap"));
  light->ClickOnLight();
  light->ClickOnChar();
  EXPECT_TRUE(light->IsPhrasePlaying());
  EXPECT_TRUE(light->_animator->GetBool("tap"));
}

TEST_F(PhosphorusLightTest, TheHandShowsAfterEightSecondsInFocusUntilTheLightGoesOff) {
  MakeLight();
  EXPECT_FALSE(hand->ActiveSelf());
  Wait(8.1f);
  EXPECT_TRUE(hand->ActiveSelf());
  light->ClickOnLight();
  Step(2);
  EXPECT_FALSE(hand->ActiveSelf());
  // Long enough for the dark to end by itself after 8 s, so the hand stays away even once the
  // light is back.
  Wait(8.5f);
  EXPECT_FALSE(hand->ActiveSelf()) << "the hint has ended";
}

// The light is hidden while its timer runs. The step lets the destruction take effect, after which
// the reference tests as false.
TEST_F(PhosphorusLightTest, HiddenTheSwitchIsDestroyed) {
  MakeLight();
  light->ClickOnLight();
  light->Hide();
  Step();
  EXPECT_FALSE(light);
  // Runs past the 8 s of the timer. If the timer had outlived the switch, an "on" would follow the
  // "off".
  Wait(8.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"off"})) << "its timer went with it";
}

// ---- the shipped chest ------------------------------------------------------------------------

TEST_F(InstrumentTest, TheShippedGoldChestOpensWithItsThreeKeysAndCatchesTheGold) {
  PrepareShipped();  // the shipped pictures
  const auto experiment = LoadShipped("chemistry-content-level-au", "Experiments/GoldChest.prefab");
  ASSERT_TRUE(experiment);
  const auto chest = experiment->GetComponent<AurumChemistryMiniGame>();
  const auto host = experiment->GetComponent<ChemistryMiniGameInformer>();
  ASSERT_TRUE(chest && host);
  ASSERT_EQ(chest->_keyDescriptors.size(), 6u);
  bool caught = false;
  // Subscribed before the first step, so that no catch can go unnoticed. The argument is ignored;
  // only the fact that the event came counts.
  const auto catching = host->OnElementCatched.Subscribe([&](auto&) { caught = true; });
  Step();
  int shown = 0;
  // The draws aren't scripted, so the loop visits all six keys and skips the hidden ones. That
  // three were shown is checked afterwards.
  for (const KeyDescriptor& key : chest->_keyDescriptors) {
    ASSERT_TRUE(key.Collider());
    const auto object = key.Collider()->GameObject();
    if (!object->ActiveSelf()) continue;
    ++shown;
    // Here the click goes through the key's own click handler and the shipped animation reports
    // the insertion, unlike Insert, which calls the chest directly. Without the wait the key might
    // not be counted yet.
    ClickThrough(object);
    Wait(0.8f);  // its insertion animation
  }
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(chest->KeyCount(), 3);
  // The element has to be active before it can be clicked, so a chest that stayed closed ends the
  // test here.
  ASSERT_TRUE(chest->_charCollider->ActiveSelf());
  ClickThrough(chest->_charCollider);
  EXPECT_TRUE(caught);
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing
