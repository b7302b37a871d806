/*
 * Implements the start of a video activity. Start announces it, then builds the controller around
 * the loaded view template, and from there the controller runs the video on its own until it is
 * disposed.
 */
#include "edition/kit/MarwenVideoActivityState.h"

#include <utility>

#include "edition/core/MarwenContextProvider.h"
#include "edition/kit/MarwenVideoController.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::Marwen::Core {

MarwenVideoActivityState::MarwenVideoActivityState(Platform::Ref<MarwenVideoActivity> description,
                                                   Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenVideoActivityState::~MarwenVideoActivityState() {
  if (!IsDisposed()) Dispose();
}

void MarwenVideoActivityState::Start() {
  const std::shared_ptr<MarwenContextProvider> provider = MarwenContext();
  provider->Signals().SendActivityStarted(ActivityRef(Description));
  const auto videoView = LevelContext->LoadAsset<Platform::GameObject>(Description->VideoView);
  _controller = AddDisposable(std::make_shared<MarwenVideoController>(
      videoView, provider->MarwenApplicationSpecificContext()));
  // Init is a separate step after make_shared because OnInit calls weak_from_this, which yields an
  // empty pointer until a shared_ptr owns the controller.
  _controller->Init(Description, *LevelContext, this);
}

}  // namespace Velmoor::Marwen::Core
