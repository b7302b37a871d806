/*
 * Runs an activity from being shown to being destroyed. Show stores the data and ends in
 * ResetState, which starts a round: the phrases, then a first play or a hint after a mistake, and
 * the inactivity tutorial. Phrases pass through a queue shared by all activities, and their end
 * callbacks move both the queue and the lesson on. Timed work runs in coroutines whose handles are
 * kept, so that a new round, a result or closing can stop them. Missing sounds or a missing mascot
 * are passed over so that the lesson can continue.
 */
#include "classroom/activities/base/ClassroomActivityBase.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "base/Parse.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/core/tasks/ITask.h"
#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/text/TextMesh.h"
#include "shell/app/services/IClassroomService.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/backend/account/AccountBase.h"

namespace Velmoor::App::Classroom {

using Platform::Coroutine;
using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;
using Quarn::Service::IService;
using Quarn::Sound::AudioInfo;

namespace {

constexpr float kPhraseStopFade = 0.66f;
constexpr float kGoodbyeAfterCompletedPause = 0.4f;
constexpr float kActivityNextHandInactivity = 10.0f;
constexpr float kActivityNextHandShowTime = 1.5f;
// Both this and the tap count below must be reached before TutorialCoroutine changes from the FAQ
// hand to the accept-button hand.
constexpr int kActivityFaqShowingsBeforeHandOver = 3;
constexpr int kActivityTapsBeforeHandOver = 3;

// Whether a Play-next will run when the current phrase ends: either it is subscribed to that end,
// or the phrase was started by Play-next itself. Keeps the chain single.
bool phraseChainPending = false;
// The object the current phrase was started from (clip or sound asset).
Ref<Platform::Object> currentPhraseObject;

// Compares the starting object first, since a sound asset is not the clip it plays. The clip
// comparison also covers a phrase handed in through SetCurrentAudioInfo, for which no starting
// object is known.
bool IsCurrentPhraseAudio(const Ref<Platform::Object>& audio) {
  const AudioInfo& current = ClassroomActivityBase::CurrentAudioInfo();
  if (currentPhraseObject && currentPhraseObject == audio) return true;
  return current.Clip() && current.Clip() == audio;
}

// Drops the end subscribers of the phrase now playing; its pending chain goes with them.
void DropCurrentPhraseSubscribers() {
  const AudioInfo& current = ClassroomActivityBase::CurrentAudioInfo();
  if (const auto& task = current.Task()) task->ClearEndEvent();
  phraseChainPending = false;
}

// Successful starts so far: tells an end callback whether it started a phrase itself.
std::uint64_t phraseStarts = 0;

// The current phrase plays (fading counts) and has not yet reached its end: inside the end
// callbacks of a phrase stopped by a fade its source still sounds, but its task is over.
bool IsPhraseSpeaking() {
  const AudioInfo& current = ClassroomActivityBase::CurrentAudioInfo();
  // A sound that has a task counts as speaking only while that task is active; one without a task
  // counts for as long as it is heard.
  if (!current.IsPlaying()) return false;
  return !current.Task() || current.Task()->State() == Reo::TaskState::Active;
}

// Returns false when the current phrase has no task to listen to. The queue stores this result in
// phraseChainPending, so the flag is not set for a subscription that was not made.
bool SubscribeToCurrentPhraseEnd(Base::Action<> callback) {
  const auto& task = ClassroomActivityBase::CurrentAudioInfo().Task();
  if (!task) return false;
  task->End().Subscribe(
      [callback = std::move(callback)](Reo::ITask&, const Base::Any&, bool) { callback(); });
  return true;
}

// The parameter text under the name, else under its upper-case form; only text counts.
const std::string* FindActivityProperty(const ClassroomActivityProperties& properties,
                                        const std::string& name) {
  // The exact name wins over the upper-case one: for "count" the keys are tried as "count", then
  // "COUNT". The result is null when neither exists, and otherwise points into the given
  // properties, so it must not outlive them.
  if (const std::string* value = properties.Find(name)) return value;
  std::string upper = name;
  // The characters pass through unsigned char because toupper is undefined for negative values
  // other than EOF.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return properties.Find(upper);
}

}  // namespace

ClassroomActivityBase::ClassroomActivityBase() = default;
ClassroomActivityBase::~ClassroomActivityBase() = default;

// ---- services
// ------------------------------------------------------------------------------------

std::shared_ptr<Rarerar::Account::AccountBase> ClassroomActivityBase::Account() const {
  return IService::Get<Rarerar::Account::AccountBase>();
}

std::shared_ptr<IUIController> ClassroomActivityBase::UI() const {
  return IService::Get<IUIController>();
}

std::shared_ptr<IClassroomService> ClassroomActivityBase::Service() const {
  return IService::Get<IClassroomService>();
}

// True only in a frame in which the main button is released, so it has to be polled each frame; a
// held button does not count as activity.
bool ClassroomActivityBase::IsUserActive() { return Platform::Input::GetMouseButtonUp(0); }

float ClassroomActivityBase::Now() const { return Platform::Time::Time(); }

// Takes the handle by reference and clears it, so a second stop does nothing and a later test of
// the handle shows that no routine is held.
void ClassroomActivityBase::StopRoutine(Coroutine& routine) {
  if (routine) StopCoroutine(routine);
  routine = {};
}

// ---- life cycle
// ----------------------------------------------------------------------------------

void ClassroomActivityBase::Show(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  // With the counter at 0, the ResetState at the end takes the first-play branch and not the hint
  // branch.
  FailureCounter = 0;
  // The queue is shared between activities, so phrases left by the previous one are dropped before
  // this one asks for its own.
  StopPlayingAllPhrases();
  _config = config;
  _viewController = viewController;
  _result = ClassroomActivityResult{};
  _data = data;
  // Activate is paired with the Deactivate in Hide. Showing an activity again without hiding it
  // does not activate it twice.
  if (!_activated) {
    Activate();
    _activated = true;
  }
  GameObject()->SetActive(true);
  // The hook runs once the data and result are stored and the object is active, but before the
  // descriptors and the first reset, so what it prepares is ready for both.
  OnShow(viewController, config, data);
  UI()->FadeOutAll({}, true);
  ApplyDescriptors();
  ResetState(ResultType::Passed);
}

void ClassroomActivityBase::OnShow(const std::shared_ptr<ClassroomLevelViewController>&,
                                   const Ref<ClassroomActivityDescriptor>&,
                                   const ClassroomActivityData&) {}

void ClassroomActivityBase::SetPreviousActivitiesResults(
    const std::vector<ClassroomActivityResult>&) {}

void ClassroomActivityBase::OfferPassButton() {
  _passOffered = true;
  if (_viewController) _viewController->OfferPassButton(true);
}

// The flag records that this activity made the offer. Without one the call leaves the button
// alone, so Hide and CloseAndDestroy can both call it.
void ClassroomActivityBase::WithdrawPassButton() {
  if (!_passOffered) return;
  _passOffered = false;
  if (_viewController) _viewController->OfferPassButton(false);
}

void ClassroomActivityBase::Hide(Base::Action<> onComplete) {
  if (_activated) {
    Deactivate();
    _activated = false;
  }
  WithdrawPassButton();
  if (_viewController) _viewController->HideBubble();
  // The callback is handed to the fade and is not called directly here, so the caller must not
  // take the activity as hidden when Hide returns.
  UI()->FadeInAll(std::move(onComplete), true);
}

// Starts a round. The board is reset first, then the phrases are requested, then either the first
// play or the hint for the current failure count is started, and the tutorial comes last.
void ClassroomActivityBase::ResetState(ResultType result) {
  _result.Result = result;
  ResetState();
  // Cleared before this round's phrases: an empty or missing phrase ends at once, before the
  // tutorial below starts waiting for it.
  _explanationPhraseCompleted = false;
  if (!OmitWelcomingAndExplanationsPhrase()) {
    if (!_welcomePlayedInSession) {
      // Set before the phrase is requested, so a reset that comes while the welcome still speaks
      // asks for the explanation only.
      _welcomePlayedInSession = true;
      const Ref<ClassroomActivityBase> self(this);
      // The explanation is requested from the end callback of the welcome, so the two follow each
      // other. The callback checks self because a phrase can end after its activity has been
      // destroyed.
      PlayLocalizedSound(WelcomingPhrase, [self] {
        if (self) self->PlayExplanationsPhrase({});
      });
    } else {
      PlayExplanationsPhrase({});
    }
  }
  // When the service does not allow work on mistakes, the count is cleared on each reset, so each
  // round starts like the first and no hint is run.
  if (!Service()->CanStartWorkOnMistakes()) {
    FailureCounter = 0;
    OnFirstPlay();
  } else if (FailureCounter < 1) {
    OnFirstPlay();
  } else {
    // A restart while an earlier hint still runs replaces it rather than running two.
    StopWorkOnMistake();
    _workOnMistakeRoutine = StartWorkOnMistake();
  }
  StopTutorialCoroutine();
  // After a failure, a lesson with IsTutorialAfterWorkOnMistakes gets no tutorial here:
  // WorkOnMistakeRoutine starts it once the hint is over, so that the two do not run side by side.
  if (FailureCounter < MaxTutorialFailureCount() && !IsTutorialRestart() &&
      (FailureCounter == 0 || !IsTutorialAfterWorkOnMistakes())) {
    _tutorialCoroutine = StartCoroutine(TutorialInternalCoroutine());
  }
}

// Resets only the board, between the two events. DuringRewindRoutine uses this form in the middle
// of a demonstration, where a new round with phrases and a tutorial would be out of place.
void ClassroomActivityBase::ResetState() {
  BeforeReset.Raise();
  ResetStateInternal();
  AfterReset.Raise();
}

// A missing config, a missing list and empty entries are all skipped. Show calls this before the
// first reset, so the descriptors act on the activity before its round begins.
void ClassroomActivityBase::ApplyDescriptors() {
  if (!_config) return;
  const auto events = _config->LevelDescriptors();
  if (!events) return;
  for (const Ref<LevelDescriptorEvent>& event : *events) {
    if (event) event->Invoke(*this);
  }
}

// Stops the tutorial, the phrases and the delayed call before the object is destroyed, and lets
// the derived class finish while the object still exists. A goodbye still waiting in _delayedTween
// is cancelled.
void ClassroomActivityBase::CloseAndDestroy() {
  WithdrawPassButton();
  if (_tutorialCoroutine) StopRoutine(_tutorialCoroutine);
  StopPlayingAllPhrases();
  if (_delayedTween) _delayedTween.Kill();
  _delayedTween = {};
  OnCloseAndDestroy();
  Platform::Object::Destroy(GameObject());
}

// A lesson without a first-play routine returns an empty one, which is not started.
void ClassroomActivityBase::OnFirstPlay() {
  Routine routine = OnFirstPlayRoutine();
  if (routine) StartCoroutine(std::move(routine));
}

Routine ClassroomActivityBase::OnFirstFail() { return {}; }
Routine ClassroomActivityBase::OnSecondFail() { return {}; }
Routine ClassroomActivityBase::OnThirdFail() { return {}; }

void ClassroomActivityBase::NetworkInstantiateObject(std::int32_t,
                                                     const Ref<Platform::GameObject>&) {}

// Creates only on the master or offline, so that the other participants in a shared lesson do not
// run the creation themselves.
void ClassroomActivityBase::InstantiateIfMasterOrOffline(const Base::Action<>& create) {
  if (IsOfflineOrMaster() && create) create();
}

// ---- parameters --------------------------------------------------------------------------------

std::string ClassroomActivityBase::GetProperty(const std::string& name,
                                               const std::string& defaultValue) const {
  // The default stands in only for a missing parameter. One that is present but empty is returned
  // as an empty string.
  const std::string* value = FindActivityProperty(_data.Properties, name);
  return value != nullptr ? *value : defaultValue;
}

bool ClassroomActivityBase::TryGetProperty(const std::string& name, std::string& value) const {
  const std::string* found = FindActivityProperty(_data.Properties, name);
  if (found == nullptr) {
    // The output is cleared on failure, so a caller that reuses the variable does not go on with
    // the value of an earlier lookup.
    value.clear();
    return false;
  }
  value = *found;
  return true;
}

// A missing parameter and one that is not a number both give the default. Callers that must tell
// an absent value from a real 0 use the nullable form.
std::int32_t ClassroomActivityBase::GetPropertyInt(const std::string& name,
                                                   std::int32_t defaultValue) const {
  return GetPropertyIntNullable(name).value_or(defaultValue);
}

std::optional<std::int32_t> ClassroomActivityBase::GetPropertyIntNullable(
    const std::string& name) const {
  const std::string* value = FindActivityProperty(_data.Properties, name);
  std::int32_t parsed = 0;
  if (value == nullptr || !Base::TryParseInt32(*value, parsed)) return std::nullopt;
  return parsed;
}

float ClassroomActivityBase::GetPropertyFloat(const std::string& name, float defaultValue) const {
  const std::string* value = FindActivityProperty(_data.Properties, name);
  float parsed = 0.0f;
  // Authored numbers are read with the invariant culture, so "0.5" means one half on a device that
  // writes decimals with a comma too.
  if (value == nullptr ||
      !Base::TryParseFloat(*value, Base::CultureInfo::InvariantCulture(), parsed)) {
    return defaultValue;
  }
  return parsed;
}

bool ClassroomActivityBase::GetPropertyBool(const std::string& name, bool defaultValue) const {
  const std::string* value = FindActivityProperty(_data.Properties, name);
  bool parsed = false;
  if (value == nullptr || !Base::TryParseBool(*value, parsed)) return defaultValue;
  return parsed;
}

// Reads a comma-separated list as a whole or not at all: "1,2,3" gives three numbers, while
// "1,x,3" gives an empty list and not the two good ones. A missing parameter gives an empty list
// too, so callers can't tell these cases apart.
std::vector<std::int32_t> ClassroomActivityBase::GetPropertyIntArray(
    const std::string& name) const {
  const std::string* value = FindActivityProperty(_data.Properties, name);
  if (value == nullptr) return {};
  std::vector<std::int32_t> numbers;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = value->find(',', start);
    const std::string piece =
        value->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    std::int32_t parsed = 0;
    if (!Base::TryParseInt32(piece, parsed)) return {};
    numbers.push_back(parsed);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return numbers;
}

// ---- the shared phrase queue
// ---------------------------------------------------------------------

namespace {

// Tells a waiting caller whether its callback will be used. With either of the dropped outcomes
// the callback was not stored and will not run through the queue; PlayLocalizedSoundRoutine relies
// on this.
enum class ActivityPhraseOutcome { Ended, Started, Queued, DroppedAsPlaying, DroppedAsQueued };

}  // namespace

// Being nested, it has the class's own access to the queue and StartPhrase, while the outcome type
// stays local to this source file.
struct ClassroomActivityBase::PhraseRequest {
  // The request of PlayLocalizedSound, telling what became of it.
  static ActivityPhraseOutcome Play(const std::string& assetName, const PhraseCallback& onEnd,
                                    bool isSoundObject, bool interrupt, bool repeat) {
    // An empty name and a sound that can't be loaded both count as a phrase that ends at once. The
    // callback then runs before this call returns, so callers must have their state ready
    // beforehand.
    if (assetName.empty()) {
      onEnd();
      return ActivityPhraseOutcome::Ended;
    }
    const Ref<Platform::Object> audio =
        IService::Get<IClassroomService>()->LoadLocalizedSound(assetName, isSoundObject);
    if (!audio) {
      onEnd();
      return ActivityPhraseOutcome::Ended;
    }
    if (!IsPhraseSpeaking()) {
      StartPhrase(audio, onEnd);
      return ActivityPhraseOutcome::Started;
    }
    // An interrupting request for the phrase already speaking lets it finish and does not start it
    // over.
    if (interrupt) {
      if (IsCurrentPhraseAudio(audio)) return ActivityPhraseOutcome::DroppedAsPlaying;
      // The queue and the end subscribers go before the stop. Otherwise the end of the old phrase
      // could run its callbacks or start a queued phrase just before the new one begins. The
      // callbacks of the dropped phrases are not run.
      _playQueue.clear();
      DropCurrentPhraseSubscribers();
      _currentAudioInfo.Stop();
      StartPhrase(audio, onEnd);
      return ActivityPhraseOutcome::Started;
    }
    if (!repeat) {
      if (IsCurrentPhraseAudio(audio)) return ActivityPhraseOutcome::DroppedAsPlaying;
      // A queued phrase counts as the same only when both the sound and the callback match, so a
      // second request with another callback is still queued and gets its call.
      const auto same = [&](const auto& pair) {
        return pair.first == audio && pair.second == onEnd;
      };
      if (std::any_of(_playQueue.begin(), _playQueue.end(), same)) {
        return ActivityPhraseOutcome::DroppedAsQueued;
      }
    }
    _playQueue.emplace_back(audio, onEnd);
    // One subscription serves the whole queue. If A speaks and B and C are added, only B
    // subscribes to the end of A; C is reached when B ends. A second subscription would start two
    // phrases at once.
    if (_playQueue.size() == 1 && !phraseChainPending) {
      phraseChainPending = SubscribeToCurrentPhraseEnd([] { PlayNext(); });
    }
    return ActivityPhraseOutcome::Queued;
  }
};

void ClassroomActivityBase::PlayLocalizedSound(const std::string& assetName, PhraseCallback onEnd,
                                               bool isSoundObject, bool interrupt, bool repeat) {
  PhraseRequest::Play(assetName, onEnd, isSoundObject, interrupt, repeat);
}

// Returns true only if something is heard. In that case onEnd waits for the end of the phrase;
// otherwise it has already run when this returns.
bool ClassroomActivityBase::StartPhrase(const Ref<Platform::Object>& audio, PhraseCallback onEnd) {
  AudioInfo info;
  if (const auto sound = audio.As<Quarn::Sound::Sound>()) {
    info = Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
  } else if (const auto clip = audio.As<Platform::AudioClip>()) {
    info = Quarn::Sound::SoundUtil::PlayInstance(clip, std::nullopt, std::nullopt, false,
                                                 std::nullopt);
  }
  if (!info.IsPlaying()) {
    // Nothing plays (an object of another kind, or the sound is off): the sequence goes on as
    // for a missing phrase instead of waiting for an end that never comes.
    onEnd();
    return false;
  }
  // The new phrase must be stored before the subscription below, which attaches to whatever is
  // current at that moment.
  _currentAudioInfo = info;
  currentPhraseObject = audio;
  // No Play-next is tied to the new phrase yet. PlayNext sets the flag again after a successful
  // start, because its callback carries the queue on.
  phraseChainPending = false;
  ++phraseStarts;
  if (onEnd) SubscribeToCurrentPhraseEnd([onEnd] { onEnd(); });
  return true;
}

// Takes the front phrase off the queue before starting it, so anything its callback does already
// sees the shortened queue. An empty queue ends the chain.
void ClassroomActivityBase::PlayNext() {
  if (_playQueue.empty()) {
    phraseChainPending = false;
    return;
  }
  auto [audio, callback] = std::move(_playQueue.front());
  _playQueue.pop_front();
  const bool started = StartPhrase(audio, [callback = callback] {
    // Comparing the number of starts before and after the callback shows whether it started a
    // phrase itself. In that case the queue waits for that phrase; without the test the next one
    // would speak over it.
    const std::uint64_t before = phraseStarts;
    callback();
    if (phraseStarts != before && IsPhraseSpeaking()) {
      // The callback started a phrase of its own: the queue waits for it, still one at a time.
      if (!_playQueue.empty() && !phraseChainPending) {
        phraseChainPending = SubscribeToCurrentPhraseEnd([] { PlayNext(); });
      }
      return;
    }
    PlayNext();
  });
  // If nothing could play, StartPhrase has already run the callback, and with it the next step of
  // the queue. The flag then belongs to that inner step and must not be overwritten here.
  if (started) phraseChainPending = true;
}

bool ClassroomActivityBase::CurrentAudioInfoIsPlaying() { return IsPhraseSpeaking(); }

// Matches the clip's name with or without the language ending: with a language name of "en", the
// id "hello" matches the clips "hello" and "hello_en". False when no clip is known.
bool ClassroomActivityBase::IsCurrentPhrase(const std::string& phraseId) const {
  const Platform::Ref<Platform::AudioClip>& clip = _currentAudioInfo.Clip();
  if (phraseId.empty() || !clip) return false;
  const std::string& name = clip->Name();
  if (name == phraseId) return true;
  const std::shared_ptr<IClassroomService> service = Service();
  return service && name == phraseId + "_" + service->LanguageName();
}

// Takes over a sound started elsewhere. The object it came from is not known, so the old one is
// cleared and can't be mistaken for the source of the new sound.
void ClassroomActivityBase::SetCurrentAudioInfo(Quarn::Sound::AudioInfo info) {
  _currentAudioInfo = std::move(info);
  currentPhraseObject = {};
  phraseChainPending = false;
}

// Drops the subscribers before the fading stop, so neither the phrase cut short nor the queued
// ones run their callbacks. A lesson step waiting for such a callback has to be stopped
// separately.
void ClassroomActivityBase::StopPlayingAllPhrases() {
  _playQueue.clear();
  if (IsPhraseSpeaking()) {
    DropCurrentPhraseSubscribers();
    _currentAudioInfo.Stop(kPhraseStopFade);
    _currentAudioInfo = {};
    currentPhraseObject = {};
  }
}

// Only forgets the queue and the current phrase. It does not stop a sound, unlike
// StopPlayingAllPhrases.
void ClassroomActivityBase::ResetPhraseQueue() {
  _playQueue.clear();
  _currentAudioInfo = {};
  currentPhraseObject = {};
  phraseChainPending = false;
}

Routine ClassroomActivityBase::PlayLocalizedSoundRoutine(std::string assetPath,
                                                         Base::Action<> onEnd, bool isSoundObject,
                                                         bool interrupt, float pause,
                                                         bool repeate) {
  // The flag is shared because the phrase's callback can outlive this routine when the routine is
  // stopped first; a local in the routine's frame would be gone by then.
  auto ended = std::make_shared<bool>(false);
  const PhraseCallback callback([ended, onEnd] {
    *ended = true;
    if (onEnd) onEnd();
  });
  const bool dropped = PhraseRequest::Play(assetPath, callback, isSoundObject, interrupt,
                                           repeate) == ActivityPhraseOutcome::DroppedAsPlaying;
  // A repeat of the phrase that speaks is dropped: this waiter then ends with that copy instead
  // of waiting for an end of its own that never comes.
  const AudioInfo playing = dropped ? _currentAudioInfo : AudioInfo{};
  Platform::WaitUntil phraseEnded{
      [ended, dropped, playing] { return *ended || (dropped && !playing.IsPlaying()); }};
  co_await std::move(phraseEnded);
  // Reached with the flag unset when the request was dropped and the copy already speaking has
  // ended. The callback then runs here, so onEnd is called once in either case.
  if (!*ended) callback();
  if (pause != 0.0f) co_await Platform::WaitSeconds{pause};
}

void ClassroomActivityBase::PlayNumberSound(std::int32_t number, bool interrupt) {
  const std::string name =
      Base::Format(Service()->ActivityConfig()->NumberAudioFileNameTemplate(), number);
  PlayLocalizedSound(name, {}, false, interrupt, false);
}

Routine ClassroomActivityBase::PlayNumberSoundRoutine(std::int32_t number, float pause) {
  const std::string name =
      Base::Format(Service()->ActivityConfig()->NumberAudioFileNameTemplate(), number);
  Routine phrase = PlayLocalizedSoundRoutine(name, {}, false, false, pause, false);
  co_await std::move(phrase);
}

Routine ClassroomActivityBase::PlayNumberSoundRoutine(Ref<NumberSounds> sounds,
                                                      std::int32_t number) {
  // The list is indexed by the number itself, so entry 0 is the sound for 0 and a list of 11
  // covers 0 to 10. Without a list, or outside it, the phrase is found through the configured name
  // template.
  if (sounds && number >= 0 && static_cast<std::size_t>(number) < sounds->Sounds().size()) {
    Routine speech =
        PlayLocalizedSoundRoutine(sounds->Sounds()[static_cast<std::size_t>(number)]);
    co_await std::move(speech);
    co_return;
  }
  Routine speech = PlayNumberSoundRoutine(number, 0.0f);
  co_await std::move(speech);
}

void ClassroomActivityBase::PlayExplanationsPhrase(Base::Action<> onComplete) {
  // Cleared before the tutorial is started on the next line, so a tutorial that waits for the
  // explanation waits for this phrase and is not released by an earlier one.
  _explanationPhraseCompleted = false;
  if (IsTutorialRestart() && FailureCounter < MaxTutorialFailureCount()) StartTutorialCoroutine();
  const Ref<ClassroomActivityBase> self(this);
  PlayLocalizedSound(TaskExplanationPhrase, [self, onComplete = std::move(onComplete)] {
    if (!self) return;
    // The caller's callback runs before the flag is set, so a waiting tutorial is released only
    // after it, and the lesson's own hook comes last.
    if (onComplete) onComplete();
    self->_explanationPhraseCompleted = true;
    self->OnTaskExplanationCompleted();
  });
}

void ClassroomActivityBase::OnShowFAQ() {
  // The weak pointer keeps a long phrase from holding the level screen alive. If the screen has
  // gone by the end of the phrase, the action is skipped.
  const std::weak_ptr<ClassroomLevelViewController> screen = _viewController;
  PlayExplanationsPhrase([screen] {
    if (const auto vc = screen.lock(); vc && vc->OnFAQPopupClickedAction) {
      vc->OnFAQPopupClickedAction();
    }
  });
}

// Only Completed is answered with a phrase here; the other results stay silent.
void ClassroomActivityBase::PlayResultPhrase(ResultType result) {
  if (result == ResultType::Completed) PlaySuccessPhrase();
}

// Plays the completed phrase, at once or after its delay, and the goodbye 0.4 seconds after it
// ends. Without a completed phrase the goodbye follows after its own delay. The subscribers are
// dropped first so that the fading stop does not set off an earlier phrase's callbacks.
void ClassroomActivityBase::PlaySuccessPhrase() {
  if (IsPhraseSpeaking()) DropCurrentPhraseSubscribers();
  _currentAudioInfo.Stop(kPhraseStopFade);
  const Ref<ClassroomActivityBase> self(this);
  const auto goodbyeAfterPause = [self] {
    if (!self) return;
    self->_delayedTween = Platform::Tweens::DelayedCall(
        kGoodbyeAfterCompletedPause,
        [self] {
          if (self) self->PlayGoodbyeSuccessPhrase();
        },
        true);
  };
  if (CompletedPhrase.empty()) {
    _delayedTween = Platform::Tweens::DelayedCall(
        CompletedGoodbyePhraseDelay,
        [self] {
          if (self) self->PlayGoodbyeSuccessPhrase();
        },
        true);
  } else if (CompletedPhraseDelay == 0.0f) {
    PlayLocalizedSound(CompletedPhrase, goodbyeAfterPause);
  } else {
    _delayedTween = Platform::Tweens::DelayedCall(
        CompletedPhraseDelay,
        [self, goodbyeAfterPause] {
          if (self) PlayLocalizedSound(self->CompletedPhrase, goodbyeAfterPause);
        },
        true);
  }
}

void ClassroomActivityBase::PlayGoodbyeSuccessPhrase() {
  // Cancels a goodbye still waiting, so that calling this directly does not lead to a second one
  // when the delay runs out.
  if (_delayedTween) _delayedTween.Kill();
  _delayedTween = {};
  _currentAudioInfo.Stop(kPhraseStopFade);
  if (!GoodbyePhraseSuccess.empty()) {
    PlayLocalizedSound(GoodbyePhraseSuccess, {}, false, false, false);
  } else {
    PlayLocalizedSound("Classroom_goodbye_success", {}, true, false, false);
  }
}

// Speaks only after a failed result. For another result nothing is played and onEnd is not called,
// so a caller can't count on it in every case.
void ClassroomActivityBase::PlayGoodbyePhrase(Base::Action<> onEnd) {
  if (_result.Result == ResultType::Failed) PlayGoodbyeFailurePhrase(std::move(onEnd));
}

void ClassroomActivityBase::PlayGoodbyeFailurePhrase(Base::Action<> onEnd) {
  if (_delayedTween) _delayedTween.Kill();
  _delayedTween = {};
  _currentAudioInfo.Stop(kPhraseStopFade);
  if (!GoodbyePhraseFail.empty()) {
    PlayLocalizedSound(GoodbyePhraseFail, std::move(onEnd), false, false, false);
  } else {
    PlayLocalizedSound("Classroom_goodbye_failure", std::move(onEnd), true, false, false);
  }
}

// ---- help hands
// ----------------------------------------------------------------------------------

void ClassroomActivityBase::ShowHelpHand(const Vector3& pos, std::optional<float> scale) {
  // The hand is copied from its template on first use and then shown and hidden again. Without a
  // template the request has no effect.
  if (!_helpHandClone) {
    if (!_helpHand) return;
    _helpHandClone = Platform::Object::Instantiate(_helpHand, Transform(), false);
    _helpHandInitialScale = _helpHandClone->Transform()->LocalScale();
  }
  // A template kept hidden in its view makes a hidden clone.
  _helpHandClone->SetActive(true);
  _helpHandClone->Transform()->SetPosition(pos);
  // The scale is a factor on the size the clone was made with, not on its present size. A clone of
  // size 2 shown twice with 0.5 is 1 both times and does not shrink further.
  _helpHandClone->Transform()->SetLocalScale(scale ? _helpHandInitialScale * *scale
                                                   : _helpHandInitialScale);
}

void ClassroomActivityBase::StopHelpHand() {
  if (_helpHandClone) _helpHandClone->SetActive(false);
}

Routine ClassroomActivityBase::TutorialHelpHandCoroutine(Base::Func<bool> predicate,
                                                         Vector3 position, float startDelay,
                                                         float delay, float duration) {
  const Ref<ClassroomActivityBase> self(this);
  // The delay counts from the moment the hand appears, since WaitActivity does not wait for the
  // showing to end. With a delay of 5 and a duration of 2, the hand is away for about 3 seconds
  // between showings.
  Routine wait = WaitActivity(delay, std::move(predicate),
                              Base::Func<Routine>([self, position, duration]() -> Routine {
                                return self->HelpHandShowing(position, duration);
                              }),
                              Base::Action<>([self] {
                                if (self) self->StopHelpHand();
                              }),
                              startDelay);
  co_await std::move(wait);
}

Routine ClassroomActivityBase::HelpHandShowing(Vector3 position, float duration) {
  ShowHelpHand(position);
  co_await Platform::WaitSeconds{duration};
  StopHelpHand();
}

void ClassroomActivityBase::StartWaitingMovingHand(const Vector3& startPosition,
                                                   const Vector3& endPosition, float startDelay,
                                                   float delay, float duration, float scale) {
  // A second request while the hand is running is ignored along with its positions. To point
  // somewhere else, call StopMovingHand first.
  if (_isWaitingForMovingHand) return;
  _isWaitingForMovingHand = true;
  _waitMovingHandRoutine = StartCoroutine(
      WaitMovingHandRoutine(startPosition, endPosition, startDelay, delay, duration, scale));
}

Routine ClassroomActivityBase::WaitMovingHandRoutine(Vector3 startPosition, Vector3 endPosition,
                                                     float startDelay, float delay, float duration,
                                                     float scale) {
  co_await Platform::WaitSeconds{startDelay};
  // The loop has no end of its own. StopMovingHand stops it through the stored handle.
  while (true) {
    Routine once = WaitMovingHandRoutineOnce(startPosition, endPosition, duration, scale);
    co_await std::move(once);
    co_await Platform::WaitSeconds{delay};
  }
}

Routine ClassroomActivityBase::WaitMovingHandRoutineOnce(Vector3 startPosition, Vector3 endPosition,
                                                         float duration, float scale) {
  if (!_movingHandClone) {
    // Without a template the routine ends at once; the loop above still waits its delay, so it
    // does not spin within one frame.
    if (!_movingHelpHand) co_return;
    _movingHandClone = Platform::Object::Instantiate(_movingHelpHand, Transform(), false);
    _movingHandClone->Transform()->SetLocalScale({scale, scale, scale});
  }
  _movingHandClone->SetActive(true);
  const Ref<Platform::Transform> hand = _movingHandClone->Transform();
  hand->SetPosition(startPosition);
  _movingHandTween =
      Platform::Tweens::Move(hand, endPosition, duration).SetEase(Platform::Ease::InCubic);
  // Waits as long as the move takes and then for the end of that frame, so the last step is drawn
  // before the hand is hidden.
  co_await Platform::WaitSeconds{duration};
  co_await Platform::EndOfFrame{};
  if (_movingHandClone) _movingHandClone->SetActive(false);
}

// The move is ended before the hand is hidden, and the flag is cleared so that
// StartWaitingMovingHand works again. Calling this with nothing running is harmless.
void ClassroomActivityBase::StopMovingHand() {
  if (_movingHandTween) _movingHandTween.Kill();
  _movingHandTween = {};
  if (_movingHandClone) _movingHandClone->SetActive(false);
  if (_isWaitingForMovingHand) {
    _isWaitingForMovingHand = false;
    StopRoutine(_waitMovingHandRoutine);
  }
}

Routine ClassroomActivityBase::TutorialMovingHandCoroutine(Base::Func<bool> predicate,
                                                           Vector3 startPosition,
                                                           Vector3 endPosition, float startDelay,
                                                           float delay, float duration,
                                                           float scale) {
  StartWaitingMovingHand(startPosition, endPosition, startDelay, delay, duration, scale);
  Platform::WaitUntil predicateHolds{std::move(predicate)};
  co_await std::move(predicateHolds);
  StopMovingHand();
}

// ---- the accept-button hand ---------------------------------------------------------------------

void ClassroomActivityBase::ShowNextHand(bool show) {
  if (_viewController) _viewController->ShowNextButtonHelpHand(show);
}

void ClassroomActivityBase::ShowFaqHand(bool show) {
  if (_viewController) _viewController->ShowFaqButtonHelpHand(show);
}

void ClassroomActivityBase::StartWaitingNextHelpHand(float inactivityDuration, float showTime) {
  // There are three cases: no routine yet starts one; a visible hand gets a stop time of 0, which
  // has long passed, so it goes at the next check; a hand still waiting is put off. With 10
  // seconds and a call at 27, it appears after 37.
  if (!_isWaitingForNextHelpHand) {
    _isWaitingForNextHelpHand = true;
    _isShowingNextHelpHand = false;
    _waitNextHelpHandRoutine =
        StartCoroutine(WaitNextHelpHandRoutine(inactivityDuration, showTime));
  } else if (_isShowingNextHelpHand) {
    _nextHelpHandStopTime = 0.0f;
  } else {
    _nextHelpHandStartTime = Now() + inactivityDuration;
  }
}

Routine ClassroomActivityBase::WaitNextHelpHandRoutine(float helpHandDelay, float showTime) {
  _nextHelpHandStartTime = Now() + helpHandDelay;
  while (true) {
    // The condition reads the member at each check and not a copy, which is how ResetNextHelpHand
    // can move the time while the routine waits.
    Platform::WaitUntil handDue{[this] { return Now() > _nextHelpHandStartTime; }};
    co_await std::move(handDue);
    _nextHelpHandStopTime = Now() + showTime;
    ShowNextHand(true);
    _isShowingNextHelpHand = true;
    Platform::WaitUntil handShownLongEnough{[this] { return Now() > _nextHelpHandStopTime; }};
    co_await std::move(handShownLongEnough);
    ShowNextHand(false);
    _isShowingNextHelpHand = false;
    _nextHelpHandStartTime = Now() + helpHandDelay;
  }
}

// Puts the hand off, or hides it, after a tap. It does not start the waiting, so a tap in a lesson
// without this hand has no effect.
void ClassroomActivityBase::ResetNextHelpHand(float helpHandDelay) {
  if (!_isWaitingForNextHelpHand) return;
  if (_isShowingNextHelpHand) {
    _nextHelpHandStopTime = 0.0f;
  } else {
    _nextHelpHandStartTime = Now() + helpHandDelay;
  }
}

void ClassroomActivityBase::StopNextHelpHand() {
  if (!_isWaitingForNextHelpHand) return;
  StopRoutine(_waitNextHelpHandRoutine);
  _isWaitingForNextHelpHand = false;
  // The routine was stopped partway, so the code after its wait that hides the hand will not run;
  // a visible hand has to be hidden here.
  if (_isShowingNextHelpHand) {
    ShowNextHand(false);
    _isShowingNextHelpHand = false;
  }
}

Routine ClassroomActivityBase::TutorialNextHandCoroutine(Base::Func<bool> predicate) {
  StartWaitingNextHelpHand(kActivityNextHandInactivity, kActivityNextHandShowTime);
  while (true) {
    // The condition is copied for each wait and not moved, since the loop needs it again after
    // each tap.
    Platform::WaitUntil nextTap{predicate};
    co_await std::move(nextTap);
    ResetNextHelpHand(kActivityNextHandInactivity);
  }
}

// The order can't be turned round: StopTutorialCoroutine also stops the accept-button hand, so it
// would end the waiting just started.
void ClassroomActivityBase::StopTutorialAndStartWaitingNextHelpHand() {
  StopTutorialCoroutine();
  StartWaitingNextHelpHand(kActivityNextHandInactivity, kActivityNextHandShowTime);
}

// ---- the FAQ-button hand
// --------------------------------------------------------------------------

void ClassroomActivityBase::StartWaitingFaqHelpHand() {
  if (_isWaitingForFaqHelpHand) return;
  _isWaitingForFaqHelpHand = true;
  _isShowingFaqHelpHand = false;
  // The count starts again with each new wait, so showings from an earlier tutorial do not bring
  // the hand-over closer.
  _showingFaqHelpHandCount = 0;
  _waitFaqHelpHandRoutine = StartCoroutine(WaitFaqHelpHandRoutine());
}

Routine ClassroomActivityBase::WaitFaqHelpHandRoutine() {
  _faqHelpHandStartTime = Now() + _faqHelpHandDelay;
  while (true) {
    Platform::WaitUntil faqHandDue{[this] { return Now() > _faqHelpHandStartTime; }};
    co_await std::move(faqHandDue);
    _faqHelpHandStopTime = Now() + _faqHelpHandShowingTime;
    ShowFaqHand(true);
    _isShowingFaqHelpHand = true;
    Platform::WaitUntil faqHandShownLongEnough{[this] { return Now() > _faqHelpHandStopTime; }};
    co_await std::move(faqHandShownLongEnough);
    // Counts a showing once it is over, whether it lasted its full time or was cut short by a tap.
    _showingFaqHelpHandCount += 1;
    ShowFaqHand(false);
    _isShowingFaqHelpHand = false;
    _faqHelpHandStartTime = Now() + _faqHelpHandDelay;
  }
}

void ClassroomActivityBase::ResetFaqHelpHand() {
  if (!_isWaitingForFaqHelpHand) return;
  // A tap while the hand is visible makes its stop time pass at once; otherwise the full delay
  // starts again from now.
  if (_isShowingFaqHelpHand) {
    _faqHelpHandStopTime = 0.0f;
  } else {
    _faqHelpHandStartTime = Now() + _faqHelpHandDelay;
  }
}

void ClassroomActivityBase::StopFaqHelpHand() {
  if (!_isWaitingForFaqHelpHand) return;
  StopRoutine(_waitFaqHelpHandRoutine);
  _isWaitingForFaqHelpHand = false;
  if (_isShowingFaqHelpHand) {
    ShowFaqHand(false);
    _isShowingFaqHelpHand = false;
  }
}

// ---- the inactivity tutorial -------------------------------------------------------------------

void ClassroomActivityBase::StartTutorialCoroutine() {
  StopTutorialCoroutine();
  _tutorialCoroutine = StartCoroutine(TutorialInternalCoroutine());
}

Routine ClassroomActivityBase::TutorialInternalCoroutine() {
  // Waits only if an explanation is spoken at all. When the lesson omits it, this round requests
  // no phrase that would set the flag, and the tutorial would not begin.
  if (IsTutorialWaitExplanation() && !OmitWelcomingAndExplanationsPhrase()) {
    Platform::WaitUntil explanationEnded{[this] { return _explanationPhraseCompleted; }};
    co_await std::move(explanationEnded);
  }
  Routine tutorial = TutorialCoroutine();
  co_await std::move(tutorial);
}

Routine ClassroomActivityBase::TutorialCoroutine() {
  StartWaitingFaqHelpHand();
  int taps = 0;
  while (true) {
    Platform::WaitUntil tap{[] { return IsUserActive(); }};
    co_await std::move(tap);
    ResetFaqHelpHand();
    taps += 1;
    // The test is made only after a tap. With five taps but two showings the FAQ hand goes on, and
    // the first tap after the third showing hands over. The routine then awaited has an endless
    // loop, so this one does not count further.
    if (_showingFaqHelpHandCount >= kActivityFaqShowingsBeforeHandOver &&
        taps >= kActivityTapsBeforeHandOver) {
      StopFaqHelpHand();
      Routine nextHand = TutorialNextHandCoroutine([] { return IsUserActive(); });
      co_await std::move(nextHand);
    }
  }
}

bool ClassroomActivityBase::StopTutorialCoroutine() {
  // Done before the test below because the accept-button hand can run with no tutorial, as after
  // StopTutorialAndStartWaitingNextHelpHand. The return value tells only whether a running
  // tutorial was stopped.
  StopNextHelpHand();
  if (!_tutorialCoroutine || !_tutorialCoroutine.IsRunning()) {
    _tutorialCoroutine = {};
    return false;
  }
  StopRoutine(_tutorialCoroutine);
  StopHelpHand();
  StopFaqHelpHand();
  StopMovingHand();
  return true;
}

// ---- waits
// -----------------------------------------------------------------------------------------

Routine ClassroomActivityBase::Wait(float delay, Base::Func<bool> predicate) {
  // Ends when more than the delay has passed or the condition holds, whichever is first. The
  // condition is tested before the first frame is given up, so one that already holds costs no
  // frame. An empty condition makes this a plain wait.
  const float start = Now();
  while (true) {
    if (Now() - start > delay) co_return;
    if (predicate && predicate()) co_return;
    co_await Platform::NextFrame{};
  }
}

Routine ClassroomActivityBase::WaitInactivity(float delay, Base::Action<> onInactivity,
                                              Base::Action<> onActivity) {
  float deadline = Now() + delay;
  while (true) {
    // A frame passes before the first check, so the tap that led to this wait is not taken for new
    // activity.
    co_await Platform::NextFrame{};
    if (IsUserActive()) {
      if (onActivity) onActivity();
      co_return;
    }
    if (Now() >= deadline) {
      // The deadline is renewed before the callback, so onInactivity is repeated after each
      // further delay until the first tap ends the routine. With a delay of 5 that is at about 5,
      // 10 and 15 seconds.
      deadline = Now() + delay;
      if (onInactivity) onInactivity();
    }
  }
}

Routine ClassroomActivityBase::WaitActivity(float delay, Base::Func<bool> predicate,
                                            Base::Func<Routine> inactivityRoutine,
                                            Base::Action<> onActivity, float startDelay) {
  Routine first = Wait(startDelay, predicate);
  co_await std::move(first);
  // If the condition is met during the start delay, the routine ends without calling onActivity,
  // since no help was shown that would need clearing away.
  if (predicate()) co_return;
  while (true) {
    // The help runs beside the wait and is not awaited, so an answer can cut it short through
    // StopWaitActivity. The handle holds the newest run only.
    if (inactivityRoutine) _waitActivityCoroutine = StartCoroutine(inactivityRoutine());
    Routine wait = Wait(delay, predicate);
    co_await std::move(wait);
    if (predicate()) {
      StopWaitActivity();
      if (onActivity) onActivity();
      co_return;
    }
  }
}

Routine ClassroomActivityBase::WaitActivity(float delay, Base::Func<bool> predicate,
                                            Base::Action<> onInactivity, Base::Action<> onActivity,
                                            float startDelay) {
  Routine first = Wait(startDelay, predicate);
  co_await std::move(first);
  if (predicate()) co_return;
  while (true) {
    // Unlike the routine form, this runs a plain action at the start of each period, so there is
    // nothing to stop when the condition holds. The action and the condition are called without a
    // test and must not be empty.
    onInactivity();
    Routine wait = Wait(delay, predicate);
    co_await std::move(wait);
    if (predicate()) {
      if (onActivity) onActivity();
      co_return;
    }
  }
}

void ClassroomActivityBase::StopWaitActivity() { StopRoutine(_waitActivityCoroutine); }

Routine ClassroomActivityBase::StandardInactivityTutorialCoroutine(
    Base::Func<Routine> explanationCallback, float startExplanationDelay) {
  co_await Platform::WaitSeconds{startExplanationDelay};
  // The first explanation comes after the delay without looking at taps. Only then does the wait
  // for inactivity begin, which repeats it after each further delay of the same length until the
  // player taps.
  _explanationRoutine = StartCoroutine(explanationCallback());
  const Ref<ClassroomActivityBase> self(this);
  Routine inactivity = WaitInactivity(
      startExplanationDelay,
      [self, explanationCallback] {
        if (self) self->_explanationRoutine = self->StartCoroutine(explanationCallback());
      },
      [self] {
        if (!self) return;
        self->StopExplanationRoutine();
        self->StopRoutine(self->_tutorialCoroutine);
        self->StopFaqHelpHand();
        self->StopMovingHand();
      });
  co_await std::move(inactivity);
}

void ClassroomActivityBase::StopExplanationRoutine() { StopRoutine(_explanationRoutine); }

// ---- results and mistakes
// ------------------------------------------------------------------------

void ClassroomActivityBase::UpdateResult(Base::Action<> onComplete) {
  // Ends the hint and the tutorial before the callback, so neither can act on the lesson once the
  // caller has moved on. The result itself is not changed here.
  StopWorkOnMistake();
  StopTutorialCoroutine();
  if (onComplete) onComplete();
}

void ClassroomActivityBase::OnFailResultBegan() {
  // Must come before the reset that starts the next round, because ResetState and
  // StartWorkOnMistake pick the hint from this count.
  FailureCounter += 1;
  _result.Result = ResultType::Failed;
  if (FailureCounter >= 3 && _viewController) {
    const Ref<ClassroomActivityBase> self(this);
    // From the third failure on, the screen is given an action for the tutorial video. It is only
    // stored here and runs when the screen calls it.
    _viewController->OnPlayTutorialVideoAction = [self] {
      if (self) self->Service()->OnPlayTutorialVideo(self);
    };
  }
}

Coroutine ClassroomActivityBase::StartWorkOnMistake() {
  // The first failure gets the first hint with the screen left free. Each later one, the second,
  // third and so on, gets the second hint with the screen locked.
  if (FailureCounter == 1) {
    MosselHello();
    return StartCoroutine(WorkOnMistakeRoutine(OnFirstFail(), false));
  }
  MosselThinking();
  return StartCoroutine(WorkOnMistakeRoutine(OnSecondFail(), true));
}

void ClassroomActivityBase::StopWorkOnMistake() { StopRoutine(_workOnMistakeRoutine); }

Routine ClassroomActivityBase::WorkOnMistakeRoutine(Routine hint, bool lock) {
  if (lock) IsWorkingOnMistakes = true;
  if (_viewController) _viewController->SetScreenLocked(lock);
  if (lock && _viewController) _viewController->SetControlHidden(true);
  co_await std::move(hint);
  // Unlocked even when this routine did not lock the screen, because a hint that used
  // WaitingForPlayerActionRoutine leaves it locked behind it.
  if (_viewController) _viewController->SetScreenLocked(false);
  if (lock) {
    if (_viewController) _viewController->SetControlHidden(false);
    IsWorkingOnMistakes = false;
  }
  // The counterpart of the test in ResetState: a lesson that wants its tutorial after the hint
  // gets it here, provided the failures are still below the limit.
  if (FailureCounter < MaxTutorialFailureCount() && !IsTutorialRestart() &&
      IsTutorialAfterWorkOnMistakes()) {
    StartTutorialCoroutine();
  }
}

Routine ClassroomActivityBase::TryWithoutMeAndRewind(Routine demonstration,
                                                     std::optional<std::string> phrase) {
  const std::string name =
      phrase ? *phrase : Service()->ActivityConfig()->NowTryToSolveItYourselfAudioName();
  // The phrase interrupts whatever is speaking, so that it fits the moment when the demonstration
  // is taken back. Without a phrase of its own the lesson uses the configured one.
  Routine speech = PlayLocalizedSoundRoutine(name, {}, false, true, 0.0f, false);
  co_await std::move(speech);
  if (demonstration) {
    Routine rewind = RewindEffectRoutine(std::move(demonstration));
    co_await std::move(rewind);
  }
  PlayExplanationsPhrase({});
}

Routine ClassroomActivityBase::RewindEffectRoutine(Routine demonstration) {
  co_await Platform::WaitSeconds{0.4f};
  Ref<Platform::GameObject> overlay;
  if (_viewController) {
    // The overlay lies over the screen only while the demonstration runs. Without a screen there
    // is none, and the demonstration still plays.
    overlay = _viewController->SetAdditionalEffect(Service()->ActivityConfig()->RewindEffect());
  }
  co_await std::move(demonstration);
  if (overlay) Platform::Object::Destroy(overlay);
  co_await Platform::WaitSeconds{0.3f};
}

Routine ClassroomActivityBase::DuringRewindRoutine() {
  co_await Platform::WaitSeconds{1.0f};
  // Puts the board back one second in, without a new round, and then leaves 1.5 seconds before the
  // rewind counts as done.
  ResetState();
  co_await Platform::WaitSeconds{1.5f};
}

Routine ClassroomActivityBase::WaitingForPlayerActionRoutine(Base::Func<bool> predicate,
                                                             float pause) {
  if (_viewController) _viewController->SetScreenLocked(false);
  // The condition means that the step is still open: the wait lasts while it is true, the opposite
  // of the predicates in WaitActivity. The screen is free meanwhile and locked again afterwards.
  Platform::WaitWhile stepDone{predicate};
  co_await std::move(stepDone);
  if (_viewController) _viewController->SetScreenLocked(true);
  if (pause > 0.0f) co_await Platform::WaitSeconds{pause};
}

// Inside a locked hint the child must be able to answer: the screen is unlocked while waiting.
Routine ClassroomActivityBase::WaitingForPlayerCorrectActionRoutine() {
  Routine answerRight = WaitingForPlayerActionRoutine(
      [this] { return CheckResult() != ResultType::Completed; }, 0.0f);
  co_await std::move(answerRight);
}

Routine ClassroomActivityBase::WaitingForPlayerCorrectActionRoutine(Base::Action<> onUpdate) {
  Routine answerRightNow = WaitingForPlayerActionRoutine(
      [this, onUpdate] {
        // Runs at each check, before the answer is judged, so the lesson can refresh what
        // CheckResult looks at.
        if (onUpdate) onUpdate();
        return CheckResult() != ResultType::Completed;
      },
      0.0f);
  co_await std::move(answerRightNow);
}

// ---- the mascot
// ------------------------------------------------------------------------------------

namespace {

void PlayMosselSoundInstance(const Ref<Quarn::Sound::Sound>& sound) {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

}  // namespace

void ClassroomActivityBase::MosselHello() {
  if (_mossel) _mossel->SetTrigger("Hello");
}

void ClassroomActivityBase::MosselThinking() {
  if (_mossel) _mossel->SetTrigger(Base::Format("Thinking_{0}", Platform::Random::Range(1, 3)));
}

void ClassroomActivityBase::MosselNono() {
  if (_mossel) _mossel->SetTrigger("Nonono");
  if (_mosselSounds) PlayMosselSoundInstance(_mosselSounds->WrongSound());
}

void ClassroomActivityBase::MosselFun() {
  // The sound comes first and does not depend on the mascot, so it is heard even when
  // TriggerMossel finds none and only logs.
  PlayMosselFunSound();
  TriggerMossel("Fun");
}

void ClassroomActivityBase::MosselSad() {
  PlayMosselSadSound();
  TriggerMossel("Sad");
}

void ClassroomActivityBase::TriggerMossel(std::string_view trigger) {
  // A view without its mascot is a content fault: the reaction is skipped, the lesson goes on.
  if (!_mossel) {
    Quarn::LogUtil::LogError(
        *this, "The mascot is missing for its \"" + std::string(trigger) + "\" reaction.");
    return;
  }
  _mossel->SetTrigger(trigger);
}

void ClassroomActivityBase::PlayMosselFunSound() {
  if (_mosselSounds) PlayMosselSoundInstance(_mosselSounds->HappySound());
}

void ClassroomActivityBase::PlayMosselSadSound() {
  if (_mosselSounds) PlayMosselSoundInstance(_mosselSounds->SadSound());
}

void ClassroomActivityBase::PlayMosselInteraction() {
  // A tap on the mascot counts only while it is in its interaction state, so it can't break into a
  // reaction to an answer.
  if (!_mossel || !_mossel->GetCurrentAnimatorStateInfo(0).IsName(InteractionState())) return;
  const int r = Platform::Random::Range(1, 4);
  if (r == 1) {
    _mossel->SetTrigger("Hello");
  } else {
    _mossel->SetTrigger(Base::Format("Thinking_{0}", r - 1));
  }
  // The value picks both the reaction and the sound: 1 is "Hello" with the first sound, 3 is
  // "Thinking_2" with the third. With a shorter list the mascot moves without a sound.
  if (_mosselSounds && _mosselSounds->InteractionSounds().size() >= static_cast<std::size_t>(r)) {
    PlayMosselSoundInstance(_mosselSounds->InteractionSounds()[static_cast<std::size_t>(r - 1)]);
  }
}

Routine ClassroomActivityBase::AfterCompletedCoroutine(Ref<Platform::Animator> animator,
                                                       Base::Action<> onComplete) {
  if (_mosselSounds) PlayMosselSoundInstance(_mosselSounds->HappySound());
  // Without the mascot the lesson still ends: only its reaction is missing.
  if (animator) {
    animator->SetTrigger("Fun");
    // The trigger does not change the state at once, so the routine first waits until the mascot
    // has left "Idle". Waiting for "Fun" straight away would find another state and end
    // immediately. Both waits have a limit, so onComplete is still reached when the animation
    // hangs.
    Routine leftIdle =
        WaitWhileAnimatorState(animator, "Idle", false, MascotReactionWaitLimit, "mascot");
    co_await std::move(leftIdle);
    Routine funEnded =
        WaitWhileAnimatorState(animator, "Fun", false, MascotReactionWaitLimit, "mascot");
    co_await std::move(funEnded);
  } else {
    Quarn::LogUtil::LogError(*this, "No mascot to react to the answer.");
  }
  if (onComplete) onComplete();
}

Routine ClassroomActivityBase::AfterFailedCoroutineWithReset(Ref<Platform::Animator> animator,
                                                             Base::Action<> onComplete) {
  if (_mosselSounds) PlayMosselSoundInstance(_mosselSounds->SadSound());
  // Without the mascot the lesson still ends: only its reaction is missing.
  if (animator) {
    animator->SetTrigger("Sad");
    Routine leftIdle =
        WaitWhileAnimatorState(animator, "Idle", false, MascotReactionWaitLimit, "mascot");
    co_await std::move(leftIdle);
    // The trigger is "Sad" but the state waited for is "Sad_no_cycle"; the two names have to
    // follow the animator's controller.
    Routine sadEnded =
        WaitWhileAnimatorState(animator, "Sad_no_cycle", false, MascotReactionWaitLimit, "mascot");
    co_await std::move(sadEnded);
  } else {
    Quarn::LogUtil::LogError(*this, "No mascot to react to the answer.");
  }
  if (onComplete) onComplete();
}

namespace {

// False, logged, when there is no animator or its controller has no such state on layer 0.
bool CanWaitForAnimatorState(const ClassroomActivityBase& lesson,
                             const Ref<Platform::Animator>& animator, const std::string& state,
                             const std::string& who) {
  if (!animator) {
    Quarn::LogUtil::LogError(lesson, Base::Format("No {0} to reach its state {1}.", who, state));
    return false;
  }
  // Checked beforehand because a state that does not exist can't be entered, and waiting for it
  // would hold the lesson up for the whole limit.
  if (!animator->HasState(0, Platform::Animator::StringToHash(state))) {
    Quarn::LogUtil::LogError(
        lesson, Base::Format("The {0} has no state {1}; the lesson goes on.", who, state));
    return false;
  }
  return true;
}

}  // namespace

Routine ClassroomActivityBase::WaitUntilAnimatorState(Ref<Platform::Animator> animator,
                                                      std::string state, float limit,
                                                      std::string who) {
  if (!CanWaitForAnimatorState(*this, animator, state, who)) co_return;
  const float start = Platform::Time::Time();
  // Three things end the wait: the animator is gone, the state is reached, or the limit has
  // passed. The check after it logs only the last, so an animator destroyed with its view is no
  // error.
  Platform::WaitUntil reached{[animator, state, start, limit] {
    return !animator || animator->GetCurrentAnimatorStateInfo(0).IsName(state) ||
           Platform::Time::Time() - start > limit;
  }};
  co_await std::move(reached);
  if (animator && !animator->GetCurrentAnimatorStateInfo(0).IsName(state)) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The {0} did not reach its state {1}; the lesson goes on.", who, state));
  }
}

Routine ClassroomActivityBase::WaitWhileAnimatorState(Ref<Platform::Animator> animator,
                                                      std::string state, bool untilEnd,
                                                      float limit, std::string who) {
  if (!CanWaitForAnimatorState(*this, animator, state, who)) co_return;
  const float start = Platform::Time::Time();
  // Without untilEnd the wait lasts until the state is left. With it, one full pass is enough: a
  // time of 0.98 still waits and 1.0 ends it, which suits a state that holds its last pose.
  const auto inState = [animator, state, untilEnd] {
    if (!animator) return false;
    const Platform::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    return info.IsName(state) && (!untilEnd || info.NormalizedTime() < 1.0f);
  };
  Platform::WaitWhile staying{
      [inState, start, limit] { return inState() && Platform::Time::Time() - start <= limit; }};
  co_await std::move(staying);
  // Asked again after the wait: if the animator is still in the state, it was the limit that ended
  // the wait, and that is logged.
  if (inState()) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The {0} stays in its state {1}; the lesson goes on.", who, state));
  }
}

