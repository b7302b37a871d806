// Ear clipping of star polygons beside a reference z-order ear clipper written here, so that one
// run prints the ratios: the 2D polygon collider's convex decomposition (clean, clip, merge),
// its ear clipping alone, and the walk that continues from the corner after each cut (the
// framework's mesh triangulation) over the same shared EarClippingRing. The reference follows
// the well-known z-order hashing scheme: a linked ring, points sorted along a Morton curve,
// ears tested only against reflex corners found by walking the curve in both directions.
// Beside them, the decomposition's clean-up of collinear corners at 1k, 10k and 100k points.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/geometry/EarClippingRing.h"
#include "platform/physics/2d/detail/ConvexDecomposition.h"

namespace {

using Platform::Vector2;

std::vector<Vector2> Star(int corners) {
  std::vector<Vector2> p;
  const int tips = corners / 2;
  for (int i = 0; i < corners; ++i) {
    const float angle = static_cast<float>(i) * 3.14159265f / static_cast<float>(tips);
    const float r = i % 2 == 0 ? 2.0f : 0.7f;
    p.push_back({r * std::cos(angle), r * std::sin(angle)});
  }
  return p;
}

// ---- the reference ---------------------------------------------------------------------------

class ZOrderEarClipper {
 public:
  // Triangles as index triples, for a counter-clockwise simple polygon.
  std::vector<int> Triangulate(const std::vector<Vector2>& points) {
    std::vector<int> triangles;
    const int n = static_cast<int>(points.size());
    if (n < 3) return triangles;
    nodes_.assign(static_cast<std::size_t>(n), {});
    minX_ = maxX_ = points[0].x;
    minY_ = maxY_ = points[0].y;
    for (const Vector2& p : points) {
      minX_ = std::min(minX_, p.x);
      maxX_ = std::max(maxX_, p.x);
      minY_ = std::min(minY_, p.y);
      maxY_ = std::max(maxY_, p.y);
    }
    const float size = std::max(maxX_ - minX_, maxY_ - minY_);
    invSize_ = size > 0 ? 32767.0f / size : 0.0f;
    for (int i = 0; i < n; ++i) {
      Node& node = nodes_[static_cast<std::size_t>(i)];
      node.i = i;
      node.x = points[static_cast<std::size_t>(i)].x;
      node.y = points[static_cast<std::size_t>(i)].y;
      node.prev = &nodes_[static_cast<std::size_t>((i + n - 1) % n)];
      node.next = &nodes_[static_cast<std::size_t>((i + 1) % n)];
      node.z = ZOrder(node.x, node.y);
    }
    SortByZ();
    Node* ear = &nodes_[0];
    Node* stop = ear;
    while (ear->prev != ear->next) {
      Node* prev = ear->prev;
      Node* next = ear->next;
      if (IsEar(ear)) {
        triangles.insert(triangles.end(), {prev->i, ear->i, next->i});
        Remove(ear);
        ear = next->next;
        stop = next->next;
        continue;
      }
      ear = next;
      if (ear == stop) break;  // no ear left: not a simple polygon
    }
    return triangles;
  }

 private:
  struct Node {
    int i = 0;
    float x = 0, y = 0;
    std::uint32_t z = 0;
    Node* prev = nullptr;
    Node* next = nullptr;
    Node* prevZ = nullptr;
    Node* nextZ = nullptr;
  };

  static float Area(const Node* p, const Node* q, const Node* r) {
    return (q->y - p->y) * (r->x - q->x) - (q->x - p->x) * (r->y - q->y);
  }
  static bool InTriangle(float ax, float ay, float bx, float by, float cx, float cy, float px,
                         float py) {
    return (cx - px) * (ay - py) >= (ax - px) * (cy - py) &&
           (ax - px) * (by - py) >= (bx - px) * (ay - py) &&
           (bx - px) * (cy - py) >= (cx - px) * (by - py);
  }

  std::uint32_t ZOrder(float fx, float fy) const {
    auto spread = [](std::uint32_t v) {
      v = (v | (v << 8)) & 0x00FF00FFu;
      v = (v | (v << 4)) & 0x0F0F0F0Fu;
      v = (v | (v << 2)) & 0x33333333u;
      v = (v | (v << 1)) & 0x55555555u;
      return v;
    };
    const auto x = static_cast<std::uint32_t>((fx - minX_) * invSize_);
    const auto y = static_cast<std::uint32_t>((fy - minY_) * invSize_);
    return spread(x) | (spread(y) << 1);
  }

  void SortByZ() {
    std::vector<Node*> order;
    order.reserve(nodes_.size());
    for (Node& node : nodes_) order.push_back(&node);
    std::sort(order.begin(), order.end(), [](const Node* a, const Node* b) { return a->z < b->z; });
    for (std::size_t k = 0; k < order.size(); ++k) {
      order[k]->prevZ = k > 0 ? order[k - 1] : nullptr;
      order[k]->nextZ = k + 1 < order.size() ? order[k + 1] : nullptr;
    }
  }

