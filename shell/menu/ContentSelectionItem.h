#pragma once
// One wagon of the train menu (the locomotive too): plays its skeleton's idle animation at a
// random point so wagons do not move in step, forwards drags on it to the menu camera (only the
// first touch or the mouse: pointer id 0), reports a click that is no drag as OnClick, shows a
// caption cloud (plain and animated, or localized and sized to its text) and, for a game whose
// bundles are missing, a download sticker made under its sticker anchor on first need.
//
// Each wagon keeps one handler on its sticker's OnBundleDownloaded, however often
// ShowDownloadPanel runs, so one download reports "game_section_download_finished" once; the
// first completion callback given runs after it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/EventInterfaces.h"
#include "shell/content/GameContentId.h"
#include "shell/content/bundles/BundleQueryState.h"
#include "shell/menu/WagonNotifications.h"

namespace Platform {
class AudioSource;
class GameObject;
class SkeletonAnimation;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Cameras {
class DraggableCamera;
}

namespace Velmoor::App::MainMenu {

class ContentDownloadProgressSticker;
class LocalizedHintController;
class LocalizedHintHierarchy;
class MainMenuConfig;

struct AnimationDescription {
  float MinOffset = 0.0f;
  float MaxOffset = 0.0f;
  std::string Name;
  bool operator==(const AnimationDescription&) const = default;
};

class ContentSelectionItem : public Platform::MonoBehaviour,
                             public Platform::IPointerClickHandler,
                             public Platform::IBeginDragHandler,
                             public Platform::IDragHandler,
                             public Platform::IEndDragHandler,
                             public Platform::IPointerDownHandler {
 public:
  using Query = Brisola::Funvale::AssetBundles::BundleQueryState;
  static constexpr float StickerPollingDelay = 0.3f;

  ContentSelectionItem();
  ~ContentSelectionItem() override;

  // The locomotive's short form: the camera and the drags of its draggable areas.
  void Init(Platform::Ref<Lib::Cameras::DraggableCamera> draggableCamera);
  // A game wagon: also hides the clouds, bubbles and flag, clears the caption slots and starts
  // the idle animation.
  void InitWagon(Platform::Ref<Lib::Cameras::DraggableCamera> draggableCamera);

  void StartIdleAnimation();
  void RestartIdleAnimation();
  void ShowPlayButton();
  void ShowDownloadPanel(GameContentId contentId, const Query& query, const MainMenuConfig* config,
                         bool showProgress, Base::Action<> onBundleDownloaded);
  void ShowCloudHint(bool localized);
  void ShowLocalizedHint();
  void HideHints();
  // The bubble for a menu icon, or for the game's own icon (DefaultIcon); a missing bubble of
  // that kind hides the other one.
  void ShowNotification(const WagonNotice& item, const Platform::Ref<Platform::Sprite>& icon);

  Platform::Ref<Platform::Transform> StickerAnchor() const noexcept { return _stickerAnchor; }
  Platform::Ref<ContentDownloadProgressSticker> ItemSticker() const noexcept {
    return itemSticker_;
  }
  bool IsDownloading() const;
  // A notification in the game's own icon is shown.
  bool IfWagonNotificationShowed() const noexcept {
    return _notificationItem && _notificationItem->MenuNotificationIcon == WagonNotice::DefaultIcon;
  }
  const std::vector<Platform::Tween>& CloudHints() const noexcept { return _cloudHints; }

  Base::Action<> OnClick;
  Base::Action<> OnPointerDownHandler;

  void OnPointerClick(Platform::PointerEventData& eventData) override;
  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;
  void OnPointerDown(Platform::PointerEventData& eventData) override;

  // The document's fields.
  Platform::Ref<Platform::Transform> StartAnchor;
  Platform::Ref<Platform::Transform> EndAnchor;
  Platform::Ref<Platform::GameObject> _flag;
  std::vector<std::string> _captionSlotNames;
  Platform::Ref<Platform::SkeletonAnimation> _skeletonRenderer;
  AnimationDescription _newContentAnimationDescription;
  std::vector<AnimationDescription> _additionalAnimationDescriptions;
  Platform::Ref<Platform::AudioSource> _clickSound;
  Platform::Ref<Platform::Transform> _stickerAnchor;
  Platform::Ref<Platform::GameObject> _cloudHint;
  Platform::Ref<LocalizedHintHierarchy> _localizedHintHierarchy;
  Platform::Ref<Platform::GameObject> _notificationBubbleDino;
  Platform::Ref<Platform::SpriteRenderer> _notificationBubbleSpriteRendererDino;
  Platform::Ref<Platform::GameObject> _notificationBubble;
  Platform::Ref<Platform::SpriteRenderer> _notificationBubbleSpriteRenderer;

 protected:
  void OnDestroy() override;

 private:
  bool IsAnimated() const;
  void SetAnimationAtRandomTime(int track, const std::string& name);
  void HandleBundleDownloaded(std::int32_t seconds);

  Platform::Ref<Lib::Cameras::DraggableCamera> _draggableCamera;
  Platform::Ref<ContentDownloadProgressSticker> itemSticker_;
  std::unique_ptr<LocalizedHintController> _localizedHintController;
  std::vector<Platform::Tween> _cloudHints;
  std::vector<Base::Subscription> _dragSubscriptions;
  Base::Subscription _downloadedSubscription;
  GameContentId _contentId = GameContentId::Unknown;
  Base::Action<> _onBundleDownloaded;
  std::optional<WagonNotice> _notificationItem;
};

}  // namespace Velmoor::App::MainMenu