// ---- utilities
// ---------------------------------------------------------------------------------------

void ClassroomActivityBase::ShowBubbleInWorldPosition(
    const Vector3& position, float direction, const std::string& text,
    std::optional<Platform::Color> color, std::optional<Platform::TextAlignmentOptions> alignment,
    float finalScale, Base::Action<> onComplete) {
  // The screen places bubbles by viewport position, so the world point is converted with the
  // lesson's camera. Both the camera and the view controller must be set before this is called.
  const Vector3 viewport = _camera->WorldToViewportPoint(position);
  _viewController->ShowBubble(viewport, direction, text, color, alignment, finalScale,
                              std::move(onComplete));
}

void ClassroomActivityBase::ShowBubbleWithTidInWorldPosition(const Vector3& position,
                                                             float direction,
                                                             const std::string& textTid,
                                                             float finalScale,
                                                             Base::Action<> onComplete) {
  const Vector3 viewport = _camera->WorldToViewportPoint(position);
  _viewController->ShowBubbleWithTid(viewport, direction, textTid, finalScale,
                                     std::move(onComplete));
}

Platform::Sequence ClassroomActivityBase::ShowRoundNumberWithFlip(
    const Ref<Platform::Transform>& numberTransform, std::int32_t value, float scaleXInitial,
    float duration, std::optional<Platform::Color> showedColor) {
  // The number is narrowed to nothing, changed while it can't be seen, and widened again. A
  // duration of 0.6 gives 0.3 to each half.
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.Append(Platform::Tweens::ScaleX(numberTransform, 0.0f, duration / 2.0f));
  sequence.AppendCallback([numberTransform, value, showedColor] {
    // The number may have been destroyed while the sequence ran, so the callback tests it before
    // it looks for the text.
    if (!numberTransform) return;
    const auto text = numberTransform->GetComponentInChildren<Platform::TextMesh>(true);
    if (!text) return;
    if (showedColor) text->SetColor(*showedColor);
    // The value -1 stands for an unknown number and is shown as a question mark.
    text->SetText(value == -1 ? std::string("?") : std::to_string(value));
  });
  sequence.Append(Platform::Tweens::ScaleX(numberTransform, scaleXInitial, duration / 2.0f));
  return sequence;
}

