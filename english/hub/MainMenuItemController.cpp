/*
 * Drives one tile of the hub's carousel. The constructor fills the tile's images and forwards its
 * pointer events; Show fixes its centre and wrap range, after which SetOffset and MoveBy both go
 * through MoveToPosition, which derives wrap, fade, scale and glow from the distance to the
 * centre. A tap goes from OnPointerUp through UpdateBundleState, which keeps the bundle query:
 * downloaded content raises the click, otherwise a download is started. Show must come before any
 * movement, since the centre and bounds are set there.
 */
#include "english/hub/MainMenuItemController.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "english/content/GeneralDescription.h"
#include "english/hub/MainMenuItemHierarchy.h"
#include "english/state/WordvaleDebugFlags.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/assetbundles/BundleReadyStageVisualizer.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Wordvale {

namespace {

using Brisola::Funvale::AssetBundles::AssetsManager;
using Rarerar::AssetBundles::ReadyStage;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

void ShowTileObject(const Platform::Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The icon's tint tween: the colour from the image's current one.
Platform::Tween TintIcon(const Platform::Ref<Platform::Image>& icon, const Platform::Color& color,
                         float duration) {
  // An empty tween is a valid result: KillPressTween tests the tween before killing it.
  if (!icon) return {};
  return Platform::Tweens::ToTarget(
      icon, [icon] { return icon ? icon->Color() : Platform::Color(); },
      [icon](Platform::Color value) {
        if (icon) icon->SetColor(value);
      },
      color, duration);
}

void SetImageAlpha(const Platform::Ref<Platform::Image>& image, float alpha) {
  if (!image) return;
  Platform::Color color = image->Color();
  color.a = alpha;
  image->SetColor(color);
}

}  // namespace

MainMenuItemController::MainMenuItemController(Platform::Ref<MainMenuItemHierarchy> hierarchy,
                                               Platform::Ref<MiniGameHeaderDescription> header,
                                               std::function<void()> connectionErrorReporter)
    : _hierarchy(std::move(hierarchy)),
      _header(std::move(header)),
      _connectionErrorReporter(std::move(connectionErrorReporter)) {
  // Without a hierarchy the tile has no transform and no subscriptions; the other methods test for
  // this and do nothing or return defaults.
  if (!_hierarchy) return;
  _transform = _hierarchy->Transform();
  if (_header) {
    if (_hierarchy->Icon) {
      _hierarchy->Icon->SetSprite(Quarn::Engine::AssetProvider::Get(_header->Icon));
      const auto iconTransform = _hierarchy->Icon->Transform();
      Platform::Vector3 position = iconTransform->LocalPosition();
      // Added to the current position, so the same hierarchy must not be given to a second
      // controller: y 10 with an offset of -4 becomes 6, then 2.
      position.y += _header->IconVerticalOffset;
      iconTransform->SetLocalPosition(position);
    }
    if (_hierarchy->PreviewImage) {
      _hierarchy->PreviewImage->SetSprite(Quarn::Engine::AssetProvider::Get(_header->Preview));
    }
  }
  const auto& proxy = _hierarchy->Button;
  if (!proxy) return;
  // The handlers capture a bare this. Dispose, which the destructor calls, drops the subscriptions
  // so that no event reaches a destroyed tile.
  _subscriptions.push_back(proxy->InitializePotentialDrag.Subscribe(
      [this](Platform::PointerEventData& data) { _initializePotentialDrag.Raise(data); }));
  _subscriptions.push_back(proxy->BeginDrag.Subscribe(
      [this](Platform::PointerEventData& data) { _beginDrag.Raise(data); }));
  _subscriptions.push_back(
      proxy->Drag.Subscribe([this](Platform::PointerEventData& data) { _drag.Raise(data); }));
  _subscriptions.push_back(
      proxy->EndDrag.Subscribe([this](Platform::PointerEventData& data) { _endDrag.Raise(data); }));
  _subscriptions.push_back(
      proxy->PointerDown.Subscribe([this](Platform::PointerEventData&) { OnPointerDown(); }));
  _subscriptions.push_back(
      proxy->PointerUp.Subscribe([this](Platform::PointerEventData& data) { OnPointerUp(data); }));
}

MainMenuItemController::~MainMenuItemController() { Dispose(); }

MiniGameType MainMenuItemController::GetMiniGameType() const {
  return _header ? _header->miniGameType : MiniGameType::Unknown;
}

Platform::Vector3 MainMenuItemController::GetPosition() const {
  return _transform ? _transform->Position() : Platform::Vector3();
}

float MainMenuItemController::LocalX() const {
  return _transform ? _transform->LocalPosition().x : 0.0f;
}

float MainMenuItemController::GetDistanceToCenter(float inertiaOffset) const {
  // Signed: local x 250 with the centre at 50 and an inertia offset of 80 gives 120, and a tile
  // left of that point gives a negative value.
  return LocalX() - _centerPosition.x - inertiaOffset;
}

void MainMenuItemController::Show(float offset, float totalLength, float visibleZoneDistance) {
  // Half the carousel's length. A tile further than this from the centre may wrap round to the
  // other end.
  _bounds = totalLength / 2.0f;
  _visibleZoneDistance = visibleZoneDistance;
  DecideVisualState();
  if (!_transform) return;
  // The present position is taken as the centre, so the tile must stand there when Show is called;
  // a call after a move would shift the centre.
  _centerPosition = _transform->LocalPosition();
  _startOffset = Platform::Vector3(offset, 0.0f, 0.0f);
  _transform->SetAsLastSibling();
  SetOffset(0.0f);
}

void MainMenuItemController::DecideVisualState() {
  bool comingSoon = !_header;
  if (_header) {
    const auto account = AppContentBase::Account();
    const std::optional<std::string> language =
        account ? account->GameLanguage().Value() : std::nullopt;
    const WordvaleGameState* game = WordvaleGameState::Instance();
    // One of three sources is enough: the header's own flag, the account's language or the running
    // game. The debug override below cancels all three, but a tile without a header stays
    // ComingSoon.
    const bool listed = _header->ComingSoon ||
                        (language && _header->IsDisabledForLanguage(*language)) ||
                        (game && game->IsComingSoon(_header->miniGameType));
    comingSoon = listed && WordvaleDebugFlags::OverrideAccessToComingSoon !=
                               Quarn::DebugFlags::OverrideBoolOption::Enabled;
  }
  SetVisualState(comingSoon ? MainMenuItemVisualState::ComingSoon
                            : MainMenuItemVisualState::Active);
}

void MainMenuItemController::SetVisualState(MainMenuItemVisualState state) {
  // An unchanged state returns early, so the panels and the bundle state are refreshed only on a
  // change.
  if (state == _visualState) return;
  _visualState = state;
  if (!_hierarchy) return;
  const bool active = state == MainMenuItemVisualState::Active;
  ShowTileObject(_hierarchy->IconCircleIndicator, active);
  ShowTileObject(_hierarchy->PreviewActivePanel, active);
  ShowTileObject(_hierarchy->IconLockIndicator, !active);
  ShowTileObject(_hierarchy->ComingSoonPanel, state == MainMenuItemVisualState::ComingSoon);
  ShowTileObject(_hierarchy->LockedPanel, false);
  if (active) UpdateBundleState(false);
}

void MainMenuItemController::SetOffset(float offset) {
  // _startOffsetFlipped records which sign is already applied, so repeated calls mirror the start
  // offset once per change of direction. With the centre at 0 and a start offset of 300, an offset
  // of 100 places the tile at 200, or at -400 when flipped.
  if (_flipDirection != _startOffsetFlipped) {
    _startOffset.x = -_startOffset.x;
    _startOffsetFlipped = _flipDirection;
  }
  MoveToPosition(_centerPosition + _startOffset - Platform::Vector3(offset, 0.0f, 0.0f));
}

void MainMenuItemController::MoveBy(float dx) {
  if (!_transform) return;
  const Platform::Vector3 local = _transform->LocalPosition();
  // The centre's y is passed instead of the local one, because MoveToPosition lowers y by distance
  // and the drop would otherwise add up with each drag step.
  MoveToPosition(Platform::Vector3(local.x - dx, _centerPosition.y, local.z));
}

void MainMenuItemController::MoveToPosition(Platform::Vector3 position) {
  if (!_transform || !_hierarchy) return;
  float a = position.x - _centerPosition.x;
  const float span = 2.0f * _bounds;
  // Before Show, or with a zero length, the span is 0 and the loops below would never end.
  if (span > 0.0f) {
    if (a < -_bounds) {
      // With a span of 3000 a tile at -1600 moves to 1400. This first wrap to the left also
      // unlocks wrapping from the right, where until then a tile may wait beyond the bound.
      _showCompleted = true;
      while (a < -_bounds) {
        a += span;
        position.x += span;
      }
    } else if (a > _bounds && _showCompleted) {
      while (a > _bounds) {
        a -= span;
        position.x -= span;
      }
    }
  }
  const float c = std::abs(a);
  const float v = _visibleZoneDistance;
  // The trailing side is the right one, or the left one when the direction is flipped. The two
  // sides fade differently.
  const bool trailing = _flipDirection ? a < 0.0f : a > 0.0f;
  float glow = 0.0f, previewAlpha = 1.0f, previewSize = 1.0f;
  const bool inFocus = c <= 100.0f;
  if (inFocus) {
    // The glow falls from 1 at the centre to 0 at a distance of 100: at 25 it is 0.75.
    glow = 1.0f - c / 100.0f;
  } else if (trailing) {
    // The slow fade of the trailing side: with v 1380 and a distance of 600, the alpha is 1 - 500
    // / 1000 = 0.5 and the size 1 - 0.2 * 0.5 = 0.9.
    previewAlpha = Clamp01(1.0f - (c - 100.0f) / (v - 380.0f));
    previewSize = 1.0f - 0.2f * Clamp01((c - 100.0f) / 1000.0f);
  } else {
    // The leading side fades much faster: half gone at a distance of 200, fully at 300, with its
    // size unchanged.
    previewAlpha = Clamp01(1.0f - (c - 100.0f) / 200.0f);
  }
  if (_hierarchy->ItemAnimationChanger) _hierarchy->ItemAnimationChanger->SetInFocus(inFocus);

  // Fades the whole tile near the edge of the visible zone. With v 1380 it is opaque up to 620, at
  // 0.5 by 810 and gone from 1000 on, where it also stops taking input.
  const float alpha = Clamp01((v - 380.0f - c) / 380.0f);
  if (const auto& group = _hierarchy->ItemCanvasGroup) {
    group->SetAlpha(alpha);
    group->SetInteractable(alpha > 0.0f);
    group->SetBlocksRaycasts(alpha > 0.0f);
  }
  // Tiles sink along a curve as they leave the centre: 4 units at a distance of 100, 8 at 400.
  _transform->SetLocalPosition(
      Platform::Vector3(position.x, position.y - 0.4f * std::sqrt(c), position.z));
  if (const auto& preview = _hierarchy->PreviewTransform) {
    Platform::Vector3 local = preview->LocalPosition();
    // On the leading side the preview stays at the centre while its tile moves away.
    local.x = trailing ? 0.0f : -_transform->LocalPosition().x;
    preview->SetLocalPosition(local);
    // Width shrinks with the cube of the size, height almost in line with it: size 0.9 at a
    // distance of 600 gives 0.729 by 0.846.
    preview->SetLocalScale(Platform::Vector3(previewSize * previewSize * previewSize,
                                             previewSize * (1.0f - c / 10000.0f), previewSize));
  }
  if (const auto& group = _hierarchy->PreviewCanvasGroup) {
    group->SetAlpha(previewAlpha);
    group->SetBlocksRaycasts(previewAlpha > 0.1f);
  }
  SetImageAlpha(_hierarchy->Line, glow);
  SetImageAlpha(_hierarchy->IconGlow, glow);
  // The object's name shows the latest figures and is rebuilt on every move, so nothing should
  // look the tile up by name.
  _hierarchy->GameObject()->SetName(
      Base::Format("distance:{0:F0} - alpha:{1:F2} - scale: {2:F2}", c, previewAlpha, previewSize));
}

void MainMenuItemController::SetShowCompleted() {
  _showCompleted = true;
  // Placing the tile again applies the wrap at once: with a span of 3000, one waiting at 1600
  // jumps to -1400.
  if (_transform) MoveToPosition(_transform->LocalPosition());
}

void MainMenuItemController::SetSiblingIndex(std::int32_t index) {
  if (_transform) _transform->SetSiblingIndex(index);
}

void MainMenuItemController::UpdateBundleState(bool startLoading) {
  const auto assets = AssetsManager::Instance();
  if (!assets) return;
  // The first call builds the query, from no names when there is no header; later calls refresh
  // the stored one.
  if (!_bundleQueryState) {
    const std::vector<std::string> names =
        _header ? _header->BundleNames : std::vector<std::string>();
    _bundleQueryState = assets->GetBundleTreeQuery(names, {});
  } else {
    _bundleQueryState = assets->UpdateQuery(*_bundleQueryState);
  }
  const auto widget = _hierarchy ? _hierarchy->ItemAnimationChanger : nullptr;
  const auto& state = _bundleQueryState->State;
  if (_bundleQueryState->IsDownloaded()) {
    if (widget) {
      widget->SetProgress(1.0f);
      widget->SetState(ReadyStage::ReadyToPlay);
    }
    return;
  }
  // Tested after the query is stored, because OnPointerUp needs the query even for a tile without
  // the widget.
  if (!widget) return;
  // A download asked for stays shown as one while it has not moved yet: falling back to
  // NotStarted at progress 0 would hide it for good, the tap seemingly ignored.
  if (widget->CurrentReadyStage() == ReadyStage::Loading) {
    widget->SetProgress(state.Progress);
  } else if (startLoading) {
    widget->SetProgress(state.Progress);
    widget->SetState(ReadyStage::Loading);
  } else {
    widget->SetState(ReadyStage::NotStarted);
  }
}

void MainMenuItemController::KillPressTween() {
  if (_pressTween) _pressTween.Kill();
  _pressTween = nullptr;
}

void MainMenuItemController::OnPointerDown() {
  // The old tween goes first so that two never write the colour together. The new one starts from
  // the icon's current colour, so a quick release continues from a half-done tint.
  KillPressTween();
  if (_hierarchy)
    _pressTween = TintIcon(_hierarchy->Icon, Platform::Color(0.8f, 0.8f, 0.8f, 1.0f), 0.2f);
}

void MainMenuItemController::OnPointerUp(Platform::PointerEventData& data) {
  // The panel's handler may dispose the hub's tiles; keep this one while it runs.
  const auto keep = weak_from_this().lock();
  // Raised before the drag test, so listeners also hear the release that ends a drag.
  _pointerUp.Raise(data, *this);
  KillPressTween();
  if (_hierarchy) _pressTween = TintIcon(_hierarchy->Icon, Platform::Color(1, 1, 1, 1), 0.1f);
  if (data.Dragging()) return;
  // Passing true shows the tile as loading even before the download is asked for; content already
  // on the device goes to ready instead.
  UpdateBundleState(true);
  // Without an assets manager no query was ever made, and the tap ends here.
  if (!_bundleQueryState) return;
  if (_bundleQueryState->IsDownloaded()) {
    _clicked.Raise(*this);
    return;
  }
  const auto assets = AssetsManager::Instance();
  if (!assets) return;
  const std::weak_ptr<MainMenuItemController> weak = weak_from_this();
  // Both callbacks just refresh the tile and hold it weakly, as a download can outlast it. Neither
  // raises the click, so the finished game opens on a further tap.
  const bool started = assets->StartDownloadQueryWithConnectionCheck(
      *_bundleQueryState,
      [weak] {
        if (const auto self = weak.lock()) self->UpdateBundleState(false);
      },
      [weak] {
        if (const auto self = weak.lock()) self->UpdateBundleState(false);
      });
  if (!started && _connectionErrorReporter) _connectionErrorReporter();
}

// May run more than once, explicitly and from the destructor: the second time finds no tween and
// an empty list.
void MainMenuItemController::Dispose() {
  KillPressTween();
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
}

}  // namespace Velmoor::App::Wordvale
