#pragma once
// TakePhotoController: the drawing page's photo view. Show flashes white and reveals the framed
// photo (the page with its uncoloured zones white, the outlines over it, the word's English name)
// and says the word. Share renders the view's camera into a 670 × 750 render texture and saves
// it to the device gallery's album "PemmoPhotos" as "<EnglishName>.png" (asking for the
// permission first when needed); once saved, the share button stops answering, the photo flies
// into it and BackButtonClicked is raised. The back button raises BackButtonClicked too; the
// owner disposes the controller then. An English name that is not a plain file name is refused
// with a logged error and nothing is saved. Main thread only.

#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Camera;
class GameObject;
class Material;
class RichTextLabel;
class Sprite;
class SpriteRenderer;
class Texture2D;
class Transform;
}  // namespace Platform

namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::App::Wordvale {

class DrawingLevelDescription;
class PhraseProvider;
class WQKSoundsService;

class TakePhotoHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::SpriteRenderer> ImageRenderer;
  Platform::Ref<Platform::SpriteRenderer> BorderRenderer;
  Platform::Ref<Platform::RichTextLabel> Title;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> BackButton;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> ShareButton;
  Platform::Ref<Platform::Transform> ShareButtonTransform;
  Platform::Ref<Platform::SpriteRenderer> ShareButtonIcon;
  Platform::Ref<Platform::SpriteRenderer> EffectRenderer;
  Platform::Ref<Platform::GameObject> TakePhotoPanel;
  Platform::Ref<Platform::Transform> PhotoPanelTransform;
  Platform::Ref<Platform::Camera> TakePhotoCamera;
  Platform::Ref<Platform::Material> GrayScaledMaterial;
};

class TakePhotoController final : public Base::IDisposable,
                                  public std::enable_shared_from_this<TakePhotoController> {
 public:
  static constexpr const char* AlbumName = "PemmoPhotos";
  static constexpr int PhotoWidth = 670;
  static constexpr int PhotoHeight = 750;
  static constexpr float FlashDuration = 0.3f;

  TakePhotoController(Platform::Ref<TakePhotoHierarchy> hierarchy,
                      Platform::Ref<DrawingLevelDescription> level,
                      const Platform::Ref<Platform::Sprite>& imageSprite,
                      const Platform::Ref<Platform::Sprite>& borderSprite);
  ~TakePhotoController() override;

  Base::Event<>& BackButtonClicked() noexcept { return backButtonClicked_; }
  const Platform::Ref<TakePhotoHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  bool Saved() const noexcept { return _saved; }

  void Show();
  // The view's camera rendered into a new 670 × 750 texture (none without a camera).
  Platform::Ref<Platform::Texture2D> RenderPhoto() const;
  void HandleShareButtonPointerUp();
  void HandleBackButtonPointerUp();
  void HandleSaved();
  void Dispose() override;

 private:
  Platform::Ref<TakePhotoHierarchy> _hierarchy;
  Platform::Ref<DrawingLevelDescription> _level;
  std::shared_ptr<WQKSoundsService> _sounds;
  std::shared_ptr<PhraseProvider> _phrases;
  Platform::Tween _effectSequence;
  bool _saved = false;
  bool _disposed = false;
  std::vector<Base::Subscription> subscriptions_;
  Base::Subscription share_;
  Base::Event<> backButtonClicked_;
};

}  // namespace Velmoor::App::Wordvale
