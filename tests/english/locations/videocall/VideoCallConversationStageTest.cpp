// The video call's conversation stages on a call screen built in code: the emojis a choice
// shows, taps (wrong ones cost the conversation one mistake, however many), the right one's
// flight, a failed conversation, a choice without answers, and the call's order to its end.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "english/conversations/Conditions.h"
#include "english/conversations/ConversationAnswers.h"
#include "english/locations/videocall/VideoCallController.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/english/conversations/ConversationFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using namespace VideoCall;

// Assets by their reference's path.
class EmojiTemplates final : public Quarn::Service::ServiceBase,
                             public virtual Quarn::Engine::IAssetProviderService {
 public:
  // The transparent std::less<> lets Find search by string_view without building a string. Emoji()
  // fills the map, also after the service has been registered.
  std::map<std::string, Platform::Ref<Platform::Object>, std::less<>> Assets;

  Platform::Ref<Platform::Object> Get(const Quarn::Engine::AssetReference<>& r) override {
    return Find(r.Path());
  }
  // The requested type is ignored: the caller gets whatever is stored under the path, and the
  // reference is left unchanged.
  Platform::Ref<Platform::Object> GetAsset(Quarn::Engine::AssetReference<>& r,
                                           const Base::Reflection::Type*) override {
    return Find(r.Path());
  }
  // No different from GetAsset here, since both give null for an unknown path.
  Platform::Ref<Platform::Object> GetAssetOrNull(Quarn::Engine::AssetReference<>& r,
                                                 const Base::Reflection::Type*) override {
    return Find(r.Path());
  }
  Platform::Ref<Platform::Object> GetFromPath(std::string_view path,
                                              const Base::Reflection::Type*) override {
    return Find(path);
  }

 private:
  // Searches with find and not operator[], so asking for an unknown path returns null and adds no
  // entry.
  Platform::Ref<Platform::Object> Find(std::string_view path) const {
    const auto found = Assets.find(path);
    return found != Assets.end() ? found->second : nullptr;
  }
};

// Sets up a call screen with three emoji places and offers builders for conversations to play on
// it. As a call moves on, the stage in the context is replaced, so tests read it through
// Current().
class VideoCallConversationStageTest : public ConversationTest {
 protected:
  // The asset service must exist before the emojis are made, because Emoji() stores each template
  // in it.
  void SetUp() override {
    ConversationTest::SetUp();
    assets = std::make_shared<EmojiTemplates>();
    Quarn::Service::ServiceContainer::Add<Quarn::Engine::IAssetProviderService>("Permanent",
                                                                                assets);
    description = Platform::ScriptableObject::CreateInstance<VideoCallDescription>();
    // Five emojis for three places, so a choice has to leave two of them out.
    for (const char* name : {"Happy", "Sad", "Angry", "Surprised", "Sleepy"})
      description->Emojis.push_back(Emoji(name));

    context = std::make_shared<VideoCallContext>();
    context->VideoCallDescription = description;
    auto location = CreateObject("Location");
    context->LocationHierarchy = location->AddComponent<VideoCallLocationHierarchy>();
    auto ui = CreateObject("Ui", location->Transform());
    auto h = ui->AddComponent<VideoCallUiHierarchy>();
    h->EmojiRoot = CreateObject("Emojis", ui->Transform())->Transform();
    // The root is placed before its children exist. Moving it afterwards would carry the places
    // along and shift the positions set below.
    h->EmojiRoot->SetPosition(Platform::Vector3(0, -1, 0));
    for (float x : {-2.0f, 0.0f, 2.0f}) {
      auto place = CreateObject("Place", h->EmojiRoot)->Transform();
      place->SetPosition(Platform::Vector3(x, -1, 0));
      h->EmojiPositions.push_back(place);
    }
    h->EmojiBackImage = CreateWith<Platform::SpriteRenderer>("Back", ui->Transform());
    // Starts transparent and inactive, so the tests can tell that showing the emojis switched it
    // on and faded it in.
    h->EmojiBackImage->SetColor(Platform::Color(1, 1, 1, 0));
    h->EmojiBackImage->GameObject()->SetActive(false);
    h->CorrectEmojiPosition = CreateObject("Correct", ui->Transform())->Transform();
    h->CorrectEmojiPosition->SetPosition(Platform::Vector3(1, 2, 0));
    context->LocationHierarchy->Ui = h;
    context->Completed = [this] { ++callsEnded; };
  }
  // The stage is disposed while its context and the services are still there. Clearing
  // context->Stage also breaks the ring that would form if the stage holds on to the context it
  // was given. The null checks cover a SetUp that stopped early and a call without a stage.
  void TearDown() override {
    if (context && context->Stage) context->Stage->Dispose();
    if (context) context->Stage = nullptr;
    context.reset();
    Quarn::Service::ServiceContainer::Dispose("Permanent");
    ConversationTest::TearDown();
  }

