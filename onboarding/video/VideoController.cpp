/*
 * Swaps the video section between two cloned objects; the references to them are the state each
 * step tests. Opening one side clones it first, then closes the other and clears its reference, so
 * that a later start can clone that side afresh. The host is held weakly and locked at each start;
 * once it is gone, starting does nothing.
 */
#include "onboarding/video/VideoController.h"

#include "onboarding/video/SelectionInformer.h"
#include "onboarding/video/TheaterController.h"
#include "onboarding/video/TheaterInformer.h"
#include "onboarding/video/VideoInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::Video {

namespace {

// A clone of the template under the host's video transform; none without a template.
Platform::Ref<Platform::GameObject> CloneUnderVideo(
    IVideoGameController& game, const Platform::Ref<Platform::GameObject>& templateObject) {
  if (!templateObject) return {};
  return Platform::Object::Instantiate(templateObject, game.VideoTransform(), false);
}

}  // namespace

VideoController::VideoController(Platform::Ref<VideoInformer> informer,
                                 std::shared_ptr<IVideoGameController> game)
    : ControllerInformerBase(std::move(informer)), _gameController(game) {}

void VideoController::StartSelection() {
  const auto game = _gameController.lock();
  // With a selection already open this returns before CloseTheater, so an existing theater stays.
  if (!game || _selectionInformer) return;
  if (const auto selection = CloneUnderVideo(*game, game->SelectionPrefab()))
    _selectionInformer = selection->GetComponent<SelectionInformer>();
  CloseTheater();
}

void VideoController::StartTheater(const Platform::Ref<VideoData>& videoData) {
  const auto game = _gameController.lock();
  if (!game || _theaterInformer) return;
  const auto theater = CloneUnderVideo(*game, game->TheaterPrefab());
  if (theater) _theaterInformer = theater->GetComponent<TheaterInformer>();
  // Controller() can be used at once because the clone makes its controller when created; a clone
  // without a TheaterInformer leaves the reference empty and starts nothing.
  if (_theaterInformer)
    if (const auto controller = _theaterInformer->Controller())
      controller->StartTheater(videoData, game);
  if (_selectionInformer) _selectionInformer->Close();
  _selectionInformer = {};
}

void VideoController::CommandBack() {
  if (!_selectionInformer) StartSelection();
}

void VideoController::CloseTheater() {
  if (!_theaterInformer) return;
  if (const auto controller = _theaterInformer->Controller()) controller->Close();
  _theaterInformer = {};
}

void VideoController::OnDispose() {
  CloseTheater();
  Destroy();
}

}  // namespace Velmoor::Video
