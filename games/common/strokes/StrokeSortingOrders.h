#pragma once
// The draw orders of a stroke layer's pieces. L is the layer's place among its picture's layers,
// S = 1000 × (its place in the after-completion order) − 32000; e is a stroke's erase index
// (0 where a game never erases). In drawing mode a layer draws in its own thousand above 1000;
// once done it drops to its after-completion thousand far below, so finished layers stack in the
// authored order.
//
//   piece                              drawing mode     otherwise
//   outline of a curve                 1002             1002
//   visible fill of an extra shape     1003             1003
//   stencil fill                       1000·L + 1001    S + 1
//   path and shape masks, created      1000·L + 1002    S + 2
//   path and shape masks, shown again  1001             S + 2
//   live stamps of a stroke            1000·L + 1003    S + 3
//   batched stroke                     1000·L + 1003    1000·L + 1003

namespace Velmoor::App::Common {

struct StrokeSortingOrders {
  int LayerIndex = 0;
  int StartingAfterCompletion = -32000;

  void Set(int layerIndex, int indexAfterCompletion) {
    LayerIndex = layerIndex;
    StartingAfterCompletion = 1000 * indexAfterCompletion - 32000;
  }

  static constexpr int OutlineWhenDrawing() { return 1000; }
  static constexpr int SilhouetteWhenDrawing() { return 1001; }
  static constexpr int ContourWhenDrawing() { return 1002; }
  static constexpr int Outline() { return 1002; }
  static constexpr int ShapeFill() { return 1003; }
  int SilhouetteWhenCompleted() const { return StartingAfterCompletion + 2; }
  int Silhouette(bool drawing) const {
    return drawing ? SilhouetteWhenDrawing() : SilhouetteWhenCompleted();
  }
  int Base() const { return 1000 * LayerIndex; }
  int LineWhenDrawing(int e) const { return Base() + 1003 + e; }
  int LineWhenCompleted(int e) const { return StartingAfterCompletion + 3 + e; }
  int ErasingWhenDrawing(int e) const { return Base() + 1002 + e; }
  int ErasingWhenCompleted(int e) const { return StartingAfterCompletion + 2 + e; }
  int StencilFill(bool drawing) const {
    return drawing ? Base() + 1001 : StartingAfterCompletion + 1;
  }
  int StencilFillBackToDrawing() const { return Base() + 1000; }
  int StencilFillTransition() const { return StartingAfterCompletion; }
  int MaskCreated(bool drawing) const {
    return drawing ? Base() + 1002 : StartingAfterCompletion + 2;
  }
  int MaskTransition() const { return Base() + 1001; }
  int Stamps(bool drawing) const { return drawing ? LineWhenDrawing(0) : LineWhenCompleted(0); }
  int Batched() const { return LineWhenDrawing(0); }
};

}  // namespace Velmoor::App::Common
