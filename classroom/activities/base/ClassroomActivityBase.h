#pragma once
// ClassroomActivityBase: the scene component at the root of every classroom lesson's view.
//
// Life of an activity object, as the level runner drives it:
//   clone of the descriptor's view → SetPreviousActivitiesResults → Show (FailureCounter 0, all
//   phrases stopped, a new Passed result, Activate once, OnShow, the root cover fades out,
//   ApplyDescriptors, ResetState(Passed)) → CheckResult polled → on accept: StopPlayingAllPhrases,
//   ApplyDescriptors, CheckResult, PlayResultPhrase, OnBeforeUpdateResult, UpdateResult →
//   restart (ResetState(Passed), the mistake hints follow) or Hide → Show again for the next
//   activity of the same kind, or CloseAndDestroy.
//
// Every phrase of the classroom speaks through one shared queue (static): one phrase at a time,
// later requests wait, repeats are dropped, an interrupting request cuts the current one.
// Help hands, the inactivity tutorial and the mistake hints are routines on the activity object;
// all times are game time except the phrase delays (unscaled). Main thread only.
//
// The mirrored (two-device) mode is not built: IsOnline and IsSlave stay false, so every
// activity acts as the driving side.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "classroom/activities/base/ClassroomActivityData.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Platform {
class Animator;
class Camera;
class GameObject;
class Transform;
}  // namespace Platform

namespace Velmoor::Rarerar::Account {
class AccountBase;
}

namespace Velmoor::App {
class IUIController;
}

namespace Velmoor::App::Classroom {

class ClassroomActivityDescriptor;
class ClassroomLevelViewController;
class IClassroomService;
class MosselSounds;
class NumberSounds;

// An end callback of a phrase request with an identity: copies of one callback are the same
// callback (a request repeated with it is dropped), two callbacks made apart are different.
class PhraseCallback {
 public:
  PhraseCallback() = default;
  PhraseCallback(std::nullptr_t) {}
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, PhraseCallback> &&
                                              std::is_invocable_v<F&>>>
  PhraseCallback(F&& callback) {
    Base::Action<> action(std::forward<F>(callback));
    if (action) _callback = std::make_shared<const Base::Action<>>(std::move(action));
  }
  explicit operator bool() const noexcept { return static_cast<bool>(_callback); }
  void operator()() const {
    if (_callback) (*_callback)();
  }
  bool operator==(const PhraseCallback& other) const noexcept {
    return _callback == other._callback;
  }

 private:
  std::shared_ptr<const Base::Action<>> _callback;
};

class ClassroomActivityBase : public Platform::MonoBehaviour {
 public:
  using ResultType = ClassroomActivityResult::ResultType;

  ClassroomActivityBase();
  ~ClassroomActivityBase() override;

  // ---- the level runner's calls ----------------------------------------------------------
  void Show(const std::shared_ptr<ClassroomLevelViewController>& viewController,
            const Platform::Ref<ClassroomActivityDescriptor>& config,
            const ClassroomActivityData& data);
  virtual void Hide(Base::Action<> onComplete);
  virtual void ResetState(ResultType result);
  // Rebuilds the scene: BeforeReset, ResetStateInternal, AfterReset.
  void ResetState();
  void ApplyDescriptors();
  void CloseAndDestroy();
  virtual ResultType CheckResult() = 0;
  virtual void OnBeforeUpdateResult() {}
  virtual void UpdateResult(Base::Action<> onComplete);
  virtual void PlayResultPhrase(ResultType result);
  virtual void PlayGoodbyePhrase(Base::Action<> onEnd);
  virtual void OnShowFAQ();
  virtual void SetPreviousActivitiesResults(const std::vector<ClassroomActivityResult>& results);
  virtual bool CanBeFailedComplete() const { return FailureCounter > 2; }

