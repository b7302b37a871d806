/*
 * Runs a choice between loaders, of which one carries the pack with the target number of balls. A
 * tap on a loader raises Selected, and the controller sends the others aside and has the chosen
 * one load its balls; when it has driven to the middle it raises Loaded, and the controller plays
 * the shots as one sequence ending in EndSet. A right choice completes the activity, while a wrong
 * one brings the remaining loaders back for another try. Loaders and controller share one tempo,
 * which divides the shot times.
 */
#include "edition/math/tennis/MarwenTennisActivity.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Errors.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/kit/MarwenActivitySupport.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::Marwen::Core::Activities::Tennis {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using Quarn::LogUtil;

namespace {

const int& SpeedId() {
  static const int id = Platform::Animator::StringToHash("Speed");
  return id;
}

// Sorted by a fresh uniform random key per element.
template <class T>
std::vector<T> Shuffled(const std::vector<T>& values) {
  std::vector<std::pair<float, T>> keyed;
  keyed.reserve(values.size());
  for (const T& value : values) keyed.emplace_back(Platform::Random::Value(), value);
  // Compares the keys alone, so T needs no ordering of its own, and equal keys keep their input
  // order.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> shuffled;
  shuffled.reserve(values.size());
  for (auto& [key, value] : keyed) shuffled.push_back(std::move(value));
  return shuffled;
}

// Source and clip are both optional: if either is missing the sound is skipped without a log.
void PlayOnce(const Ref<Platform::AudioSource>& source, const Ref<Platform::AudioClip>& clip) {
  if (source && clip) source->PlayOneShot(clip);
}

void Trigger(const Ref<Platform::Animator>& animator, const char* name) {
  if (animator) animator->SetTrigger(name);
}

Platform::Tween FadeSprite(const Ref<Platform::SpriteRenderer>& sprite, float alpha,
                           float seconds) {
  return Platform::Tweens::ToTarget(
      sprite, [sprite] { return sprite->Color().a; },
      [sprite](float value) {
        // The colour is read again at each step, so only alpha is overwritten and a tint changed
        // during the fade survives.
        Platform::Color colour = sprite->Color();
        colour.a = value;
        sprite->SetColor(colour);
      },
      alpha, seconds);
}

}  // namespace

// ---- loader ----

MarwenTennisLoaderController::MarwenTennisLoaderController(
    Ref<MarwenTennisLoaderHierarchy> hierarchy, Ref<MarwenTennisBallPackHierarchy> pack,
    bool isTarget, float speed)
    : _hierarchy(std::move(hierarchy)), _pack(std::move(pack)), _speed(speed), isTarget_(isTarget) {
  _transform = _hierarchy->Transform();
  // BuildLoaders switched all packs off, so only the packs dealt to a loader become visible again.
  _pack->GameObject()->SetActive(true);
  if (_hierarchy->PackCenter) {
    // The pack is placed on the centre before it is parented, and from then on it travels with the
    // loader.
    _pack->Transform()->SetPosition(_hierarchy->PackCenter->Position());
    _pack->Transform()->SetParent(_hierarchy->PackCenter, true);
  }
  // The home position for the rest of the loader's life: MoveOut, MoveBack and the drive in
  // LoadBalls are all measured from it, so the loader must already stand in its place when it is
  // built.
  _startPosition = _transform->Position();
  Arm();
  AddDisposable([this] { Disarm(); });
}

MarwenTennisLoaderController::~MarwenTennisLoaderController() {
  if (!IsDisposed()) Dispose();
}

// Disarms first, so arming twice cannot leave two subscriptions that would report one tap twice.
void MarwenTennisLoaderController::Arm() {
  Disarm();
  if (!_hierarchy->LoadButton) return;
  armed_ = _hierarchy->LoadButton->PointerUp.Subscribe([this](Platform::PointerEventData& data) {
    const Platform::Vector2 position = data.Position();
    OnHandlePointerUp(Vector3(position.x, position.y, 0.0f), data.Dragging());
  });
}

