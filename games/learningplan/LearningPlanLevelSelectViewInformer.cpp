#include "games/learningplan/LearningPlanLevelSelectViewInformer.h"

#include <algorithm>
#include <cmath>

#include "framework/widgets/ui/AdvancedButton.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "games/learningplan/LearningPlanGameState.h"
#include "games/learningplan/LearningPlanStateData.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/controls/ScrollRect.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/learningplan/LearningPlanLevelDescriptorBase.h"

namespace Velmoor::App::LearningPlan {

namespace {
constexpr float kOffScreenMargin = 0.1f;

bool OffScreen(float viewportX) {
  return viewportX < -kOffScreenMargin || viewportX > 1.0f + kOffScreenMargin;
}
}  // namespace

void LearningPlanLevelSelectViewInformer::OnEnable() {
  ViewInformer::OnEnable();
  if (_tutorialHand) _tutorialHand->SetActive(false);
  _levels.clear();
  const auto plan = LearningPlanGameState::Instance();
  if (!plan) return;
  Build(*plan);
}

void LearningPlanLevelSelectViewInformer::Build(LearningPlanGameState& plan) {
  const std::int32_t savedLevel = plan.Data().Level;
  const std::vector<StepRef>& steps = plan.Steps();
  const std::size_t count = plan.Descriptors().size();
  _catItem = nullptr;

  // Level items, in the flat order.
  std::size_t i = 0;
  for (const StepRef& step : steps) {
    if (!step) continue;
    for (const Step::Island& island : step->Islands()) {
      for (const DescriptorRef& descriptor : island.LevelDescriptors()) {
        auto item = std::make_shared<LevelItem>();
        item->Descriptor = descriptor;
        item->GameIcon = descriptor ? descriptor->Icon() : Skills::Skill::All;
        item->Number = static_cast<std::int32_t>(i) + 1;
        item->StepColor = step->Color();
        if (descriptor) descriptor->Set(item);
        item->State =
            LearningPlanMap::StateOf(i, savedLevel, count, LearningPlanGameState::OpenAllLevels);
        if (item->State == ButtonState::Locked) item->GameIcon = Skills::Skill::All;
        if (i == LearningPlanLevels::ClampIndex(savedLevel, count)) _catItem = item;
        _levels.push_back(std::move(item));
        ++i;
      }
    }
  }

  // Islands: a JoinLast island lends its skill to the one drawn before it.
  _islands.clear();
  for (const StepRef& step : steps) {
    if (!step) continue;
    for (const Step::Island& island : step->Islands()) {
      if (island.Env() == Step::Island::Environment::JoinLast) {
        if (!_islands.empty()) _islands.back().GameIcon2 = island.Skill();
        continue;
      }
      _islands.push_back(IslandItem{island.Skill(), Skills::Skill::All, island.Env()});
    }
  }

  std::vector<Platform::Vector3> samples;
  if (_pathCurve) {
    samples =
        LearningPlanMap::SamplePath([curve = _pathCurve](float t) { return curve->GetPointAt(t); });
  }

  // A view enabled again rebuilds: the taps of the last build go first.
  for (std::size_t b = 0; b < _levelButtons.size() && b < _clickListeners.size(); ++b)
    if (_levelButtons[b]) _levelButtons[b]->OnClick().RemoveListener(_clickListeners[b]);
  _clickListeners.clear();
  _levelButtons.clear();
  if (_levelButtonsContainer) {
    for (const Platform::Ref<::AdvancedButton>& button :
         _levelButtonsContainer->GetComponentsInChildren<::AdvancedButton>()) {
      const std::size_t b = _levelButtons.size();
      _levelButtons.push_back(button);
      _clickListeners.emplace_back([this, b] { OnLevelButtonClicked(b); });
      button->OnClick().AddListener(_clickListeners.back());
      if (b < _levels.size() && !samples.empty()) {
        _levels[b]->PathPointOffset = LearningPlanMap::PathPointOffset(
            LearningPlanMap::NearestSample(samples, button->Transform()->Position()));
      }
    }
  }

  for (const auto& item : _levels) {
    if (item->State == ButtonState::Available) {
      if (item->Descriptor) item->Descriptor->Load();
      break;
    }
  }

  SetCatAtLevel(LearningPlanLevels::ClampIndex(plan.Data().CatPosition, _levels.size()));

  if (_scrollRect && !_scrollListener) {
    _scrollListener = [this](Platform::Vector2) { UpdateCurrentStepProgress(); };
    _scrollRect->OnValueChanged().AddListener(_scrollListener);
  }
  _hasPreviousStep = false;
  UpdateCurrentStepProgress();
  _scrollRectMoveTween = Platform::Tweens::DelayedCall(0.1f, [this] { OnNavigateClicked(); });
}

void LearningPlanLevelSelectViewInformer::Update() {
  for (const auto& item : _levels)
    if (item->Descriptor) item->Descriptor->Update();
}

void LearningPlanLevelSelectViewInformer::OnDestroy() {
  // The delayed calls hold this view: none may outlive it.
  _catTween.Kill();
  _scrollRectMoveTween.Kill();
  _handTween.Kill();
  ViewInformer::OnDestroy();
}

Platform::Vector3 LearningPlanLevelSelectViewInformer::ViewportPoint(
    const Platform::Vector3& world) const {
  Platform::Ref<Platform::Camera> camera;
  if (const auto ui = AppContext::UI()) camera = ui->UICamera();
  if (!camera) camera = Platform::Camera::Main();
  return camera ? camera->WorldToViewportPoint(world) : Platform::Vector3{};
}

bool LearningPlanLevelSelectViewInformer::IsLevelOnScreen(std::size_t button,
                                                          Platform::Vector3& viewportPoint) const {
  if (button >= _levelButtons.size() || !_levelButtons[button]) return false;
  viewportPoint = ViewportPoint(_levelButtons[button]->Transform()->Position());
  return viewportPoint.x >= 0.0f && viewportPoint.x <= 1.0f;
}

std::optional<std::size_t> LearningPlanLevelSelectViewInformer::IndexOf(
    const std::shared_ptr<LevelItem>& item) const {
  for (std::size_t i = 0; i < _levels.size(); ++i)
    if (_levels[i] == item) return i;
  return std::nullopt;
}

std::optional<std::size_t> LearningPlanLevelSelectViewInformer::ButtonOf(
    const std::shared_ptr<LevelItem>& item) const {
  // Button b shows item b.
  const auto index = IndexOf(item);
  if (!index || *index >= _levelButtons.size()) return std::nullopt;
  return index;
}

Platform::Vector3 LearningPlanLevelSelectViewInformer::InCatSpace(
    const Platform::Vector3& world) const {
  const auto parent = _cat->Parent();
  return parent ? parent->InverseTransformPoint(world) : world;
}

void LearningPlanLevelSelectViewInformer::SetCatAtLevel(std::size_t index) {
  if (index >= _levels.size()) return;
  _catItem = _levels[index];
  _currentPathOffset = _catItem->PathPointOffset;
  if (_cat && index < _levelButtons.size() && _levelButtons[index])
    _cat->SetPosition(_levelButtons[index]->Transform()->Position());
}

float LearningPlanLevelSelectViewInformer::CenteringPosition(std::size_t button) const {
  const auto rect = _levelButtons[button]->Transform().As<Platform::RectTransform>();
  if (!_scrollRect || !rect) return 0.0f;
  return std::max(
      0.0f, Quarn::Engine::UI::ScrollViewElementSnapper::GetTargetSnapH(_scrollRect, rect, 0.5f));
}

void LearningPlanLevelSelectViewInformer::CenterOnLevel(
    const ILearningPlanLevelDescriptor* centeredDescriptor) {
  for (std::size_t i = 0; i < _levels.size(); ++i) {
    if (_levels[i]->Descriptor.Get() != centeredDescriptor) continue;
    if (i < _levelButtons.size() && _scrollRect)
      _scrollRect->SetHorizontalNormalizedPosition(CenteringPosition(i));
    SetCatAtLevel(i);
    return;
  }
}

void LearningPlanLevelSelectViewInformer::CenterAtMaxLevel() {
  const auto plan = LearningPlanGameState::Instance();
  if (!plan || _levels.empty()) return;
  const std::size_t level = LearningPlanLevels::ClampIndex(plan->Data().Level, _levels.size());
  CenterOnLevel(_levels[level]->Descriptor.Get());
}

void LearningPlanLevelSelectViewInformer::OnNavigateClicked() {
  _scrollRectMoveTween.Kill();
  const auto button = ButtonOf(_catItem);
  if (!button || !_scrollRect) return;
  const Platform::Vector2 target(CenteringPosition(*button),
                                 _scrollRect->VerticalNormalizedPosition());
  const Platform::Ref<Platform::ScrollRect> scroll = _scrollRect;
  _scrollRectMoveTween =
      Platform::Tweens::To([scroll] { return Platform::Vector2(scroll->NormalizedPosition()); },
                           [scroll](Platform::Vector2 v) { scroll->SetNormalizedPosition(v); },
                           target, 1.0f)
          .SetTarget(scroll)
          .SetEase(Platform::Ease::InOutCubic);
}

void LearningPlanLevelSelectViewInformer::ShowHelpHand() {
  const auto plan = LearningPlanGameState::Instance();
  if (!plan || !_tutorialHand) return;
  std::vector<std::size_t> offScreen;
  for (std::size_t b = 0; b < _levelButtons.size(); ++b) {
    Platform::Vector3 point;
    if (!IsLevelOnScreen(b, point)) offScreen.push_back(b);
  }
  const auto button =
      LearningPlanMap::HelpHandButton(plan->Data().Level, _levels.size(), offScreen, _random);
  if (!button || *button >= _levelButtons.size()) return;
  if (_scrollRect && _scrollRect->Content())
    _tutorialHand->Transform()->SetParent(_scrollRect->Content());
  _tutorialHand->SetActive(true);
  _tutorialHand->Transform()->SetPosition(_levelButtons[*button]->Transform()->Position());
  if (const auto animator = _tutorialHand->GetComponent<Platform::Animator>())
    animator->SetTrigger("Show");
}

void LearningPlanLevelSelectViewInformer::ShowHelpHandWithDelay() {
  _handTween.Kill();
  _handTween = Platform::Tweens::DelayedCall(4.0f, [this] { ShowHelpHand(); });
}

void LearningPlanLevelSelectViewInformer::OnLevelButtonClicked(std::size_t b) {
  _handTween.Kill();
  if (_tutorialHand) _tutorialHand->SetActive(false);
  if (b >= _levels.size()) return;
  const std::shared_ptr<LevelItem> item = _levels[b];
  if (item->State == ButtonState::Locked || !item->Descriptor) return;
  const bool loaded = item->Descriptor->Load();
  if (_catItem != item) {
    if (const auto plan = LearningPlanGameState::Instance()) {
      plan->Data().CatPosition = static_cast<std::int32_t>(b);
      plan->Flush();
    }
    WalkCatTo(b);
    return;
  }
  if (!loaded) return;
  _catTween.Kill();
  FadeAndStart(item->Descriptor);
}

void LearningPlanLevelSelectViewInformer::WalkCatTo(std::size_t b) {
  if (!_cat) return;
  // A cat off screen first jumps to the level just beyond the visible edge on its side.
  const float catX = ViewportPoint(_cat->Position()).x;
  if (OffScreen(catX)) {
    const int d = catX < -kOffScreenMargin ? -1 : 1;
    const auto from = IndexOf(_catItem);
    if (from) {
      auto index = static_cast<std::int64_t>(*from);
      const auto buttons =
          static_cast<std::int64_t>(std::min(_levelButtons.size(), _levels.size()));
      while (index >= 0 && index < buttons &&
             OffScreen(ViewportPoint(
                           _levelButtons[static_cast<std::size_t>(index)]->Transform()->Position())
                           .x))
        index -= d;
      const std::int64_t back = index + d;
      if (index >= 0 && index < buttons && back >= 0 &&
          back < static_cast<std::int64_t>(_levels.size())) {
        _currentPathOffset = _levels[static_cast<std::size_t>(back)]->PathPointOffset;
        if (_pathCurve) _cat->SetPosition(_pathCurve->GetPointAt(_currentPathOffset));
      }
    }
  }
  _catItem = _levels[b];
  _catTween.Kill();
  const float from = _currentPathOffset;
  const float to = _catItem->PathPointOffset;
  const float length = _pathCurve ? _pathCurve->Length() : 0.0f;
  const Platform::Vector3 onCurve = _pathCurve ? _pathCurve->GetPointAt(from) : _cat->Position();
  const Platform::Vector3 buttonAt = b < _levelButtons.size() && _levelButtons[b]
                                         ? _levelButtons[b]->Transform()->Position()
                                         : _cat->Position();
  const DescriptorRef descriptor = _catItem->Descriptor;
  const Platform::Ref<Platform::Transform> cat = _cat;
  const Platform::Ref<Platform::BezierCurve> curve = _pathCurve;
  _catTween = Platform::Tweens::Sequence()
                  .Append(Platform::Tweens::LocalMove(cat, InCatSpace(onCurve), 0.2f)
                              .SetEase(Platform::Ease::InSine))
                  .Append(Platform::Tweens::To(
                              [this, cat, curve](float t) {
                                _currentPathOffset = t;
                                if (curve) cat->SetPosition(curve->GetPointAt(t));
                              },
                              from, to, LearningPlanMap::WalkDuration(length, from, to))
                              .SetEase(Platform::Ease::Linear))
                  .Append(Platform::Tweens::LocalMove(cat, InCatSpace(buttonAt), 0.2f)
                              .SetEase(Platform::Ease::OutSine))
                  .AppendInterval(0.4f);
  _catTween.OnComplete([this, descriptor] {
    if (descriptor && descriptor->Load()) FadeAndStart(descriptor);
  });
}

void LearningPlanLevelSelectViewInformer::FadeAndStart(const DescriptorRef& descriptor) {
  const Platform::Ref<LearningPlanLevelSelectViewInformer> self(this);
  const auto start = [self, descriptor] {
    if (self)
      self->StartLevel(descriptor);
    else if (const auto plan = LearningPlanGameState::Instance())
      plan->StartLevel(descriptor.Get());
  };
  LearningPlanLevelDescriptorBase<>::FadeInAndOut(start);
}

void LearningPlanLevelSelectViewInformer::StartLevel(const DescriptorRef& descriptor) {
  const auto plan = LearningPlanGameState::Instance();
  Close();
  if (plan) plan->StartLevel(descriptor.Get());
}

void LearningPlanLevelSelectViewInformer::UpdateCurrentStepProgress() {
  const auto plan = LearningPlanGameState::Instance();
  if (!plan) return;
  std::optional<std::size_t> nearest;
  float nearestDistance = 0.0f;
  for (std::size_t b = 0; b < _levelButtons.size() && b < _levels.size(); ++b) {
    Platform::Vector3 point;
    if (!IsLevelOnScreen(b, point)) continue;
    const float distance = std::fabs(point.x - 0.5f);
    if (!nearest || distance < nearestDistance) {
      nearest = b;
      nearestDistance = distance;
    }
  }
  const std::vector<StepRef>& steps = plan->Steps();
  const std::optional<std::size_t> step =
      nearest ? LearningPlanLevels::StepOf(steps, _levels[*nearest]->Descriptor.Get())
              : std::nullopt;
  if (_hasPreviousStep && step == _previousStep) return;
  _hasPreviousStep = true;
  _previousStep = step;
  _step = step ? static_cast<std::int32_t>(*step) + 1 : 0;
  if (!step) return;
  _stepColor = steps[*step]->Color();
  _stepBackColor = steps[*step]->Backcolor();
  const std::vector<std::size_t> counts = LearningPlanLevels::LevelsPerStep(steps);
  std::size_t first = 0;
  for (std::size_t s = 0; s < *step; ++s) first += counts[s];
  _stepProgress = LearningPlanMap::ProgressOf(first, first + counts[*step], plan->Data().Level);
}

}  // namespace Velmoor::App::LearningPlan
