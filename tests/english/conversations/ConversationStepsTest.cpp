// The step family: speaking with placeholders, routing, pauses, avatar animations, triggers,
// counters and the linear play.

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "english/conversations/ConversationAnswers.h"
#include "platform/engine/Time.h"
#include "tests/english/conversations/ConversationFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

class ConversationStepsTest : public ConversationTest {};

TEST_F(ConversationStepsTest, AdvancedPhrasesShareOneNumberAndSpeakTheAnswer) {
  // The number is drawn at random, so several runs make it likelier that different values are
  // tried.
  for (int run = 0; run < 6; ++run) {
    auto init = Make<ConversationInitAnswersStep>("Answers");
    init->_answerTids = {"Word_Cat", "Word_Dog"};
    auto advanced = Make<ConversationSaySequenceAdvancedStep>("Count");
    // Both phrases hold a range, but the number is drawn once: if the first gives Count_3, the
    // second is Show_3. It must come from the first range, 2 to 4, although the second would allow
    // 1 to 9.
    advanced->_phrases = {{false, "Count_{R:2-4}"}, {false, "Show_{R:1-9}"},
                          {false, "{AnswerTid}"}};
    init->_nextStep = To(advanced);
    advanced->_nextStep = To(Marker("After", Complete(true)));
    const auto controller = Controller(Conversation("Count", {init, advanced}));
    controller->Start();
    StepSeconds(2.0f);
    const auto& said = controller->SaidTids();
    // Has to be an ASSERT, as the three entries are read by index below.
    ASSERT_EQ(said.size(), 3u);
    // Count_ is six characters long, so substr(6) of Count_3 leaves 3.
    const std::string number = said[0].substr(6);
    EXPECT_TRUE(number == "2" || number == "3" || number == "4") << said[0];
    EXPECT_EQ(said[1], "Show_" + number);
    // Two answers are set, and the placeholder speaks the first of them.
    EXPECT_EQ(said[2], "Word_Cat");
    EXPECT_EQ(messages.back(), "After") << "the whole sequence ends before the next step";
  }
  // For this lookup the range is not expanded but replaced by a star, and a phrase without a
  // placeholder comes back as it is.
  EXPECT_EQ((ConversationPhrase{false, "Count_{R:2-4}"}.GetTidForLocalizatorDetective()),
            "Count_*");
  EXPECT_EQ((ConversationPhrase{false, "Count"}.GetTidForLocalizatorDetective()), "Count");
}

TEST_F(ConversationStepsTest, AdvancedPhrasesListWhatTheyMaySay) {
  auto advanced = Make<ConversationSaySequenceAdvancedStep>("Count");
  advanced->_phrases = {{true, "Hi|Hello"}, {false, "Count_{R:2-3}"}, {false, "{AnswerTid}"}};
  const auto phrases = advanced->CheckPhrases();
  ASSERT_TRUE(phrases);
  // Alternatives split at the bar and ranges expand to each number, so three phrases become five
  // entries. The second field repeats the phrase's native flag. The answer placeholder cannot be
  // resolved without a running conversation, so it stays as text and has the first field set.
  EXPECT_EQ(*phrases, (std::vector<CheckPhrase>{{false, true, "Hi"},
                                                 {false, true, "Hello"},
                                                 {false, false, "Count_2"},
                                                 {false, false, "Count_3"},
                                                 {true, false, "{AnswerTid}"}}));
}

TEST_F(ConversationStepsTest, TheTimeOfDayRouterPicksByTheLocalHour) {
  struct Case {
    int hour, minute;
    const char* message;
  };
  // The times lie on both sides of each border: 11:59 is Morning and 12:00 is Day. The router has
  // three branches, so 5:59 falls to Evening.
  const Case cases[] = {{5, 59, "Evening"}, {6, 0, "Morning"}, {11, 59, "Morning"},
                        {12, 0, "Day"},     {17, 59, "Day"},   {18, 0, "Evening"}};
  for (const Case& c : cases) {
    // The override holds for one pass of the loop and ends with it. The kind is Local because the
    // router goes by the local hour.
    Base::ClockOverride at(
        Base::DateTime(2026, 12, 30, c.hour, c.minute, 0, Base::DateTimeKind::Local));
    auto router = Make<ConversationTimeOfDayRouterStep>("Router");
    router->_ifMorningConversation = Conversation("Morning", {Marker("Morning", Complete(true))});
    router->_ifDayConversation = Conversation("Day", {Marker("Day", Complete(true))});
    router->_ifEveningConversation = Conversation("Evening", {Marker("Evening", Complete(true))});
    messages.clear();
    // The branches consist of immediate steps, so the message is there when Start returns and no
    // frame has to be stepped.
    Controller(Conversation("Greeting", {router}))->Start();
    EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.hour << ":" << c.minute;
  }
}