  // ---- the shared phrase queue -------------------------------------------------------------
  static void PlayLocalizedSound(const std::string& assetName, PhraseCallback onEnd = {},
                                 bool isSoundObject = false, bool interrupt = false,
                                 bool repeat = false);
  static void StopPlayingAllPhrases();
  static const Quarn::Sound::AudioInfo& CurrentAudioInfo() noexcept { return _currentAudioInfo; }
  static void SetCurrentAudioInfo(Quarn::Sound::AudioInfo info);
  static bool CurrentAudioInfoIsPlaying();
  // Whether the clip last started is the phrase `phraseId` (false for an empty id). A shipped
  // phrase's clip is named after its file, which adds the language: "<id>_<language>".
  bool IsCurrentPhrase(const std::string& phraseId) const;
  // Forgets the queue and the current phrase without touching any sound (a fresh world).
  static void ResetPhraseQueue();

  // ---- accessors -----------------------------------------------------------------------------
  ClassroomActivityResult& Result() noexcept { return _result; }
  const ClassroomActivityResult& Result() const noexcept { return _result; }
  const ClassroomActivityData& Data() const noexcept { return _data; }
  // For the few callers that add a parameter of their own (the tutorial video's title).
  ClassroomActivityData& Data() noexcept { return _data; }
  const Platform::Ref<ClassroomActivityDescriptor>& Config() const noexcept { return _config; }
  const std::shared_ptr<ClassroomLevelViewController>& ViewController() const noexcept {
    return _viewController;
  }
  const Platform::Ref<Platform::Camera>& Camera() const noexcept { return _camera; }
  const Platform::Ref<Platform::GameObject>& HelpHand() const noexcept { return _helpHand; }
  bool IsActivated() const noexcept { return _activated; }
  // Looked up in the service container on every access.
  std::shared_ptr<Rarerar::Account::AccountBase> Account() const;
  std::shared_ptr<IUIController> UI() const;
  std::shared_ptr<IClassroomService> Service() const;

  bool IsOnline() const noexcept { return _isOnline; }
  bool IsSlave() const noexcept { return _isSlave; }
  bool IsOfflineOrMaster() const noexcept { return !(_isOnline && _isSlave); }
  bool IsMaster() const noexcept { return _isOnline && !_isSlave; }
  // The primary pointer was released in this frame.
  static bool IsUserActive();

  // ---- parameters (Data().Properties) ------------------------------------------------------
  std::string GetProperty(const std::string& name, const std::string& defaultValue) const;
  // True and the text when the parameter is present (the level descriptors tell an absent
  // parameter from an empty one).
  bool TryGetProperty(const std::string& name, std::string& value) const;
  std::int32_t GetPropertyInt(const std::string& name, std::int32_t defaultValue) const;
  std::optional<std::int32_t> GetPropertyIntNullable(const std::string& name) const;
  // Invariant number format whatever the device's culture ("0.5").
  float GetPropertyFloat(const std::string& name, float defaultValue) const;
  bool GetPropertyBool(const std::string& name, bool defaultValue) const;
  std::vector<std::int32_t> GetPropertyIntArray(const std::string& name) const;

  // ---- phrases -----------------------------------------------------------------------------
  Platform::Routine PlayLocalizedSoundRoutine(std::string assetPath, Base::Action<> onEnd = {},
                                              bool isSoundObject = false, bool interrupt = false,
                                              float pause = 0.0f, bool repeate = false);
  void PlayNumberSound(std::int32_t number, bool interrupt);
  Platform::Routine PlayNumberSoundRoutine(std::int32_t number, float pause);
  // `number` from a lesson's own spoken numbers when the set has that entry, else as above.
  Platform::Routine PlayNumberSoundRoutine(Platform::Ref<NumberSounds> sounds,
                                           std::int32_t number);
  virtual void PlayExplanationsPhrase(Base::Action<> onComplete);
  virtual void OnTaskExplanationCompleted() {}
  void PlaySuccessPhrase();
  void PlayGoodbyeSuccessPhrase();
  void PlayGoodbyeFailurePhrase(Base::Action<> onEnd);

