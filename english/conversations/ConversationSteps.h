#pragma once
// The step family of the conversations, apart from the answer steps (ConversationAnswers.h):
// speaking, sounds, pauses, avatar animations, completion, routing, jumps to other
// conversations, messages, avatar switches, placed objects, counters and the trigger steps.
// Each does its one thing when begun and then begins the step its author linked; one that runs
// a sequence or a delayed call kills it when the conversation stops it. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "english/conversations/ConversationStep.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::App::Wordvale {

class ConversationDescription;

// A step that runs one sequence or delayed call and kills it when stopped.
class ConversationTimedStepBase : public ConversationStepBase {
 protected:
  ConversationTimedStepBase() = default;
  void OnStop() override;
  // The tween is killed without completing when the step is stopped.
  Platform::Tween _running;
};

class ConversationSayStep final : public ConversationTimedStepBase {
 public:
  ConversationSayStep() = default;
  std::optional<std::vector<CheckPhrase>> CheckPhrases() override;

  bool _nativeLanguage = false;
  std::string _phraseTid;
  ConversationStepLink _nextStep;

 protected:
  void OnBegin() override;
};

class ConversationSaySequenceStep final : public ConversationTimedStepBase {
 public:
  ConversationSaySequenceStep() = default;
  std::optional<std::vector<CheckPhrase>> CheckPhrases() override;

  bool _nativeLanguage = false;
  std::vector<std::string> _phraseTids;
  ConversationStepLink _nextStep;

 protected:
  void OnBegin() override;
};

class ConversationSayRandomStep final : public ConversationTimedStepBase {
 public:
  ConversationSayRandomStep() = default;
  std::optional<std::vector<CheckPhrase>> CheckPhrases() override;

  bool _nativeLanguage = false;
  std::vector<std::string> _phraseTids;
  ConversationStepLink _nextStep;

 protected:
  void OnBegin() override;
};

// A step that can be played with another continuation (ConversationPlayLinearStep).
class ConversationLinearStepBase : public ConversationTimedStepBase {
 public:
  // The override when one was set, else _nextStep.
  ConversationStepLink& NextStep();
  // Stays on the asset until set again.
  void SetNextStep(ConversationStepLink next) { _nextStepOverride = std::move(next); }
  void ProcessAnswerError(const std::shared_ptr<RecognitionError>&) override {}
  std::optional<std::vector<CheckPhrase>> CheckPhrases() override;

  ConversationStepLink _nextStep;
  ConversationStepLink _nextStepOverride;

 protected:
  ConversationLinearStepBase() = default;
};

struct ConversationPhrase {
  bool IsNative = false;
  // Alternatives split by "|", a number placeholder "{R:a-b}", or exactly "{AnswerTid}".
  std::string Tid;
  // For the localisation checker: before the character that precedes "R:", then "*".
  std::string GetTidForLocalizatorDetective() const;
};

class ConversationSaySequenceAdvancedStep final : public ConversationLinearStepBase {
 public:
  ConversationSaySequenceAdvancedStep() = default;
  std::optional<std::vector<CheckPhrase>> CheckPhrases() override;

  std::vector<ConversationPhrase> _phrases;

 protected:
  void OnBegin() override;

 private:
  std::optional<std::int32_t> _number;  // the run's chosen number
};

class ConversationPlaySoundStep final : public ConversationTimedStepBase {
 public:
  ConversationPlaySoundStep() = default;

  Quarn::Engine::AssetReference<Platform::AudioClip> _clip;
  ConversationStepLink _nextStep;

 protected:
  void OnBegin() override;
};

// Waits DelaySec of real time (the game's time scale does not stretch it).
class ConversationPauseStep : public ConversationTimedStepBase {
 public:
  ConversationPauseStep() = default;

  float DelaySec = 0;
  ConversationStepLink NextStep;

 protected:
  void OnBegin() override;
};

enum class AvatarAction : std::int32_t {
  Hello = 0,
  Tickle = 1,
  Fall = 2,
  LevelUp = 3,
  WrongAnswer = 4,
  NeutralAnswer = 5,
  RightAnswer1 = 6,
  RightAnswer2 = 7,
  Sad = 8,
  Custom = 9,
};

class ConversationPlayAvatarAnimationStep final : public ConversationPauseStep {
 public:
  ConversationPlayAvatarAnimationStep() = default;
  bool CustomAnimationSelected() const noexcept { return _avatarAction == AvatarAction::Custom; }

  AvatarAction _avatarAction = AvatarAction::Hello;
  std::string _customAnimationName;

 protected:
  void OnBegin() override;
};

class ConversationCompeteStep final : public ConversationStepBase {
 public:
  ConversationCompeteStep() = default;
  bool _succesfull = false;

 protected:
  void OnBegin() override;
};

struct RoutingRule {
  std::string Tid;
  ConversationStepLink Step;
};