Platform::Tween ClassroomActivityBase::ObjectThrow(const Ref<Platform::GameObject>& object) {
  const Ref<Platform::Transform> transform = object->Transform();
  // The object drops 50 units in two seconds, slowly at first, and is destroyed at the end, so the
  // caller must not keep using it after the throw.
  return Platform::Tweens::MoveY(transform, transform->Position().y - 50.0f, 2.0f)
      .SetEase(Platform::Ease::InQuad)
      .OnComplete([object] {
        if (object) Platform::Object::Destroy(object);
      });
}

Routine ClassroomActivityBase::WaitForAnimationStateEnd(Ref<Platform::Animator> animator,
                                                        std::string stateName,
                                                        float normalizedCallbackTime,
                                                        Base::Action<> callback) {
  // The animator must already be in the state: if it is not, this wait ends at once and the
  // callback runs early. The callback also runs when the state is left before the given time or
  // the animator is gone.
  Platform::WaitWhile callbackTimeReached{[animator, stateName, normalizedCallbackTime] {
    if (!animator) return false;
    const auto info = animator->GetCurrentAnimatorStateInfo(0);
    return info.IsName(stateName) && info.NormalizedTime() <= normalizedCallbackTime;
  }};
  co_await std::move(callbackTimeReached);
  if (callback) callback();
  // The second wait lasts until the state is left and has no limit, so a looping state holds the
  // routine until something else moves the animator on.
  Platform::WaitWhile stateLeft{[animator, stateName] {
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(stateName);
  }};
  co_await std::move(stateLeft);
}

Routine ClassroomActivityBase::WaitCoroutine(Routine customWait, Base::Action<> onComplete) {
  co_await std::move(customWait);
  if (onComplete) onComplete();
}

}  // namespace Velmoor::App::Classroom
