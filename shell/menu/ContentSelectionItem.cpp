/*
 * Runs one selectable item of the train menu: its animations, download sticker, hints,
 * notification bubble, clicks and drags. InitWagon adds the wagon's resting look to the drag
 * wiring of Init, and the show and hide methods change that look afterwards. A download goes
 * through a sticker made on first need, whose finished event returns through
 * HandleBundleDownloaded to the play look and the caller's action. Drags go on to the camera, so
 * the train can be scrolled from the item itself.
 */
#include "shell/menu/ContentSelectionItem.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonData.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "shell/menu/ContentDownloadProgressSticker.h"
#include "shell/menu/LocalizedHintController.h"
#include "shell/menu/MainMenuConfig.h"
#include "shell/menu/MenuAnalytics.h"

namespace Velmoor::App::MainMenu {

ContentSelectionItem::ContentSelectionItem() = default;
ContentSelectionItem::~ContentSelectionItem() = default;

void ContentSelectionItem::Init(Platform::Ref<Lib::Cameras::DraggableCamera> draggableCamera) {
  _draggableCamera = std::move(draggableCamera);
  // Init may be called again: without dropping the earlier subscriptions, each drag would reach
  // the camera twice.
  for (Base::Subscription& subscription : _dragSubscriptions) subscription.Dispose();
  _dragSubscriptions.clear();
  using Lib::Util::SimpleDraggableBehaviour;
  for (const auto& area : GameObject()->GetComponentsInChildren<SimpleDraggableBehaviour>(true)) {
    _dragSubscriptions.push_back(
        area->BeginDrag.Subscribe([this](Platform::PointerEventData& e) { OnBeginDrag(e); }));
    _dragSubscriptions.push_back(
        area->Drag.Subscribe([this](Platform::PointerEventData& e) { OnDrag(e); }));
    _dragSubscriptions.push_back(
        area->EndDrag.Subscribe([this](Platform::PointerEventData& e) { OnEndDrag(e); }));
  }
}

void ContentSelectionItem::InitWagon(Platform::Ref<Lib::Cameras::DraggableCamera> draggableCamera) {
  Init(std::move(draggableCamera));
  if (_cloudHint) _cloudHint->SetActive(false);
  if (_localizedHintHierarchy) {
    // Made only when the item has a localized hint, so the other methods test the pointer before
    // using it.
    _localizedHintController = std::make_unique<LocalizedHintController>(_localizedHintHierarchy);
    _localizedHintController->Hide();
  }
  if (_notificationBubbleDino) _notificationBubbleDino->SetActive(false);
  if (_notificationBubble) _notificationBubble->SetActive(false);
  // Empties the caption slots of the skeleton; names that this skeleton does not have are passed
  // over.
  if (_skeletonRenderer && _skeletonRenderer->Skeleton())
    for (const std::string& slotName : _captionSlotNames)
      if (Platform::Slot* slot = _skeletonRenderer->Skeleton()->FindSlot(slotName))
        slot->SetAttachment(nullptr);
  StartIdleAnimation();
  if (_flag) _flag->SetActive(false);
}

// The gate for the animation methods below, which use the skeleton and its animation state without
// further null tests.
bool ContentSelectionItem::IsAnimated() const {
  return _skeletonRenderer && _skeletonRenderer->IsValid() && _skeletonRenderer->AnimationState();
}

// Starts the animation at a random point, so items that share an animation do not move in step. An
// empty or unknown name leaves the track as it was.
void ContentSelectionItem::SetAnimationAtRandomTime(int track, const std::string& name) {
  if (!IsAnimated() || name.empty()) return;
  const auto animation = _skeletonRenderer->Skeleton()->Data().FindAnimation(name);
  if (!animation) return;
  auto entry = _skeletonRenderer->AnimationState()->SetAnimation(track, animation,
                                                                 _skeletonRenderer->Loop());
  const float duration = animation->Duration();
  if (entry && duration > 0.0f) {
    float at = Platform::Random::Range(0.0f, duration);
    // With a duration of 2, a draw of exactly 2 becomes 0, the start of the loop.
    if (at >= duration) at = 0.0f;  // the range includes its end; [0, duration) is wanted
    entry->SetTrackTime(at);
  }
}

void ContentSelectionItem::StartIdleAnimation() {
  // Tested here as well, because AnimationName() is read from the renderer before
  // SetAnimationAtRandomTime makes its own test.
  if (IsAnimated()) SetAnimationAtRandomTime(0, _skeletonRenderer->AnimationName());
}

void ContentSelectionItem::RestartIdleAnimation() {
  if (!IsAnimated()) return;
  // Unlike StartIdleAnimation, this uses the fixed name "Idle" and starts it from the beginning. A
  // skeleton without that animation keeps playing what it has.
  if (!_skeletonRenderer->Skeleton()->Data().FindAnimation("Idle")) return;
  _skeletonRenderer->AnimationState()->SetAnimation(0, "Idle", _skeletonRenderer->Loop());
}

void ContentSelectionItem::ShowPlayButton() {
  if (itemSticker_) itemSticker_->Hide();
  // Track 2 is separate from the idle's track 0, so the idle is not replaced.
  SetAnimationAtRandomTime(2, _newContentAnimationDescription.Name);
}

bool ContentSelectionItem::IsDownloading() const {
  return itemSticker_ && itemSticker_->IsDownloading();
}

void ContentSelectionItem::ShowDownloadPanel(GameContentId contentId, const Query& query,
                                             const MainMenuConfig* config, bool showProgress,
                                             Base::Action<> onBundleDownloaded) {
  // The sticker is made once and reused by later calls. Without an anchor, a config or a created
  // sticker the call ends here, before the content id or the action is stored.
  if (!itemSticker_) {
    if (!_stickerAnchor || config == nullptr) return;
    itemSticker_ = config->CreateSticker(_stickerAnchor);
    if (!itemSticker_) return;
  }
  _contentId = contentId;
  // One subscription serves all calls; a second would report the same download twice.
  if (!_downloadedSubscription.IsActive())
    _downloadedSubscription = itemSticker_->OnBundleDownloaded().Subscribe(
        [this](std::int32_t seconds) { HandleBundleDownloaded(seconds); });
  // The first action given is kept and those of later calls are dropped, while the content id and
  // the query are replaced each time.
  if (!_onBundleDownloaded) _onBundleDownloaded = std::move(onBundleDownloaded);
  // Comes last because the sticker, when asked for progress, updates at once and can raise its
  // finished event within this call; the id, subscription and action must be in place by then.
  itemSticker_->ShowDownloadPanel(query, showProgress, StickerPollingDelay);
}

// The caller's action runs last, so whatever it changes on the item is not overwritten by
// ShowPlayButton.
void ContentSelectionItem::HandleBundleDownloaded(std::int32_t seconds) {
  MenuAnalytics::GameSectionDownloadEnded(_contentId, seconds);
  ShowPlayButton();
  if (_onBundleDownloaded) _onBundleDownloaded();
}

void ContentSelectionItem::ShowCloudHint(bool localized) {
  if (localized) {
    ShowLocalizedHint();
    return;
  }
  // The plain cloud and the localized hint exclude each other: each branch hides the other's hint
  // before showing its own.
  if (_localizedHintController) _localizedHintController->Hide();
  if (!_cloudHint) return;
  const auto renderers = _cloudHint->GetComponentsInChildren<Platform::SpriteRenderer>(true);
  _cloudHint->SetActive(true);
  if (renderers.empty()) return;
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  _cloudHints.push_back(sequence);
  const float x0 = renderers.front()->Transform()->Position().x;
  for (const auto& renderer : renderers) {
    // The delay grows by 0.1 s per unit of distance from the first renderer, so one 3 units to its
    // right starts 0.3 s later and the bobbing runs along the cloud as a wave.
    const float delay = (renderer->Transform()->Position().x - x0) * 0.1f;
    Platform::Tween bob = Platform::Tweens::LocalMoveY(renderer->Transform(), 1.0f, 0.5f)
                              .SetDelay(delay)
                              .SetLoops(-1, Platform::LoopType::Yoyo);
    // The bob repeats without end (-1), so it is kept as a tween of its own and not joined to the
    // fade sequence, which is over after 0.3 s.
    _cloudHints.push_back(bob);
    Platform::Color color = {1, 1, 1, 0};
    // Made transparent at once, so the sprite does not flash at full strength before the fade's
    // first step.
    renderer->SetColor(color);
    // The setter runs after this loop has ended, so it captures its own Ref instead of the loop's
    // reference and tests it each time.
    Platform::Ref<Platform::SpriteRenderer> target = renderer;
    sequence.Join(Platform::Tweens::To(
        [target](float alpha) {
          if (target) target->SetColor({1, 1, 1, alpha});
        },
        0.0f, 1.0f, 0.3f));
  }
}

void ContentSelectionItem::ShowLocalizedHint() {
  if (_cloudHint) _cloudHint->SetActive(false);
  if (_localizedHintController) {
    // Shown first: a hidden text is not laid out as it will show, and the cloud is sized on it.
    _localizedHintController->Show();
    _localizedHintController->Init();
  }
}

void ContentSelectionItem::HideHints() {
  if (_cloudHint) _cloudHint->SetActive(false);
  if (_localizedHintController) _localizedHintController->Hide();
}

void ContentSelectionItem::ShowNotification(const WagonNotice& item,
                                            const Platform::Ref<Platform::Sprite>& icon) {
  _notificationItem = item;
  // If the wanted bubble is missing, the other one is hidden and not used in its place, so the
  // icon never appears in the wrong bubble.
  auto show = [&icon](const Platform::Ref<Platform::GameObject>& bubble,
                      const Platform::Ref<Platform::SpriteRenderer>& renderer,
                      const Platform::Ref<Platform::GameObject>& other) {
    if (bubble) {
      bubble->SetActive(true);
      if (renderer) renderer->SetSprite(icon);
    } else if (other) {
      other->SetActive(false);
    }
  };
  // DefaultIcon belongs to the plain bubble; each other icon goes to the `Dino` one.
  if (item.MenuNotificationIcon != WagonNotice::DefaultIcon)
    show(_notificationBubbleDino, _notificationBubbleSpriteRendererDino, _notificationBubble);
  else
    show(_notificationBubble, _notificationBubbleSpriteRenderer, _notificationBubbleDino);
  Quarn::LogUtil::Log(*this, "Showing notification " +
                                 std::string(GameContentIds::Name(item.GameID)) + " " +
                                 WagonNotice::IconName(item.MenuNotificationIcon));
}

void ContentSelectionItem::OnPointerClick(Platform::PointerEventData& eventData) {
  // A press that turned into a drag can still end in a click; ignoring it keeps scrolling the
  // train from opening the item.
  if (eventData.Dragging()) return;
  if (_clickSound && _clickSound->Clip()) _clickSound->PlayOneShot(_clickSound->Clip());
  if (OnClick) OnClick();
}

void ContentSelectionItem::OnBeginDrag(Platform::PointerEventData& eventData) {
  // Only pointers with an id of 0 or below reach the camera, so a further finger with id 1 cannot
  // disturb a drag in progress. The drag, end and press handlers must keep the same limit, or the
  // camera would see a gesture begin without its end.
  if (eventData.PointerId() < 1 && _draggableCamera) _draggableCamera->OnBeginDrag(eventData);
}

void ContentSelectionItem::OnDrag(Platform::PointerEventData& eventData) {
  if (eventData.PointerId() < 1 && _draggableCamera) _draggableCamera->OnDrag(eventData);
}

void ContentSelectionItem::OnEndDrag(Platform::PointerEventData& eventData) {
  if (eventData.PointerId() < 1 && _draggableCamera) _draggableCamera->OnEndDrag(eventData);
}

void ContentSelectionItem::OnPointerDown(Platform::PointerEventData& eventData) {
  // This return also skips OnPointerDownHandler: without a camera, or for a further finger, the
  // press is not reported at all.
  if (eventData.PointerId() > 0 || !_draggableCamera) return;
  _draggableCamera->OnPointerDown(eventData);
  if (OnPointerDownHandler) OnPointerDownHandler();
}

void ContentSelectionItem::OnDestroy() {
  // The endless bobs do not finish by themselves, so they are ended here. The subscriptions follow
  // because their handlers hold a bare `this`.
  for (const Platform::Tween& tween : _cloudHints) tween.Kill(true);
  _cloudHints.clear();
  for (Base::Subscription& subscription : _dragSubscriptions) subscription.Dispose();
  _dragSubscriptions.clear();
  _downloadedSubscription.Dispose();
}

}  // namespace Velmoor::App::MainMenu
