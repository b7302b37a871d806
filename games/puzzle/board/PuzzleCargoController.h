#pragma once
// One puzzle piece, a cargo of the shared kit. Loose pieces lie in the tray at half size; caught,
// a piece grows to full size and its hit area shrinks to a fifth (so that only the slot under the
// piece's middle takes it); released, it waits three physics steps, runs its drop reaction (the
// board arms it: the return sound, and a drop into the slot under it when that slot is its own)
// and glides in at most 0.5 s either into its slot at full size or back to its tray spot at half
// size. A placed piece stays placed, drawn at order −950 behind the loose ones.

#include <cstdint>

#include "base/Delegate.h"
#include "games/common/cargo/CargoController.h"
#include "games/common/cargo/PuzzleCargoInformer.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Puzzle {

class PuzzleCargoController final : public Common::CargoController {
 public:
  static constexpr std::int32_t PlacedSortingOrder = -950;

  PuzzleCargoController(Platform::Ref<Common::IPuzzleCargoInformer> view, std::int32_t index);
  ~PuzzleCargoController() override;

  const Platform::Ref<Common::IPuzzleCargoInformer>& PieceView() const noexcept { return _view; }
  // The cell: row × side + column.
  std::int32_t Index() const noexcept { return _index; }
  std::int32_t SortingOrder() const noexcept { return _sortingOrder; }
  void SetSortingOrder(std::int32_t sortingLayerNumber, std::int32_t sortingOrder);

  // Enters the slot: at once (restoring progress) or by the flight that follows the drop.
  // `slotPosition` is the slot's world position, where the piece then returns to.
  void BeginEnter(const Platform::Vector3& slotPosition, bool enterImmidiately);
  void OnBeginDrag(Lib::Util::BaseDraggableObject& draggable) override;
  void OnEndDrag(Lib::Util::BaseDraggableObject& draggable) override;
  void ReturnAndScale();

  // World point the piece glides to: its tray spot, then its slot.
  Platform::Vector3 WorldReturnPoint;
  Base::Action<PuzzleCargoController&> OnDropped;
  Base::Action<PuzzleCargoController&> OnCaught;

 private:
  Platform::Ref<Platform::Transform> Body() const;
  Platform::Ref<Platform::Transform> ColliderTransform() const;
  void ShowShadow(bool shown) const;
  void OnFixedStepAfterDrop();

  Platform::Ref<Common::IPuzzleCargoInformer> _view;
  std::int32_t _index = 0;
  std::int32_t _sortingOrder = 0;
  Platform::Vector3 _bodyReturnScale{0.5f, 0.5f, 0.5f};
  Platform::Vector3 _colliderReturnScale{1.0f, 1.0f, 1.0f};
  Base::Subscription _fixedStep;
  int _stepsSinceDrop = 0;
  Platform::Sequence _returnSequence;
};

}  // namespace Velmoor::App::Puzzle
