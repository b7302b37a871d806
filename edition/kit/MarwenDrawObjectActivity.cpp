/*
 * Runs one round of tracing a shape: clones and checks the shape template, sets a stroke checker
 * over its contour and reacts to the results the checker reports. The state's Start builds the
 * controller; OnInit creates the contour, then the first checker with its hint, then the looping
 * drawing sound. Checker events drive the sound and the hint, and a result leads to a fresh
 * checker, a later hint or the finish. The accuracy coefficient lives in the level context, where
 * a result reads it, adjusts it and writes it back; its square scales the checker's tolerances.
 */
#include "edition/kit/MarwenDrawObjectActivity.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "base/Format.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/data/MarwenSoundPlayer.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::Marwen::Core::Activities::DrawObject {

using Quarn::LogUtil;

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

namespace {

// Seven significant digits, as a single-precision value is read: 1.1 cubed is "1.331", not the
// round-trip text "1.3310001".
void LogAccuracyCoefficient(float c) {
  LogUtil::Log("CurrentAccuracyCoefficient " + Base::Format("{0:G7}", c));
}

}  // namespace

// ---- controller base ----

MarwenDrawObjectControllerBase::MarwenDrawObjectControllerBase(Ref<GameObject> objectTemplate,
                                                               float nextLevelTimeout)
    : _nextLevelTimout(nextLevelTimeout) {
  if (!objectTemplate)
    throw Base::InvalidOperationException("[MarwenDrawObjectController] No shape template");
  clone_ = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(clone_);
  Hierarchy = clone_->GetComponent<MarwenDrawObjectHierarchy>();
  Validate(Hierarchy);
}

// Disposal has to happen here: once the base destructor runs, the members that the subscribed
// handlers use are already gone.
MarwenDrawObjectControllerBase::~MarwenDrawObjectControllerBase() {
  if (!IsDisposed()) Dispose();
}

// The order of the checks matters, as each one dereferences what an earlier one has proved
// present. Lines are numbered from 1 in the message.
void MarwenDrawObjectControllerBase::Validate(const Ref<MarwenDrawObjectHierarchy>& hierarchy) {
  auto refuse = [](const std::string& why) {
    throw Base::InvalidOperationException("[MarwenDrawObjectController] The shape template " + why +
                                          ": it cannot be traced");
  };
  if (!hierarchy) refuse("has no MarwenDrawObjectHierarchy");
  if (hierarchy->Lines.empty()) refuse("has no lines");
  for (std::size_t i = 0; i < hierarchy->Lines.size(); ++i)
    if (!hierarchy->Lines[i].BezierCurve) refuse("has no curve on line " + std::to_string(i + 1));
  if (!hierarchy->DrawZone) refuse("has no draw zone");
  if (!hierarchy->Common || !hierarchy->Common->Pen) refuse("has no common parts with a pen");
}

void MarwenDrawObjectControllerBase::OnInit() {
  const auto& common = Hierarchy->Common;
  // Must come before CreateAndStart, which dereferences _contour for both the checker and the
  // hint.
  _contour = AddDisposable(std::make_shared<ContourController>(
      Hierarchy->Lines, common->ContourDot, common->StartContourDot, Hierarchy->ShowLabels));
  CreateAndStart(0.0f);
  if (common->DrawingSound && SoundPlayer()) {
    _drawingSoundController = AddDisposable(
        SoundPlayer()->Create(common->DrawingSound, MarwenSoundPlayer::Channel::Sound));
    // The loop runs silently from the start; HandleDrawing only raises and fades its volume.
    _drawingSoundController->Play(true);
    _drawingSoundController->SetVolume(0.0f, 0.0f);
  }
  OnInitCompleted();
}

// Serves both the first start (delay 0, from OnInit) and the restart after a broken stroke
// (positive delay). The new checker replaces _drawByContour, so a caller that still needs the old
// one must copy the pointer first.
void MarwenDrawObjectControllerBase::CreateAndStart(float tutorialShowDelay) {
  if (NetworkBeforeReset()) NetworkBeforeReset()();
  const float c = LevelMarwenStateContext().CurrentAccuracyCoefficient();
  LogAccuracyCoefficient(c);
  const DrawByContourAccuracySettings base = ActivityDescription
                                                 ? ActivityDescription->DrawAccuracySettings
                                                 : DrawByContourAccuracySettings();
  // The coefficient is squared: 1.5 scales the authored settings by 2.25, and the upper limit of 3
  // by 9.
  _drawByContour = AddDisposable(std::make_shared<DrawByContourController>(
      *_contour, Hierarchy->DrawZone, Hierarchy->Common->Pen, MarwenContext()->Camera(),
      (c * c) * base, false));
  if (NetworkAddToSync()) NetworkAddToSync()(Base::Any::From(_drawByContour));
  AddDisposable(_drawByContour->DrawBegan.Subscribe([this] { HandleDrawBegan(); }));
  AddDisposable(_drawByContour->Drawing.Subscribe([this] { HandleDrawing(); }));
  AddDisposable(_drawByContour->DrawCompleted.Subscribe(
      [this](DrawByContourController::DrawResult result) { HandleDrawCompleted(result); }));
  // Needs the new checker in place, because the hint is built from its completed contours.
  RestartTutorial(tutorialShowDelay);
  // A positive delay marks a restart, so the intro conversation is not played again.
  if (tutorialShowDelay > 0.0f) return;
  // As PlayIntroConversation, but held by KeepPlayback: the conversation ends by disposing itself.
  if (ActivityDescription && ConversationPlayer())
    KeepPlayback(ConversationPlayer()->Play(ActivityDescription->IntroConversation));
  if (NetworkAfterReset()) NetworkAfterReset()();
}

