// The masks of a three-outline sticker: each outline's reveal region cut out of a round
// silhouette with a 96-point contour hole, less the masks before it, cut where it is a ring and
// ear-clipped into its mesh.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "games/numbers/sticker/StickerMaskBuilder.h"

namespace {

using namespace Velmoor::App::Numbers;
namespace Masks = StickerMaskBuilder;

Masks::Path Circle(float radius, int points, float fromTurn = 0.0f, float toTurn = 1.0f) {
  std::vector<Platform::Vector2> world;
  for (int i = 0; i < points; ++i) {
    const float turn = fromTurn + (toTurn - fromTurn) * static_cast<float>(i) / points;
    const float angle = turn * 2.0f * std::numbers::pi_v<float>;
    world.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return *Masks::ToPolygon(world);
}

// A wedge from the centre over a third of the turn, reaching past the silhouette.
Masks::Path Wedge(int third) {
  Masks::Path wedge = Circle(3.0f, 24, third / 3.0f, (third + 1) / 3.0f + 0.05f);
  wedge.emplace_back(0, 0);
  return wedge;
}

void BM_ThreeOutlineStickerMasks(benchmark::State& state) {
  const Masks::Path silhouette = Circle(2.0f, 128);
  const Masks::Path contour = Circle(1.0f, 96);
  // The first outline's mask is the whole sticker: a ring around the contour.
  const std::vector<Masks::Path> masks{Circle(2.5f, 64), Wedge(1), Wedge(2)};
  for (auto _ : state) {
    Masks::Paths earlier;
    std::size_t triangles = 0;
    for (const Masks::Path& mask : masks) {
      const auto pieces = Masks::BuildPieces(mask, silhouette, contour, earlier);
      if (!pieces) continue;
      const auto mesh = Masks::Triangulate(*pieces, [](const Platform::Vector3& p) { return p; });
      triangles += mesh.Triangles.size();
      earlier.insert(earlier.end(), pieces->begin(), pieces->end());
    }
    benchmark::DoNotOptimize(triangles);
  }
}
BENCHMARK(BM_ThreeOutlineStickerMasks)->Unit(benchmark::kMicrosecond);

}  // namespace
