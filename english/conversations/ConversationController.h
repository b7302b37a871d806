#pragma once
// Runs one authored conversation. Start begins the entry step; each step hands over to the next
// through BeginStep. The controller speaks phrases (the avatar talks while English plays, and
// every English tid spoken counts as a hint of that word today), starts and stops the recognizer
// for the listening step and routes its outcomes to the current step, keeps the answer set and
// the error and silence counters the listening step works with, holds the triggers that wait for
// outside events, and at the end raises Completed; a completed run in which a recording was
// started also records the asked word's answer in the word statistics.
//
// A host: construct, subscribe to Completed (and MessageSent), AddAvatar if the conversation
// switches avatars, Start; Trigger as its game requires; Dispose when done (which stops the
// voice, the recording, the current step, the custom object and the triggers).
//
// Each listening reaches the current step with one outcome: the recognizer's Error that can
// follow a FinalResultReceived of the same listening is only logged, since the step the result
// began may already be listening again. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "english/conversations/ConversationDescription.h"
#include "english/conversations/IConversationController.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/logging/ILogMessenger.h"

namespace Velmoor::App::Wordvale {

class IRecognitionManager;
class PhraseProvider;
class RecognitionAbTest;
class RecognitionError;
class WQKSoundsService;
class WordStatisticProvider;

class ConversationController final : public Quarn::Disposable::DisposableBase,
                                     public IConversationController,
                                     public virtual Quarn::ILogMessenger,
                                     public std::enable_shared_from_this<ConversationController> {
 public:
  // The services come from the English game's layer ("WQK"); a missing one fails the lookup.
  // Its owner may hold it any way (shared, unique, by value): the voice's callbacks hold it
  // through a handle that expires with it.
  ConversationController(Platform::Ref<ConversationDescription> description,
                         IConversationTargetAvatar* avatar, std::string tag,
                         bool completeOnNetworkError);
  ~ConversationController() override;

  Base::Event<const std::string&>& MessageSent() { return _messageSent; }
  Base::Event<>& ListeningStarted() { return _listeningStarted; }
  Base::Event<>& ThinkingStarted() { return _thinkingStarted; }
  Base::Event<>& ThinkingEnded() { return _thinkingEnded; }
  Base::Event<const ConversationCompleteResult&>& Completed() { return _completed; }

  void Start();
  // Fires the first named trigger of that name; an unknown name does nothing.
  void Trigger(const std::string& triggerName);

  std::int32_t Id() const noexcept { return _id; }
  const Platform::Ref<ConversationDescription>& Description() const noexcept {
    return _description;
  }
  const std::vector<std::string>& SaidTids() const noexcept { return _saidTids; }
  IConversationStep* CurrentStep() const noexcept { return _currentStep; }

  // Lines of every controller go out while on (the default).
  static bool DebugLogs();
  static void SetDebugLogs(bool on);

  // ---- what steps see ----
  void BeginStep(IConversationStep* step, bool abortCurrentStep) override;
  void StartRecording(const std::vector<std::string>& answers) override;
  Platform::Sequence Say(bool native, const std::vector<std::string>& messageTids) override;
  Platform::Sequence AppendSay(bool native, const std::vector<std::string>& messageTids) override;
  const std::string& LastAnsweredTid() const override { return _lastAnsweredTid; }
  void SetLastAnsweredTid(std::string tid) override { _lastAnsweredTid = std::move(tid); }
  const std::shared_ptr<ConversationAnswers>& Answers() const override { return _answers; }
  void SetAnswers(std::shared_ptr<ConversationAnswers> answers) override {
    _answers = std::move(answers);
  }
  std::int32_t ErrorCounter() const override { return _errorCounter; }
  void SetErrorCounter(std::int32_t value) override { _errorCounter = value; }
  std::int32_t SilenceCounter() const override { return _silenceCounter; }
  void SetSilenceCounter(std::int32_t value) override { _silenceCounter = value; }
  std::int32_t SilenceOrNoVoiceCounter() const override { return _silenceOrNoVoiceCounter; }
  void SetSilenceOrNoVoiceCounter(std::int32_t value) override { _silenceOrNoVoiceCounter = value; }
  const Platform::Ref<Platform::GameObject>& CustomGameObject() const override {
    return _customGameObject;
  }
  void SetCustomGameObject(Platform::Ref<Platform::GameObject> object) override {
    _customGameObject = std::move(object);
  }
  IConversationTargetAvatar* Avatar() const override;
  bool IgnorePrompts() const override { return _ignorePrompts; }
  void SetIgnorePrompts(bool ignore) override { _ignorePrompts = ignore; }
  void Complete(bool success) override;
  void StopRecording() override;
  void AddTrigger(std::shared_ptr<IConversationTrigger> trigger) override;
  void RemoveTrigger(const IConversationTrigger& trigger) override;
  void ScheduleConversation(Platform::Ref<ConversationDescription> nextConversation) override;
  void SendMessage(const std::string& message) override;
  Platform::Sequence PlaySound(Quarn::Engine::AssetReference<Platform::AudioClip> clip) override;
  void SetCurrentAvatar(std::int32_t avatarIndex) override;
  void AddAvatar(IConversationTargetAvatar* avatarController) override;

  std::optional<std::string> LogName() const override { return "Conversation"; }

  // "[Conversation][#<id>] <b>name</b> text" while debug lines are on.
  void Log(const std::string& text) const;
  // "[Conversation] <b>name</b> text" as an error.
  void LogError(const std::string& text) const;

 protected:
  void OnDispose() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void HandleRecognitionStarted();
  void HandleError(const std::shared_ptr<RecognitionError>& error);
  void HandleFinalResult(const std::shared_ptr<RecognitionError>& result);
  void RecordSaid(const std::vector<std::string>& tids);
  std::vector<Platform::Ref<Platform::AudioClip>> Clips(bool native,
                                                        const std::vector<std::string>& tids);
  void SetTalk(bool talk) const;
  std::string BoldName() const;

  Base::Event<const std::string&> _messageSent;
  Base::Event<> _listeningStarted;
  Base::Event<> _thinkingStarted;
  Base::Event<> _thinkingEnded;
  Base::Event<const ConversationCompleteResult&> _completed;

  Platform::Ref<ConversationDescription> _description;
  IConversationStep* _currentStep = nullptr;
  // Keeps the current step's asset alive while it runs.
  Platform::Ref<Platform::Object> _currentStepAsset;
  std::vector<std::shared_ptr<IConversationTrigger>> _triggers;
  std::shared_ptr<WQKSoundsService> _soundManager;
  std::shared_ptr<PhraseProvider> _phraseProvider;
  std::shared_ptr<WordStatisticProvider> _wordStatistic;
  std::shared_ptr<IRecognitionManager> _recognitionManager;
  std::string _tag;
  bool _completeOnNetworkError = false;
  std::vector<std::string> _saidTids;
  std::shared_ptr<RecognitionAbTest> _recognitionAbTest;
  Platform::Ref<ConversationDescription> _scheduledConversation;
  bool _answerRecordingStarted = false;
  std::string _lastAnsweredTid;
  std::shared_ptr<ConversationAnswers> _answers;
  std::int32_t _errorCounter = 0;
  std::int32_t _silenceCounter = 0;
  std::int32_t _silenceOrNoVoiceCounter = 0;
  Platform::Ref<Platform::GameObject> _customGameObject;
  bool _ignorePrompts = false;
  std::vector<IConversationTargetAvatar*> _avatarControllers;
  std::int32_t _currentAvatarIndex = 0;
  std::int32_t _id = 0;

  // Expires when the controller is destroyed, whoever owns it; locking it never extends its life.
  // An alias of a block of its own, so that it leaves weak_from_this to a shared owner.
  std::weak_ptr<ConversationController> WeakSelf() const { return _lifetime; }
  const std::shared_ptr<ConversationController> _lifetime{std::make_shared<char>(), this};

  std::vector<Base::Subscription> _recognizerSubscriptions;
  // The frame of the last final result: an error of the same listening, raised after it in that
  // frame, is only logged.
  int _finalResultFrame = -1;
};

}  // namespace Velmoor::App::Wordvale
