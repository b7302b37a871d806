#pragma once
// The customization window's components: the window on its root, one category toggle per part
// kind, and the four click sounds.
//
// The window lists the items of one category at a time (Hat first) as buttons cloned from its
// item template: an earned item is put on or taken off with a tap, a locked one only plays its
// refusal sound; each category toggle shows a sign while its part kind has items never worn.
// A drag on the avatar view spins the avatar's "RobotModel" (one degree per pixel); a flick
// spins on after release and slows down by the damping factor per second; a new drag stops it.
// The magic and back buttons of the template call OnMagicRandomize and OnBackButtonClicked.
// Dispose destroys the window's object. Main thread only.

#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "english/avatar/AvatarDescription.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class AudioSource;
class GameObject;
class Image;
class PointerEventData;
class RectTransform;
class Toggle;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class AvatarCustomizerPartItem;
class AvatarCustomizerWindowController;
class CustomizationModel;

// One category toggle.
class AvatarCustomizerCategoryHierarchy final : public Platform::MonoBehaviour {
 public:
  AvatarCustomizerCategoryHierarchy() = default;

  Wordvale::AvatarPart AvatarPart = Wordvale::AvatarPart::None;
  Platform::Ref<Platform::Toggle> Toggle;
  // Enabled while the toggle is on.
  Platform::Ref<Platform::Image> ToggledImage;
  // Shown while the category has items never worn.
  Platform::Ref<Platform::GameObject> NewItemSign;
};

// Each source's own clip is played once on its event.
struct AvatarCustomizationWindowSounds {
  Platform::Ref<Platform::AudioSource> ActiveItemClickSound;
  Platform::Ref<Platform::AudioSource> NotActiveItemClickSound;
  Platform::Ref<Platform::AudioSource> CategoryClickSound;
  Platform::Ref<Platform::AudioSource> MagicClickSound;
};

class AvatarCustomizerWindow final : public Platform::MonoBehaviour, public Base::IDisposable {
 public:
  AvatarCustomizerWindow() = default;
  ~AvatarCustomizerWindow() override;

  // Raised by the back button with the window.
  Base::Event<const Platform::Ref<AvatarCustomizerWindow>&>& OnBackClicked() {
    return onBackClicked_;
  }
  AvatarCustomizerWindowController* Controller() const noexcept { return controller_; }
  void SetController(AvatarCustomizerWindowController* controller) noexcept {
    controller_ = controller;
  }

  // Clones the template under the avatar view, at the view offset plus the avatar offset, its
  // scale multiplied by the avatar scale; finds its "RobotModel" (inactive objects included).
  Platform::Ref<Platform::GameObject> CreateAvatar(
      const Platform::Ref<Platform::GameObject>& avatarTemplate);
  // The Hat list and every category's new-item sign.
  void Initialize();
  // The category's sign and the shown buttons' selection follow the worn item (none: nothing
  // worn there).
  void OnPartSelected(Wordvale::AvatarPart category,
                      const Platform::Ref<AvatarPartDescription>& description);
  void OnMagicRandomize();
  void OnBackButtonClicked();
  void Dispose() override;

  bool HasNewItemsInCategory(Wordvale::AvatarPart part) const;
  Wordvale::AvatarPart CurrentCategory() const noexcept { return currentCategory_; }
  const std::vector<Platform::Ref<AvatarCustomizerPartItem>>& Items() const noexcept {
    return items_;
  }
  const Platform::Ref<Platform::GameObject>& AvatarModel() const noexcept { return avatarModel_; }
  float AngularVelocity() const noexcept { return angularVelocity_; }

  // ---- serialized ---------------------------------------------------------------------------
  Platform::Ref<Platform::RectTransform> _avatarView;
  float _avatarScale = 1.0f;
  Platform::Vector3 _avatarViewOffset;
  Platform::Ref<AvatarCustomizerPartItem> _partItemTemplate;
  Platform::Ref<Platform::RectTransform> _customizationPanel;
  Platform::Vector3 _avatarOffset;
  float _avatarRotationDamping = 0.1f;
  std::vector<Platform::Ref<AvatarCustomizerCategoryHierarchy>> _categories;
  AvatarCustomizationWindowSounds Sounds;

 protected:
  void Start() override;
  void Update() override;

 private:
  void BuildList(Wordvale::AvatarPart category);
  void OnItemClicked(const Platform::Ref<AvatarPartDescription>& description,
                     const Platform::Ref<AvatarCustomizerPartItem>& button);
  bool IsWorn(const Platform::Ref<AvatarPartDescription>& description) const;
  void RotateModel(float degrees);
  void OnDrag(Platform::PointerEventData& data);
  void OnEndDrag(Platform::PointerEventData& data);
  std::shared_ptr<CustomizationModel> Model();

  Base::Event<const Platform::Ref<AvatarCustomizerWindow>&> onBackClicked_;
  AvatarCustomizerWindowController* controller_ = nullptr;
  std::vector<Platform::Ref<AvatarCustomizerPartItem>> items_;
  Platform::Ref<Platform::GameObject> avatar_;
  Platform::Ref<Platform::GameObject> avatarModel_;
  float angularVelocity_ = 0.0f;
  float lastDragDelta_ = 0.0f;
  Wordvale::AvatarPart currentCategory_ = Wordvale::AvatarPart::Hat;
  std::shared_ptr<CustomizationModel> model_;
  std::vector<Base::Subscription> subscriptions_;
};

}  // namespace Velmoor::App::Wordvale
