#include "shell/menu/ContentSelectionInformer.h"

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/menu/MenuStateContext.h"
#include "shell/skills/TrainSkillsController.h"

namespace Velmoor::App::MainMenu {

void ContentSelectionInformer::Initialize(std::shared_ptr<ContentSelectionController> controller) {
  MenuWindowInformerBase::Initialize(std::move(controller));
  Show();
  using Lib::Util::SimpleDraggableBehaviour;
  for (const auto& area : GameObject()->GetComponentsInChildren<SimpleDraggableBehaviour>(true)) {
    subscriptions_.push_back(
        area->BeginDrag.Subscribe([this](Platform::PointerEventData& e) { beginDrag_.Raise(e); }));
    subscriptions_.push_back(
        area->Drag.Subscribe([this](Platform::PointerEventData& e) { drag_.Raise(e); }));
    subscriptions_.push_back(
        area->EndDrag.Subscribe([this](Platform::PointerEventData& e) { endDrag_.Raise(e); }));
  }
}

void ContentSelectionInformer::InitSkillsFilter(Skills::TrainSkillsController& skills) {
  skills.Init(_skillsFilterHierarchy);
}

void ContentSelectionInformer::HideHomeBtn() {
  if (_homeBtn) _homeBtn->SetActive(false);
}

void ContentSelectionInformer::OnDestroy() {
  for (Base::Subscription& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  MenuWindowInformerBase::OnDestroy();
}

std::shared_ptr<ContentSelectionController> ContentSelectionController::Open(
    MenuStateContext* context) {
  const auto ui = AppContext::UI();
  if (!ui) return nullptr;
  Platform::Ref<ContentSelectionInformer> informer;
  try {
    ui->BeginCreateForm<ContentSelectionInformer>(
        [&informer](const Platform::Ref<ContentSelectionInformer>& made) { informer = made; },
        FormShowParams{}, std::string(ContentSelectionInformer::ResourcePath));
  } catch (const Base::Exception& error) {
    Quarn::LogUtil::LogError(std::string("The menu window cannot be made: ") + error.what());
    return nullptr;
  }
  if (!informer) return nullptr;
  auto controller = std::make_shared<ContentSelectionController>(informer);
  controller->Initialize();
  if (context) context->MainMenuInformer = informer;
  return controller;
}

}  // namespace Velmoor::App::MainMenu