// Besides its own subscription this clears the button's whole PointerUp event, so handlers added
// by other code are dropped as well.
void MarwenTennisLoaderController::Disarm() {
  armed_.Dispose();
  if (_hierarchy->LoadButton) _hierarchy->LoadButton->PointerUp.Clear();
}

void MarwenTennisLoaderController::OnHandlePointerDown(const Vector3&) {
  throw Base::NotImplementedException("MarwenTennisLoaderController.OnHandlePointerDown");
}
void MarwenTennisLoaderController::OnHandleBeginDrag(const Vector3&) {
  throw Base::NotImplementedException("MarwenTennisLoaderController.OnHandleBeginDrag");
}
void MarwenTennisLoaderController::OnHandleDrag(const Vector3&) {
  throw Base::NotImplementedException("MarwenTennisLoaderController.OnHandleDrag");
}
void MarwenTennisLoaderController::OnHandleEndDrag(const Vector3&) {
  throw Base::NotImplementedException("MarwenTennisLoaderController.OnHandleEndDrag");
}

// Any release on the button selects the loader, even one that ends a drag, as isDragging is only
// passed on. Disarming comes before Selected is raised, so a second tap cannot choose the same
// loader again.
void MarwenTennisLoaderController::OnHandlePointerUp(const Vector3& position, bool isDragging) {
  if (_isDragDisabled) return;
  _pointerUp.Raise(position, isDragging);
  Disarm();
  selected_.Raise(*this);
}

// With armAtEnd the button accepts taps only once the loader has arrived; until then it stays as
// the caller left it. The tween is kept in _move, the slot LoadBalls uses too, for the latest
// motion.
void MarwenTennisLoaderController::MoveTo(const Vector3& target, float seconds, bool armAtEnd) {
  Platform::Tween move = Platform::Tweens::Move(_transform, target, seconds);
  if (armAtEnd) move = move.OnComplete([this] { Arm(); });
  _move.SetValue(AddDisposable(move));
}

void MarwenTennisLoaderController::MoveOut(const Vector3& from) {
  Disarm();
  // Moves away from the chosen loader: one at x = -4 leaves to the left when the chosen one is at
  // 0, and an equal x goes right. The goal is counted from _startPosition, so repeated calls do
  // not add up.
  const float side = Position().x < from.x ? -MoveOutDistance : MoveOutDistance;
  MoveTo(_startPosition + Vector3(side, 0.0f, 0.0f), MoveSeconds, false);
}

void MarwenTennisLoaderController::MoveBack() { MoveTo(_startPosition, MoveSeconds, true); }

void MarwenTennisLoaderController::Hide() {
  MoveTo(Position() + Vector3(0.0f, -HideDistance, 0.0f), HideSeconds, false);
}

void MarwenTennisLoaderController::ShowCannon() { Trigger(_hierarchy->Animator, "ShowGun"); }

void MarwenTennisLoaderController::LoadBalls() {
  // Set at once rather than after loading, because the controller uses it to leave this loader out
  // of MoveOut, MoveBack and the tutorial.
  isCompleted_ = true;
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  // Read once for all the balls, which works because the loader stands still until the last one
  // has jumped in.
  const Vector3 into = _hierarchy->BallPosition ? _hierarchy->BallPosition->Position() : Position();
  float at = 0.0f;
  for (const Ref<Platform::Transform>& ball : _pack->Balls) {
    if (!ball) continue;
    sequence = sequence.Append(Platform::Tweens::Jump(ball, into, JumpPower, 1, JumpSeconds));
    // at is the start of the current ball's jump, so the sound falls LoadingTriggerAt into it; for
    // the third ball that is 2 * JumpSeconds + LoadingTriggerAt. Empty slots are skipped without
    // advancing at, which keeps it in step with the appended jumps.
    sequence = sequence.InsertCallback(at + LoadingTriggerAt, [this] {
      Trigger(_hierarchy->Animator, "Loading");
      PlayOnce(_hierarchy->AudioSource, _hierarchy->LoadBallAudioClip);
    });
    // The ball is hidden once it has landed; LaunchBall shows it again when it is fired.
    sequence = sequence.AppendCallback([ball] {
      if (ball) ball->GameObject()->SetActive(false);
    });
    at += JumpSeconds;
  }
  const Vector3 drive(0.0f, _startPosition.y, _startPosition.z);
  // Drives to x = 0 in a time proportional to the distance, so near and far loaders go equally
  // fast: from x = -6 it takes 6 / DriveSpeed seconds.
  sequence = sequence.Append(
      Platform::Tweens::Move(_transform, drive, std::fabs(_startPosition.x) / DriveSpeed));
  // Loaded is raised only after the drive, so the shots start with the loader in the middle.
  sequence = sequence.AppendCallback([this] {
    if (_hierarchy->Animator) _hierarchy->Animator->SetFloat(SpeedId(), _speed);
    loaded_.Raise(*this);
  });
  _move.SetValue(AddDisposable(Platform::Tween(sequence)));
}

