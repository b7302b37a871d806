/*
 * Carries the customization screen from the bundle wait to teardown. Initialize starts the wait,
 * its ready callback leads to CreateWindow, and failures on the way go through Fail, which ends in
 * the Exit event. The avatar controller is the state the rest depends on: while it is null, item
 * changes and random dressing do nothing. Both end in ApplyCustomization, which changes the avatar
 * first and the window's marks second. Callbacks hold the service weakly, so a shared_ptr must own
 * it before Initialize runs.
 */
#include "english/customization/AvatarCustomizerWindowController.h"

#include <utility>
#include <vector>

#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarCustomizerController.h"
#include "english/avatar/AvatarHierarchy.h"
#include "english/avatar/AvatarTypes.h"
#include "english/avatar/CustomizationModel.h"
#include "english/customization/AvatarCustomizerWindow.h"
#include "english/services/UiManager.h"
#include "english/state/WordvaleGameState.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "shell/content/bundles/AssetBundlesHandler.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Wordvale {

namespace {

using Brisola::Funvale::AssetBundles::AssetBundlesHandler;
using Brisola::Funvale::AssetBundles::AssetsManager;

// The asset manager's watch of one bundle, with its failures reported: the handler itself keeps
// a failed query pending, which would leave the screen covered for good.
class BundleWatch final : public Base::IDisposable {
 public:
  // An unknown bundle gets no handler and only keeps its missing report for ReportUnknown. For a
  // known one, the error subscription and missing_ are set before the handler exists, so a result
  // that arrives during construction finds both in place.
  BundleWatch(const std::string& name, Base::Action<> ready, Base::Action<> missing) {
    const auto manager = AssetsManager::Instance();
    if (!manager || !manager->GetEntry(name)) {
      missing_ = std::move(missing);
      return;
    }
    // The event is shared by all bundles, hence the name filter. The exchange empties missing_
    // before the call, so the report cannot run twice.
    failed_ = manager->OnLoadingError().Subscribe([this, name](const AssetsManager::Ptr& entry) {
      if (!entry || entry->BundleName() != name) return;
      Dispose();
      if (auto missing = std::exchange(missing_, {})) missing();
    });
    missing_ = std::move(missing);
    handler_ = std::make_unique<AssetBundlesHandler>(std::vector<std::string>{name});
    // Success drops the error subscription and the missing report before calling ready, so a later
    // loading error of this bundle cannot close a screen that is already open.
    handler_->OnCompleted([this, ready = std::move(ready)] {
      failed_.Dispose();
      missing_ = {};
      if (ready) ready();
    });
  }
  ~BundleWatch() override { Dispose(); }

  // Raises the missing report of a bundle the catalogue does not know (after construction, so
  // the caller holds the watch first).
  void ReportUnknown() {
    if (!handler_)
      if (auto missing = std::exchange(missing_, {})) missing();
  }
  // Runs from the failure callback, the owner and the destructor, so it can run more than once. It
  // leaves missing_ alone because the failure callback still takes it afterwards.
  void Dispose() override {
    failed_.Dispose();
    if (handler_) handler_->Dispose();
  }

 private:
  std::unique_ptr<AssetBundlesHandler> handler_;
  Base::Subscription failed_;
  Base::Action<> missing_;
};

}  // namespace

AvatarCustomizerWindowController::AvatarCustomizerWindowController(
    AvatarCustomizerWindowNeighbours neighbours)
    : neighbours_(std::move(neighbours)) {}

AvatarCustomizerWindowController::~AvatarCustomizerWindowController() = default;

void AvatarCustomizerWindowController::Initialize() {
  WindowServiceBase::Initialize();
  model_ = WordvaleGameState::GetService<CustomizationModel>();
  // A callback can outlive the screen: the weak pointer covers a destroyed service, and IsDisposed
  // covers one that is closed but still referenced.
  const std::weak_ptr<AvatarCustomizerWindowController> weak = weak_from_this();
  auto ready = [weak] {
    if (const auto self = weak.lock(); self && !self->IsDisposed()) self->CreateWindow();
  };
  auto missing = [weak] {
    if (const auto self = weak.lock(); self && !self->IsDisposed())
      self->Fail(std::string("No content bundle ") + BundleName);
  };
  if (neighbours_.WaitForBundle) {
    bundlesHandler_ = AddDisposable(neighbours_.WaitForBundle(BundleName, ready, missing));
  } else {
    // With the bundle already on the device, ready can run inside this constructor, so
    // CreateWindow must not count on bundlesHandler_ being set.
    auto watch = std::make_shared<BundleWatch>(BundleName, ready, missing);
    bundlesHandler_ = AddDisposable(watch);
    watch->ReportUnknown();
  }
}

