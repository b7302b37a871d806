/*
 * Draws the plan's map and turns taps into events. Show stores the model, and Build makes level
 * items and islands from it, ties item b to button b, places the cat and schedules a scroll to it.
 * A tap on another open level walks the cat along the path curve and raises the level's event at
 * the end if it is loaded; a tap on the cat's own level raises it directly. Scrolling updates the
 * step shown, taken from the button nearest the middle of the screen. Tweens are kept in fields so
 * that a new one can replace the last and OnDestroy can end them.
 */
#include "games/learningplan/LearningPlanLevelSelectViewInformer.h"

#include <algorithm>
#include <cmath>

#include "framework/binding/BinditHandler.h"
#include "framework/binding/DynamicContextBehaviour.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/controls/ScrollRect.h"

namespace Velmoor::App::LearningPlan {

LearningPlanLevelSelectViewInformer::LearningPlanLevelSelectViewInformer() {
  _stepNumber->SetCustomID(1);
  _islandsCount->SetCustomID(2);
  _progress->SetCustomID(3);
  _completedIslands->SetCustomID(4);
}

std::vector<std::shared_ptr<LearningPlanLevelSelectViewInformer::IslandItem>>
LearningPlanLevelSelectViewInformer::Islands() const {
  // The predicate accepts each item, which turns the bindable list into a plain vector sharing the
  // same items.
  return _islands->FindAll([](const std::shared_ptr<IslandItem>&) { return true; });
}

void LearningPlanLevelSelectViewInformer::Show(Model model) {
  _model = std::move(model);
  Build();
}

void LearningPlanLevelSelectViewInformer::OnEnable() {
  ViewInformer::OnEnable();
  if (_tutorialHand) _tutorialHand->SetActive(false);
  // There is no model before the first Show, which then does the first build. When enabled again,
  // the view is rebuilt from the model it kept.
  if (_model) Build();
}

void LearningPlanLevelSelectViewInformer::Build() {
  if (_tutorialHand) _tutorialHand->SetActive(false);
  // The order matters: the buttons are bound to the items made here, and binding fills the path
  // offsets that SetCatAtLevel copies.
  BuildLevelItems();
  BuildIslands();
  BindLevelButtons();

  // Only the first available level is loaded ahead; the others begin to load when tapped.
  for (const auto& item : _levels) {
    if (item->State->Value() == ButtonState::Available) {
      if (item->Descriptor) item->Descriptor->Load();
      break;
    }
  }

  // Clamping lets a saved position beyond the end of the plan still land on a level. With no
  // levels at all, SetCatAtLevel returns by its own range test.
  SetCatAtLevel(LearningPlanLevels::ClampIndex(_model->CatPosition, _levels.size()));

  // Build can run many times for one view; the test on the stored listener keeps it from being
  // added more than once.
  if (_scrollRect && !_scrollListener) {
    _scrollListener =
        [self = Platform::Ref<LearningPlanLevelSelectViewInformer>(this)](Platform::Vector2) {
          if (self) self->UpdateCurrentStepProgress();
        };
    _scrollRect->OnValueChanged().AddListener(_scrollListener);
  }
  // Forgets the last step, so that the update below writes its values even if the step is the same
  // as before the rebuild; the level may have changed.
  _hasPreviousStep = false;
  UpdateCurrentStepProgress();
  _scrollRectMoveTween.Kill();
  // By the time this runs, the caller of Show has usually centred the map and placed the cat; the
  // scroll reads _catItem then, not now.
  _scrollRectMoveTween = Platform::Tweens::DelayedCall(
      0.1f, [self = Platform::Ref<LearningPlanLevelSelectViewInformer>(this)] {
        if (self) self->OnNavigateClicked();
      });
}

void LearningPlanLevelSelectViewInformer::BuildLevelItems() {
  const std::vector<StepRef>& steps = _model->Steps;
  const std::size_t count = LearningPlanLevels::Flatten(steps).size();
  _levels.clear();
  _catItem = nullptr;
  // Runs on across steps and islands: after an island of 3 levels the next one begins at index 3,
  // shown as number 4.
  std::size_t i = 0;
  for (const StepRef& step : steps) {
    if (!step) continue;
    for (const Step::Island& island : step->Islands()) {
      for (const DescriptorRef& descriptor : island.LevelDescriptors()) {
        auto item = UIBinding::Base::Bindit::Create<LevelItem>();
        item->Descriptor = descriptor;
        item->GameIcon->SetValue(descriptor ? descriptor->Icon() : Skills::Skill::All);
        item->Number->SetValue(static_cast<std::int32_t>(i) + 1);
        item->StepColor->SetValue(step->Color());
        if (descriptor) descriptor->Set(item);
        item->State->SetValue(
            LearningPlanMap::StateOf(i, _model->Level, count, _model->OpenAllLevels));
        // A locked level does not reveal its game: the icon set above is replaced by the general
        // one, so the state has to be known first.
        if (item->State->Value() == ButtonState::Locked)
          item->GameIcon->SetValue(Skills::Skill::All);
        // A first value only; Build moves the cat to its saved position once the buttons are
        // bound.
        if (i == LearningPlanLevels::ClampIndex(_model->Level, count)) _catItem = item;
        _levels.push_back(std::move(item));
        ++i;
      }
    }
  }
}

void LearningPlanLevelSelectViewInformer::BuildIslands() {
  // A JoinLast island lends its skill to the one drawn before it.
  std::vector<std::shared_ptr<IslandItem>> islands;
  // Islands A, B (JoinLast) and C give two items: A with B's skill as its second icon, and C. The
  // list runs on across steps, so a JoinLast island that opens a step joins the last island of the
  // step before. As the very first island it has nothing to join and is skipped.
  for (const StepRef& step : _model->Steps) {
    if (!step) continue;
    for (const Step::Island& island : step->Islands()) {
      if (island.Env() == Step::Island::Environment::JoinLast) {
        if (!islands.empty()) islands.back()->GameIcon2->SetValue(island.Skill());
        continue;
      }
      auto item = UIBinding::Base::Bindit::Create<IslandItem>();
      item->GameIcon->SetValue(island.Skill());
      item->Environment->SetValue(island.Env());
      islands.push_back(std::move(item));
    }
  }
  _islands->Set(islands);
}

void LearningPlanLevelSelectViewInformer::BindLevelButtons() {
  std::vector<Platform::Vector3> samples;
  if (_pathCurve) {
    samples =
        LearningPlanMap::SamplePath([curve = _pathCurve](float t) { return curve->GetPointAt(t); });
  }
  // A view built again drops the taps of the last build first.
  for (std::size_t b = 0; b < _levelButtons.size() && b < _clickListeners.size(); ++b)
    if (_levelButtons[b]) _levelButtons[b]->OnClick().RemoveListener(_clickListeners[b]);
  _clickListeners.clear();
  _levelButtons.clear();
  if (!_levelButtonsContainer) return;
  const Platform::Ref<LearningPlanLevelSelectViewInformer> self(this);
  // The order in which the container returns its buttons decides which level each one shows.
  for (const Platform::Ref<::AdvancedButton>& button :
       _levelButtonsContainer->GetComponentsInChildren<::AdvancedButton>()) {
    const std::size_t b = _levelButtons.size();
    _levelButtons.push_back(button);
    // The index is taken before the button is added, so it equals the button's place in the list.
    // The listener is stored because removing it at the next build needs the same one.
    _clickListeners.emplace_back([self, b] {
      if (self) self->OnLevelButtonClicked(b);
    });
    button->OnClick().AddListener(_clickListeners.back());
    const auto context = button->GetComponent<UIBinding::Base::DynamicContextBehaviour>();
    // With 30 buttons and 24 levels, buttons 24 to 29 get no context, and a tap on them ends at
    // the range test in OnLevelButtonClicked.
    if (b >= _levels.size()) {
      if (context) context->SetTarget(nullptr);
      continue;
    }
    if (context) context->SetTarget(_levels[b]);
    // The offset is that of the curve sample nearest the button, so a button need not lie exactly
    // on the path. WalkCatTo moves the cat between these offsets.
    if (!samples.empty()) {
      _levels[b]->PathPointOffset = LearningPlanMap::PathPointOffset(
          LearningPlanMap::NearestSample(samples, button->Transform()->Position()));
    }
  }
}

// Gives the descriptors their turn while the map is up, so that running loads can advance.
void LearningPlanLevelSelectViewInformer::Update() {
  for (const auto& item : _levels)
    if (item->Descriptor) item->Descriptor->Update();
}

void LearningPlanLevelSelectViewInformer::OnDestroy() {
  // Ended before the base is torn down, because these tweens move the cat and the map and call
  // back into the view.
  _catTween.Kill();
  _scrollRectMoveTween.Kill();
  _handTween.Kill();
  ViewInformer::OnDestroy();
}

Platform::Vector3 LearningPlanLevelSelectViewInformer::ViewportPoint(
    const Platform::Vector3& world) const {
  // The model's camera comes first and the main camera second; with neither, the result is the
  // zero vector.
  Platform::Ref<Platform::Camera> camera = _model ? _model->Camera : nullptr;
  if (!camera) camera = Platform::Camera::Main();
  return camera ? camera->WorldToViewportPoint(world) : Platform::Vector3{};
}

bool LearningPlanLevelSelectViewInformer::IsLevelOnScreen(std::size_t button,
                                                          Platform::Vector3& viewportPoint) const {
  if (button >= _levelButtons.size() || !_levelButtons[button]) return false;
  viewportPoint = ViewportPoint(_levelButtons[button]->Transform()->Position());
  // Only x is tested, as the map scrolls sideways: 0 is the left edge of the screen and 1 the
  // right. The point is left unset if there is no such button.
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
  // A plan can have more levels than the view has buttons; such an item exists but has no button.
  if (!index || *index >= _levelButtons.size()) return std::nullopt;
  return index;
}

// LocalMove works in the space of the cat's parent, while buttons and curve give world positions.
// Without a parent the two are the same.
Platform::Vector3 LearningPlanLevelSelectViewInformer::InCatSpace(
    const Platform::Vector3& world) const {
  const auto parent = _cat->Parent();
  return parent ? parent->InverseTransformPoint(world) : world;
}

void LearningPlanLevelSelectViewInformer::SetCatAtLevel(std::size_t index) {
  if (index >= _levels.size()) return;
  _catItem = _levels[index];
  // The next walk starts from this offset, so it is updated even when there is no button to place
  // the cat on.
  _currentPathOffset = _catItem->PathPointOffset;
  if (_cat && index < _levelButtons.size() && _levelButtons[index])
    _cat->SetPosition(_levelButtons[index]->Transform()->Position());
}

// The button must be in range, as it is indexed without a test; both callers check it first.
float LearningPlanLevelSelectViewInformer::CenteringPosition(std::size_t button) const {
  const auto rect = _levelButtons[button]->Transform().As<Platform::RectTransform>();
  if (!_scrollRect || !rect) return 0.0f;
  // Only the lower end is limited: a level near the left edge may give -0.2, which becomes 0.
  return std::max(
      0.0f, Quarn::Engine::UI::ScrollViewElementSnapper::GetTargetSnapH(_scrollRect, rect, 0.5f));
}

// Moves the map in one step, unlike OnNavigateClicked, and takes the cat along. A descriptor that
// is not on the map changes nothing.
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
  if (!_model || _levels.empty()) return;
  const std::size_t level = LearningPlanLevels::ClampIndex(_model->Level, _levels.size());
  CenterOnLevel(_levels[level]->Descriptor.Get());
}

