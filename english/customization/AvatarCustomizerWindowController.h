#pragma once
// The customization screen's service (added to "CustomizerLayer" by the customization state).
//
// Initialize waits for the bundle "wqk-customization" (at once when it is on the device), then
// opens the window "Assets/AssetBundle/Wordvale/Customization/CustomizationWindow.prefab",
// clones the general description's avatar into it, wraps it in an AvatarController dressed in
// the saved items (its dirt hidden: dirt never shows here), initialises the window, turns its
// back button into Exit and uncovers the screen. A bundle that is not in the catalogue or fails
// to download, a missing window template or a missing avatar template is logged by name and
// raises Exit on the next frame, so the state goes back to the hub instead of leaving the
// screen covered.
//
// Every change of the worn items is stored at once through the CustomizationModel. Dispose
// releases the window (it destroys its object), the avatar controller (it destroys the avatar)
// and the bundle watch. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "base/Disposable.h"
#include "english/avatar/AvatarDescription.h"
#include "english/customization/WindowServiceBase.h"
#include "platform/engine/Object.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class AvatarController;
class AvatarCustomizerController;
class AvatarCustomizerWindow;
class AvatarHierarchy;
class CustomizationModel;

// What the controller asks of the rest of the app; an empty member takes the running app's own.
struct AvatarCustomizerWindowNeighbours {
  // Calls `ready` once the bundle is on the device (at once when it is), or `missing` when the
  // catalogue does not know it or its download fails; disposing the result stops watching.
  Base::Func<std::shared_ptr<Base::IDisposable>, const std::string&, Base::Action<>, Base::Action<>>
      WaitForBundle;
};

class AvatarCustomizerWindowController final
    : public WindowServiceBase,
      public std::enable_shared_from_this<AvatarCustomizerWindowController> {
 public:
  static constexpr const char* BundleName = "wqk-customization";
  static constexpr const char* WindowPath =
      "Assets/AssetBundle/Wordvale/Customization/CustomizationWindow.prefab";

  explicit AvatarCustomizerWindowController(AvatarCustomizerWindowNeighbours neighbours = {});
  ~AvatarCustomizerWindowController() override;

  void Initialize() override;
  std::optional<std::string> LogName() const override { return "AvatarCustomizerWindowController"; }

  // Puts the item on the category (none: takes the category's item off), stored; then the
  // window's marks follow and dirt stays hidden.
  void ApplyCustomization(AvatarPart category, const Platform::Ref<AvatarPartDescription>& item);
  // For each part kind: something new, or (where something is worn) maybe nothing.
  void MagicRandomize();
  void ResetDirty();

  // None until the window is open.
  const Platform::Ref<AvatarCustomizerWindow>& Window() const noexcept { return window_; }
  const std::shared_ptr<AvatarController>& Avatar() const noexcept { return avatarController_; }
  const Platform::Ref<AvatarHierarchy>& Hierarchy() const noexcept { return hierarchy_; }
  Platform::Ref<Platform::Transform> Root() const;
  Platform::Ref<Platform::Transform> ModelRoot() const;
  AvatarCustomizerController& CustomizerController() const;
  const std::shared_ptr<CustomizationModel>& Model() const noexcept { return model_; }

 protected:
  void OnDispose() override;

 private:
  void CreateWindow();
  void Fail(const std::string& message);

  AvatarCustomizerWindowNeighbours neighbours_;
  std::shared_ptr<CustomizationModel> model_;
  std::shared_ptr<Base::IDisposable> bundlesHandler_;
  Platform::Ref<Platform::GameObject> avatarObject_;
  Platform::Ref<AvatarHierarchy> hierarchy_;
  Platform::Ref<AvatarCustomizerWindow> window_;
  std::shared_ptr<AvatarController> avatarController_;
};

}  // namespace Velmoor::App::Wordvale
