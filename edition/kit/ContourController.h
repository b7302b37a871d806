#pragma once
// Turns a shape's guide lines into dotted contours and keeps, per line, the checkpoints a stroke
// must pass: the line's first point and then one every Distance along it (the overshoot of each
// step carried into the next). A dot is laid at each checkpoint unless another dot lies closer
// than √0.1; a line's start dot carries its number when labels are shown (forced in when the
// end of the previous line took its place). Everything is laid at creation; disposal removes
// every dot and label.

#include <memory>
#include <vector>

#include "edition/kit/MarwenDrawObjectHierarchy.h"
#include "framework/core/disposables/DisposableBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::Marwen::Core::Activities::DrawObject {

class ContourController final : public Quarn::Disposable::DisposableBase {
 public:
  // Squared distance below which a dot makes a new one unnecessary.
  static constexpr float MergeSqr = 0.1f;

  using LineDescription = MarwenDrawObjectHierarchy::LineDescription;

  ContourController(std::vector<LineDescription> lines,
                    Platform::Ref<Platform::GameObject> dotPrefab,
                    Platform::Ref<Platform::GameObject> startDotPrefab, bool showLabels);
  ~ContourController() override;

  // One checkpoint list per line, in line order.
  std::vector<std::vector<Platform::Vector3>> Contours;

  // Every dot laid, in order (tests and the scripted run's picture).
  const std::vector<Platform::Ref<Platform::GameObject>>& Dots() const noexcept { return dots_; }

 private:
  std::vector<Platform::Vector3> BuildContour(LineDescription& line, int label, bool showLabel);
  Platform::Ref<Platform::GameObject> LayDot(const Platform::Vector3& position,
                                             const Platform::Ref<Platform::GameObject>& prefab,
                                             bool forced);

  std::vector<LineDescription> _lines;
  Platform::Ref<Platform::GameObject> _dotPrefab;
  Platform::Ref<Platform::GameObject> _startDotPrefab;
  std::vector<Platform::Vector3> _positions;
  bool _showLabels;
  std::shared_ptr<Quarn::Disposable::IObservableDisposable> _lastDrawnPoint;
  std::vector<Platform::Ref<Platform::GameObject>> dots_;
};

}  // namespace Velmoor::Marwen::Core::Activities::DrawObject
