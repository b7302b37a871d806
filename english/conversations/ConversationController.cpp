/*
 * Drives a conversation as a chain of steps in which one step is current at a time, and links
 * those steps to the voice, the recognizer, the avatar and the word statistics. Control enters
 * through Start, moves on in BeginStep, and comes back from outside through recognizer events,
 * which update the avatar before the current step sees them. The spoken tids, the answer set and
 * the recording flag gathered on the way are read together in Complete to decide what the
 * statistics record. Recognizer subscriptions last from construction until completion, disposal,
 * destruction or an outcome that no step can take.
 */
#include "english/conversations/ConversationController.h"

#include <algorithm>
#include <utility>

#include "base/Errors.h"
#include "base/Format.h"
#include "english/conversations/ConversationAnswers.h"
#include "english/conversations/ConversationTriggers.h"
#include "english/conversations/IConversationTargetAvatar.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/services/LexvaleAnalyticTracker.h"
#include "english/services/PhraseProvider.h"
#include "english/services/WQKSoundsService.h"
#include "english/speech/IRecognitionManager.h"
#include "english/speech/RecognitionAbTest.h"
#include "english/speech/RecordingView.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/AppContentBase.h"

namespace Velmoor::App::Wordvale {

namespace {

using Quarn::LogUtil;
using Localizator = Quarn::Engine::Localization::Localizator;

struct ControllerStatics {
  bool debugLogs = true;
  // Gives each controller the next id, counting from 0 (first 0, second 1), so log lines of
  // controllers that exist together can be told apart. The increment is not synchronized and
  // relies on main-thread use.
  std::int32_t counter = 0;
};

// Built on the first call, so it is ready even for a caller that runs during static
// initialization.
ControllerStatics& Statics() {
  static ControllerStatics statics;
  return statics;
}

// Skips answers without a text: for {none, "cat"} it returns "cat". A null answer set, or one with
// no texts at all, gives an empty string, so error tracking can call it before any answers were
// set.
std::string FirstEnglishText(const std::shared_ptr<ConversationAnswers>& answers) {
  if (!answers) return {};
  for (const auto& text : answers->EnglishTexts)
    if (text) return *text;
  return {};
}

}  // namespace

bool ConversationController::DebugLogs() { return Statics().debugLogs; }
void ConversationController::SetDebugLogs(bool on) { Statics().debugLogs = on; }

ConversationController::ConversationController(Platform::Ref<ConversationDescription> description,
                                               IConversationTargetAvatar* avatar, std::string tag,
                                               bool completeOnNetworkError)
    : _description(std::move(description)),
      _tag(std::move(tag)),
      _completeOnNetworkError(completeOnNetworkError) {
  _avatarControllers.push_back(avatar);
  _id = Statics().counter++;
  _recognitionAbTest = WordvaleGameState::GetService<RecognitionAbTest>();
  _soundManager = WordvaleGameState::GetService<WQKSoundsService>();
  _phraseProvider = WordvaleGameState::GetService<PhraseProvider>();
  _wordStatistic = WordvaleGameState::GetService<WordStatisticProvider>();
  _recognitionManager = WordvaleGameState::GetService<IRecognitionManager>();
  // Comes last because the subscriptions need _recognitionManager, which is looked up just above.
  Subscribe();
}

// The recognizer handlers capture a raw this, so they must be gone before the object is. Stopping
// the voice, the recording and the step is left to OnDispose.
ConversationController::~ConversationController() { Unsubscribe(); }

std::string ConversationController::BoldName() const {
  return "<b>" + (_description ? _description->Name() : std::string()) + "</b>";
}

void ConversationController::Log(const std::string& text) const {
  if (!DebugLogs()) return;
  LogUtil::Log(Base::Format("[Conversation][#{0}] {1} {2}", _id, BoldName(), text));
}

void ConversationController::LogError(const std::string& text) const {
  LogUtil::LogError("[Conversation] " + BoldName() + " " + text);
}

// ---- run --------------------------------------------------------------------------------------

void ConversationController::Start() {
  Log("Start " + BoldName());
  const Platform::Ref<ConversationStepBase> entry =
      _description ? _description->EntryStep() : nullptr;
  if (!entry) {
    // An entry that failed to load was logged with its document.
    LogError("has no entry step; it completes with failure");
    // Completing, rather than just returning, lets a host that waits for Completed go on. No
    // recording has started at this point, so no word statistic is written.
    Complete(false);
    return;
  }
  // The entry step may run on through further steps before this returns. The lines below use no
  // member of this controller, so they do not depend on what those steps did to it.
  BeginStep(entry.Get(), false);
  if (const auto layer = WordvaleGameState::Services())
    if (const auto view = layer->TryGetService<RecordingView>())
      view->ReportNewConversationStarted();
}

// Stop is called on the old step only when the caller asks for an abort; a step that hands over by
// itself is simply replaced. A null step leaves the conversation with no current step.
void ConversationController::BeginStep(IConversationStep* step, bool abortCurrentStep) {
  if (abortCurrentStep && _currentStep && _currentStepAsset) _currentStep->Stop();
  _currentStep = step;
  // The cast yields null for a step that is not a Platform::Object. The recognizer handlers and
  // the stop paths then treat the conversation as having no current step.
  _currentStepAsset = Platform::Ref<Platform::Object>(dynamic_cast<Platform::Object*>(step));
  // Must stay last: Begin can call BeginStep again at once, and setting the fields after it would
  // overwrite the newer step with this one.
  if (step) step->Begin(*this);
}

void ConversationController::Trigger(const std::string& triggerName) {
  for (const auto& trigger : _triggers) {
    const auto named = std::dynamic_pointer_cast<NamedConversationTrigger>(trigger);
    if (named && named->TriggerName == triggerName) {
      // Held here: the step it begins may change the trigger list.
      named->Trigger();
      // Returning right after the call also keeps the loop from using an iterator that a change to
      // the list has invalidated.
      return;
    }
  }
}

// ---- speech -----------------------------------------------------------------------------------

std::vector<Platform::Ref<Platform::AudioClip>> ConversationController::Clips(
    bool native, const std::vector<std::string>& tids) {
  const auto language = native ? Localizator::CurrentLanguage() : LocalizatorWQK::RoboEnglish();
  return _phraseProvider->CreateSequence(tids, language);
}

void ConversationController::SetTalk(bool talk) const {
  if (IConversationTargetAvatar* avatar = Avatar()) avatar->SetTalk(talk);
}

// Keeps repeats: a tid spoken twice is listed twice and counted twice as a hint. Complete later
// searches this list to tell whether the answer was prompted.
void ConversationController::RecordSaid(const std::vector<std::string>& tids) {
  for (const std::string& tid : tids) {
    _saidTids.push_back(tid);
    _wordStatistic->IncreaseParameter(tid, WordStatisticParameterName::HintToday);
  }
}

Platform::Sequence ConversationController::Say(bool native,
                                               const std::vector<std::string>& messageTids) {
  const Platform::Sequence sequence = _soundManager->PlaySequence(Clips(native, messageTids));
  // Native speech gets no callbacks, so it neither moves the avatar's mouth nor counts as a hint.
  // A null sequence has nothing to attach them to.
  if (native || !sequence) return sequence;
  const std::weak_ptr<ConversationController> weak = WeakSelf();
  sequence.PrependCallback([weak] {
    if (const auto self = weak.lock()) self->SetTalk(true);
  });
  // The tids are recorded at the end of the sequence, so a phrase cut off before that does not
  // count as a hint.
  sequence.AppendCallback([weak, messageTids] {
    if (const auto self = weak.lock()) {
      self->SetTalk(false);
      self->RecordSaid(messageTids);
    }
  });
  // Covers a sequence that is killed midway and never reaches its end callback; without it the
  // avatar would go on talking.
  sequence.OnKill([weak] {
    if (const auto self = weak.lock()) self->SetTalk(false);
  });
  return sequence;
}

Platform::Sequence ConversationController::AppendSay(bool native,
                                                     const std::vector<std::string>& messageTids) {
  const auto clips = Clips(native, messageTids);
  if (native) return _soundManager->AppendSequence(clips);
  const std::weak_ptr<ConversationController> weak = WeakSelf();
  // The empty append gives a handle on the queue's present end, so the talk-on callback lands
  // after whatever is already queued and before the new clips. This order, and the closing
  // callback after the clips, rest on both AppendSequence calls extending the same sequence.
  const Platform::Sequence sequence = _soundManager->AppendSequence({});
  sequence.AppendCallback([weak] {
    if (const auto self = weak.lock()) self->SetTalk(true);
  });
  _soundManager->AppendSequence(clips);
  sequence.AppendCallback([weak, messageTids] {
    if (const auto self = weak.lock()) {
      self->SetTalk(false);
      self->RecordSaid(messageTids);
    }
  });
  sequence.OnKill([weak] {
    if (const auto self = weak.lock()) self->SetTalk(false);
  });
  return sequence;
}

Platform::Sequence ConversationController::PlaySound(
    Quarn::Engine::AssetReference<Platform::AudioClip> clip) {
  return _soundManager->PlaySequence(WQKSoundsService::ClipReferences{std::move(clip)});
}

void ConversationController::StartRecording(const std::vector<std::string>& answers) {
  if (IConversationTargetAvatar* avatar = Avatar()) avatar->SetListening(true);
  // Stays set for the rest of the run. Complete reads it to leave the statistics alone when the
  // child was never asked to speak.
  _answerRecordingStarted = true;
  Log("Start recording");

  StartRecordingArgs args;
  args.Answers = answers;
  if (_answers) args.AnswerTids = _answers->Tids;
  args.Language = LanguageCode::en_US;
  // Read again when the interface language changed since the last time.
  args.AlternativeLanguage =
      WordvaleGameState::GetAlternativeLanguage().value_or(LanguageCode::ru_RU);
  const auto& description = WordvaleGameState::GeneralDescription();
  const RecognitionSettings settings =
      description ? description->RecognitionSettings() : RecognitionSettings{};
  // The settings hold milliseconds and the recognizer takes seconds: 1500 becomes 1.5. Dividing by
  // a float keeps the fraction that an integer division would drop.
  args.VoiceDetectingTimeout = settings.VoiceDetectingTimoutMs / 1000.0f;
  args.RecordingAfterDetectingTimeout = settings.RecordingAfterDetectingTimoutMs / 1000.0f;
  const auto account = AppContentBase::Account();
  args.RecognitionServiceUrl = settings.GetUrlByCountry(account ? account->Country() : "");
  args.Tag = _tag;
  args.RetryOnNetworkConnections = false;
  if (_recognitionAbTest) args.RecognitionAbTestSettings = _recognitionAbTest->Settings();
  _recognitionManager->StartRecording(args);
  _listeningStarted.Raise();
}

void ConversationController::StopRecording() {
  if (_recognitionManager) _recognitionManager->StopRecording();
}

// ---- recognizer -------------------------------------------------------------------------------

void ConversationController::Subscribe() {
  Log("Subscribe");
  // Drops earlier subscriptions first, so that one outcome can't be handled twice.
  Unsubscribe();
  _recognizerSubscriptions.push_back(_recognitionManager->FinalResultReceived().Subscribe(
      [this](const std::shared_ptr<RecognitionError>& result) { HandleFinalResult(result); }));
  _recognizerSubscriptions.push_back(_recognitionManager->Error().Subscribe(
      [this](const std::shared_ptr<RecognitionError>& error) { HandleError(error); }));
  _recognizerSubscriptions.push_back(_recognitionManager->RecognitionStarted().Subscribe(
      [this](float, const std::string&) { HandleRecognitionStarted(); }));
}

void ConversationController::Unsubscribe() {
  if (_recognizerSubscriptions.empty()) return;
  Log("Unsubscribe");
  for (auto& subscription : _recognizerSubscriptions) subscription.Dispose();
  _recognizerSubscriptions.clear();
}

// The move from listening to thinking; HandleFinalResult and HandleError each clear both states,
// so the avatar leaves them whichever outcome arrives.
void ConversationController::HandleRecognitionStarted() {
  Log("Recognition started");
  if (IConversationTargetAvatar* avatar = Avatar()) {
    avatar->SetListening(false);
    avatar->SetThinking(true);
  }
  _thinkingStarted.Raise();
}

void ConversationController::HandleError(const std::shared_ptr<RecognitionError>& error) {
  if (!error) return;
  // A failed first recognition is answered by the second one's result and then by this error,
  // in the same frame: the result already reached the step, which may be listening again.
  if (_finalResultFrame == Platform::Time::FrameCount()) {
    Log("Error after the final result ignored '" + error->ErrorMessage() + "'");
    return;
  }
  Log("Error received '" + error->ErrorMessage() + "'");
  if (IConversationTargetAvatar* avatar = Avatar()) {
    avatar->SetListening(false);
    avatar->SetThinking(false);
  }
  _thinkingEnded.Raise();
  LexvaleAnalyticTracker::TrackFailedAttemptToSayWord(FirstEnglishText(_answers), *error);
  // With the flag set, a network failure ends the run here and the step never sees it; without it,
  // the step gets this error like any other.
  if (_completeOnNetworkError && error->ErrorType() == RecognitionErrorType::Network) {
    Complete(false);
    return;
  }
  if (!_currentStep || !_currentStepAsset) {
    LogUtil::LogError("HandleFinalResultReceived [" +
                      (_description ? _description->Name() : std::string()) + "]. No current step");
    Unsubscribe();
    return;
  }
  try {
    _currentStep->ProcessAnswerError(error);
  } catch (const Base::NotImplementedException&) {
    // A step that does not handle speech outcomes signals it with this exception. The controller
    // then stops listening to the recognizer but does not complete the run.
    LogUtil::LogError("HandleFinalResultReceived [" +
                      (_description ? _description->Name() : std::string()) + "][" +
                      _currentStep->Name() + "]. NotImplemented");
    Unsubscribe();
  }
}

void ConversationController::HandleFinalResult(const std::shared_ptr<RecognitionError>& result) {
  if (!result) return;
  // Recorded before the step runs, since the step may already start another listening, and
  // HandleError compares against this frame to recognize the trailing error.
  _finalResultFrame = Platform::Time::FrameCount();
  Log("Final result received '" + result->AllResults + "'");
  if (IConversationTargetAvatar* avatar = Avatar()) {
    avatar->SetListening(false);
    avatar->SetThinking(false);
  }
  _thinkingEnded.Raise();
  if (!_currentStep || !_currentStepAsset) {
    LogError("[] HandleFinalResultReceived.. No current step");
    Unsubscribe();
    return;
  }
  try {
    _currentStep->ProcessAnswerResult(result);
  } catch (const Base::NotImplementedException&) {
    LogError("[" + _currentStep->Name() + "] HandleFinalResultReceived. NotImplemented");
    Unsubscribe();
  }
}

// ---- end --------------------------------------------------------------------------------------

void ConversationController::Complete(bool success) {
  // Done before the handlers run, so no later recognizer outcome reaches a step of a finished run.
  Unsubscribe();
  ConversationCompleteResult result;
  result.IsSuccess = success;
  if (success) result.AnswerTid = _lastAnsweredTid;
  result.NextScheduledConversation = _scheduledConversation;
  // A host may dispose and drop the controller from its handler; the answer is still this run's.
  // A shared owner's controller is kept for it; any other owner's may be gone after the handlers.
  const std::shared_ptr<ConversationController> keep = weak_from_this().lock();
  const std::weak_ptr<ConversationController> alive = WeakSelf();
  _completed.Raise(result);
  // Without a shared owner, a handler may have destroyed the controller, and every member read
  // below would then be invalid.
  if (alive.expired()) return;
  if (!_answers || !_answerRecordingStarted || _answers->Tids.empty()) return;
  // The statistics go to the first answer tid, whichever answer was given: with Tids {"cat",
  // "kitten"} and "kitten" said, "cat" gets the entry, while the result's AnswerTid carries the
  // last answered one.
  const std::string& tid = _answers->Tids.front();
  if (!success) {
    _wordStatistic->AddErrorAnswer(tid);
    return;
  }
  // The answer counts as prompted if its tid was spoken in English during this run, unless prompts
  // are ignored.
  const bool hintPlayed =
      !_ignorePrompts && std::find(_saidTids.begin(), _saidTids.end(), tid) != _saidTids.end();
  _wordStatistic->AddCorrectAnswer(tid, hintPlayed);
}

void ConversationController::OnDispose() {
  Log("Disposed");
  if (_soundManager) _soundManager->StopAll();
  // Comes before StopRecording, so an outcome raised by stopping the recognizer is no longer
  // routed to the step.
  Unsubscribe();
  StopRecording();
  if (_currentStep && _currentStepAsset) _currentStep->Stop();
  _currentStep = nullptr;
  if (_customGameObject) Platform::Object::Destroy(_customGameObject);
  _customGameObject = nullptr;
  // The list is moved out first, so a trigger that calls RemoveTrigger while being disposed
  // changes the emptied member and not the list being looped over.
  auto triggers = std::move(_triggers);
  _triggers.clear();
  for (const auto& trigger : triggers) trigger->Dispose();
}

// ---- triggers, messages, avatars --------------------------------------------------------------

void ConversationController::AddTrigger(std::shared_ptr<IConversationTrigger> trigger) {
  if (!trigger) return;
  // Runs before the trigger is listed, so Trigger cannot find it until its initialization has
  // returned.
  trigger->Initialize(*this);
  _triggers.push_back(std::move(trigger));
}

void ConversationController::RemoveTrigger(const IConversationTrigger& trigger) {
  // Matches by identity, not by name, so another trigger with the same name stays.
  std::erase_if(_triggers, [&](const auto& held) { return held.get() == &trigger; });
}

void ConversationController::ScheduleConversation(
    Platform::Ref<ConversationDescription> nextConversation) {
  // Read once, when Complete builds its result: the last call before that wins, and a null
  // reference clears an earlier choice.
  _scheduledConversation = std::move(nextConversation);
}

void ConversationController::SendMessage(const std::string& message) {
  _messageSent.Raise(message);
}

// Can return null, for an index out of range or for a null entry in the list, so callers check
// before use.
IConversationTargetAvatar* ConversationController::Avatar() const {
  if (_currentAvatarIndex < 0 ||
      _currentAvatarIndex >= static_cast<std::int32_t>(_avatarControllers.size()))
    return nullptr;
  return _avatarControllers[static_cast<std::size_t>(_currentAvatarIndex)];
}

void ConversationController::SetCurrentAvatar(std::int32_t avatarIndex) {
  // With two avatars, 0 and 1 are accepted, while -1 and 2 throw and leave the current avatar as
  // it was.
  if (avatarIndex < 0 || avatarIndex >= static_cast<std::int32_t>(_avatarControllers.size()))
    throw Base::IndexOutOfRangeException(Base::Format("Wrong avatar index {0}", avatarIndex));
  _currentAvatarIndex = avatarIndex;
}

void ConversationController::AddAvatar(IConversationTargetAvatar* avatarController) {
  // Kept as a plain pointer that the controller never deletes, so the avatar must outlive its use
  // here. The constructor's avatar holds index 0, and the first one added gets index 1.
  _avatarControllers.push_back(avatarController);
}

}  // namespace Velmoor::App::Wordvale
