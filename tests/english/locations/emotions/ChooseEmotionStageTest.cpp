// A choose stage on a location built in code: three pictures at shuffled places, the right one
// among them; they slide in from 7 units right, top one first; wrong taps cost one mistake, the
// right tap completes the emotion; the hint pulses only for a word not yet known; and a stage
// whose conversations are not authored logs their names and plays on.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "english/learning/WordStatisticProvider.h"
#include "english/locations/emotions/EmotionStages.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/english/learning/LearningFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using namespace Emotions;
using P = WordStatisticParameterName;

// Tests set up args first, since StartStage builds the stage from them, then step time and tap
// pictures. What the stage did is read from three places: the completed counter, the mistakes and
// completed items it writes back into args, and the log lines for conversations that are missing.
class ChooseEmotionStageTest : public LearningTest {
 protected:
  void SetUp() override {
    LearningTest::SetUp();
    stats = Add(std::make_shared<WordStatisticProvider>());
    Initialize();
    // A fixed seed makes the shuffle the same on each run. The tests still find pictures by height
    // or by correctness, never by a fixed slot in a shuffled list.
    Platform::Random::InitState(7);
    args = std::make_shared<EmotionStageArgs>();
    args->Location = Location();
    args->Items = {Item("Happy"), Item("Sad"), Item("Angry")};
    // A description without conversations: each one missing is logged and passed.
    args->EmotionsDescription = Platform::ScriptableObject::CreateInstance<EmotionsDescription>();
  }
  void TearDown() override {
    // The say-stage test never fills stage, hence the check. The hint test has already disposed of
    // its last stage when it gets here, so a second Dispose must do no harm.
    if (stage) stage->Dispose();
    stage.reset();
    LearningTest::TearDown();
  }

  // Makes an emotion whose word, animation and statistics all derive from one name. Item("Joy", 3)
  // has the word id Say_Joy, an animation EmotionJoy of one second, and 3 total correct answers
  // stored under Say_Joy. With the default of 0 nothing is stored, so the word counts as unknown.
  // Since the count is kept by id, two items of the same name would share it.
  EmotionItem Item(const std::string& name, int correctAnswers = 0) {
    auto word = Platform::ScriptableObject::CreateInstance<WordDescription>();
    word->NameTextIds = {"Say_" + name};
    auto item = Platform::ScriptableObject::CreateInstance<EmotionsLevelItemDescription>();
    item->SetName(name);
    item->Word = word;
    item->Animations = {{"Emotion" + name, 1.0f}};
    if (correctAnswers > 0)
      stats->SetParameter("Say_" + name, P::TotalCorrectAnswers, correctAnswers);
    return item;
  }
  // Each renderer gets a child object of its own, so the highlight and the right and wrong backs
  // can be shown and hidden apart from the picture.
  Platform::Ref<Platform::SpriteRenderer> Renderer(
      const std::string& name, const Platform::Ref<Platform::GameObject>& under) {
    return CreateWith<Platform::SpriteRenderer>(name, under->Transform());
  }
  // Places run from top to bottom at y 2, 0 and -2, all at x 3, so a height identifies a place.
  // The location has no animator and the pictures have no sounds, so a stage run on it has to
  // manage without both.
  Platform::Ref<EmotionsLocationHierarchy> Location() {
    auto root = CreateObject("Location");
    auto h = root->AddComponent<EmotionsLocationHierarchy>();
    for (int i = 0; i < 3; ++i) {
      auto place = CreateObject("Place" + std::to_string(i), root->Transform());
      place->Transform()->SetPosition(
          Platform::Vector3(3.0f, 2.0f - 2.0f * static_cast<float>(i), 0));
      h->Positions.push_back(place->Transform());
    }
    auto prefab = CreateObject("Item", root->Transform());
    auto item = prefab->AddComponent<EmotionsLocationItemHierarchy>();
    item->Icon = prefab->AddComponent<Platform::SpriteRenderer>();
    item->Button = prefab->AddComponent<Quarn::Components::Events::PointerEventProxyComponent>();
    item->HighlightSpriteRenderer = Renderer("Highlight", prefab);
    // The hint test needs an alpha above zero here, as it expects the highlight to become visible.
    item->HighlightSpriteRenderer->SetColor(Platform::Color(1, 1, 0, 0.8f));
    item->RightBack = Renderer("Right", prefab);
    item->WrongBack = Renderer("Wrong", prefab);
    prefab->SetActive(false);
    h->ItemPrefab = prefab;
    return h;
  }
  // Subscribes before Start, so that a completion raised during the start would be counted too.
  // Each call resets the counter and replaces the former stage and subscription, which lets one
  // test run several stages in turn.
  void StartStage() {
    stage = std::make_shared<ChooseEmotionStage>(args);
    completed = 0;
    subscription = stage->Completed().Subscribe([this](EmotionStageArgs&) { ++completed; });
    stage->Start();
  }
  // Gives the first picture that is, or isn't, the right answer, and null if there is none: a
  // stage with a single picture has no wrong one.
  std::shared_ptr<EmotionLocationItemController> Picture(bool correct) const {
    for (const auto& item : stage->Items())
      if ((item->Description() == stage->CorrectEmotion()) == correct) return item;
    return nullptr;
  }
  // Raises the proxy's event directly, so no camera, raycast or pointer position is involved.
  static void Tap(const EmotionLocationItemController& item) {
    Platform::PointerEventData data({});
    const auto button = item.Description() ? Hierarchy(item)->Button : nullptr;
    button->PointerUp.Raise(data);
  }
  static Platform::Ref<EmotionsLocationItemHierarchy> Hierarchy(
      const EmotionLocationItemController& item) {
    return item.Hierarchy();
  }