  // An emoji description with its template (a tappable icon) and its word "Word_<name>".
  EmojiRef Emoji(const std::string& name) {
    auto object = CreateObject("Emoji" + name);
    auto hierarchy = object->AddComponent<VideoCallEmojiHierarchy>();
    hierarchy->PointerEventProxy =
        object->AddComponent<Quarn::Components::Events::PointerEventProxyComponent>();
    hierarchy->Icon = CreateWith<Platform::SpriteRenderer>("Icon", object->Transform());
    // This path is the only link between the description and its template, so the map key and the
    // asset reference below must be the same string.
    const std::string path = "Assets/AssetBundle/Emoji" + name + ".prefab";
    assets->Assets[path] = object;
    auto word = Platform::ScriptableObject::CreateInstance<WordDescription>();
    // Ties the emoji to an answer: "Word_Happy" here is the id that Question() gives as its right
    // answer.
    word->NameTextIds = {"Word_" + name};
    auto emoji = Platform::ScriptableObject::CreateInstance<VideoCallEmojiDescription>();
    emoji->SetName(name);
    emoji->Emoji = Quarn::Engine::AssetReference<Platform::GameObject>(path);
    emoji->Word = word;
    return emoji;
  }

  // A set whose one entry always passes.
  Platform::Ref<ConversationWithConditionSet> Set(const Platform::Ref<ConversationDescription>& c) {
    auto entry = Make<ConversationWithConditionDescription>(c->Name() + "Entry");
    entry->_conversation = c;
    // The empty list has to be set explicitly. It passes because no condition can fail, whereas an
    // entry whose list was never set does not pass.
    static_cast<Quarn::Engine::ChildAssetProperty<>&>(entry->_conditions)
        .SetItems(std::vector<Platform::Ref<Platform::ScriptableObject>>{});
    auto set = Make<ConversationWithConditionSet>(c->Name() + "Set");
    set->_conversations = {entry};
    return set;
  }

  // The question: answers "Word_Happy", the two emoji triggers, "ShowEmojis", then a wait that
  // ends the conversation with `endsWith` after `waitSeconds`. A wrong emoji goes back to the
  // wait; the right one completes successfully `rightSeconds` later.
  Platform::Ref<ConversationDescription> Question(bool withAnswers = true, float waitSeconds = 100,
                                                  bool endsWith = false, float rightSeconds = 0) {
    // The steps are made from the end backwards, because To() needs its target to exist already.
    // Played forwards, the order is answers, right trigger, wrong trigger, show, wait.
    auto done = Make<ConversationPauseStep>("Praise");
    done->DelaySec = rightSeconds;
    auto praised = Complete(true);
    done->NextStep = To(praised);
    // Despite its name this ending follows `endsWith`, and it is reached only when the wait runs
    // out.
    auto failed = Complete(endsWith);
    auto wait = Make<ConversationPauseStep>("Wait");
    wait->DelaySec = waitSeconds;
    wait->NextStep = To(failed);
    // Counts each wrong choice under "Test" and "Wrong", the pair WrongTaps() reads, then leads
    // back to the wait so the child can try again.
    auto wrong = Make<IncrementGameCounterStep>("Wrong");
    wrong->_gameName = "Test";
    wrong->_counterName = "Wrong";
    wrong->NextStep = To(wait);
    // The marker's name is the cue on which the stage shows its emojis. The wait behind it keeps
    // the conversation open for a tap.
    auto show = Marker("ShowEmojis", wait);
    // Both triggers are set before the marker is reached, so a tap cannot come before there is a
    // step to handle it.
    auto onWrong = Make<ConversationAddNamedTriggerStep>("OnWrong");
    onWrong->TriggerName = "NotCorrectSelected";
    onWrong->OnTriggerStep = To(wrong);
    onWrong->NextStep = To(show);
    auto onRight = Make<ConversationAddNamedTriggerStep>("OnRight");
    onRight->TriggerName = "CorrectSelected";
    onRight->OnTriggerStep = To(done);
    onRight->NextStep = To(onWrong);
    std::vector<Platform::Ref<ConversationStepBase>> steps;
    // No other step leads to this one, so it goes in first as the start. Without it the
    // conversation begins at the triggers and reaches "ShowEmojis" with no answers.
    if (withAnswers) {
      auto answers = Make<ConversationInitAnswersStep>("Answers");
      answers->_answerTids = {"Word_Happy"};
      answers->_nextStep = To(onRight);
      steps.push_back(answers);
    }
    for (const auto& step : std::vector<Platform::Ref<ConversationStepBase>>{
             onRight, onWrong, show, wait, wrong, done, praised, failed})
      steps.push_back(step);
    return Conversation("Question", steps);
  }