  bool IsEar(const Node* ear) const {
    const Node* a = ear->prev;
    const Node* b = ear;
    const Node* c = ear->next;
    if (Area(a, b, c) >= 0) return false;  // reflex: the y-down convention of the area
    const float x0 = std::min({a->x, b->x, c->x}), x1 = std::max({a->x, b->x, c->x});
    const float y0 = std::min({a->y, b->y, c->y}), y1 = std::max({a->y, b->y, c->y});
    const std::uint32_t minZ = ZOrder(x0, y0), maxZ = ZOrder(x1, y1);
    auto blocks = [&](const Node* p) {
      return p != a && p != c && p->x >= x0 && p->x <= x1 && p->y >= y0 && p->y <= y1 &&
             InTriangle(a->x, a->y, b->x, b->y, c->x, c->y, p->x, p->y) &&
             Area(p->prev, p, p->next) >= 0;
    };
    const Node* p = ear->prevZ;
    const Node* q = ear->nextZ;
    while (p != nullptr && p->z >= minZ && q != nullptr && q->z <= maxZ) {
      if (blocks(p) || blocks(q)) return false;
      p = p->prevZ;
      q = q->nextZ;
    }
    for (; p != nullptr && p->z >= minZ; p = p->prevZ) {
      if (blocks(p)) return false;
    }
    for (; q != nullptr && q->z <= maxZ; q = q->nextZ) {
      if (blocks(q)) return false;
    }
    return true;
  }

  static void Remove(Node* p) {
    p->next->prev = p->prev;
    p->prev->next = p->next;
    if (p->prevZ != nullptr) p->prevZ->nextZ = p->nextZ;
    if (p->nextZ != nullptr) p->nextZ->prevZ = p->prevZ;
  }

  std::vector<Node> nodes_;
  float minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0, invSize_ = 0;
};

// ---- the figures -----------------------------------------------------------------------------

// Each figure triangulates a star of state.range(0) corners.
template <class F>
void OnStar(benchmark::State& state, F&& triangulate) {
  const std::vector<Vector2> star = Star(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(triangulate(star));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ColliderDecomposition(benchmark::State& state) {
  OnStar(state, [](const auto& star) { return Platform::detail::DecomposeConvex(star); });
}
void BM_ColliderEarClipping(benchmark::State& state) {
  OnStar(state, [](const auto& star) { return Platform::detail::ClipEars(star); });
}

// The continuing walk: after a cut the next try starts at the corner that followed the cut one;
// a corner is an ear when it is strictly convex and no other corner lies in or on its triangle
// (float arithmetic); the guard ends the walk after 2 × n fruitless tries.
std::vector<int> ContinuingEarClipping(const std::vector<Vector2>& p) {
  std::vector<int> result;
  const int n = static_cast<int>(p.size());
  if (n < 3) return result;
  auto cross = [](const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; };
  Platform::EarClippingRing ring(p);
  int guard = 2 * n;
  int u = n - 1;
  while (ring.Count() > 2) {
    if (guard-- <= 0) break;
    const int v = ring.Next(u), w = ring.Next(v);
    const Vector2 &A = p[static_cast<std::size_t>(u)], &B = p[static_cast<std::size_t>(v)],
                  &C = p[static_cast<std::size_t>(w)];
    bool ear = cross(B - A, C - A) >= 1.4e-45f;
    if (ear) {
      ear = !ring.AnyNearTriangle(A, B, C, [&](int k) {
        if (k == u || k == v || k == w) return false;
        const Vector2& P = p[static_cast<std::size_t>(k)];
        return cross(C - B, P - B) >= 0 && cross(B - A, P - A) >= 0 && cross(A - C, P - C) >= 0;
      });
    }
    if (ear) {
      result.insert(result.end(), {u, v, w});
      ring.Remove(v);
      guard = 2 * ring.Count();
      u = w;  // the next try starts at the corner that followed the cut one
    } else {
      u = v;
    }
  }
  return result;
}

void BM_ContinuingEarClippingOverTheRing(benchmark::State& state) {
  OnStar(state, [](const auto& star) { return ContinuingEarClipping(star); });
}
void BM_ReferenceZOrderEarClipping(benchmark::State& state) {
  ZOrderEarClipper clipper;
  OnStar(state, [&clipper](const auto& star) { return clipper.Triangulate(star); });
}

BENCHMARK(BM_ColliderDecomposition)->Arg(64)->Arg(1024)->Arg(4096)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColliderEarClipping)->Arg(64)->Arg(1024)->Arg(4096)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContinuingEarClippingOverTheRing)
    ->Arg(64)
    ->Arg(1024)
    ->Arg(4096)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceZOrderEarClipping)
    ->Arg(64)
    ->Arg(1024)
    ->Arg(4096)
    ->Unit(benchmark::kMicrosecond);

// The decomposition's clean-up on a square whose sides are runs of collinear points: all but
// the four corners go, over several passes. It grows linearly with the points.
void BM_CollinearCleanUp(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0)) / 4;
  const Vector2 corners[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  std::vector<Vector2> box;
  for (int c = 0; c < 4; ++c) {
    const Vector2 a = corners[c], b = corners[(c + 1) % 4];
    for (int i = 0; i < side; ++i) box.push_back(a + (b - a) * (static_cast<float>(i) / side));
  }
  // Start in the middle of a side, so that a run wraps around.
  std::rotate(box.begin(), box.begin() + side / 2, box.end());
  for (auto _ : state) benchmark::DoNotOptimize(Platform::detail::RemoveRepeatedAndCollinear(box));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(box.size()));
  state.SetComplexityN(static_cast<std::int64_t>(box.size()));
}
BENCHMARK(BM_CollinearCleanUp)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
