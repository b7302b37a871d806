/*
 * Runs a colouring game in which the child selects a numbered painter and clicks picture zones
 * with the same number. The state creates the controller, which builds zones and painters from the
 * picture's hierarchy. A painter raises Selected, and the controller remembers it; a click on the
 * draw zone then finds a zone, whose TryPaint raises Painted, and the controller answers with
 * sounds, hero animations, a counted mistake or the finish. PlayTutorial replaces the hand hints
 * after selections and attempts until the picture is finished.
 */
#include "edition/math/color_by_number/MarwenColorByNumber.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::Marwen::Core::Activities::ColorByNumber {

using Quarn::LogUtil;

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// ---- zone ----

MarwenColorByNumberItemController::MarwenColorByNumberItemController(
    Ref<MarwenColorByNumberItemHierarchy> hierarchy)
    : _hierarchy(std::move(hierarchy)) {
  // The hierarchy is used unchecked here and in the other methods, so it must not be null;
  // CreateItems skips empty slots for this reason.
  for (const auto& label : _hierarchy->Labels)
    if (label) label->SetText(MarwenActivityHelper::ConvertIntToSpriteSequence(_hierarchy->Number));
}

MarwenColorByNumberItemController::~MarwenColorByNumberItemController() {
  if (!IsDisposed()) Dispose();
}

void MarwenColorByNumberItemController::ChangeColor(const Platform::Color& color) {
  // All renderers get the same colour, which is why TryPaint can take the first one as the zone's
  // current colour.
  for (const auto& renderer : _hierarchy->SpriteRenderers)
    if (renderer) renderer->SetColor(color);
}

void MarwenColorByNumberItemController::ChangeAlpha(float alpha) {
  for (const auto& label : _hierarchy->Labels) {
    if (!label) continue;
    Platform::Color color = label->Color();
    color.a = alpha;
    label->SetColor(color);
  }
}

Vector3 MarwenColorByNumberItemController::GetHintClickPosition() const {
  // Prefers the first label, since that is where the child sees the number, and falls back to the
  // zone's own position.
  const auto& labels = _hierarchy->Labels;
  if (!labels.empty() && labels[0]) return labels[0]->Transform()->Position();
  return _hierarchy->Transform()->Position();
}

void MarwenColorByNumberItemController::TryPaint(
    const MarwenColorByNumberPainterController& painter) {
  // The numbers alone decide the result, and they do so at once; the tween only shows it. Callers
  // leave out completed zones, because a wrong painter would reset _isCompleted.
  const bool right = Number() == painter.Number();
  const auto& renderers = _hierarchy->SpriteRenderers;
  // Reads the colour as it is now, so a new attempt during a running tween carries on from the
  // shade on screen. A zone without a first renderer starts from white.
  const Platform::Color start =
      !renderers.empty() && renderers[0] ? renderers[0]->Color() : Platform::Color::White();
  const Platform::Color end = painter.Color();
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  if (right) {
    const float alpha = !_hierarchy->Labels.empty() && _hierarchy->Labels[0]
                            ? _hierarchy->Labels[0]->Color().a
                            : 1.0f;
    sequence.Append(
        Platform::Tweens::To(
            [this, start, end](float v) { ChangeColor(Platform::Color::Lerp(start, end, v)); },
            0.0f, 1.0f, RightSeconds)
            .SetEase(Platform::Ease::OutBounce));
    // Joined, so the number fades while the colour comes in. From an alpha of 0.8, v = 0.25 gives
    // 0.6 and v = 1 gives 0.
    sequence.Join(
        Platform::Tweens::To([this, alpha](float v) { ChangeAlpha(alpha + (0.0f - alpha) * v); },
                             0.0f, 1.0f, RightSeconds));
  } else {
    // A wrong colour comes in during the first half and gives way to white in the second, so the
    // zone ends up white whatever it started from.
    sequence.Append(Platform::Tweens::To(
        [this, start, end](float v) { ChangeColor(Platform::Color::Lerp(start, end, v)); }, 0.0f,
        1.0f, WrongHalfSeconds));
    sequence.Append(Platform::Tweens::To(
        [this, end](float v) {
          ChangeColor(Platform::Color::Lerp(end, Platform::Color::White(), v));
        },
        0.0f, 1.0f, WrongHalfSeconds));
  }
  // The tween's callbacks capture this, so it is tied to the zone's disposal and cannot outlive
  // the zone.
  _changeColor.SetValue(AddDisposable(Platform::Tween(sequence)));
  // Must be set before Painted is raised: HandleItemPainted asks each zone whether it is
  // completed, and with the old value the last zone would not count and the picture would not
  // finish.
  _isCompleted = right;
  Painted.Raise(right);
}