  // The stage goes into the context before Start, because a conversation can end inside Start and
  // put the next stage there. Setting it afterwards would overwrite that one. The returned stage
  // is the first and may already be over.
  std::shared_ptr<VideoCallConversationStage> StartCall(VideoCallConversations conversations) {
    context->ConversationPicker =
        std::make_shared<VideoCallConversationPicker>(std::move(conversations));
    auto stage = std::make_shared<VideoCallConversationStage>(context);
    context->Stage = stage;
    stage->Start();
    return stage;
  }
  // Null once the context holds no conversation stage. The helpers below do not check for that, so
  // they are for use during a call.
  std::shared_ptr<VideoCallConversationStage> Current() const {
    return std::dynamic_pointer_cast<VideoCallConversationStage>(context->Stage);
  }
  // Raises the event on the proxy directly, whatever the emoji's state, so an ignored tap is the
  // controller's own decision.
  static void Tap(const VideoCallEmojiController& emoji) {
    Platform::PointerEventData data({});
    emoji.Hierarchy()->PointerEventProxy->PointerUp.Raise(data);
  }
  // Throws instead of returning null, so a missing emoji fails the test with its name.
  std::shared_ptr<VideoCallEmojiController> Shown(const std::string& name) const {
    for (const auto& e : Current()->Emojis())
      if (e->EmojiDescription()->Name() == name) return e;
    throw std::runtime_error("not shown: " + name);
  }
  int WrongTaps() const { return counters->GetCounterValue("Test", "Wrong"); }
  // The pointer is borrowed from the stage's list and must not be kept past a tap that empties it.
  // Null if nothing but "Happy" is shown.
  const VideoCallEmojiController* AnOther() const {
    for (const auto& e : Current()->Emojis())
      if (e->EmojiDescription()->Name() != "Happy") return e.get();
    return nullptr;
  }

  std::shared_ptr<EmojiTemplates> assets;
  Platform::Ref<VideoCallDescription> description;
  std::shared_ptr<VideoCallContext> context;
  int callsEnded = 0;
};

TEST_F(VideoCallConversationStageTest, TheChoiceRisesWithTheRightEmojiAndTwoOthersOnThePlaces) {
  // The question stands in the first group, so Start plays it at once up to its wait, and the
  // emojis can be checked without a step.
  StartCall({{Set(Question())}, {}, {}});
  const auto stage = Current();
  ASSERT_TRUE(stage->EmojisShown());
  ASSERT_EQ(stage->Emojis().size(), 3u);
  const auto ui = context->LocationHierarchy->Ui;
  EXPECT_TRUE(ui->EmojiBackImage->GameObject()->ActiveSelf());
  EXPECT_NEAR(ui->EmojiRoot->Position().y, -2.0f, 1e-4f);  // a unit down, rising back
  // Which emoji gets which place is left open. Three different x values in a set show that no two
  // share one, and the root rises in y only, so x stays exact.
  std::set<float> places;
  for (const auto& e : stage->Emojis()) {
    EXPECT_FALSE(e->Interactable);
    places.insert(e->Transform()->Position().x);
  }
  EXPECT_EQ(places, (std::set<float>{-2.0f, 0.0f, 2.0f}));
  EXPECT_NO_THROW(Shown("Happy"));

  // By now the rise and the fade are over, and only then may the emojis be tapped.
  StepSeconds(0.55f);
  EXPECT_NEAR(ui->EmojiRoot->Position().y, -1.0f, 1e-4f);
  EXPECT_NEAR(ui->EmojiBackImage->Color().a, 0.8f, 1e-3f);
  for (const auto& e : stage->Emojis()) EXPECT_TRUE(e->Interactable);
}

