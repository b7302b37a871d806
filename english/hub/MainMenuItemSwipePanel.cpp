/*
 * Moves the hub's tiles as one strip: a gesture ends up as a horizontal step handed to each tile's
 * MoveBy, followed by a new sort of the draw order. Drags give their steps directly, while
 * landings, tile taps and the swipe buttons spread a distance over a tween. One sequence,
 * _moveTween, carries both these moves and the fade-in, so a press or a new move kills the one
 * before. Create must be used so that the events get wired, and ShowItems must run before the
 * panel's canvas group accepts input.
 */
#include "english/hub/MainMenuItemSwipePanel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "english/hub/MainMenuItemController.h"
#include "english/hub/MainMenuItemHierarchy.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Wordvale {

namespace {

constexpr float TileStep = 380.0f;

// A tween from 0 to 1 that hands each frame's share of `distance` to `move`.
Platform::Tween ShareTween(float distance, float duration, Base::Action<float> move) {
  // The last t lives behind a shared_ptr so that copies of the callback share one running value.
  auto previous = std::make_shared<float>(0.0f);
  return Platform::Tweens::To(
      [previous, distance, move = std::move(move)](float t) {
        // Steps are differences, not positions: with a distance of 380, going from t = 0.25 to 0.5
        // moves 95. They add up to the whole distance at t = 1, and a tween killed halfway leaves
        // the tiles where they are.
        const float delta = t - *previous;
        *previous = t;
        move(distance * delta);
      },
      0.0f, 1.0f, duration);
}

}  // namespace

MainMenuItemSwipePanel::MainMenuItemSwipePanel(
    Platform::Ref<MainMenuItemSwipePanelHierarchy> hierarchy,
    std::vector<std::shared_ptr<MainMenuItemController>> items)
    : _hierarchy(std::move(hierarchy)), _items(std::move(items)) {}

std::shared_ptr<MainMenuItemSwipePanel> MainMenuItemSwipePanel::Create(
    Platform::Ref<MainMenuItemSwipePanelHierarchy> hierarchy,
    std::vector<std::shared_ptr<MainMenuItemController>> items) {
  // Subscribe calls weak_from_this, which works only once a shared_ptr owns the panel, so the
  // constructor can't do the wiring.
  auto panel = std::make_shared<MainMenuItemSwipePanel>(std::move(hierarchy), std::move(items));
  panel->Subscribe();
  return panel;
}

MainMenuItemSwipePanel::~MainMenuItemSwipePanel() { Dispose(); }

bool MainMenuItemSwipePanel::FlipDirectionFor(bool flipDirectionForRtlLanguages) {
  if (!flipDirectionForRtlLanguages) return false;
  // Read anew at each call, so the next layout or button press follows a changed language. With no
  // current language the answer is false.
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  return language && language->IsRightToLeft();
}

bool MainMenuItemSwipePanel::FlipDirection() const {
  return _hierarchy && FlipDirectionFor(_hierarchy->FlipDirectionForRtlLanguages);
}