TEST_F(ConversationStepsTest, APauseTakesRealTimeWhateverTheTimeScale) {
  // At a quarter of the speed, a pause counted in scaled time would last 2 / 0.25 = 8 seconds. The
  // message must be missing after 1.9 seconds and present after 2.1.
  Platform::Time::SetTimeScale(0.25f);
  auto pause = Make<ConversationPauseStep>("Pause");
  pause->DelaySec = 2;
  pause->NextStep = To(Marker("After", Complete(true)));
  Controller(Conversation("Pause", {pause}))->Start();
  StepSeconds(1.9f);
  EXPECT_TRUE(messages.empty());
  StepSeconds(0.2f);
  EXPECT_EQ(messages, std::vector<std::string>{"After"});
  // The time scale is global, so it is put back for the tests that follow.
  Platform::Time::SetTimeScale(1.0f);
}

TEST_F(ConversationStepsTest, AvatarActionsCallTheAvatar) {
  const std::pair<AvatarAction, const char*> cases[] = {
      {AvatarAction::Hello, "Hello"},         {AvatarAction::Tickle, "Swipe"},
      {AvatarAction::Fall, "Shake"},          {AvatarAction::LevelUp, "Answered:4"},
      {AvatarAction::WrongAnswer, "Answered:0"}, {AvatarAction::NeutralAnswer, "Answered:1"},
      {AvatarAction::RightAnswer1, "Answered:2"}, {AvatarAction::RightAnswer2, "Answered:3"},
      {AvatarAction::Sad, "Sad"},             {AvatarAction::Custom, "Play:Dance"}};
  for (const auto& [action, call] : cases) {
    avatar.calls.clear();
    auto step = Make<ConversationPlayAvatarAnimationStep>("Animate");
    step->_avatarAction = action;
    // Set for each case, but just the Custom action uses it, giving Play:Dance.
    step->_customAnimationName = "Dance";
    step->DelaySec = 0.5f;
    step->NextStep = To(Complete(true));
    Controller(Conversation("Animate", {step}))->Start();
    // Checked right after Start with no time passed, so the animation is asked for at the
    // beginning of the step and not after its delay.
    EXPECT_EQ(avatar.calls, std::vector<std::string>{call});
  }
  // Without an avatar the step only waits.
  auto step = Make<ConversationPlayAvatarAnimationStep>("Animate");
  step->NextStep = To(Marker("After", Complete(true)));
  // Constructed directly because Controller would replace the null avatar with the recording one.
  // Its messages therefore have to be subscribed to here.
  const auto none = std::make_shared<ConversationController>(
      Conversation("NoAvatar", {step}), nullptr, "test", false);
  controllers.push_back(none);
  subscriptions.push_back(none->MessageSent().Subscribe(
      [this](const std::string& message) { messages.push_back(message); }));
  none->Start();
  Step(2);
  EXPECT_EQ(messages, std::vector<std::string>{"After"});
}

