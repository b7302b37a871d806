/*
 * Runs one activity against fakes so that a test can send it pointer events and read back what it
 * did. SetUp places the shared praise and remark clips behind one conversation player; Run adds
 * the activity's own words to that player, builds a level context and enters the activity's state
 * through its state machine. Gestures go straight to the pointer handlers, and outcomes come back
 * as counted ready signals, collected results, animator triggers and logged clip loads. SetUp
 * registers only the room, so a test has to put its own play field at FieldPath before it calls
 * Run.
 */
#pragma once
// The English tap activities' fixture: the kit's edition context with a conversation player over
// a voice pack (praise "Right1", remark "Wrong1"), a level over the activity, its readies and
// results, heroes whose animators have the reaction triggers, speaker buttons saying a word from
// the section's voice pack, and animators of any triggers. The clips a phrase loads are logged as
// "Loaded at path <path>".

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "edition/core/MarwenSignals.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/level/LevelMarwenStateContext.h"
#include "edition/core/level/LevelMarwenStateSignals.h"
#include "edition/core/level/MarwenActivityStateFactory.h"
#include "edition/kit/MarwenHeroController.h"
#include "edition/kit/SpeakerButtonController.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/edition/kit/KitFixture.h"

namespace Velmoor::Marwen::Core::Testing {

class EnglishTapTest : public KitTest {
 protected:
  static constexpr const char* RoomPath = "Assets/AssetBundle/Marwen/Tap/Room.prefab";
  static constexpr const char* FieldPath = "Assets/AssetBundle/Marwen/Tap/Field.prefab";
  static constexpr const char* Right1 =
      "Assets/AssetBundle/Marwen/Voices/English/Right1_English.wav";
  static constexpr const char* Wrong1 =
      "Assets/AssetBundle/Marwen/Voices/English/Wrong1_English.wav";

  void SetUp() override {
    KitTest::SetUp();
    voices = std::make_shared<FakePack>(std::vector<std::string>{"marwen-common-loc-english"});
    voices->Put(Right1, clip);
    voices->Put(Wrong1, clip);
    auto packs = std::make_shared<LocalizationPacks>();
    packs->emplace_back("English", voices);
    // The provider hands out this same player, so the pack that Run adds later reaches the
    // activity under test without setting the player again.
    player = std::make_shared<MarwenConversationPlayer>(provider->SoundPlayer(), packs);
    provider->SetConversationPlayer(player);
    // Each list holds a single clip, so whichever entry is chosen the path is known and a test can
    // ask for Said(Right1) or Said(Wrong1) directly.
    description->Common.RightAnswers = {MarwenConversationPlayer::ClipReference(Right1)};
    description->Common.WrongAnswers = {MarwenConversationPlayer::ClipReference(Wrong1)};
    commonPack->Put(RoomPath, CreateObject("Room"));
    // The subscription is on the provider, not on a level context, so results pile up over several
    // Run calls in one test; such a test clears the vector itself.
    completions = provider->Signals().ActivityCompleted.Subscribe(
        [this](const SectionRef&, const LevelRef&, const ActivityRef&,
               const MarwenActivityCompleteResult& result) { results.push_back(result); });
  }
  // The order matters: the subscriptions go first, so that disposing the context cannot call back
  // into the fixture, and the context goes before the player its activity speaks through. The
  // IsDisposed checks allow for tests that have already disposed the context themselves.
  void TearDown() override {
    completions.Dispose();
    ready.Dispose();
    if (context && !context->IsDisposed()) context->Dispose();
    context = nullptr;
    if (player && !player->IsDisposed()) player->Dispose();
    KitTest::TearDown();
  }