// The old hint is disposed before the new one is built, so two hands never show at once. The hint
// gets the current checker's completed contours, which is why it is rebuilt and not just shown
// again.
void MarwenDrawObjectControllerBase::RestartTutorial(float delay) {
  _tutorial.DisposeValue();
  auto hint = AddDisposable(std::make_shared<MarwenDrawPathTutorialController>(
      _contour->Contours, Hierarchy->Common->TutorialHand, _drawByContour->CompletedContours(),
      TutorialRepeatSeconds));
  _tutorial.SetValue(hint);
  hint->Show(delay);
}

void MarwenDrawObjectControllerBase::HandleDrawBegan() {
  _tutorial.DisposeValue();
  HandleDrawing();
}

// Each move jumps the volume to full and at once starts a 0.2 s fade to silence. Moves that come
// faster than that keep the sound audible; a resting finger lets it die away.
void MarwenDrawObjectControllerBase::HandleDrawing() {
  if (!_drawingSoundController) return;
  _drawingSoundController->SetVolume(1.0f, 0.0f);
  _drawingSoundController->SetVolume(0.0f, 0.2f);
}

void MarwenDrawObjectControllerBase::HandleDrawCompleted(
    DrawByContourController::DrawResult drawResult) {
  OnHandleDrawCompleted(drawResult);
}

// Each branch plays its effects and changes only the local c; the shared tail clamps it, stores it
// in the level context and applies it to the checker then current.
void MarwenDrawObjectControllerBase::OnHandleDrawCompleted(
    DrawByContourController::DrawResult drawResult) {
  using DrawResult = DrawByContourController::DrawResult;
  if (_drawingSoundController) _drawingSoundController->SetVolume(0.0f, 0.0f);
  float c = LevelMarwenStateContext().CurrentAccuracyCoefficient();
  MarwenAccuracyCommonDescription rules;
  if (MarwenDescription()) rules = MarwenDescription()->Common.AccuracyCommonDescription;
  const auto& common = Hierarchy->Common;
  auto playOnce = [this](const Ref<Platform::AudioClip>& clip) {
    if (!clip || !SoundPlayer()) return;
    const auto playback = SoundPlayer()->Create(clip, MarwenSoundPlayer::Channel::Sound);
    KeepPlayback(playback);
    playback->Play(false);
  };
  switch (drawResult) {
    case DrawResult::Broken: {
      // CreateAndStart below overwrites _drawByContour, so the old checker is kept in a local.
      const std::shared_ptr<DrawByContourController> broken = _drawByContour;
      Emit(common->FailPs, broken->GetPoints());
      // Its owners let go of it when its fade disposes it: held here until then and after.
      retired_.push_back(broken);
      broken->HideAndDispose(BrokenFadeSeconds);
      // Reads the coefficient from before this mistake; the SetAccuracy call at the end gives the
      // new checker the wider tolerance. The delayed hint set here is replaced by the immediate
      // RestartTutorial(0.0f) below.
      CreateAndStart(RestartTutorialDelay);
      AddMistake();
      RestartTutorial(0.0f);
      PlayHeroesAnimation(false);
      playOnce(common->FailSound);
      if (ConversationPlayer() && MarwenDescription())
        KeepPlayback(ConversationPlayer()->PlayRandom(MarwenDescription()->Common.WrongAnswers));
      c *= rules.IncreaseRangeOnMistake;
      break;
    }
    case DrawResult::Completed: {
      // The points are read before the checker is told to hide and dispose itself.
      Emit(common->CompletedPs, _drawByContour->GetPoints());
      _drawByContour->HideAndDispose(0.0f);
      _tutorial.DisposeValue();
      if (_contour) _contour->Dispose();
      playOnce(common->DoneSound);
      if (Hierarchy->InactiveObject) Hierarchy->InactiveObject->SetActive(false);
      if (Hierarchy->ActiveGameObject) Hierarchy->ActiveGameObject->SetActive(true);
      PlayHeroesAnimation(true);
      OnActivityCompleted();
      // Owned by the controller, so disposing it cancels the pending completion.
      // InvokeReadyToComplete follows at once, without waiting for this timeout.
      AddDisposable(Platform::Tweens::DelayedCall(
          _nextLevelTimout, [this] { InvokeCompleted(); }, true));
      InvokeReadyToComplete();
      c /= rules.DecreaseRangeOnSuccess;
      break;
    }
    // The same checker stays in use, and the hint comes back after 6 s for the contours still to
    // do.
    case DrawResult::NotCompleted:
      RestartTutorial(TutorialRepeatSeconds);
      c /= rules.DecreaseRangeOnSuccess;
      break;
  }
  // Tolerance never gets tighter than authored: with a divisor of 1.1, a coefficient of 1 would
  // drop to 0.909 and is put back to 1.
  c = std::clamp(c, MinAccuracy, MaxAccuracy);
  LevelMarwenStateContext().SetCurrentAccuracyCoefficient(c);
  // Scales the authored settings afresh, not the checker's current ones, so factors do not pile
  // up. A finished shape's checker may already be disposed, hence the test.
  if (_drawByContour && !_drawByContour->IsDisposed())
    _drawByContour->SetAccuracy((c * c) * (ActivityDescription
                                               ? ActivityDescription->DrawAccuracySettings
                                               : DrawByContourAccuracySettings()));
  LogAccuracyCoefficient(c);
}