void LearningPlanLevelSelectViewInformer::OnNavigateClicked() {
  // A scroll still running is ended first, so that two tweens do not pull the map in different
  // directions.
  _scrollRectMoveTween.Kill();
  const auto button = ButtonOf(_catItem);
  if (!button || !_scrollRect) return;
  // The vertical position is passed back unchanged, so the map moves only sideways.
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
  if (!_model || !_tutorialHand) return;
  std::vector<std::size_t> offScreen;
  for (std::size_t b = 0; b < _levelButtons.size(); ++b) {
    Platform::Vector3 point;
    if (!IsLevelOnScreen(b, point)) offScreen.push_back(b);
  }
  // HelpHandButton chooses from the current level, the number of levels and the buttons out of
  // view. It may choose none, and then the hand is left as it is.
  const auto button =
      LearningPlanMap::HelpHandButton(_model->Level, _levels.size(), offScreen,
                                      [](int n) { return Platform::Random::Range(0, n); });
  if (!button || *button >= _levelButtons.size()) return;
  // As a child of the scrolled content, the hand moves along with the button it points at.
  if (_scrollRect && _scrollRect->Content())
    _tutorialHand->Transform()->SetParent(_scrollRect->Content());
  _tutorialHand->SetActive(true);
  _tutorialHand->Transform()->SetPosition(_levelButtons[*button]->Transform()->Position());
  if (const auto animator = _tutorialHand->GetComponent<Platform::Animator>())
    animator->SetTrigger("Show");
}

