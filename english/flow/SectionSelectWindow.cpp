/*
 * Runs the section choice window: it turns button clicks into events, shows the parents' panel and
 * news button, and makes an avatar greet at intervals. OnInitialized wires all of this and starts
 * the Greet coroutine; callbacks that need the controller hold it weakly, so the view does not
 * keep it alive. Release takes the parts down, and clearing the avatar there is also what ends the
 * greeting loop.
 */
#include "english/flow/SectionSelectWindow.h"

#include "base/Format.h"
#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarDescription.h"
#include "english/avatar/AvatarHierarchy.h"
#include "english/content/GeneralDescription.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "shell/analytics/news/NewsButtonController.h"
#include "shell/backend/panel/ParentPanelViewController.h"

namespace Velmoor::App::Wordvale {

SectionSelectWindowController::SectionSelectWindowController(
    Platform::Ref<SectionSelectWindowInformer> informer)
    : WindowController(std::move(informer)) {}

// Covers a controller that is dropped without its window having raised Closed.
SectionSelectWindowController::~SectionSelectWindowController() { Release(); }

void SectionSelectWindowController::OnInitialized() {
  if (!informer_) return;
  // shared_from_this needs an owning shared_ptr, so this wiring cannot move into the constructor.
  std::weak_ptr<SectionSelectWindowController> weak =
      std::dynamic_pointer_cast<SectionSelectWindowController>(shared_from_this());
  // Each part of the view is optional: a missing button or panel is skipped and the rest still
  // works.
  if (informer_->PemmoGameButton)
    informer_->PemmoGameButton->OnClick().AddListener([weak] {
      if (const auto self = weak.lock()) self->pemmoMiniGameButtonClicked_.Raise();
    });
  if (informer_->MarwenEnglishButton)
    informer_->MarwenEnglishButton->OnClick().AddListener([weak] {
      if (const auto self = weak.lock()) self->englishMarwenButtonClicked_.Raise();
    });
  if (informer_->ParentPanelViewHierarchy) {
    _parentPanel = std::make_shared<Rarerar::Account::ParentPanelViewController>(
        informer_->ParentPanelViewHierarchy);
    _parentPanel->Initialize();
    // Subscribed before Show so that no close of the account window goes unlogged. The handler
    // captures nothing and only writes to the log.
    _accountWindowClosed = _parentPanel->AccountWindowClosed().Subscribe([](bool changed) {
      Quarn::LogUtil::Log(Base::Format("Account window closed {0}", changed));
    });
    _parentPanel->Show();
  }
  _newsButton =
      Rarerar::News::NewsButtonController::CreateAndInitNewsController(informer_->GameObject(), {});
  // Without an avatar the window stays usable: the error is logged, and Greet ends at its first
  // check.
  if (const auto avatar = AvatarIn(informer_->Avatar))
    _avatar = std::make_unique<AvatarController>(avatar, true);
  else
    Quarn::LogUtil::LogError("The section window's Avatar carries no avatar: nobody greets");
  _closed = Closed().Subscribe([weak](IWindowController&) {
    if (const auto self = weak.lock()) self->Release();
  });
  // Started after the avatar is set up. Greet receives the weak pointer, not this, because it can
  // still be waiting when the controller is destroyed.
  informer_->StartCoroutine(Greet(weak));
}

Platform::Ref<Platform::GameObject> SectionSelectWindowController::AvatarIn(
    const Platform::Ref<Platform::GameObject>& slot) {
  if (!slot) return nullptr;
  // An avatar already placed in the window is returned as it is, with its own scale and position.
  if (slot->GetComponent<AvatarHierarchy>()) return slot;
  // An empty place: the game's avatar stands in it, as tall as the place (a window's rects are
  // drawn with the scene objects under them by its overlay camera).
  const auto& general = WordvaleGameState::GeneralDescription();
  const auto avatarTemplate =
      general && general->AvatarDescription
          ? Quarn::Engine::AssetProvider::GetOrNull(general->AvatarDescription->AvatarGameObject)
          : Platform::Ref<Platform::GameObject>();
  if (!avatarTemplate) return nullptr;
  const auto clone = Quarn::Engine::EngineUtil::Clone(avatarTemplate, slot);
  if (!clone || !clone->GetComponent<AvatarHierarchy>()) return nullptr;
  const auto place = slot->GetComponent<Platform::RectTransform>();
  // A place without a RectTransform counts as height 0, and the clone then keeps the template's
  // scale and position.
  const float height = place ? place->Rect().Height() : 0.0f;
  if (height > 0.0f) {
    // A place 740 units high gives 740 / 3.7 = 200 as the scale. The model's middle then lies 0.4
    // * 200 = 80 above its origin, so the clone is moved down by 80 to centre it.
    const float scale = height / AvatarModelHeight;
    clone->Transform()->SetLocalScale(Platform::Vector3(scale, scale, scale));
    clone->Transform()->SetLocalPosition(Platform::Vector3(0.0f, -AvatarModelMiddle * scale, 0.0f));
  }
  return clone;
}

Platform::Routine SectionSelectWindowController::Greet(
    std::weak_ptr<SectionSelectWindowController> weak) {
  // The greetings fall at about 3, 13 and 23 seconds after the start.
  co_await Platform::WaitSeconds{FirstHelloDelay};
  while (true) {
    {
      // The strong pointer lives only inside this block. Held across the wait below, it would keep
      // a closed controller alive for up to another period.
      const auto self = weak.lock();
      if (!self || !self->_avatar) co_return;
      self->_avatar->Hello();
    }
    co_await Platform::WaitSeconds{HelloPeriod};
  }
}

// Runs on Closed and again from the destructor. Each pointer is set to null before its object is
// disposed, so the second run finds nothing left to do. The account subscription ends first, so
// disposing the panel cannot log a close.
void SectionSelectWindowController::Release() {
  _accountWindowClosed.Dispose();
  if (_avatar) std::exchange(_avatar, nullptr)->Dispose();
  if (const auto news = std::exchange(_newsButton, nullptr)) news->Dispose();
  if (const auto panel = std::exchange(_parentPanel, nullptr)) panel->Dispose();
}

}  // namespace Velmoor::App::Wordvale