// Plays one shot in two legs, the flight to the target and then what follows a hit or a miss. An
// index outside the pack or an empty slot does nothing, not even the shot sound.
void MarwenTennisLoaderController::LaunchBall(std::int32_t ballIndex, const Vector3& target,
                                              bool correct) {
  if (ballIndex < 0 || static_cast<std::size_t>(ballIndex) >= _pack->Balls.size()) return;
  const Ref<Platform::Transform> ball = _pack->Balls[static_cast<std::size_t>(ballIndex)];
  if (!ball) return;
  // Exactly -1 and 1 still count as the centre; only targets beyond them use the side animations.
  const char* trigger =
      target.x < -1.0f ? "ShootLeft" : (target.x > 1.0f ? "ShootRight" : "ShootCenter");
  PlayOnce(_hierarchy->AudioSource, _hierarchy->ShotAudioClip);
  Trigger(_hierarchy->Animator, trigger);
  const auto sprite = ball->GameObject()->GetComponent<Platform::SpriteRenderer>();
  if (sprite) sprite->SetSortingOrder(-20);
  ball->GameObject()->SetActive(true);
  const Vector3 p0 = ball->Position();
  const float s = _speed;
  // The move ends after 0.8398 / s but the joined scaling lasts 1 / s, and the longer one sets the
  // length of the step. The next Append therefore starts at 1 / s, the value kept in second.
  Platform::Sequence sequence =
      Platform::Tweens::Sequence()
          .Append(Platform::Tweens::Move(ball, target, 0.8398f / s).SetEase(Platform::Ease::Linear))
          .Join(Platform::Tweens::Scale(ball, 0.3f, 1.0f / s).SetEase(Platform::Ease::Linear));
  const float second = 1.0f / s;
  if (correct) {
    sequence = sequence.Append(Platform::Tweens::Move(ball, Vector3::Zero(), 0.5f / s))
                   .Join(Platform::Tweens::Scale(ball, 6.0f, 0.5f / s))
                   .Join(Platform::Tweens::Rotate(ball, Vector3(0.0f, 0.0f, 720.0f), 0.5f / s,
                                                  Platform::RotateMode::FastBeyond360));
    // The fade fills the last fifth of the second leg: at s = 2 the leg runs from 0.5 to 0.75 s
    // and the fade from 0.7 to 0.75 s.
    if (sprite) sequence = sequence.Insert(second + 0.4f / s, FadeSprite(sprite, 0.0f, 0.1f / s));
  } else {
    // A missed ball flies on along the same line, half the distance again past the target: from x
    // = 0 with the target at 4 it ends at 6.
    sequence =
        sequence
            .Append(Platform::Tweens::Move(ball, p0 + (target - p0) * 1.5f, 0.5f / s)
                        .SetEase(Platform::Ease::Linear))
            .Join(Platform::Tweens::Scale(ball, 0.2f, 0.5f / s).SetEase(Platform::Ease::Linear));
    if (sprite) sequence = sequence.Join(FadeSprite(sprite, 0.0f, 0.5f / s));
  }
  sequence = sequence.AppendCallback([ball] {
    if (ball) ball->GameObject()->SetActive(false);
  });
  AddDisposable(Platform::Tween(sequence));
}