  std::shared_ptr<WordStatisticProvider> stats;
  std::shared_ptr<EmotionStageArgs> args;
  std::shared_ptr<ChooseEmotionStage> stage;
  Base::Subscription subscription;
  int completed = 0;
};

TEST_F(ChooseEmotionStageTest, ThreePicturesSlideInFromTheRightTopFirstWithTheRightOneAmongThem) {
  StartStage();
  ASSERT_EQ(stage->Items().size(), 3u);
  EXPECT_TRUE(Picture(true));
  // Pictures stay hidden until the first frame, so none flashes up at its final place before the
  // slide begins.
  for (const auto& item : stage->Items())
    EXPECT_FALSE(Hierarchy(*item)->GameObject()->ActiveSelf());
  Step();
  std::vector<float> ys;
  for (const auto& item : stage->Items()) {
    ys.push_back(item->PositionY());
    EXPECT_TRUE(Hierarchy(*item)->GameObject()->ActiveSelf());
    // Every picture starts 7 units right of its place; the lower ones wait their turn.
    if (item->PositionY() < 2.0f) {
      EXPECT_NEAR(Hierarchy(*item)->Transform()->Position().x, 10.0f, 1e-4f);
    }
  }
  // The places are shuffled among the items, so heights are sorted before they are compared.
  std::sort(ys.begin(), ys.end());
  EXPECT_EQ(ys, (std::vector<float>{-2.0f, 0.0f, 2.0f}));
  // The top one arrives after 0.35 s, the lowest 0.4 s later.
  StepSeconds(0.34f);
  // The frame stepped above counts towards the 0.35 s as well. The lowest picture's slide begins
  // only at 0.4 s, so it must still be at x = 10.
  for (const auto& item : stage->Items()) {
    const float x = Hierarchy(*item)->Transform()->Position().x;
    if (item->PositionY() == 2.0f) {
      EXPECT_NEAR(x, 3.0f, 1e-3f);
    }
    if (item->PositionY() == -2.0f) {
      EXPECT_NEAR(x, 10.0f, 1e-3f);
    }
  }
  // In all this makes at least 0.84 s, past the 0.75 s at which the lowest picture arrives.
  StepSeconds(0.5f);
  for (const auto& item : stage->Items())
    EXPECT_NEAR(Hierarchy(*item)->Transform()->Position().x, 3.0f, 1e-3f);
  EXPECT_TRUE(ExpectLog("The emotions game has no conversation Intro"));
  EXPECT_TRUE(ExpectLog("The emotions game has no conversation WhatEmotionPemmoShows"));
}

TEST_F(ChooseEmotionStageTest, TwoWrongTapsThenTheRightOneMakeOneMistakeAndCompleteTheEmotion) {
  StartStage();
  StepSeconds(1.0f);
  const auto wrong = Picture(false);
  const auto right = Picture(true);
  // Both taps hit the same wrong picture, which may cost a mistake only once.
  Tap(*wrong);
  Tap(*wrong);
  EXPECT_EQ(args->MistakesCount, 1);
  EXPECT_TRUE(Hierarchy(*wrong)->WrongBack->GameObject()->ActiveSelf());
  EXPECT_EQ(completed, 0);
  Tap(*right);
  EXPECT_TRUE(Hierarchy(*right)->RightBack->GameObject()->ActiveSelf());
  EXPECT_EQ(args->CompletedItems, (std::vector<EmotionItem>{stage->CorrectEmotion()}));
  // Unknown word, no authored naming or repeat: the stage completes without a further mistake.
  EXPECT_TRUE(ExpectLog("no conversation ThisIsConversation"));
  // No time is stepped after the right tap: with the conversations missing there is nothing to
  // wait for.
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(args->MistakesCount, 1);
  // The pictures leave after 1 + 0.1 x index seconds, in 0.3 s.
  StepSeconds(1.6f);
  // The last picture has index 2, so it is gone after 1 + 0.2 + 0.3 = 1.5 s.
  for (const auto& item : stage->Items())
    EXPECT_FALSE(Hierarchy(*item)->GameObject()->ActiveSelf());
}