  // ---- hands, tutorials, waits ---------------------------------------------------------------
  // Broken content: the child may pass the activity (the level screen's pass button, until
  // the activity is hidden), since it cannot be answered; the error is the caller's to log.
  void OfferPassButton();
  void ShowHelpHand(const Platform::Vector3& pos, std::optional<float> scale = std::nullopt);
  void StopHelpHand();
  Platform::Routine TutorialHelpHandCoroutine(Base::Func<bool> predicate,
                                              Platform::Vector3 position, float startDelay,
                                              float delay, float duration);
  void StartWaitingMovingHand(const Platform::Vector3& startPosition,
                              const Platform::Vector3& endPosition, float startDelay, float delay,
                              float duration, float scale);
  Platform::Routine WaitMovingHandRoutine(Platform::Vector3 startPosition,
                                          Platform::Vector3 endPosition, float startDelay,
                                          float delay, float duration, float scale);
  Platform::Routine WaitMovingHandRoutineOnce(Platform::Vector3 startPosition,
                                              Platform::Vector3 endPosition, float duration,
                                              float scale);
  void StopMovingHand();
  Platform::Routine TutorialMovingHandCoroutine(Base::Func<bool> predicate,
                                                Platform::Vector3 startPosition,
                                                Platform::Vector3 endPosition, float startDelay,
                                                float delay, float duration, float scale);
  void StartWaitingNextHelpHand(float inactivityDuration, float showTime);
  Platform::Routine WaitNextHelpHandRoutine(float helpHandDelay, float showTime);
  void ResetNextHelpHand(float helpHandDelay);
  void StopNextHelpHand();
  Platform::Routine TutorialNextHandCoroutine(Base::Func<bool> predicate);
  void StopTutorialAndStartWaitingNextHelpHand();
  void StartWaitingFaqHelpHand();
  Platform::Routine WaitFaqHelpHandRoutine();
  void ResetFaqHelpHand();
  void StopFaqHelpHand();
  void StartTutorialCoroutine();
  Platform::Routine TutorialInternalCoroutine();
  virtual Platform::Routine TutorialCoroutine();
  // Stops the accept-button hand always; true when a tutorial routine was running.
  virtual bool StopTutorialCoroutine();
  Platform::Routine Wait(float delay, Base::Func<bool> predicate);
  Platform::Routine WaitInactivity(float delay, Base::Action<> onInactivity,
                                   Base::Action<> onActivity);
  Platform::Routine WaitActivity(float delay, Base::Func<bool> predicate,
                                 Base::Func<Platform::Routine> inactivityRoutine,
                                 Base::Action<> onActivity, float startDelay);
  Platform::Routine WaitActivity(float delay, Base::Func<bool> predicate,
                                 Base::Action<> onInactivity, Base::Action<> onActivity,
                                 float startDelay);
  void StopWaitActivity();
  Platform::Routine StandardInactivityTutorialCoroutine(
      Base::Func<Platform::Routine> explanationCallback, float startExplanationDelay);
  void StopExplanationRoutine();

  // ---- results and mistakes ------------------------------------------------------------------
  void OnFailResultBegan();
  Platform::Coroutine StartWorkOnMistake();
  void StopWorkOnMistake();
  Platform::Routine TryWithoutMeAndRewind(Platform::Routine demonstration,
                                          std::optional<std::string> phrase = std::nullopt);
  Platform::Routine RewindEffectRoutine(Platform::Routine demonstration);
  Platform::Routine WaitingForPlayerActionRoutine(Base::Func<bool> predicate, float pause);
  // Both unlock the screen until CheckResult is Completed, then lock it again.
  Platform::Routine WaitingForPlayerCorrectActionRoutine();
  Platform::Routine WaitingForPlayerCorrectActionRoutine(Base::Action<> onUpdate);