void MainMenuItemSwipePanel::Subscribe() {
  const std::weak_ptr<MainMenuItemSwipePanel> weak = weak_from_this();
  const bool flip = FlipDirection();
  // The pointer handlers capture a bare this, which holds only because Dispose, also run by the
  // destructor, ends these subscriptions.
  for (const auto& item : _items) {
    item->SetFlipDirection(flip);
    _subscriptions.push_back(item->InitializePotentialDrag().Subscribe(
        [this](Platform::PointerEventData&) { HandleInitializePotentialDrag(); }));
    _subscriptions.push_back(
        item->BeginDrag().Subscribe([this](Platform::PointerEventData&) { HandleBeginDrag(); }));
    _subscriptions.push_back(
        item->Drag().Subscribe([this](Platform::PointerEventData& data) { HandleDrag(data); }));
    _subscriptions.push_back(
        item->EndDrag().Subscribe([this](Platform::PointerEventData&) { HandleEndDrag(); }));
    _subscriptions.push_back(item->PointerUp().Subscribe(
        [this](Platform::PointerEventData& data, MainMenuItemController& tile) {
          HandleItemPointerUp(data, tile);
        }));
  }
  if (!_hierarchy) return;
  if (const auto& proxy = _hierarchy->PointerEventProxy) {
    _subscriptions.push_back(proxy->InitializePotentialDrag.Subscribe(
        [this](Platform::PointerEventData&) { HandleInitializePotentialDrag(); }));
    _subscriptions.push_back(
        proxy->BeginDrag.Subscribe([this](Platform::PointerEventData&) { HandleBeginDrag(); }));
    _subscriptions.push_back(
        proxy->Drag.Subscribe([this](Platform::PointerEventData& data) { HandleDrag(data); }));
    _subscriptions.push_back(
        proxy->EndDrag.Subscribe([this](Platform::PointerEventData&) { HandleEndDrag(); }));
  }
  // Kept as members because Dispose must hand the same delegates to RemoveListener.
  _leftClicked = Base::Delegate<void()>([weak] {
    if (const auto self = weak.lock()) self->HandleSwipeButton(-1);
  });
  _rightClicked = Base::Delegate<void()>([weak] {
    if (const auto self = weak.lock()) self->HandleSwipeButton(1);
  });
  if (_hierarchy->SwipeLeftButton) _hierarchy->SwipeLeftButton->OnClick().AddListener(_leftClicked);
  if (_hierarchy->SwipeRightButton)
    _hierarchy->SwipeRightButton->OnClick().AddListener(_rightClicked);
  if (const auto& group = _hierarchy->SwipePanelCanvasGroup) {
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
  }
}

void MainMenuItemSwipePanel::ShowItems(std::int32_t focusIndex, float duration) {
  const bool flip = FlipDirection();
  const float n = static_cast<float>(_items.size());
  for (const auto& item : _items) {
    item->SetFlipDirection(flip);
    item->SetShowCompleted();
    item->MoveBy(0.0f);
    // Each tile gets the same offset: for focusIndex 2 of 5 tiles it is 2 * 380 + 2 * 5 * 380 =
    // 4560.
    item->SetOffset(static_cast<float>(focusIndex) * TileStep + 2.0f * n * TileStep);
  }
  UpdateSiblingIndexes();
  if (_moveTween) _moveTween.Kill();
  _moveTween = Platform::Tweens::Sequence();
  const std::weak_ptr<MainMenuItemSwipePanel> weak = weak_from_this();
  if (_hierarchy && _hierarchy->SwipePanelCanvasGroup) {
    const auto group = _hierarchy->SwipePanelCanvasGroup;
    _moveTween.Append(Platform::Tweens::ToTarget(
        group, [group] { return group ? group->Alpha() : 1.0f; },
        [group](float alpha) {
          if (group) group->SetAlpha(alpha);
        },
        1.0f, duration));
  }
  // Runs after the fade, so input comes on once the panel is fully visible. Without a canvas group
  // the sequence holds just this callback.
  _moveTween.AppendCallback([weak] {
    const auto self = weak.lock();
    if (!self) return;
    if (self->_hierarchy && self->_hierarchy->SwipePanelCanvasGroup) {
      self->_hierarchy->SwipePanelCanvasGroup->SetInteractable(true);
      self->_hierarchy->SwipePanelCanvasGroup->SetBlocksRaycasts(true);
    }
    self->UpdateSiblingIndexes();
  });
}