TEST_F(ChooseEmotionStageTest, TheHintPulsesAfterTenSecondsOnlyForAWordNotYetKnown) {
  struct Case {
    int correctAnswers;
    bool hinted;
  };
  // The two cases sit on either side of the limit: 2 correct answers still leave a word unknown, 3
  // make it known. Each case uses its own name, A2 or A3, so their statistics don't mix.
  for (const Case& k : {Case{2, true}, Case{3, false}}) {
    // The single item is necessarily the right answer, so Items()[0] is the picture that would be
    // hinted.
    args->Items = {Item("A" + std::to_string(k.correctAnswers), k.correctAnswers)};
    args->CompletedItems.clear();
    args->Location = Location();
    StartStage();
    ASSERT_EQ(stage->Items().size(), 1u);
    const auto highlight = Hierarchy(*stage->Items()[0])->HighlightSpriteRenderer;
    StepSeconds(9.9f);
    EXPECT_FALSE(highlight->GameObject()->ActiveSelf());
    // 9.9 s and 0.6 s make 10.5 s, which leaves the pulse half a second to lift the alpha above
    // zero.
    StepSeconds(0.6f);
    EXPECT_EQ(highlight->GameObject()->ActiveSelf(), k.hinted) << k.correctAnswers;
    if (k.hinted) {
      EXPECT_GT(highlight->Color().a, 0.0f);
    }
    stage->Dispose();
  }
}

TEST_F(ChooseEmotionStageTest, AKnownEmotionChosenRightCompletesWithoutNamingOrRepeating) {
  // All three are known, so whichever the stage picks as the right one takes the short way to
  // completion.
  args->Items = {Item("Joy", 3), Item("Fear", 3), Item("Calm", 3)};
  StartStage();
  StepSeconds(1.0f);
  Tap(*Picture(true));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(args->MistakesCount, 0);
  // Neither the naming nor the repeat was reached (both are missing here and would be logged).
  EXPECT_FALSE(CountLog("no conversation ThisIsConversation"));
  EXPECT_FALSE(CountLog("no conversation RepeatEmotionConversation"));
}

TEST_F(ChooseEmotionStageTest, TheThirdStageOffersTheOneLeftBesideTheCompletedOnes) {
  // Completed emotions can't be asked for again, which leaves Items[1]. They still appear as wrong
  // answers, so three pictures are shown.
  args->CompletedItems = {args->Items[0], args->Items[2]};
  StartStage();
  EXPECT_EQ(stage->CorrectEmotion(), args->Items[1]);
  EXPECT_EQ(stage->Items().size(), 3u);
  EXPECT_FALSE(CountLog("no conversation Intro"));
}

TEST_F(ChooseEmotionStageTest, ASayStageActsTheEmotionThreeTimesItsDurationBeforeAsking) {
  // One completed emotion makes this the second say stage, so it acts Items[1].
  args->CompletedItems = {args->Items[0]};
  auto say = std::make_shared<SayEmotionStage>(args);
  int done = 0;
  auto sub = say->Completed().Subscribe([&done](EmotionStageArgs&) { ++done; });
  say->Start();
  EXPECT_TRUE(ExpectLog("[Emotions] Start SayEmotionStage"));
  // The second of the series: no intro, the emotion at the count of those completed.
  EXPECT_FALSE(CountLog("no conversation SayEmotionIntroConversation"));
  // The animation lasts 1 s and is acted three times: at 2.9 s the stage is still busy, at 3.1 s
  // it has completed.
  StepSeconds(2.9f);
  EXPECT_EQ(done, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(ExpectLog("no conversation SayEmotionConversation"));
  EXPECT_EQ(args->CompletedItems, (std::vector<EmotionItem>{args->Items[0], args->Items[1]}));
  EXPECT_EQ(args->MistakesCount, 0);
  // TearDown knows only the stage member, so this local one is disposed of here, while the counter
  // its subscription writes to still exists.
  say->Dispose();
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