void LearningPlanLevelSelectViewInformer::ShowHelpHandWithDelay() {
  // A second call restarts the 4 seconds, and a tap on a level button cancels them.
  _handTween.Kill();
  _handTween = Platform::Tweens::DelayedCall(
      4.0f, [self = Platform::Ref<LearningPlanLevelSelectViewInformer>(this)] {
        if (self) self->ShowHelpHand();
      });
}

void LearningPlanLevelSelectViewInformer::OnLevelButtonClicked(std::size_t b) {
  _handTween.Kill();
  if (_tutorialHand) _tutorialHand->SetActive(false);
  if (b >= _levels.size()) return;
  const std::shared_ptr<LevelItem> item = _levels[b];
  if (item->State->Value() == ButtonState::Locked || !item->Descriptor) return;
  // Asked for before the cat sets off, so the level can load during the walk.
  const bool loaded = item->Descriptor->Load();
  if (_catItem != item) {
    // The model is kept in step with the event, so that a rebuild in OnEnable puts the cat at its
    // new level.
    if (_model) _model->CatPosition = static_cast<std::int32_t>(b);
    _catMoved.Raise(static_cast<std::int32_t>(b));
    WalkCatTo(b);
    return;
  }
  // A level that is not loaded yet is not started now; the request has been made, and a later tap
  // tries again.
  if (!loaded) return;
  // The cat's item changes as soon as a walk begins, so this can be a tap during the walk. Ending
  // the walk keeps its completion from raising the same event again.
  _catTween.Kill();
  _levelChosen.Raise(item->Descriptor);
}