// ---- controller ----

MarwenTennisController::MarwenTennisController(Ref<GameObject> objectTemplate) {
  // Without a template or its hierarchy no controller comes into being, so the other methods use
  // _hierarchy without testing it.
  if (!objectTemplate)
    throw Base::InvalidOperationException("[MarwenTennisController] No activity template");
  clone_ = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(clone_);
  _hierarchy = clone_->GetComponent<MarwenTennisHierarchy>();
  if (!_hierarchy)
    throw Base::InvalidOperationException("[MarwenTennisController] The template " +
                                          objectTemplate->Name() + " has no MarwenTennisHierarchy");
}

MarwenTennisController::~MarwenTennisController() {
  if (!IsDisposed()) Dispose();
}

void MarwenTennisController::PlayPhrase(
    const std::vector<Quarn::Engine::AssetReference<Platform::AudioClip>>& phrases) {
  if (ConversationPlayer() && !phrases.empty())
    KeepPlayback(ConversationPlayer()->PlayRandom(phrases));
}

// Zero, negative, infinite and NaN speeds all give 1. The result is used as a divisor: a tempo of
// 2 halves the shot times.
float MarwenTennisController::Tempo() const {
  const float speed = ActivityDescription->Speed;
  if (std::isfinite(speed) && speed > 0.0f) return speed;
  // A tempo of 0 would stretch the shots without end.
  LogUtil::LogError("[MarwenTennisController] Speed " + std::to_string(speed) +
                    " is not a tempo; 1 is used");
  return 1.0f;
}

void MarwenTennisController::SpeakNumber(std::int32_t number) {
  // Recorded before the checks, so a number counts as spoken even when there is no player or clip.
  // A missing player is passed over silently, a missing clip is logged.
  spoken_.push_back(number);
  const auto& player = ConversationPlayer();
  if (!player || !MarwenDescription()) return;
  const auto& numbers = MarwenDescription()->Common.Numbers;
  if (number < 0 || static_cast<std::size_t>(number) >= numbers.size()) {
    LogUtil::LogError("[MarwenTennisController] No spoken number " + std::to_string(number));
    return;
  }
  KeepPlayback(player->Play(numbers[static_cast<std::size_t>(number)]));
}

// Deals the packs to the loaders at random and returns false, with the reason logged, if the
// template cannot give one right and otherwise wrong choices. The refusals all come before the
// first loader is made, so _loaders stays empty then.
bool MarwenTennisController::BuildLoaders() {
  const std::int32_t target = ActivityDescription->TargetNumber;
  auto refuse = [this](const std::string& why) {
    LogUtil::LogError("[MarwenTennisController] The template " + clone_->Name() + " " + why +
                      ": it cannot be played");
    return false;
  };
  std::vector<Ref<MarwenTennisLoaderHierarchy>> loaders;
  for (const auto& loader : _hierarchy->Loaders)
    if (loader) loaders.push_back(loader);
  std::vector<Ref<MarwenTennisBallPackHierarchy>> packs;
  for (const auto& pack : _hierarchy->Packs)
    if (pack) packs.push_back(pack);
  loaders = Shuffled(loaders);
  packs = Shuffled(packs);
  for (const auto& pack : packs) pack->GameObject()->SetActive(false);
  if (loaders.empty()) return refuse("has no loader");
  // A wrong choice needs a second target, because HandleLoaded sends the ball to one and the
  // rocket to another.
  if (_hierarchy->BallTargets.size() < 2) return refuse("has fewer than two ball targets");
  const auto found = std::find_if(packs.begin(), packs.end(),
                                  [target](const auto& pack) { return pack->Target() == target; });
  if (found == packs.end()) return refuse("has no pack of " + std::to_string(target) + " balls");
  const Ref<MarwenTennisBallPackHierarchy> targetPack = *found;
  std::vector<Ref<MarwenTennisBallPackHierarchy>> candidates;
  // A distractor must differ from the target pack in both number and ball type.
  for (const auto& pack : packs)
    if (pack->Target() != target && pack->BallTypeIndex != targetPack->BallTypeIndex)
      candidates.push_back(pack);
  // Keeps the first candidate of a type and drops later ones. With three loaders and types 2, 2,
  // 5, 2 the first round leaves 2, 5 and the second changes nothing, which is just enough. Only
  // the types are made distinct; two distractors may hold the same number of balls.
  for (std::size_t i = 0; i + 1 < loaders.size() && i < candidates.size(); ++i) {
    const std::int32_t type = candidates[i]->BallTypeIndex;
    candidates.erase(
        std::remove_if(candidates.begin() + static_cast<std::ptrdiff_t>(i) + 1, candidates.end(),
                       [type](const auto& pack) { return pack->BallTypeIndex == type; }),
        candidates.end());
  }
  if (candidates.size() + 1 < loaders.size())
    return refuse("has too few distractor packs of distinct ball types");
  const float speed = tempo_;
  // Loader 0 gets the target pack and loader i the candidate i - 1. As the loaders were shuffled,
  // the right one can stand anywhere.
  for (std::size_t i = 0; i < loaders.size(); ++i) {
    auto loader = AddDisposable(std::make_shared<MarwenTennisLoaderController>(
        loaders[i], i == 0 ? targetPack : candidates[i - 1], i == 0, speed));
    AddDisposable(loader->Selected().Subscribe(
        [this](MarwenTennisLoaderController& chosen) { HandleSelected(chosen); }));
    AddDisposable(loader->Loaded().Subscribe(
        [this](MarwenTennisLoaderController& chosen) { HandleLoaded(chosen); }));
    _loaders.push_back(std::move(loader));
  }
  return true;
}