// A say sequence that a named trigger aborts: its next step never begins, the avatar is silent.
TEST_F(ConversationStepsTest, ATriggerAbortsTheRunningStep) {
  auto say = Make<ConversationSayStep>("Say");
  say->_phraseTid = "Word_Cat";
  say->_nextStep = To(Marker("AfterSay", Complete(true)));
  auto add = Make<ConversationAddNamedTriggerStep>("AddTrigger");
  add->TriggerName = "Tap";
  add->OnTriggerStep = To(Marker("Tapped"));
  // The trigger is added first and the conversation goes straight on to the say step, so the
  // trigger is in place while the avatar speaks.
  add->NextStep = To(say);
  const auto controller = Controller(Conversation("Interrupted", {add, say}));
  controller->Start();
  Step();
  EXPECT_TRUE(avatar.Talking());
  // A name that no trigger carries does nothing; the speech is broken off by the next call.
  controller->Trigger("Nothing");
  controller->Trigger("Tap");
  EXPECT_FALSE(avatar.Talking());
  StepSeconds(2.0f);
  EXPECT_EQ(messages, (std::vector<std::string>{"Tapped"}));
  // An id joins this list when its speech has finished, so the interrupted word is absent.
  EXPECT_TRUE(controller->SaidTids().empty());
}

TEST_F(ConversationStepsTest, ANamedTriggerFiresEveryTimeShakeAndSwipeOnce) {
  // The shake trigger looks for its controller in this layer, which the fixture does not provide,
  // so the service must be there before the conversation starts.
  Quarn::Service::ServiceContainer::Add(ShakeConversationTrigger::MainMenuLayerName,
                                        std::make_shared<ShakeController>(4.4f, 2.0f));
  auto named = Make<ConversationAddNamedTriggerStep>("Named");
  named->TriggerName = "Again";
  named->OnTriggerStep = To(Marker("Named"));
  auto shake = Make<ConversationAddWaitShakeTriggerStep>("Shake");
  shake->OnTriggerStep = To(Marker("Shaken"));
  auto swipe = Make<ConversationAddWaitSwipeTriggerStep>("Swipe");
  swipe->OnTriggerStep = To(Marker("Swiped"));
  // The three trigger steps pass straight on, so a long pause at the end keeps the conversation
  // from finishing before the triggers are raised.
  auto pause = Make<ConversationPauseStep>("Wait");
  pause->DelaySec = 100;
  named->NextStep = To(shake);
  shake->NextStep = To(swipe);
  swipe->NextStep = To(pause);
  const auto controller = Controller(Conversation("Triggers", {named, shake, swipe, pause}));
  controller->Start();

  const auto shaker = Quarn::Service::ServiceContainer::GetService<ShakeController>(
      ShakeConversationTrigger::MainMenuLayerName);
  shaker->InvokeShake();
  // The second shake, like the second swipe below, must bring no further message, while the named
  // trigger answers both of its calls.
  shaker->InvokeShake();
  avatar.swipe.Raise();
  avatar.swipe.Raise();
  controller->Trigger("Again");
  controller->Trigger("Again");
  EXPECT_EQ(messages, (std::vector<std::string>{"Shaken", "Swiped", "Named", "Named"}));
  // The avatar's own reaction is counted as well: it shakes and swipes once, like the messages.
  EXPECT_EQ(avatar.Count("Shake"), 1);
  EXPECT_EQ(avatar.Count("Swipe"), 1);
  // The controller goes before the layer, so its triggers are released while the shake service
  // still exists.
  controller->Dispose();
  Quarn::Service::ServiceContainer::Dispose(ShakeConversationTrigger::MainMenuLayerName);
}