// ---- painter ----

const int MarwenColorByNumberPainterController::SelectedParameterId =
    Platform::Animator::StringToHash("Selected");

MarwenColorByNumberPainterController::MarwenColorByNumberPainterController(
    Ref<MarwenColorByNumberPainterHierarchy> hierarchy)
    : _hierarchy(std::move(hierarchy)) {
  if (const auto& draggable = _hierarchy->SimpleDraggableBehaviour)
    AddDisposable(draggable->PointerClick.Subscribe([this](Platform::PointerEventData& data) {
      if (_isClickDisabled) return;
      const Platform::Vector2 point = data.Position();
      OnHandlePointerClick(Vector3(point.x, point.y, 0.0f));
    }));
  if (_hierarchy->Label)
    _hierarchy->Label->SetText(
        MarwenActivityHelper::ConvertIntToSpriteSequence(_hierarchy->Number));
  if (_hierarchy->DropSpriteRenderer)
    _hierarchy->DropSpriteRenderer->SetColor(_hierarchy->PainterColor);
}

MarwenColorByNumberPainterController::~MarwenColorByNumberPainterController() {
  if (!IsDisposed()) Dispose();
}

void MarwenColorByNumberPainterController::OnHandlePointerClick(const Vector3& position) {
  if (_isClickDisabled || IsDisposed()) return;
  // The click is reported even when this painter is already selected. Select then returns early,
  // so neither the sound nor the spoken number is repeated.
  _click.Raise(position);
  Select(true);
}

void MarwenColorByNumberPainterController::Select(bool byPlayer) {
  if (_selected) return;
  if (_hierarchy->PainterAnimator) _hierarchy->PainterAnimator->SetBool(SelectedParameterId, true);
  // Set before the event, so listeners see the painter as selected and a nested Select does
  // nothing.
  _selected = true;
  Selected.Raise(*this, byPlayer);
  // The selection made by the controller at the start passes false and stays silent.
  if (byPlayer && _hierarchy->SelectAudioSource) _hierarchy->SelectAudioSource->Play();
}

void MarwenColorByNumberPainterController::Deselect() {
  // Raises no event: the controller calls this while it is handling another painter's Selected and
  // needs no answer.
  if (!_selected) return;
  if (_hierarchy->PainterAnimator) _hierarchy->PainterAnimator->SetBool(SelectedParameterId, false);
  _selected = false;
}

Vector3 MarwenColorByNumberPainterController::GetHintClickPosition() const {
  return _hierarchy->Label ? _hierarchy->Label->Transform()->Position()
                           : _hierarchy->Transform()->Position();
}

// ---- activity controller ----

MarwenColorByNumberController::MarwenColorByNumberController(Ref<GameObject> objectTemplate) {
  // The template and its hierarchy component are both required. The other methods use _hierarchy
  // without a check, so a controller lacking either must not come into being.
  if (!objectTemplate)
    throw Base::InvalidOperationException("[MarwenColorByNumberController] No picture template");
  _object = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_object);
  _hierarchy = _object->GetComponent<MarwenColorByNumberHierarchy>();
  if (!_hierarchy)
    throw Base::InvalidOperationException("[MarwenColorByNumberController] The template " +
                                          objectTemplate->Name() +
                                          " has no MarwenColorByNumberHierarchy");
}

MarwenColorByNumberController::~MarwenColorByNumberController() {
  if (!IsDisposed()) Dispose();
}

void MarwenColorByNumberController::OnInit() {
  // Zones come before painters: CreatePainters compares the painters with the zones, and its first
  // selection already runs PlayTutorial, which picks from _items.
  CreateItems();
  CreatePainters();
  if (_hierarchy->DrawZone)
    AddDisposable(_hierarchy->DrawZone->PointerClick.Subscribe(
        [this](Platform::PointerEventData& data) { HandleDrawZoneClicked(data); }));
  PlayIntroConversation();
  if (_items.empty() || _painters.empty()) {
    // Nothing to colour: the pass button lets the child go on.
    LogUtil::LogError("[MarwenColorByNumberController] A picture of " +
                      std::to_string(_items.size()) + " zones and " +
                      std::to_string(_painters.size()) + " painters cannot be coloured");
    InvokeReadyToComplete();
    return;
  }
  // Replaces the hint begun by the first selection, so the delay counts from here.
  PlayTutorial(TutorialDelay, false);
}

void MarwenColorByNumberController::CreateItems() {
  for (const auto& item : _hierarchy->Items) {
    if (!item) continue;
    auto zone = AddDisposable(std::make_shared<MarwenColorByNumberItemController>(item));
    AddDisposable(zone->Painted.Subscribe([this](bool correct) { HandleItemPainted(correct); }));
    _items.push_back(std::move(zone));
  }
}