  // ---- the mascot ------------------------------------------------------------------------------
  void MosselHello();
  void MosselThinking();
  void MosselNono();
  void MosselFun();
  void MosselSad();
  void PlayMosselFunSound();
  void PlayMosselSadSound();
  void PlayMosselInteraction();
  virtual std::string InteractionState() const { return "Idle"; }
  // The mascot's reaction to the answer ("Fun", or "Sad" to "Sad_no_cycle"); each wait for one
  // of its states lasts at most MascotReactionWaitLimit, logged: a controller without the
  // trigger or the state must not hold up the level.
  virtual Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                                    Base::Action<> onComplete);
  virtual Platform::Routine AfterFailedCoroutineWithReset(
      Platform::Ref<Platform::Animator> animator, Base::Action<> onComplete);
  static constexpr float MascotReactionWaitLimit = 10.0f;
  // Bounded waits on a named state (layer 0) of a mascot's or monkey's animator: a controller that
  // lacks the state, or never reaches or leaves it, must not stop the lesson for good. A missing
  // animator or state ends the wait at once, the limit (in seconds) ends it too; each is logged,
  // naming the animator as `who` ("mascot", "monkey").
  Platform::Routine WaitUntilAnimatorState(Platform::Ref<Platform::Animator> animator,
                                           std::string state, float limit, std::string who);
  // Waits while the animator plays `state`; with untilEnd, only until the state's first loop ends.
  Platform::Routine WaitWhileAnimatorState(Platform::Ref<Platform::Animator> animator,
                                           std::string state, bool untilEnd, float limit,
                                           std::string who);

  // ---- utilities ------------------------------------------------------------------------------
  void ShowBubbleInWorldPosition(const Platform::Vector3& position, float direction,
                                 const std::string& text, std::optional<Platform::Color> color,
                                 std::optional<Platform::TextAlignmentOptions> alignment,
                                 float finalScale, Base::Action<> onComplete);
  void ShowBubbleWithTidInWorldPosition(const Platform::Vector3& position, float direction,
                                        const std::string& textTid, float finalScale,
                                        Base::Action<> onComplete);
  Platform::Sequence ShowRoundNumberWithFlip(
      const Platform::Ref<Platform::Transform>& numberTransform, std::int32_t value,
      float scaleXInitial, float duration, std::optional<Platform::Color> showedColor = {});
  static Platform::Tween ObjectThrow(const Platform::Ref<Platform::GameObject>& object);
  static Platform::Routine WaitForAnimationStateEnd(Platform::Ref<Platform::Animator> animator,
                                                    std::string stateName,
                                                    float normalizedCallbackTime,
                                                    Base::Action<> callback);
  static Platform::Routine WaitCoroutine(Platform::Routine customWait, Base::Action<> onComplete);
  void InstantiateIfMasterOrOffline(const Base::Action<>& create);
  // Mirrored mode only; inert.
  virtual void NetworkInstantiateObject(std::int32_t key,
                                        const Platform::Ref<Platform::GameObject>& object);

  // ---- per-showing state -----------------------------------------------------------------------
  std::int32_t FailureCounter = 0;
  bool IsWorkingOnMistakes = false;
  Base::Event<> BeforeReset;
  Base::Event<> AfterReset;

  std::string WelcomingPhrase;
  std::string TaskExplanationPhrase;
  std::string CompletedPhrase;
  std::string GoodbyePhraseSuccess;
  std::string GoodbyePhraseFail;
  float CompletedPhraseDelay = 0.0f;
  float CompletedGoodbyePhraseDelay = 0.0f;

  // ---- the view template's fields ---------------------------------------------------------
  Platform::Ref<Platform::Camera> _camera;
  Platform::Ref<Platform::Animator> _mossel;
  Platform::Ref<MosselSounds> _mosselSounds;
  Platform::Ref<Platform::GameObject> _helpHand;
  Platform::Ref<Platform::GameObject> _movingHelpHand;

