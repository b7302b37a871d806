#include "games/rocket/hangar/ZorbitHangarController.h"

#include <utility>

#include "games/rocket/hangar/ZorbitHangarInformer.h"
#include "games/rocket/hangar/ZorbitHangarViewController.h"
#include "games/rocket/hangar/ZorbitHangarViewInformer.h"

namespace Velmoor::App::Zorbit {

// Bodies follow once the configuration records are in.
ZorbitHangarController::ZorbitHangarController(Platform::Ref<ZorbitHangarInformer> informer)
    : ControllerInformerBase(std::move(informer)) {}
ZorbitHangarController::~ZorbitHangarController() = default;
void ZorbitHangarController::Init(ZorbitController* mainController, bool isTutorial) {
  _mainController = mainController;
  _isTutorial = isTutorial;
}
void ZorbitHangarController::Init(Platform::Ref<ZorbitConfig> config,
                                  Platform::Ref<ZorbitSelectableLevel> levelConfig) {
  _config = std::move(config);
  _level = std::move(levelConfig);
}
void ZorbitHangarController::InitView(std::function<void()> onComplete,
                                      Platform::Ref<ZorbitHangarViewInformer> viewInformer) {
  if (viewInformer) InitViewController(viewInformer);
  if (onComplete) onComplete();
}
void ZorbitHangarController::InitViewController(
    const Platform::Ref<ZorbitHangarViewInformer>& viewInformer) {
  (void)viewInformer;
}
void ZorbitHangarController::Destroy() { ControllerInformerBase::Destroy(); }
bool ZorbitHangarController::IsNewPart(const std::string& partName) const {
  (void)partName;
  return true;
}
void ZorbitHangarController::CommandSetActivePart(const Platform::Ref<ZorbitRocketItem>& part,
                                                  std::int32_t index) {
  (void)part;
  (void)index;
}
void ZorbitHangarController::ShowHelpHandAfterDelay(float delay,
                                                    std::optional<Platform::Vector3> position,
                                                    float hideDelay) {
  (void)delay;
  (void)position;
  (void)hideDelay;
}
void ZorbitHangarController::HideHelpHand() {}
bool ZorbitHangarController::IsRocketComplete() const { return false; }
void ZorbitHangarController::AcceptPartHandler() {}
void ZorbitHangarController::CancelPartHandler() {}
void ZorbitHangarController::OnGoHandler() {}
void ZorbitHangarController::OnRotateRocketHandler(float angle) { (void)angle; }
void ZorbitHangarController::OnPartsScrollingStartedHandler() {}
void ZorbitHangarController::OnPartsScrollingHandler(float delta) { (void)delta; }
void ZorbitHangarController::OnPartsScrollingEndedHandler() {}
void ZorbitHangarController::PrepareEditorData() {}
void ZorbitHangarController::InitScene() {}
void ZorbitHangarController::StartEditSection(bool isInit) { (void)isInit; }
void ZorbitHangarController::NextScene() {}

}  // namespace Velmoor::App::Zorbit