// Sorts from back to front: the larger the key, the lower the sibling index, and later siblings
// draw on top. Left to right, tiles at -380, 0, 380 and 760 get the keys 999620, 0, 380 and 760,
// so they are drawn in the order -380, 760, 380, 0. A tile at -100 is within the 150 limit, keeps
// its key of -100 and covers the one at 0. Flipped, the signs are mirrored.
void MainMenuItemSwipePanel::UpdateSiblingIndexes() {
  const bool flip = FlipDirection();
  std::vector<std::pair<float, MainMenuItemController*>> keyed;
  keyed.reserve(_items.size());
  for (const auto& item : _items) {
    const float d = item->GetDistanceToCenter();
    float key;
    if (flip) {
      key = d >= 150.0f ? 1000000.0f - d : -d;
    } else {
      key = d <= -150.0f ? d + 1000000.0f : d;
    }
    keyed.emplace_back(key, item.get());
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    keyed[i].second->SetSiblingIndex(static_cast<std::int32_t>(i));
  }
}

void MainMenuItemSwipePanel::MoveAll(float dx) {
  for (const auto& item : _items) item->MoveBy(dx);
  UpdateSiblingIndexes();
}

// Kills the running sequence first so that two moves don't push the tiles at once, and keeps the
// new one where the next gesture can stop it.
Platform::Sequence MainMenuItemSwipePanel::NewMoveSequence() {
  if (_moveTween) _moveTween.Kill();
  _moveTween = Platform::Tweens::Sequence();
  return _moveTween;
}

Platform::Sequence MainMenuItemSwipePanel::FocusOnItem(MainMenuItemController& item) {
  // Moving the strip by the tile's own distance brings that tile to the centre. A distance of 100
  // takes 100 / 250 = 0.4 s; one of 380 would take 1.52 s and is cut to 0.5 s.
  const float d = item.GetDistanceToCenter();
  Platform::Sequence sequence = NewMoveSequence();
  const std::weak_ptr<MainMenuItemSwipePanel> weak = weak_from_this();
  sequence.Append(
      ShareTween(d, std::min(std::abs(d) / FocusSpeed, MaxFocusSeconds), [weak](float dx) {
        if (const auto self = weak.lock()) self->MoveAll(dx);
      }));
  return sequence;
}

// Gives -1 when there are no tiles; on a tie the lower index wins.
std::int32_t MainMenuItemSwipePanel::GetNearestToCenterItem() const {
  std::int32_t nearest = -1;
  float best = 0.0f;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    const float distance = std::abs(_items[i]->GetDistanceToCenter());
    if (nearest < 0 || distance < best) {
      nearest = static_cast<std::int32_t>(i);
      best = distance;
    }
  }
  return nearest;
}

std::int32_t MainMenuItemSwipePanel::GetNextItem(std::int32_t direction) const {
  const auto count = static_cast<std::int32_t>(_items.size());
  if (count == 0) return -1;
  // With 5 tiles, going -1 from tile 0 gives 4 and going +1 from tile 4 gives 0; flipped, the
  // direction is negated first. Leaving the range lands on the far end rather than wrapping by a
  // remainder, so direction is meant to be -1 or 1.
  std::int32_t next = GetNearestToCenterItem() + (FlipDirection() ? -direction : direction);
  if (next < 0) next = count - 1;
  if (next >= count) next = 0;
  return next;
}

void MainMenuItemSwipePanel::HandleInitializePotentialDrag() {
  // A press alone stops a gliding strip, before it is known whether a drag will follow.
  if (_moveTween) _moveTween.Kill();
}

void MainMenuItemSwipePanel::HandleBeginDrag() {
  _scrollStarted.Raise();
  if (_moveTween) _moveTween.Kill();
  // Steps of an earlier drag must not count towards this one's inertia.
  _history.clear();
}

void MainMenuItemSwipePanel::HandleDrag(Platform::PointerEventData& data) {
  const Platform::Ref<Platform::Camera> camera = data.PressEventCamera();
  const auto world = [&camera](Platform::Vector2 screen) {
    const Platform::Vector3 point(screen.x, screen.y, 0.0f);
    return camera ? camera->ScreenToWorldPoint(point) : point;
  };
  // Both end points are converted, since ScreenToWorldPoint maps positions and not deltas.
  // InverseTransformVector then brings the difference into the panel's space, applying its
  // rotation and scale but not its position.
  const Platform::Vector3 now = world(data.Position());
  const Platform::Vector3 before = world(data.Position() - data.Delta());
  Platform::Vector3 local = now - before;
  if (_hierarchy) local = _hierarchy->Transform()->InverseTransformVector(local);
  // A step has the opposite sign to the finger's movement, the same sense in which FocusOnItem
  // passes a tile's distance.
  HandleDragStep(-local.x);
}