 protected:
  virtual void Activate() {}
  virtual void Deactivate() {}
  virtual void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
                      const Platform::Ref<ClassroomActivityDescriptor>& config,
                      const ClassroomActivityData& data);
  virtual Platform::Routine OnFirstFail();
  virtual Platform::Routine OnSecondFail();
  virtual Platform::Routine OnThirdFail();
  virtual Platform::Routine DuringRewindRoutine();
  virtual bool IsTutorialWaitExplanation() const { return true; }
  virtual bool IsTutorialAfterWorkOnMistakes() const { return false; }
  virtual bool IsTutorialRestart() const { return false; }
  virtual std::int32_t MaxTutorialFailureCount() const { return 2; }
  virtual bool OmitWelcomingAndExplanationsPhrase() const { return FailureCounter > 0; }
  virtual void OnFirstPlay();
  // None in the base.
  virtual Platform::Routine OnFirstPlayRoutine() { return {}; }
  virtual void ResetStateInternal() {}
  virtual void OnCloseAndDestroy() {}

 private:
  struct PhraseRequest;
  // False (and onEnd called at once) when nothing could start.
  static bool StartPhrase(const Platform::Ref<Platform::Object>& audio, PhraseCallback onEnd);
  static void PlayNext();
  Platform::Routine WorkOnMistakeRoutine(Platform::Routine hint, bool lock);
  Platform::Routine HelpHandShowing(Platform::Vector3 position, float duration);
  void TriggerMossel(std::string_view trigger);
  void ShowNextHand(bool show);
  void ShowFaqHand(bool show);
  void StopRoutine(Platform::Coroutine& routine);
  float Now() const;
  void WithdrawPassButton();

  ClassroomActivityData _data;
  ClassroomActivityResult _result;
  std::shared_ptr<ClassroomLevelViewController> _viewController;
  Platform::Ref<ClassroomActivityDescriptor> _config;
  bool _activated = false;
  bool _passOffered = false;

  bool _welcomePlayedInSession = false;
  bool _explanationPhraseCompleted = false;
  Platform::Tween _delayedTween;

  Platform::Coroutine _workOnMistakeRoutine;
  Platform::Coroutine _tutorialCoroutine;
  Platform::Coroutine _waitActivityCoroutine;
  Platform::Coroutine _explanationRoutine;

  Platform::Ref<Platform::GameObject> _helpHandClone;
  Platform::Vector3 _helpHandInitialScale{1.0f, 1.0f, 1.0f};
  Platform::Ref<Platform::GameObject> _movingHandClone;
  Platform::Tween _movingHandTween;
  Platform::Coroutine _waitMovingHandRoutine;
  bool _isWaitingForMovingHand = false;

  Platform::Coroutine _waitNextHelpHandRoutine;
  bool _isWaitingForNextHelpHand = false;
  bool _isShowingNextHelpHand = false;
  float _nextHelpHandStartTime = 0.0f;
  float _nextHelpHandStopTime = 0.0f;

  Platform::Coroutine _waitFaqHelpHandRoutine;
  bool _isWaitingForFaqHelpHand = false;
  bool _isShowingFaqHelpHand = false;
  std::int32_t _showingFaqHelpHandCount = 0;
  float _faqHelpHandDelay = 5.0f;
  float _faqHelpHandStartTime = 0.0f;
  float _faqHelpHandStopTime = 0.0f;
  float _faqHelpHandShowingTime = 1.5f;

  bool _isOnline = false;
  bool _isSlave = false;

  static inline Quarn::Sound::AudioInfo _currentAudioInfo;
  static inline std::deque<std::pair<Platform::Ref<Platform::Object>, PhraseCallback>> _playQueue;
};

}  // namespace Velmoor::App::Classroom