// Shortens a walk that would begin out of view. It changes the cat's offset and position but not
// _catItem, which still names the level it came from.
void LearningPlanLevelSelectViewInformer::JumpCatToScreenEdge() {
  const auto from = IndexOf(_catItem);
  if (!from) return;
  std::vector<float> buttonX;
  for (std::size_t i = 0; i < std::min(_levelButtons.size(), _levels.size()); ++i)
    buttonX.push_back(ViewportPoint(_levelButtons[i]->Transform()->Position()).x);
  const auto to = LearningPlanMap::OffScreenJump(ViewportPoint(_cat->Position()).x, *from, buttonX,
                                                 _levels.size());
  if (!to) return;
  _currentPathOffset = _levels[*to]->PathPointOffset;
  if (_pathCurve) _cat->SetPosition(_pathCurve->GetPointAt(_currentPathOffset));
}

void LearningPlanLevelSelectViewInformer::WalkCatTo(std::size_t b) {
  if (!_cat) return;
  // Must come before _catItem changes, because the jump looks up its starting level from it.
  JumpCatToScreenEdge();
  _catItem = _levels[b];
  _catTween.Kill();
  const float from = _currentPathOffset;
  const float to = _catItem->PathPointOffset;
  // Without a curve the length is 0, and the cat goes from where it stands straight to the button.
  const float length = _pathCurve ? _pathCurve->Length() : 0.0f;
  const Platform::Vector3 onCurve = _pathCurve ? _pathCurve->GetPointAt(from) : _cat->Position();
  const Platform::Vector3 buttonAt = b < _levelButtons.size() && _levelButtons[b]
                                         ? _levelButtons[b]->Transform()->Position()
                                         : _cat->Position();
  const DescriptorRef descriptor = _catItem->Descriptor;
  const Platform::Ref<LearningPlanLevelSelectViewInformer> self(this);
  const Platform::Ref<Platform::Transform> cat = _cat;
  const Platform::Ref<Platform::BezierCurve> curve = _pathCurve;
  // The cat moves onto the curve in 0.2 seconds, follows it to the new offset, moves from there to
  // the button in 0.2 seconds and rests for 0.4 before the level is chosen.
  _catTween = Platform::Tweens::Sequence()
                  .Append(Platform::Tweens::LocalMove(cat, InCatSpace(onCurve), 0.2f)
                              .SetEase(Platform::Ease::InSine))
                  .Append(Platform::Tweens::To(
                              [self, cat, curve](float t) {
                                // Stored throughout the walk, so a tap on another level starts the
                                // next walk from where the cat is, not from where it was heading.
                                if (self) self->_currentPathOffset = t;
                                if (curve) cat->SetPosition(curve->GetPointAt(t));
                              },
                              from, to, LearningPlanMap::WalkDuration(length, from, to))
                              .SetEase(Platform::Ease::Linear))
                  .Append(Platform::Tweens::LocalMove(cat, InCatSpace(buttonAt), 0.2f)
                              .SetEase(Platform::Ease::OutSine))
                  .AppendInterval(0.4f);
  // The load is asked about again, as it may have finished during the walk. If it has not, no
  // event is raised and the level needs another tap.
  _catTween.OnComplete([self, descriptor] {
    if (self && descriptor && descriptor->Load()) self->_levelChosen.Raise(descriptor);
  });
}