void MainMenuItemSwipePanel::HandleDragStep(float step) {
  _lastOffset = step;
  for (const auto& item : _items) item->MoveBy(step);
  _history.push_back({Platform::Time::Time(), step});
  UpdateSiblingIndexes();
}

void MainMenuItemSwipePanel::HandleEndDrag() {
  const float now = Platform::Time::Time();
  // A finger held still for longer than HistorySeconds leaves no steps, so inertia stays 0 and the
  // strip just settles on the nearest tile.
  std::erase_if(_history, [now](const DragHistory& h) { return now - h.Time > HistorySeconds; });
  float inertia = 0.0f;
  if (!_history.empty()) {
    const float sum =
        std::accumulate(_history.begin(), _history.end(), 0.0f,
                        [](float total, const DragHistory& h) { return total + h.Value; });
    // Steps of 10, 20 and 30 have a mean of 20 and give an inertia of 40.
    inertia = 2.0f * sum / static_cast<float>(_history.size());
  }
  if (_items.empty()) return;
  const MainMenuItemController* target = nullptr;
  float best = 0.0f;
  for (const auto& item : _items) {
    const float distance = std::abs(item->GetDistanceToCenter(inertia));
    if (!target || distance < best) {
      target = item.get();
      best = distance;
    }
  }
  const float d = target->GetDistanceToCenter(inertia);
  std::optional<float> correction;
  // Take tiles at 0 and 380. An inertia of 300 leaves them at -300 and 80, so the second is the
  // target and, the signs agreeing, the glide is lengthened to 380 in one move. An inertia of 40
  // leaves them at -40 and 340; the first is the target but lies behind, so the strip glides 40
  // and then comes back by 40 as a separate correction.
  if ((d >= 0.0f) == (inertia >= 0.0f)) {
    inertia += d;
  } else {
    correction = d;
  }
  Platform::Sequence sequence = NewMoveSequence();
  const std::weak_ptr<MainMenuItemSwipePanel> weak = weak_from_this();
  const auto move = [weak](float dx) {
    if (const auto self = weak.lock()) self->MoveAll(dx);
  };
  sequence.Append(ShareTween(inertia, std::abs(inertia) / InertiaSpeed, move));
  if (correction) {
    sequence.Append(ShareTween(
        *correction, std::min(std::abs(*correction) / FocusSpeed, MaxFocusSeconds), move));
  }
}

void MainMenuItemSwipePanel::HandleItemPointerUp(Platform::PointerEventData& data,
                                                 MainMenuItemController& item) {
  // The release that ends a drag is left to HandleEndDrag; focusing here as well would replace its
  // landing.
  if (data.Dragging()) return;
  _scrollStarted.Raise();
  FocusOnItem(item);
}

void MainMenuItemSwipePanel::HandleSwipeButton(std::int32_t direction) {
  const std::int32_t next = GetNextItem(direction);
  if (next < 0) return;
  _scrollStarted.Raise();
  FocusOnItem(*_items[static_cast<std::size_t>(next)]);
}

// Can be called again without effect, as the destructor does after an explicit call.
void MainMenuItemSwipePanel::Dispose() {
  if (_disposed) return;
  _disposed = true;
  if (_moveTween) _moveTween.Kill();
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  if (_hierarchy) {
    if (_hierarchy->SwipeLeftButton)
      _hierarchy->SwipeLeftButton->OnClick().RemoveListener(_leftClicked);
    if (_hierarchy->SwipeRightButton)
      _hierarchy->SwipeRightButton->OnClick().RemoveListener(_rightClicked);
  }
}

}  // namespace Velmoor::App::Wordvale