  // WordPath("Food1") ends in "Voices/English/Food1_English.wav". Run and SpeakerButton both build
  // their paths here, which keeps a button's reference and the stored clip in step.
  static std::string WordPath(const std::string& word) {
    return "Assets/AssetBundle/Marwen/Tap/Voices/English/" + word + "_English.wav";
  }
  // An animator whose controller has these triggers (and one idle state).
  Platform::Ref<Platform::Animator> AnimatorWith(const Platform::Ref<Platform::GameObject>& object,
                                                 const std::vector<std::string>& triggers) {
    // Set up as an array explicitly, so that an empty trigger list gives an empty array and not a
    // JSON null.
    nlohmann::json parameters = nlohmann::json::array();
    for (const std::string& trigger : triggers)
      parameters.push_back({{"name", trigger}, {"type", "Trigger"}});
    // The JSON library turns a brace list of pairs that start with a string into an object; the
    // extra braces around the entries are what make clips, layers and states arrays.
    const nlohmann::json document = {
        {"parameters", parameters},
        {"clips", {{{"name", "Idle"}, {"length", 1}}}},
        {"layers",
         {{{"name", "Base Layer"}, {"states", {{{"name", "Idle"}, {"motion", "Idle"}}}}}}}};
    const auto animator = object->AddComponent<Platform::Animator>();
    animator->SetRuntimeAnimatorController(
        Platform::AnimatorController::FromJson(document, object->Name()));
    return animator;
  }
  // THero can be a component type that has HeroTransform and HeroAnimator. A hero that needs
  // further animator parameters must get another controller afterwards.
  template <class THero>
  Platform::Ref<THero> Hero(const std::string& name,
                            const Platform::Ref<Platform::Transform>& parent) {
    const auto object = CreateObject(name, parent);
    const auto hero = object->AddComponent<THero>();
    hero->HeroTransform = object->Transform();
    hero->HeroAnimator = AnimatorWith(
        object, {MarwenHeroController::RightAnswer1, MarwenHeroController::RightAnswer2,
                 MarwenHeroController::WrongAnswer1, MarwenHeroController::RightAnswerShort});
    return hero;
  }
  // Reads a trigger as a bool. The controller from AnimatorWith has one state and no transitions,
  // so there is no transition to use the trigger up before the test looks.
  static bool Fired(const Platform::Ref<Platform::Animator>& animator, const std::string& trigger) {
    return animator->GetBool(trigger);
  }
  // Accepts either of the two long reactions, so a test does not depend on which one was chosen.
  // RightAnswerShort does not count here.
  static bool RightReaction(const Platform::Ref<Platform::Animator>& animator) {
    return Fired(animator, MarwenHeroController::RightAnswer1) ||
           Fired(animator, MarwenHeroController::RightAnswer2);
  }
  // A speaker button saying `word`, its clip in the section's voice pack.
  Platform::Ref<SpeakerButtonHierarchy> SpeakerButton(
      const std::string& word, const Platform::Ref<Platform::Transform>& parent) {
    const auto object = CreateObject("SpeakerButton", parent);
    const auto button = object->AddComponent<SpeakerButtonHierarchy>();
    button->SpriteRenderer = object->AddComponent<Platform::SpriteRenderer>();
    button->SimpleDraggableBehaviour =
        object->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    // Only a path is stored. The clip can be found once Run has been given the same word, so the
    // names used for buttons and the words passed to Run must match.
    button->LinkedSound = SpeakerButtonController::LinkedSoundReference(WordPath(word));
    return button;
  }
  // Starts the activity in a level of its own; its words are in its section's voice pack, which
  // the conversation player has as a loaded section adds it. The level's own pack holds none of
  // them: activities speak only from voice packs.
  void Run(const Platform::Ref<MarwenActivityDescription>& activity,
           const std::vector<std::string>& words) {
    sectionVoices = std::make_shared<FakePack>(std::vector<std::string>{"marwen-tap-loc-english"});
    for (const std::string& word : words) sectionVoices->Put(WordPath(word), clip);
    auto packs = std::make_shared<LocalizationPacks>();
    packs->emplace_back("English", sectionVoices);
    player->Add(packs);
    auto levelPack = std::make_shared<FakePack>(std::vector<std::string>{"marwen-tap"});
    context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({activity}), levelPack);
    // Subscribed before the state is entered, so a ready signal sent while the activity starts is
    // counted too.
    ready = context->Signals().ActivityReadyToComplete.Subscribe([this] { ++readies; });
    activityState = context->MarwenActivityStateFactory().CreateState(activity);
    // A failed ASSERT leaves only this method, not the calling test, so a caller that goes on to
    // use activityState has to check it again.
    ASSERT_TRUE(activityState);
    context->StateMachine().ChangeState(activityState);
  }
  void Tap(const Platform::Ref<Velmoor::Lib::Util::SimpleClickableBehaviour>& clickable) {
    Platform::PointerEventData data({});
    clickable->OnPointerClick(data);
  }
  void Press(const Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour>& draggable) {
    Platform::PointerEventData data({});
    draggable->OnPointerDown(data);
  }
  void Release(const Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour>& draggable) {
    Platform::PointerEventData data({});
    draggable->OnPointerUp(data);
  }
  // Searches the log as a whole: true means the clip was loaded at some time, not that it was the
  // latest or came in a certain order.
  bool Said(const std::string& path) const { return CountLog("Loaded at path " + path) > 0; }

  std::shared_ptr<FakePack> voices;
  std::shared_ptr<FakePack> sectionVoices;
  std::shared_ptr<MarwenConversationPlayer> player;
  std::shared_ptr<LevelMarwenStateContext> context;
  std::shared_ptr<Quarn::States::ISimpleState> activityState;
  std::vector<MarwenActivityCompleteResult> results;
  Base::Subscription completions, ready;
  // Run does not reset this; a test that runs several activities sets it back to 0 between them.
  int readies = 0;
};

}  // namespace Velmoor::Marwen::Core::Testing