TEST_F(VideoCallConversationStageTest, WrongTapsThenTheRightOneCostOneMistakeAndTheRightOneFlies) {
  // The praise lasts 2 s, which keeps the stage alive long enough to watch the whole flight.
  StartCall({{Set(Question(true, 100, false, 2.0f))}, {}, {}});
  Tap(*AnOther());  // before the emojis have risen: nothing
  EXPECT_EQ(WrongTaps(), 0);
  StepSeconds(0.55f);
  Tap(*AnOther());
  Tap(*AnOther());
  EXPECT_EQ(WrongTaps(), 2);
  EXPECT_EQ(Current()->Emojis().size(), 3u);  // they stay for another try
  EXPECT_TRUE(ExpectLog("Clicked"));

  // A shared copy, since the right tap empties the stage's list and this emoji is tapped once more
  // afterwards.
  const auto right = Shown("Happy");
  const auto rightObject = right->Hierarchy();
  // The hierarchies are kept as engine references, which turn false when their objects are
  // destroyed. That is how the end of the flight is seen below.
  const auto other = AnOther()->Hierarchy();
  const float otherY = other->Transform()->Position().y;
  Tap(*right);
  EXPECT_FALSE(Current()->EmojisShown());
  EXPECT_TRUE(Current()->Emojis().empty());
  Tap(*right);  // no longer interactable
  StepSeconds(1.0f);
  // The others drop by 2 units while the right one is halfway faded on its way to the correct
  // position.
  EXPECT_NEAR(other->Transform()->Position().y, otherY - 2.0f, 1e-3f);
  EXPECT_LT(rightObject->Icon->Color().a, 0.5f);
  StepSeconds(0.4f);
  const auto at = rightObject->Transform()->Position();
  EXPECT_NEAR(at.x, 1.0f, 0.05f);
  EXPECT_NEAR(at.y, 2.0f, 0.05f);
  // Still 0 after two wrong taps and the right one: the mistake is counted when the conversation
  // ends, not when an emoji is tapped.
  EXPECT_EQ(context->MistakeCount, 0);
  StepSeconds(0.15f);  // the flight's end takes every emoji
  EXPECT_FALSE(rightObject);
  EXPECT_FALSE(other);
  EXPECT_EQ(WrongTaps(), 2);
  // Since the right tap 1 + 0.4 + 0.15 + 0.5 = 2.05 s have passed, just over the 2 s of praise.
  StepSeconds(0.5f);  // the praise ends the conversation: one mistake for it, and the call ends
  EXPECT_EQ(context->MistakeCount, 1);
  EXPECT_EQ(callsEnded, 1);
}

// Both reasons for a mistake meet here, a wrong emoji and a failed end, and the conversation still
// costs 1.
TEST_F(VideoCallConversationStageTest, AFailedConversationWithAWrongEmojiCostsOneMistakeNotTwo) {
  StartCall({{Set(Question(true, 2.0f, false))}, {}, {}});
  StepSeconds(0.55f);
  const auto emoji = AnOther()->Hierarchy();
  Tap(*AnOther());
  // 2.1 s is longer than the whole wait, so it has run out even if the wrong tap started it again.
  StepSeconds(2.1f);  // the wait runs out: the conversation fails with its emojis still shown
  EXPECT_EQ(context->MistakeCount, 1);
  EXPECT_EQ(callsEnded, 1);
  StepSeconds(0.1f);
  EXPECT_FALSE(emoji);
  EXPECT_FALSE(context->LocationHierarchy->Ui->EmojiBackImage->GameObject()->ActiveSelf());
}

// The error does not end the conversation: its 100 s wait goes on, so Current() is still the stage
// that logged it.
TEST_F(VideoCallConversationStageTest, ShowEmojisWithoutAnswersLogsAndShowsNone) {
  StartCall({{Set(Question(false))}, {}, {}});
  EXPECT_TRUE(ExpectLog("ShowEmojis without answers", Platform::LogType::Error));
  EXPECT_FALSE(Current()->EmojisShown());
  EXPECT_TRUE(Current()->Emojis().empty());
}

TEST_F(VideoCallConversationStageTest, TheCallIsHelloQuestionsGoodbyeAndMistakesAddUp) {
  // Hello fails, the question is answered right at once, goodbye succeeds: one mistake.
  const auto hello = Conversation("Hello", {Complete(false)});
  const auto bye = Conversation("Bye", {Complete(true)});
  StartCall({{Set(hello)}, {Set(Question())}, {Set(bye)}});
  // Hello has no pause, so it failed inside StartCall and its mistake is counted before the first
  // step. The stage in the context is already the question's.
  EXPECT_EQ(context->MistakeCount, 1);
  EXPECT_EQ(callsEnded, 0);
  StepSeconds(0.55f);
  const auto right = Shown("Happy")->Hierarchy();
  Tap(*Shown("Happy"));
  // One step is enough for the question's end, the whole goodbye and the end of the call, as none
  // of them has to wait.
  Step();
  EXPECT_EQ(context->MistakeCount, 1);
  EXPECT_EQ(callsEnded, 1);
  // Three picks gave conversations, and the fourth found none and ended the call.
  EXPECT_EQ(context->ConversationPicker->Index(), 4);
  // The question ended before the emojis had flown away: they went with its stage.
  StepSeconds(0.1f);
  EXPECT_FALSE(right);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
