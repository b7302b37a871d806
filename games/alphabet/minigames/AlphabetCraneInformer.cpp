/*
 * Runs a tap game in which slices of a letter are picked up and dropped onto an outline. Init sets
 * up the outline and the slices and starts GameRoutine, which handles one slice per pass and hands
 * each position of the swing to TrackStep, which in turn runs Drop after a tap. The three commands
 * only change _craneState and the routines poll it, so a command takes effect when a routine next
 * looks. _currentLetterPartIndex picks the slice for both GameRoutine and Drop and moves on only
 * after a correct drop.
 */
#include "games/alphabet/minigames/AlphabetCraneInformer.h"

#include <cmath>
#include <cstddef>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/EngineUtil.h"
#include "games/alphabet/minigames/AlphabetCraneLetterPart.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Alphabet {

namespace {

using Platform::Ref;
using Platform::Vector3;
using Quarn::LogUtil;

constexpr const char* kHorizontal = "Horizontal";
constexpr const char* kVertical = "Vertical";
constexpr const char* kDroping = "Droping";
constexpr const char* kMoveToStartPosition = "MoveToStartPosition";
constexpr const char* kStartLoading = "StartLoading";
constexpr const char* kAction = "Action";
// The slice stops this far above the outline when lowered.
constexpr float kDropStopAbove = 0.05f;
constexpr float kWinDelay = 3.0f;
// Each slice uses three neighbouring sorting orders, one below and one above its own, so the step
// must be at least 3 to keep slices apart: with 10 they take 99 to 101, 109 to 111 and so on.
constexpr int kFirstSliceOrder = 100;
constexpr int kSliceOrderStep = 10;

void PlaySource(const Ref<Platform::AudioSource>& source) {
  if (source) source->Play();
}

void StopSource(const Ref<Platform::AudioSource>& source) {
  if (source) source->Stop();
}

void SetActive(const Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

bool AlphabetCraneInformer::IsCorrectPosition(float x, float correctPosition,
                                              float correctPositionDelta) {
  return std::abs(x - correctPosition) <= correctPositionDelta;
}

void AlphabetCraneInformer::Init(const CraneInitArgs& initArgs) {
  _initArgs = initArgs;

  if (_letterOutline) {
    _letterOutline->SetText(initArgs.Letter);
    _letterOutline->ForceMeshUpdate();
    const Platform::Bounds bounds = _letterOutline->TextBounds();
    const Ref<Platform::Transform> outline = _letterOutline->Transform();
    Vector3 position = outline->Position();
    const float bottomLinkY =
        _letterOutlineBottomLink ? _letterOutlineBottomLink->Position().y : position.y;
    // Reduces to the link's y minus the text's lower edge, so the letter stands on the link
    // whatever its height: with a lower edge 0.5 below the origin and the link at -3, the origin
    // goes to -2.5.
    position.y -= position.y + (bounds.Center().y - bounds.Extents().y) - bottomLinkY;
    outline->SetPosition(position);
  } else {
    LogUtil::LogError("AlphabetCraneInformer: no letter outline");
  }

  Quarn::Engine::EngineUtil::ClearAndDestroyGameObjects(_parts);
  const int count = initArgs.LetterPartsAmount;
  // Without a prototype no slice is made, and GameRoutine then goes straight to the win.
  for (int i = 0; i < count && _letterPartPrototype; ++i) {
    Ref<Platform::GameObject> clone = Quarn::Engine::EngineUtil::Clone(_letterPartPrototype);
    Ref<AlphabetCraneLetterPart> part = clone->GetComponent<AlphabetCraneLetterPart>();
    if (!part) {
      LogUtil::LogError("AlphabetCraneInformer: the letter part template has no letter part");
      Quarn::Engine::EngineUtil::DestroyObject(clone);
      break;
    }
    // The first slice made gets the highest mask index: with three slices the indices are 2, 1, 0
    // and the sorting orders 100, 110, 120.
    part->Init(initArgs.Letter, count - 1 - i, count, kFirstSliceOrder + kSliceOrderStep * i);
    const Vector3 centre = part->MaskBounds().Center();
    const Ref<Platform::Transform> transform = clone->Transform();
    // Cancels the mask centre's y and z, so that the visible band, not the whole label, sits where
    // the prototype stands; x is left as it is.
    transform->SetPosition(transform->Position() - Vector3(0.0f, centre.y, centre.z));
    transform->SetParent(_letterRoot, true);
    _parts.push_back(part);
  }

  SetActive(_letterPartPrototype, false);
  SetActive(_winTubesRoot, false);
  GameObject()->SetActive(true);
  StartCoroutine(GameRoutine());
}

void AlphabetCraneInformer::CommandLoadLetterPart() { _craneState = CraneState::LoadingInProgress; }

// Counts only after CommandLoadLetterPart. It may come while the hook is still moving: GameRoutine
// finishes the lift and then finds the state already set.
void AlphabetCraneInformer::CommandLoadingFinished() {
  if (_craneState == CraneState::LoadingInProgress) _craneState = CraneState::LoadingFinished;
}

// Taps during loading or on the way back are ignored, and so is a second tap during a drop, since
// the state leaves Moving with the first.
void AlphabetCraneInformer::CommandClick() {
  if (_craneState == CraneState::Moving) _craneState = CraneState::Droping;
}

void AlphabetCraneInformer::SetHelpHandTemplate(Ref<Platform::GameObject> handTemplate) {
  _helpHandTemplate = std::move(handTemplate);
}

void AlphabetCraneInformer::SetVertical(float y) {
  if (_craneAnimator) _craneAnimator->SetFloat(kVertical, y);
}

void AlphabetCraneInformer::SetHorizontal(float x) {
  if (_craneAnimator) _craneAnimator->SetFloat(kHorizontal, x);
}

void AlphabetCraneInformer::ShowHelpHand() {
  if (!_craneLetterLink) return;
  Vector3 position = _craneLetterLink->Position();
  if (_letterOutlineBottomLink) position.x = _letterOutlineBottomLink->Position().x;
  Onboarding::Tutorial::ShowTutorialHand(_helpHand, _helpHandTemplate, position, Transform());
}

void AlphabetCraneInformer::HideHelpHand() {
  if (_helpHand) Quarn::Engine::EngineUtil::DestroyObject(_helpHand);
  _helpHand = {};
}

Platform::Routine AlphabetCraneInformer::GameRoutine() {
  LogUtil::Log("Start");
  const Platform::Vector2 velocity = _initArgs.CraneVelocity;
  while (_currentLetterPartIndex < static_cast<int>(_parts.size())) {
    bool partSetted = false;
    HideHelpHand();
    _isShowingHand = false;

    co_await Platform::WaitUntil{[this] { return _craneState == CraneState::LoadingInProgress; }};

    const Ref<AlphabetCraneLetterPart> part =
        _parts[static_cast<std::size_t>(_currentLetterPartIndex)];
    if (!part) co_return;
    const Ref<Platform::Transform> partTransform = part->Transform();
    const float topY = part->MaskBounds().Center().y + part->MaskBounds().Extents().y;

    // Down to the slice: the full depth, or as soon as the magnet reaches the slice's top.
    if (_craneAnimator) _craneAnimator->SetBool(kDroping, true);
    PlaySource(_craneDownAudioSource);
    float y = velocity.y * Platform::Time::DeltaTime();
    while (y < 1.0f && _craneLetterLink->Position().y >= partTransform->Position().y + topY) {
      SetVertical(y);
      co_await Platform::NextFrame{};
      y += velocity.y * Platform::Time::DeltaTime();
    }

    if (_magnetParticeSystem) _magnetParticeSystem->Play();
    PlaySource(_magnetAudioSource);
    StopSource(_craneDownAudioSource);
    PlaySource(_craneUpAudioSource);
    const Vector3 magnet = _craneLetterLink->Position();
    // The last step can overshoot, so the slice is moved until its upper edge meets the magnet: a
    // magnet at 2 and a topY of 1 put it at 1. It is attached only then, to rise with the hook.
    partTransform->SetPosition({magnet.x, magnet.y - topY, magnet.z});
    partTransform->SetParent(_craneLetterLink, true);

    while (y >= 0.0f) {
      SetVertical(y);
      co_await Platform::NextFrame{};
      y -= velocity.y * Platform::Time::DeltaTime();
    }
    StopSource(_craneUpAudioSource);
    if (_craneAnimator) {
      _craneAnimator->SetBool(kDroping, false);
      _craneAnimator->SetTrigger(kMoveToStartPosition);
    }

    co_await Platform::WaitUntil{[this] { return _craneState == CraneState::LoadingFinished; }};
    LogUtil::Log("Move to start position");
    LogUtil::Log("Move to start position");
    float x = velocity.x * Platform::Time::DeltaTime();
    partSetted = false;
    _craneState = CraneState::Moving;
    LogUtil::Log("Moving");

    // The first forward sweep starts at the loading place; later ones turn at the swing range.
    while (!partSetted) {
      while (x < _initArgs.EndPosition && !partSetted) {
        // partSetted is passed by reference and set by TrackStep after a correct drop, which ends
        // both sweeps with x still at the drop position.
        Platform::Routine step = TrackStep(x, partSetted);
        co_await std::move(step);
        if (!partSetted) x += velocity.x * Platform::Time::DeltaTime();
      }
      while (x > _initArgs.StartPosition && !partSetted) {
        Platform::Routine step = TrackStep(x, partSetted);
        co_await std::move(step);
        if (!partSetted) x -= velocity.x * Platform::Time::DeltaTime();
      }
    }

    // Moves on only now, as Drop reads the same index. The state goes back to Loading so that taps
    // are ignored on the way back and the next pass waits for a new CommandLoadLetterPart.
    ++_currentLetterPartIndex;
    _craneState = CraneState::Loading;
    while (x >= 0.0f) {
      SetHorizontal(x);
      co_await Platform::NextFrame{};
      x -= _initArgs.ReturnToLoadingSpeed * Platform::Time::DeltaTime();
    }
    if (_currentLetterPartIndex < static_cast<int>(_parts.size()) && _craneAnimator)
      _craneAnimator->SetTrigger(kStartLoading);
  }

  SetActive(_winTubesRoot, true);
  co_await Platform::WaitSeconds{kWinDelay};
  if (_letterAnimator) _letterAnimator->SetTrigger(kAction);
  AllPartDropCompleted.Raise();
}

// Handles one position of the swing: it either gives up one frame or, after a tap, plays a whole
// drop before returning. The track position does not change meanwhile, so the verdict reached
// before the drop still fits when the slice lands.
Platform::Routine AlphabetCraneInformer::TrackStep(float x, bool& partSetted) {
  SetHorizontal(x);
  const bool correct =
      IsCorrectPosition(x, _initArgs.CorrectPosition, _initArgs.CorrectPositionDelta);
  switch (Quarn::Util::CheckSwitch(correct, _isShowingHand)) {
    case Quarn::Util::Switch::On:
      ShowHelpHand();
      break;
    case Quarn::Util::Switch::Off:
      HideHelpHand();
      break;
    case Quarn::Util::Switch::Pass:
      break;
  }
  if (_craneState == CraneState::Droping) {
    LogUtil::Log("Start droping");
    Platform::Routine drop = Drop(correct);
    co_await std::move(drop);
    LogUtil::Log("End droping");
    _craneState = CraneState::Moving;
    if (correct) {
      HideHelpHand();
      partSetted = true;
    }
    co_return;
  }
  co_await Platform::NextFrame{};
}

Platform::Routine AlphabetCraneInformer::Drop(bool correct) {
  const Platform::Vector2 velocity = _initArgs.CraneVelocity;
  const Ref<AlphabetCraneLetterPart> part =
      _parts[static_cast<std::size_t>(_currentLetterPartIndex)];
  const Ref<Platform::Transform> partTransform = part->Transform();
  const Ref<Platform::Transform> outline = _letterOutline->Transform();

  if (_craneAnimator) _craneAnimator->SetBool(kDroping, true);
  float y = 0.0f;
  PlaySource(_craneDownAudioSource);
  while (y < 1.0f && partTransform->Position().y >= outline->Position().y + kDropStopAbove) {
    SetVertical(y);
    co_await Platform::NextFrame{};
    y += velocity.y * Platform::Time::DeltaTime();
  }
  StopSource(_craneDownAudioSource);

  if (correct) {
    if (_magnetParticeSystem) _magnetParticeSystem->Stop();
    StopSource(_magnetAudioSource);
    // Every slice's label shows the whole letter, so giving each the outline's exact position
    // makes the bands line up. Leaving the magnet here keeps the slice from rising with the hook.
    partTransform->SetPosition(outline->Position());
    partTransform->SetParent(_letterRoot, true);
    LetterPartDropCompleted.Raise();
  } else {
    // The slice stays on the magnet, with its sound and particles left on, ready for another try.
    LetterPartDropError.Raise();
  }

  PlaySource(_craneUpAudioSource);
  while (y > 0.0f) {
    SetVertical(y);
    co_await Platform::NextFrame{};
    y -= velocity.y * Platform::Time::DeltaTime();
  }
  StopSource(_craneUpAudioSource);
  // The loop's last value is above 0, so the hook is put fully up here.
  SetVertical(0.0f);
  if (_craneAnimator) _craneAnimator->SetBool(kDroping, false);
}

// With these values a slice is accepted from about 0.4 to 0.6 on the track. One sweep takes about
// 3.3 seconds, and the hook needs at most about 0.7 seconds to go down.
CraneInitArgs AlphabetCraneTestStarter::DefaultArgs() {
  CraneInitArgs args;
  args.Letter = "B";
  args.LetterPartsAmount = 3;
  args.StartPosition = 0.0f;
  args.EndPosition = 1.0f;
  args.CorrectPosition = 0.5f;
  args.CorrectPositionDelta = 0.1f;
  args.CraneVelocity = {0.3f, 1.5f};
  args.ReturnToLoadingSpeed = 1.5f;
  return args;
}

void AlphabetCraneTestStarter::Start() {
  Ref<AlphabetCraneInformer> crane = _crane ? _crane : GetComponent<AlphabetCraneInformer>();
  if (!crane) {
    LogUtil::LogError("AlphabetCraneTestStarter: no crane to start");
    return;
  }
  // An empty letter discards all the editor-set arguments, not only the letter.
  crane->Init(_initArgs.Letter.empty() ? DefaultArgs() : _initArgs);
}

}  // namespace Velmoor::App::Alphabet