void LearningPlanLevelSelectViewInformer::UpdateCurrentStepProgress() {
  if (!_model) return;
  std::optional<std::size_t> nearest;
  float nearestDistance = 0.0f;
  for (std::size_t b = 0; b < _levelButtons.size() && b < _levels.size(); ++b) {
    Platform::Vector3 point;
    if (!IsLevelOnScreen(b, point)) continue;
    // Buttons at 0.2, 0.45 and 0.9 lie 0.3, 0.05 and 0.4 from the middle, so the second is taken.
    // At equal distances the earlier button stays.
    const float distance = std::fabs(point.x - 0.5f);
    if (!nearest || distance < nearestDistance) {
      nearest = b;
      nearestDistance = distance;
    }
  }
  const std::vector<StepRef>& steps = _model->Steps;
  const std::optional<std::size_t> step =
      nearest ? LearningPlanLevels::StepOf(steps, _levels[*nearest]->Descriptor.Get())
              : std::nullopt;
  // Scrolling calls this often, so nothing is written while the step is the same. The flag is
  // needed because "no step" is itself a possible previous value.
  if (_hasPreviousStep && step == _previousStep) return;
  _hasPreviousStep = true;
  _previousStep = step;
  // Steps are shown counting from 1, and 0 stands for none; in that case the colours and counts
  // below keep their last values.
  _stepNumber->SetValue(step ? static_cast<std::int32_t>(*step) + 1 : 0);
  if (!step) return;
  _stepColor->SetValue(steps[*step]->Color());
  _stepBackColor->SetValue(steps[*step]->Backcolor());
  const std::vector<std::size_t> counts = LearningPlanLevels::LevelsPerStep(steps);
  std::size_t first = 0;
  // With 4, 3 and 5 levels per step, the third step begins at 4 + 3 = 7, and the range passed on
  // runs from 7 up to, but not including, 12.
  for (std::size_t s = 0; s < *step; ++s) first += counts[s];
  const StepProgress progress =
      LearningPlanMap::ProgressOf(first, first + counts[*step], _model->Level);
  _islandsCount->SetValue(progress.IslandsCount);
  _completedIslands->SetValue(progress.CompletedIslands);
  _progress->SetValue(progress.Progress);
}

}  // namespace Velmoor::App::LearningPlan