void MarwenColorByNumberController::CreatePainters() {
  for (const auto& hierarchy : _hierarchy->Painters) {
    if (!hierarchy) continue;
    auto painter = AddDisposable(std::make_shared<MarwenColorByNumberPainterController>(hierarchy));
    AddDisposable(painter->Selected.Subscribe(
        [this](MarwenColorByNumberPainterController& selected, bool byPlayer) {
          HandlePainterSelected(selected, byPlayer);
        }));
    _painters.push_back(std::move(painter));
  }
  // A zone whose number no painter has can never be completed, and the finish needs every zone.
  // This is only logged; the activity still starts.
  for (const auto& zone : _items)
    if (std::none_of(_painters.begin(), _painters.end(),
                     [&zone](const auto& painter) { return painter->Number() == zone->Number(); }))
      LogUtil::LogError("[MarwenColorByNumberController] No painter of number " +
                        std::to_string(zone->Number()) + " for zone " + zone->Hierarchy()->Name());
  if (_painters.empty()) return;
  // One painter is selected from the start, so a click on a zone has a colour to use right away.
  // With three painters the index is 0, 1 or 2.
  _painters[static_cast<std::size_t>(
                Platform::Random::Range(0, static_cast<int>(_painters.size())))]
      ->Select(false);
}

void MarwenColorByNumberController::HandleDrawZoneClicked(Platform::PointerEventData& data) {
  if (_isClickDisabled) return;
  const Platform::Vector2 screen = data.Position();
  Vector3 world(screen.x, screen.y, 0.0f);
  // Colliders are tested in world space, so the screen position is converted first. Without a
  // camera it is passed on unchanged.
  if (const auto& camera = MarwenContext()->Camera()) world = camera->ScreenToWorldPoint(world);
  OnHandlePointerClick(world);
}

void MarwenColorByNumberController::OnHandlePointerClick(const Vector3& position) {
  if (_isClickDisabled) return;
  // Raised before any zone is looked for, so listeners also hear of clicks that hit nothing.
  _click.Raise(position);
  if (!_selectedPainter) return;
  const Platform::Vector2 point(position.x, position.y);
  for (const auto& zone : _items) {
    // Completed zones are passed over, so a finished zone does not block an open one that overlaps
    // it. The first open zone hit takes the paint, and one click paints at most one zone.
    if (zone->IsCompleted() || !zone->Collider2D() || !zone->Collider2D()->OverlapPoint(point))
      continue;
    zone->TryPaint(*_selectedPainter);
    return;
  }
}

void MarwenColorByNumberController::HandlePainterSelected(
    MarwenColorByNumberPainterController& painter, bool byPlayer) {
  // The previous painter is released before the pointer moves on, which keeps at most one painter
  // selected. The plain pointer is enough because _painters holds the painters.
  if (_selectedPainter && _selectedPainter != &painter) _selectedPainter->Deselect();
  _selectedPainter = &painter;
  if (byPlayer && ConversationPlayer()) {
    // The number itself is the index: painter 3 speaks numbers[3], and entry 0 belongs to the
    // number zero. A negative number, or one past the end, is logged and not spoken.
    const auto& numbers = ActivityDescription->Numbers;
    if (painter.Number() >= 0 && static_cast<std::size_t>(painter.Number()) < numbers.size())
      AddDisposable(
          ConversationPlayer()->Play(numbers[static_cast<std::size_t>(painter.Number())]));
    else
      LogUtil::LogError("[MarwenColorByNumberController] No spoken number " +
                        std::to_string(painter.Number()));
  }
  PlayTutorial(TutorialDelay, false);
}

void MarwenColorByNumberController::HandleItemPainted(bool correct) {
  const auto* common = MarwenDescription() ? &MarwenDescription()->Common : nullptr;
  const auto& source = _hierarchy->PictureAudioSource;
  if (!correct) {
    PlayHeroesAnimation(false);
    if (ConversationPlayer() && common && !common->WrongAnswers.empty())
      AddDisposable(ConversationPlayer()->PlayRandom(common->WrongAnswers));
    AddMistake();
    // After a mistake the hint comes without delay and prefers a zone that fits the painter
    // already in hand.
    PlayTutorial(0.0f, true);
    if (source && _hierarchy->DrawIncorrectAudioClip)
      source->PlayOneShot(_hierarchy->DrawIncorrectAudioClip);
    return;
  }
  const bool done = std::all_of(_items.begin(), _items.end(),
                                [](const auto& zone) { return zone->IsCompleted(); });
  if (!done) {
    PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswerShort));
    PlayTutorial(TutorialDelay, false);
  } else {
    // Set first, because painters can still be selected after the finish and would otherwise start
    // new hints through PlayTutorial. Disposing the restarter stops the pending repeat.
    _finished = true;
    _hand1.DisposeValue();
    _hand2.DisposeValue();
    _restarter.DisposeValue();
    PlayHeroesAnimation(true);
    if (ConversationPlayer() && common && !common->RightAnswers.empty())
      AddDisposable(ConversationPlayer()->PlayRandom(common->RightAnswers));
    // Ready is reported at once, while completion itself waits for CompleteDelay so the finished
    // picture can be seen.
    InvokeReadyToComplete();
    PlayFinishAnimation();
  }
  if (source && _hierarchy->DrawCorrectAudioClip)
    source->PlayOneShot(_hierarchy->DrawCorrectAudioClip);
}