void MarwenTennisController::OnInit() {
  // Has to come before BuildLoaders, which copies tempo_ into the loaders.
  tempo_ = Tempo();
  const bool playable = BuildLoaders();
  PlayIntroConversation();
  if (_hierarchy->RocketAnimator)
    _hierarchy->RocketAnimator->SetInteger("Number", ActivityDescription->TargetNumber);
  if (!playable) {
    // Nothing to choose: the child may only pass.
    for (const auto& loader : _loaders) loader->SetIsDragDisabled(true);
    InvokeReadyToComplete();
    return;
  }
  StartTutorial(TutorialDelay);
}

// Points the hand at a random loader that has not been chosen yet. The former hint is disposed
// first, so two hands never show together, and with no loader left there is no new one.
void MarwenTennisController::StartTutorial(float delay) {
  _tutorial.DisposeValue();
  std::vector<MarwenTennisLoaderController*> waiting;
  for (const auto& loader : _loaders)
    if (!loader->IsCompleted()) waiting.push_back(loader.get());
  if (waiting.empty()) return;
  MarwenTennisLoaderController* picked = Shuffled(waiting).front();
  auto hint =
      AddDisposable(std::make_shared<MarwenClickTutorialHandController>(_hierarchy->TutorialHand));
  _tutorial.SetValue(hint);
  hinted_ = picked;
  hint->Show(picked->TutorialHand(), delay);
}

// MoveOut also disarms the other loaders, so no second choice can be made while this one plays.
void MarwenTennisController::HandleSelected(MarwenTennisLoaderController& loader) {
  _tutorial.DisposeValue();
  for (const auto& other : _loaders)
    if (other.get() != &loader && !other->IsCompleted()) other->MoveOut(loader.Position());
  const auto& hierarchy = loader.Hierarchy();
  PlayOnce(hierarchy->AudioSource,
           loader.IsTarget() ? hierarchy->CorrectAudioClip : hierarchy->WrongAudioClip);
  loader.LoadBalls();
}