void MarwenDrawObjectControllerBase::OnActivityCompleted() {
  // An intro of one clip has nothing to say at the end.
  if (!ActivityDescription || ActivityDescription->IntroConversation.size() < 2 ||
      !ConversationPlayer())
    return;
  // The second intro clip doubles as the closing line; any later clips are not used here.
  KeepPlayback(ConversationPlayer()->Play(ActivityDescription->IntroConversation[1]));
}

// With a maximum of 100, 40 dots get 2 each, 5 dots get 10 (20 capped) and 300 dots get 1 (0
// raised), so the total can exceed the maximum. The signed 64-bit cast keeps a negative maximum
// from turning into a huge unsigned value.
std::int32_t MarwenDrawObjectControllerBase::ParticlesPerDot(std::int32_t maxParticles,
                                                             std::size_t positions) {
  if (positions == 0) return 0;
  const auto per = static_cast<std::int32_t>(maxParticles / static_cast<std::int64_t>(positions));
  return std::max(std::min(per, 10), 1);
}

void MarwenDrawObjectControllerBase::Emit(const Ref<Platform::ParticleSystem>& effect,
                                          const std::vector<Vector3>& positions) {
  if (!effect || positions.empty()) return;
  const auto& main = effect->Main();
  const std::int32_t per = ParticlesPerDot(main.maxParticles, positions.size());
  // Particles are emitted one by one so that each gets its own direction, colour and offset of up
  // to 0.25 from the dot. The direction is a point inside the unit circle, so startSpeed is the
  // top speed, not a fixed one.
  for (const Vector3& position : positions) {
    for (std::int32_t i = 0; i < per; ++i) {
      const float speed = main.startSpeed.Evaluate(Platform::Time::Time());
      const Platform::Vector2 direction = Platform::Random::InsideUnitCircle();
      const Platform::Color colour = main.startColor.Evaluate(Platform::Random::Value());
      const Platform::Vector2 offset = Platform::Random::InsideUnitCircle() * 0.25f;
      Platform::ParticleSystemEmitParams params;
      params.position = Vector3(position.x + offset.x, position.y + offset.y, position.z);
      params.velocity = Vector3(speed * direction.x, speed * direction.y, 0.0f);
      params.startColor = Platform::Color32(colour);
      params.startSize = main.startSize.Evaluate(Platform::Time::Time());
      effect->Emit(params, 1);
    }
  }
}

// ---- math controller ----

void MarwenDrawObjectController::OnInitCompleted() {
  // The cast is unchecked: this controller must be given a MarwenDrawObjectActivity as its
  // description. Without a description the target is 0.
  const std::int32_t target =
      ActivityDescription
          ? static_cast<const MarwenDrawObjectActivity*>(&*ActivityDescription)->TargetNumber
          : 0;
  for (const auto& effect : {Hierarchy->Common->FailPs, Hierarchy->Common->CompletedPs}) {
    if (!effect) continue;
    auto& sheet = effect->TextureSheetAnimation();
    const int sprites = sheet.SpriteCount();
    if (sprites <= 0) continue;
    // The frame is set as a fraction of the sheet: target 3 with 10 sprites gives 0.4. The float
    // casts matter, as integer division would give 0 here.
    sheet.startFrame.constantMax = static_cast<float>(target + 1) / static_cast<float>(sprites);
  }
}

// ---- state ----

MarwenDrawObjectActivityState::MarwenDrawObjectActivityState(
    Ref<MarwenDrawObjectActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenDrawObjectActivityState::~MarwenDrawObjectActivityState() {
  if (!IsDisposed()) Dispose();
}

// _controller is assigned only after StartController returns, so it stays null when the template
// is refused.
void MarwenDrawObjectActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller = StartController<MarwenDrawObjectController>(
      reference.Path(), LoadTemplate(Name, reference), Description->NextLevelTimeout);
}

}  // namespace Velmoor::Marwen::Core::Activities::DrawObject