void MarwenColorByNumberController::PlayFinishAnimation() {
  if (_hierarchy->ColoredObject) _hierarchy->ColoredObject->SetActive(true);
  // Switching the draw zone off also ends clicks on the picture.
  if (_hierarchy->DrawZone) _hierarchy->DrawZone->GameObject()->SetActive(false);
  AddDisposable(Platform::Tweens::DelayedCall(
      CompleteDelay, [this] { InvokeCompleted(); }, false));
}

void MarwenColorByNumberController::PlayTutorial(float delay, bool activeFirst) {
  // The old hands go first, so hints from two calls never show together.
  _hand1.DisposeValue();
  _hand2.DisposeValue();
  // After the finish the painters still speak, but no zone is left to hint at.
  if (_finished || IsDisposed()) return;
  std::vector<MarwenColorByNumberItemController*> free;
  for (const auto& zone : _items)
    if (!zone->IsCompleted()) free.push_back(zone.get());
  std::vector<MarwenColorByNumberItemController*> matching;
  if (activeFirst && _selectedPainter)
    for (auto* zone : free)
      if (zone->Number() == _selectedPainter->Number()) matching.push_back(zone);
  // With painter 5 selected and zones 3 and 5 open, a call with activeFirst shows one hand on zone
  // 5. With painter 7 nothing matches, so an open zone is drawn at random and both hands are used.
  if (matching.empty()) activeFirst = false;
  const auto& candidates = activeFirst ? matching : free;
  if (!candidates.empty() && _hierarchy->TutorialHand) {
    MarwenColorByNumberItemController* zone = candidates[static_cast<std::size_t>(
        Platform::Random::Range(0, static_cast<int>(candidates.size())))];
    auto zoneHand = AddDisposable(
        std::make_shared<MarwenClickTutorialHandController>(_hierarchy->TutorialHand));
    // In the two-hand case the painter's hand shows at delay and the zone's hand ZoneHandAfter
    // later, in the order the child has to click.
    zoneHand->ShowOnce(zone->GetHintClickPosition(), activeFirst ? delay : delay + ZoneHandAfter);
    _hand2.SetValue(zoneHand);
    if (!activeFirst) {
      const auto painter = std::find_if(_painters.begin(), _painters.end(), [zone](const auto& p) {
        return p->Number() == zone->Number();
      });
      // If no painter has the zone's number, only the zone's hand is shown.
      if (painter != _painters.end()) {
        auto painterHand = AddDisposable(
            std::make_shared<MarwenClickTutorialHandController>(_hierarchy->TutorialHand));
        painterHand->ShowOnce((*painter)->GetHintClickPosition(), delay);
        _hand1.SetValue(painterHand);
      }
    }
  }
  // Each call replaces the pending timer, so the wait counts from the last selection or attempt.
  // The repeat passes false and therefore starts with a random open zone.
  _restarter.SetValue(AddDisposable(Platform::Tweens::DelayedCall(
      RestartSeconds, [this] { PlayTutorial(0.0f, false); }, true)));
}

// ---- state ----

MarwenColorByNumberActivityState::MarwenColorByNumberActivityState(
    Ref<MarwenColorByNumberActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenColorByNumberActivityState::~MarwenColorByNumberActivityState() {
  if (!IsDisposed()) Dispose();
}

void MarwenColorByNumberActivityState::Start() {
  StartEnvironment(Name);
  // The same reference supplies both the path and the loaded template, so the two always name the
  // same picture.
  const auto& reference = ChooseTemplate(Name, Description->ObjectPrefabs, "picture");
  _controller = StartController<MarwenColorByNumberController>(
      reference.Path(), LoadTemplate(Name, reference, "picture"));
}

}  // namespace Velmoor::Marwen::Core::Activities::ColorByNumber
