#pragma once
// The controller of a letter's tracing template: made by the level flow with the game's
// configuration, the template's informer, the level and the level's asset name. It starts the
// drawing, passes pencil colours to the informer and raises, each with itself:
//   Started / Ended           when the drawing starts / when the informer is destroyed
//   Complete                  2 s after the last layer completed (after the informer's
//                             _onCompletedState, which it raises once more)
//   OnCompleteAnimationsEnded when an "End"-tagged state of the informer's animator is reached
// Destroy destroys the informer's whole scene object (deferred).

#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "platform/engine/math/Color.h"
#include "shell/app/ui/ControllerBase.h"

namespace Velmoor::App::Alphabet {

class AlphabetDrawingInformer;
struct AlphabetGeneralConfig;
class AlphabetLevel;

class AlphabetDrawingController final : public ControllerBase<AlphabetDrawingInformer> {
 public:
  // Keeps a copy of the configuration.
  AlphabetDrawingController(const AlphabetGeneralConfig& config,
                            Platform::Ref<AlphabetDrawingInformer> informer,
                            Platform::Ref<AlphabetLevel> room, std::string pictureName);

  Base::Event<AlphabetDrawingController&>& Complete() noexcept { return complete_; }
  Base::Event<AlphabetDrawingController&>& OnCompleteAnimationsEnded() noexcept {
    return onCompleteAnimationsEnded_;
  }
  Base::Event<AlphabetDrawingController&>& Started() noexcept { return started_; }
  Base::Event<AlphabetDrawingController&>& Ended() noexcept { return ended_; }

  const std::optional<Platform::Color>& DrawingColor() const noexcept { return drawingColor_; }
  // Also makes it the current layer's colour.
  void SetDrawingColor(const std::optional<Platform::Color>& color);
  const std::string& PictureName() const noexcept { return pictureName_; }
  const Platform::Ref<AlphabetLevel>& Room() const noexcept { return room_; }
  const AlphabetGeneralConfig& Config() const noexcept { return *config_; }

  void StartDrawing();
  void CommandRandomColor();
  // isRandom has no effect.
  void CommandSetDrawColor(const Platform::Color& color, bool isRandom);
  void OnDrawingLayerComplete();
  void OnDrawingCompleted();
  void OnCompleteAnimatonsEnded();
  void Destroy() override;

 private:
  friend class AlphabetDrawingInformer;

  std::shared_ptr<const AlphabetGeneralConfig> config_;
  Platform::Ref<AlphabetLevel> room_;
  std::string pictureName_;
  std::optional<Platform::Color> drawingColor_;
  Base::Event<AlphabetDrawingController&> complete_;
  Base::Event<AlphabetDrawingController&> onCompleteAnimationsEnded_;
  Base::Event<AlphabetDrawingController&> started_;
  Base::Event<AlphabetDrawingController&> ended_;
};

}  // namespace Velmoor::App::Alphabet