void MarwenTennisController::HandleLoaded(MarwenTennisLoaderController& loader) {
  const float s = tempo_;
  const auto& rocketAnimator = _hierarchy->RocketAnimator;
  const Ref<Platform::Transform> rocket =
      rocketAnimator ? rocketAnimator->Transform() : Ref<Platform::Transform>();
  // Read before the sequence moves the rocket, since this is where it returns after the last shot.
  const Vector3 rocketHome = rocket ? rocket->Position() : Vector3::Zero();
  loader.ShowCannon();
  if (rocketAnimator) {
    rocketAnimator->SetFloat("Speed", s);
    rocketAnimator->SetBool("Correct", loader.IsTarget());
  }
  const bool correct = loader.IsTarget();
  MarwenTennisLoaderController* chosen = &loader;
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  // With a rocket, one round lasts 1.433 / s: at tempo 1 the first ball leaves at 0.3 s and the
  // second at 1.733 s. Targets are drawn here for all the balls, before the first shot is played.
  for (std::int32_t i = 0; i < loader.BallsCount(); ++i) {
    const auto targets = Shuffled(_hierarchy->BallTargets);
    const Vector3 ballTarget = targets[0]->Position();
    // On a wrong choice the rocket goes to a different target than the ball, and so misses it.
    const Vector3 rocketTarget = (correct ? targets[0] : targets[1])->Position();
    sequence =
        sequence.AppendInterval(0.3f / s).AppendCallback([this, chosen, i, ballTarget, correct] {
          SpeakNumber(i + 1);
          chosen->LaunchBall(i, ballTarget, correct);
        });
    if (rocket) sequence = sequence.Append(Platform::Tweens::Move(rocket, rocketTarget, 0.4f / s));
    sequence = sequence.AppendCallback([rocketAnimator, rocketTarget] {
      Trigger(rocketAnimator, rocketTarget.x < 0.0f ? "ShootLeft" : "ShootRight");
    });
    // The rocket's 0.4 and this 0.4398 add up to the ball's flight of 0.8398, so the first
    // interval ends as the ball reaches its target; the second is a pause before the next round.
    sequence = sequence.AppendInterval(0.4398f / s).AppendInterval(0.2932f / s);
  }
  // Placed before the rocket's way home, so the outcome does not wait for it.
  sequence = sequence.AppendCallback([this, chosen] { EndSet(*chosen); });
  if (rocket)
    sequence = sequence.Append(Platform::Tweens::Move(rocket, rocketHome, RocketReturnSeconds));
  AddDisposable(Platform::Tween(sequence));
  // For a right choice, ready-to-complete is reported as the shots begin, while completion itself
  // follows later from EndSet.
  if (correct) {
    PlayHeroesAnimation(true);
    InvokeReadyToComplete();
    // The explicit std::string matters: a bare literal would convert to bool and pick the overload
    // used for right and wrong.
    AddDisposable(Platform::Tweens::DelayedCall(
        IdleDelay, [this] { PlayHeroesAnimation(std::string("Idle")); }));
  }
}

void MarwenTennisController::EndSet(MarwenTennisLoaderController& loader) {
  loader.Hide();
  static const MarwenCommonDescription none;
  const auto& common = MarwenDescription() ? MarwenDescription()->Common : none;
  if (loader.IsTarget()) {
    PlayPhrase(common.RightAnswers);
    AddDisposable(Platform::Tweens::DelayedCall(CompleteDelay, [this] { InvokeCompleted(); }));
    return;
  }
  // The wrong loader stays hidden and counts as completed, so each mistake leaves one choice
  // fewer. The others accept taps again only when they are back home.
  for (const auto& other : _loaders)
    if (other.get() != &loader && !other->IsCompleted()) other->MoveBack();
  PlayHeroesAnimation(false);
  PlayPhrase(common.WrongAnswers);
  StartTutorial(TutorialDelay);
}

// ---- state ----

MarwenTennisActivityState::MarwenTennisActivityState(Ref<MarwenTennisActivity> description,
                                                     Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenTennisActivityState::~MarwenTennisActivityState() {
  if (!IsDisposed()) Dispose();
}

// The environment comes up before the template is loaded and passed to the controller, which is
// kept here for the life of the state.
void MarwenTennisActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller = StartController<MarwenTennisController>(
      reference.Path(), LoadTemplate(Name, reference, "activity template"));
}

}  // namespace Velmoor::Marwen::Core::Activities::Tennis