TEST_F(ConversationStepsTest, RoutingByAnswerAndByBag) {
  auto route = Make<ConversationRoutingByAnswerStep>("Route");
  // The rule for the dog stands first, so reaching Cat shows that the rule is chosen by the
  // answer's id and not by its position. Word_Apple has no rule and takes the default step.
  route->_rules = {{"Word_Dog", To(Marker("Dog", Complete(true)))},
                   {"Word_Cat", To(Marker("Cat", Complete(true)))}};
  route->_defaultStep = To(Marker("Other", Complete(true)));
  for (const char* answered : {"Word_Cat", "Word_Apple"}) {
    const auto controller = Controller(Conversation("Route", {route}));
    // Sets the answer directly, so no listening step is needed before the routing.
    controller->SetLastAnsweredTid(answered);
    controller->Start();
  }
  EXPECT_EQ(messages, (std::vector<std::string>{"Cat", "Other"}));

  // A bag of three deals each branch once in three runs.
  messages.clear();
  auto random = Make<ConversationRoutingByRandomStep>("Random");
  random->_randomName = "branch:3";
  random->_steps = {To(Marker("A", Complete(true))), To(Marker("B", Complete(true))),
                    To(Marker("C", Complete(true)))};
  // Each run has a new controller, but all draw from the same bag in the provider, which is why
  // three runs cover the three branches.
  for (int i = 0; i < 3; ++i) Controller(Conversation("Random", {random}))->Start();
  std::vector<std::string> sorted = messages;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"A", "B", "C"}));

  // A bag whose size is not the number of branches ends the conversation.
  random->_randomName = "short:2";
  // One branch is left for a bag of two. Draws count from 0 here: 0 leads to step A and success, 1
  // is past the end and fails the conversation.
  random->_steps.resize(1);
  completed.clear();
  for (int i = 0; i < 2; ++i) Controller(Conversation("Random", {random}))->Start();
  ASSERT_EQ(completed.size(), 2u);
  // The order of the two draws is random, so the test compares the results with each other instead
  // of expecting one of them first.
  EXPECT_NE(completed[0].IsSuccess, completed[1].IsSuccess) << "one of the two draws is past it";
  EXPECT_TRUE(ExpectLog("The random routing 'Random' drew 1 of 1 steps"));
}

TEST_F(ConversationStepsTest, CountersPromptsMessagesAndScheduling) {
  auto increment = Make<IncrementGameCounterStep>("Increment");
  increment->_gameName = "Market";
  increment->_counterName = "Visits";
  auto ignore = Make<SetIgnorePromptsStep>("Ignore");
  auto schedule = Make<ConversationScheduleNextConversationStep>("Schedule");
  const auto next = Conversation("Next", {Complete(true)});
  schedule->_nextConversation = next;
  increment->NextStep = To(ignore);
  ignore->_nextStep = To(schedule);
  schedule->_nextStep = To(Complete(true));
  for (int i = 0; i < 2; ++i) {
    // Just the first step is listed; the others are reached through their links.
    const auto controller = Controller(Conversation("Counters", {increment}));
    controller->Start();
    EXPECT_TRUE(controller->IgnorePrompts());
  }
  EXPECT_EQ(counters->GetCounterValue("Market", "Visits"), 2);
  ASSERT_EQ(completed.size(), 2u);
  // The scheduled conversation is not run; it is handed to the host in the result of the completed
  // one.
  EXPECT_EQ(completed[1].NextScheduledConversation, next);
}

// The linear step has its own next step, which must be passed over in favour of the one given to
// the step that plays it.
TEST_F(ConversationStepsTest, ALinearStepPlaysWithTheHostsContinuation) {
  auto advanced = Make<ConversationSaySequenceAdvancedStep>("Phrase");
  advanced->_phrases = {{false, "Word_Cat"}};
  advanced->_nextStep = To(Marker("OwnNext", Complete(true)));
  auto play = Make<ConversationPlayLinearStep>("Play");
  play->_linearStep = To(advanced);
  play->_nextStepBase = To(Marker("HostNext", Complete(true)));
  const auto controller = Controller(Conversation("Linear", {play}));
  controller->Start();
  // While the inner step speaks, the controller still sees the outer step as current. The cast
  // gives both sides the same interface pointer type.
  EXPECT_EQ(controller->CurrentStep(), static_cast<IConversationStep*>(play.Get()));
  StepSeconds(1.0f);
  EXPECT_EQ(messages, std::vector<std::string>{"HostNext"});
}

// The fixture supplies one avatar, so index 1 does not exist. The error does not escape from
// Start: it is logged, the conversation fails and the step after the switch is not reached.
TEST_F(ConversationStepsTest, SwitchingToAMissingAvatarFailsTheConversation) {
  auto jump = Make<ConversationSwitchAvatarStep>("Switch");
  jump->_index = 1;
  jump->_nextStep = To(Marker("After"));
  Controller(Conversation("Switch", {jump}))->Start();
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_FALSE(completed[0].IsSuccess);
  EXPECT_TRUE(ExpectLog("Wrong avatar index 1"));
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