void AvatarCustomizerWindowController::CreateWindow() {
  const auto ui = WordvaleGameState::GetService<UiManager>();
  window_ = ui->CreateWindow<AvatarCustomizerWindow>(WindowPath, FormShowMode::Usual);
  if (!window_) return Fail(std::string("No customization window at ") + WindowPath);
  // The closure holds its own reference, so the window can still be disposed after OnDispose has
  // cleared window_.
  AddDisposable(Base::Action<>([window = window_] {
    if (window) window->Dispose();
  }));
  window_->SetController(this);

  const auto& general = WordvaleGameState::GeneralDescription();
  Platform::Ref<Platform::GameObject> avatarTemplate;
  if (general && general->AvatarDescription)
    avatarTemplate =
        Quarn::Engine::AssetProvider::Get(general->AvatarDescription->AvatarGameObject);
  if (!avatarTemplate)
    return Fail("No avatar template (the general description's AvatarGameObject)");
  avatarObject_ = window_->CreateAvatar(avatarTemplate);
  // Returning here leaves avatarController_ null, which turns later item changes into no-ops until
  // Exit is raised.
  if (!avatarObject_ || !avatarObject_->GetComponent<AvatarHierarchy>())
    return Fail("The avatar template has no AvatarHierarchy");
  avatarController_ = AddDisposable(std::make_shared<AvatarController>(avatarObject_, true));
  ResetDirty();
  hierarchy_ = avatarController_->Hierarchy();

  // By now the window has its controller pointer, and the avatar controller and hierarchy behind
  // it are set, so its lists can be built against a dressed avatar.
  window_->Initialize();
  const std::weak_ptr<AvatarCustomizerWindowController> weak = weak_from_this();
  AddDisposable(window_->OnBackClicked().Subscribe([weak](const auto&) {
    if (const auto self = weak.lock(); self && !self->IsDisposed()) self->HandleBackButtonClicked();
  }));
  if (ui->UIController()) ui->UIController()->FadeOutAll();
}

void AvatarCustomizerWindowController::Fail(const std::string& message) {
  Quarn::LogUtil::LogError(*this, message + "; back to the hub");
  // On the next frame: the layer may still be initialising.
  const std::weak_ptr<AvatarCustomizerWindowController> weak = weak_from_this();
  AddDisposable(Platform::Tweens::DelayedCall(0.0f, [weak] {
    if (const auto self = weak.lock(); self && !self->IsDisposed()) self->HandleBackButtonClicked();
  }));
}

// With an item, the category only steers the window's marks; without one, it names what is taken
// off.
void AvatarCustomizerWindowController::ApplyCustomization(
    AvatarPart category, const Platform::Ref<AvatarPartDescription>& item) {
  if (!avatarController_) return;
  if (item)
    CustomizerController().ApplyCustomization(item, true);
  else
    CustomizerController().ClearCustomization(category, true);
  if (window_) window_->OnPartSelected(category, item);
  ResetDirty();
}

// Each part kind is drawn separately and applied at once. With hats A, B and C assignable and A
// worn, the candidates are B, C and none; with A the only assignable hat, none is the sole
// candidate and A comes off.
void AvatarCustomizerWindowController::MagicRandomize() {
  if (!avatarController_ || !hierarchy_ || !hierarchy_->PartsCustomizations) return;
  auto& customizer = CustomizerController();
  for (const AvatarPart part : {AvatarPart::Hat, AvatarPart::Head, AvatarPart::Body,
                                AvatarPart::Items, AvatarPart::Howerboard, AvatarPart::None}) {
    // Worn items are collected first so that a draw cannot pick what the avatar already has on.
    std::vector<Platform::Ref<AvatarPartDescription>> worn;
    for (const auto& record : customizer.GetCustomPartChangeInfos(part))
      worn.push_back(record->PartDescription());
    // None stands for taking the item off.
    std::vector<Platform::Ref<AvatarPartDescription>> candidates;
    for (const Platform::Ref<AvatarPartDescription>& item :
         hierarchy_->PartsCustomizations->Assets()) {
      if (!item || item->Part() != part || !model_->IsPartAssignable(item->PartName())) continue;
      if (std::find(worn.begin(), worn.end(), item) != worn.end()) continue;
      candidates.push_back(item);
    }
    if (!worn.empty()) candidates.push_back(nullptr);
    // Nothing worn and nothing assignable: this kind stays as it is.
    if (candidates.empty()) continue;
    ApplyCustomization(part, Quarn::Collections::ArrayExt::Random(candidates));
  }
}

void AvatarCustomizerWindowController::ResetDirty() {
  if (avatarController_) avatarController_->SetDirtyBody(false, 0.0f, DirtyParts::All);
}

Platform::Ref<Platform::Transform> AvatarCustomizerWindowController::Root() const {
  return hierarchy_ ? hierarchy_->Transform() : nullptr;
}

Platform::Ref<Platform::Transform> AvatarCustomizerWindowController::ModelRoot() const {
  return hierarchy_ ? hierarchy_->ModelRoot : nullptr;
}

// Dereferences the avatar controller unchecked, so callers must test it first, as the two methods
// above do.
AvatarCustomizerController& AvatarCustomizerWindowController::CustomizerController() const {
  return avatarController_->Customizer();
}

void AvatarCustomizerWindowController::OnDispose() {
  // The window keeps a raw pointer to this service, so it is cleared before the service can go
  // away.
  if (window_) window_->SetController(nullptr);
  window_ = nullptr;
  avatarController_.reset();
  hierarchy_ = nullptr;
  WindowServiceBase::OnDispose();
}

}  // namespace Velmoor::App::Wordvale
