/*
 * Lets a test load real game assets and show windows without the app's own provider and root UI.
 * The test fills the provider's bundle list itself; each of the four lookup methods then ends in
 * one search, which checks the hidden paths first and the bundles in list order after that. Both
 * collections are read at every lookup, so a change counts from the next request on. The root UI
 * hands out the panel and camera it was built with, finishes fades at once and opens no dialogs.
 */
#pragma once
// The English locations played on the shipped content: the content folder, an asset provider over
// bundles packed from content/Bundles, and a root UI whose overlay panel takes the windows.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "platform/assets/AssetBundle.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "shell/app/ui/root/IUIController.h"

namespace Velmoor::App::Wordvale::Testing {

// Drops the last four parts of the build's voices path and adds content: /r/a/b/c/d becomes
// /r/content. Moving the voices folder to another depth means changing the number of steps here.
inline std::filesystem::path ShippedContentFolder() {
  return std::filesystem::path(FUNVALE_TEST_VOICES_DIR)
             .parent_path()
             .parent_path()
             .parent_path()
             .parent_path() /
         "content";
}

// The app's provider as far as the game asks: references and paths in the loaded bundles; Hidden
// paths are missing.
class ShippedBundlesProvider final : public Quarn::Service::ServiceBase,
                                     public virtual Quarn::Engine::IAssetProviderService {
 public:
  // Order matters: when two bundles contain the same path, the earlier one answers. Null entries
  // are skipped.
  std::vector<Platform::Ref<Platform::AssetBundle>> Bundles;
  // The transparent std::less<> lets the search look up a string_view without building a string.
  std::set<std::string, std::less<>> Hidden;

  Platform::Ref<Platform::Object> Get(const Quarn::Engine::AssetReference<>& reference) override {
    return Find(reference.Path());
  }
  // The requested type is ignored and a missing path gives null, just as in GetAssetOrNull, so a
  // test sees no difference between the two.
  Platform::Ref<Platform::Object> GetAsset(Quarn::Engine::AssetReference<>& reference,
                                           const Base::Reflection::Type*) override {
    return Find(reference.Path());
  }
  Platform::Ref<Platform::Object> GetAssetOrNull(Quarn::Engine::AssetReference<>& reference,
                                                 const Base::Reflection::Type*) override {
    return Find(reference.Path());
  }
  Platform::Ref<Platform::Object> GetFromPath(std::string_view path,
                                              const Base::Reflection::Type*) override {
    return Find(path);
  }

 private:
  // Hiding wins over the bundles, which lets a test play a missing asset without repacking. Assets
  // are loaded as plain Object, so a wrong type isn't noticed here.
  Platform::Ref<Platform::Object> Find(std::string_view path) const {
    if (Hidden.count(path)) return nullptr;
    for (const auto& bundle : Bundles)
      if (bundle && bundle->Contains(path))
        return bundle->LoadAsset(path, Base::Reflection::TypeOf<Platform::Object>());
    return nullptr;
  }
};

// The root UI as far as the game's window asks: an overlay canvas whose panel takes the windows.
class ShippedRootUI final : public Quarn::Service::ServiceBase, public IUIController {
 public:
  ShippedRootUI(Platform::Ref<Platform::Transform> panel, Platform::Ref<Platform::Camera> camera)
      : panel_(std::move(panel)), camera_(std::move(camera)) {}

  Platform::Ref<Platform::Camera> UICamera() const override { return camera_; }
  // The show parameters don't matter: every form shares the one panel.
  Platform::Ref<Platform::Transform> PanelOf(FormShowParams) const override { return panel_; }
  void ApplyShowParams(const Platform::Ref<Platform::Transform>& form, FormShowParams) override {
    form->SetParent(panel_, false);
  }
  // Drops the request without calling the created callback, so code that waits for a dialog's
  // answer gets none.
  void BeginShowModal(std::string, std::optional<std::string>,
                      const std::vector<ConfirmWindowButton>*, const ModalCreated&,
                      std::optional<std::string>, WindowIconType, const MessageParams*) override {}
  std::shared_ptr<ConfirmWindowController> ShowCheckConnection(const ModalCreated&,
                                                               const ModalCreated&) override {
    return nullptr;
  }
  // Runs the callback before returning, so what follows a fade happens within the same call and
  // needs no frames. An empty callback is allowed.
  void FadeInAll(Base::Action<> callback, bool) override {
    if (callback) callback();
  }
  void FadeOutAll(Base::Action<> callback, bool) override {
    if (callback) callback();
  }
  Platform::Bounds GetWorldBounds() const override { return {}; }
  Platform::Ref<Platform::CanvasScaler> CanvasScaler() const override { return {}; }
  void EnableBackgroundSound(float) override {}
  void DisableBackgroundSound() override {}

 protected:
  // No form is built from a template; the caller gets an empty reference.
  Platform::Ref<Platform::GameObject> InstantiateFormTemplate(const Base::Reflection::Type*,
                                                              const std::string&,
                                                              const std::optional<std::string>&,
                                                              FormShowParams) override {
    return {};
  }

 private:
  Platform::Ref<Platform::Transform> panel_;
  Platform::Ref<Platform::Camera> camera_;
};

}  // namespace Velmoor::App::Wordvale::Testing