class ConversationRoutingByAnswerStep final : public ConversationStepBase {
 public:
  ConversationRoutingByAnswerStep() = default;
  std::vector<RoutingRule> _rules;
  ConversationStepLink _defaultStep;

 protected:
  void OnBegin() override;
};

// Uniform, or through the named balanced random bag (its size must be the number of steps).
class ConversationRoutingByRandomStep final : public ConversationStepBase {
 public:
  ConversationRoutingByRandomStep() = default;
  std::string _randomName;
  std::vector<ConversationStepLink> _steps;

 protected:
  void OnBegin() override;
};

// By the device's local hour: 6–11 morning, 12–17 day, else evening.
class ConversationTimeOfDayRouterStep final : public ConversationStepBase {
 public:
  ConversationTimeOfDayRouterStep() = default;
  Platform::Ref<ConversationDescription> _ifMorningConversation;
  Platform::Ref<ConversationDescription> _ifDayConversation;
  Platform::Ref<ConversationDescription> _ifEveningConversation;

 protected:
  void OnBegin() override;
};

class ConversationJumpToOtherConversationStep final : public ConversationStepBase {
 public:
  ConversationJumpToOtherConversationStep() = default;
  // Authored as "_conversation" (the base's name for the running controller).
  Platform::Ref<ConversationDescription> _targetConversation;

 protected:
  void OnBegin() override;
};

class ConversationScheduleNextConversationStep final : public ConversationStepBase {
 public:
  ConversationScheduleNextConversationStep() = default;
  Platform::Ref<ConversationDescription> _nextConversation;
  ConversationStepLink _nextStep;

 protected:
  void OnBegin() override;
};

class ConversationSendMessageStep final : public ConversationStepBase {
 public:
  ConversationSendMessageStep() = default;
  std::string _message;
  ConversationStepLink _nextStep;

 protected:
  void OnBegin() override;
};

class ConversationSwitchAvatarStep final : public ConversationStepBase {
 public:
  ConversationSwitchAvatarStep() = default;
  std::int32_t _index = 0;
  ConversationStepLink _nextStep;

 protected:
  void OnBegin() override;
};

class ConversationInstantiatePrefabStep final : public ConversationStepBase {
 public:
  ConversationInstantiatePrefabStep() = default;
  Quarn::Engine::AssetReference<Platform::GameObject> _prefab;
  Platform::Vector3 _position{};
  Platform::Vector3 _scale{1, 1, 1};
  ConversationStepLink _nextStep;

 protected:
  void OnBegin() override;
};

class ConversationDestroyPrefabStep final : public ConversationStepBase {
 public:
  ConversationDestroyPrefabStep() = default;
  ConversationStepLink _nextStep;

 protected:
  void OnBegin() override;
};

class ConversationAddNamedTriggerStep final : public ConversationStepBase {
 public:
  ConversationAddNamedTriggerStep() = default;
  std::string TriggerName;
  ConversationStepLink OnTriggerStep;
  ConversationStepLink NextStep;

 protected:
  void OnBegin() override;
};

class ConversationAddWaitShakeTriggerStep final : public ConversationStepBase {
 public:
  ConversationAddWaitShakeTriggerStep() = default;
  ConversationStepLink OnTriggerStep;
  ConversationStepLink NextStep;

 protected:
  void OnBegin() override;
};

class ConversationAddWaitSwipeTriggerStep final : public ConversationStepBase {
 public:
  ConversationAddWaitSwipeTriggerStep() = default;
  ConversationStepLink OnTriggerStep;
  ConversationStepLink NextStep;

 protected:
  void OnBegin() override;
};

class IncrementGameCounterStep final : public ConversationStepBase {
 public:
  IncrementGameCounterStep() = default;
  std::string _gameName;
  std::string _counterName;
  ConversationStepLink NextStep;

 protected:
  void OnBegin() override;
};

class SetIgnorePromptsStep final : public ConversationStepBase {
 public:
  SetIgnorePromptsStep() = default;
  ConversationStepLink _nextStep;

 protected:
  void OnBegin() override;
};

// Plays a linear step with this step's continuation; this step stays the current one and passes
// the recognizer's outcomes on to it.
class ConversationPlayLinearStep final : public ConversationStepBase {
 public:
  ConversationPlayLinearStep() = default;
  void ProcessAnswerError(const std::shared_ptr<RecognitionError>& recognitionError) override;
  void ProcessAnswerResult(const std::shared_ptr<RecognitionError>& recognitionError) override;

  ConversationStepLink _linearStep;  // a ConversationLinearStepBase
  ConversationStepLink _nextStepBase;

 protected:
  void OnBegin() override;
  void OnStop() override;

 private:
  Platform::Ref<ConversationLinearStepBase> _playing;
};

}  // namespace Velmoor::App::Wordvale
