/*
 * Builds a rope as a chain of hinged clones of a prefab and draws it as a line. Generate creates
 * the links, UpdateRope lays the existing ones out again, and the line renderer reads their
 * positions each frame.
 */
#include "framework/engine/scene/Rope2D.h"

#include <string>

#include "framework/engine/EngineUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/HingeJoint2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"

namespace Quarn::Components {

using Platform::Vector3;

// Link i sits at the fraction i/n of the rope: with _ropeEnd (0, -4) and 4 links, link 1 starts
// from (0, -1) and link 4 from the full end. n must not be 0.
Vector3 Rope2D::LinkPosition(int i, int n) const {
  const Platform::Vector2 local = _ropeEnd * (static_cast<float>(i) / static_cast<float>(n));
  return Transform()->TransformVector({local.x, local.y, 0.0f});
}

void Rope2D::Generate() {
  if (!_linkPrefab) return;
  // The list has to be empty after this, because the first link is recognised by finding no
  // previous one.
  Engine::EngineUtil::ClearAndDestroyGameObjects(_ropeHinges);
  const int n = _links;
  for (int i = 1; i <= n; ++i) {
    // Read before the new link is added, or back() would be the link itself.
    const Platform::Ref<Platform::HingeJoint2D> previous =
        _ropeHinges.empty() ? nullptr : _ropeHinges.back();
    Platform::Ref<Platform::HingeJoint2D> link =
        Engine::EngineUtil::Clone(_linkPrefab, Transform());
    link->GameObject()->SetName(_linkPrefab->GameObject()->Name() + " link:" + std::to_string(i));
    _ropeHinges.push_back(link);
    link->Transform()->SetLocalPosition(LinkPosition(i, n));
    // The first link hangs on the rope's own body, each later one on the link before it.
    link->SetConnectedBody(previous ? previous->GetComponent<Platform::Rigidbody2D>()
                                    : GetComponent<Platform::Rigidbody2D>());
    link->SetConnectedAnchor({0.0f, _ropeEnd.y / static_cast<float>(n)});
  }
}

void Rope2D::UpdateRope() {
  // Counts the links that exist, so a changed _links takes effect only through Generate.
  const int n = static_cast<int>(_ropeHinges.size());
  for (int i = 1; i <= n; ++i) {
    const auto& link = _ropeHinges[static_cast<std::size_t>(i - 1)];
    if (!link) {
      Generate();
      // Generate has rebuilt the list that the loop and its reference work on, so the loop must
      // not go on.
      return;
    }
    link->Transform()->SetLocalPosition(LinkPosition(i, n));
  }
}

void Rope2D::AttachToEnd(const Platform::Ref<Platform::Rigidbody2D>& body) {
  if (!_ropeHinges.empty() && _ropeHinges.back()) _ropeHinges.back()->SetConnectedBody(body);
}

void Rope2DLineRenderer::Awake() {
  _rope = GetComponent<Rope2D>();
  _lineRenderer = GetComponent<Platform::LineRenderer>();
}

void Rope2DLineRenderer::Update() {
  const auto& links = _rope->RopeHinges();
  // The rope's start and the end transform add two points: 3 links give 5.
  const std::size_t count = links.size() + 2;
  if (_verts.size() != count) _verts.assign(count, Vector3());
  _verts.front() = _rope->Transform()->Position();
  for (std::size_t i = 0; i < links.size(); ++i) {
    // A destroyed link repeats the point before it, which is already filled in, so the line has no
    // gap.
    _verts[i + 1] = links[i] ? links[i]->Transform()->Position() : _verts[i];
  }
  _verts.back() = _endTransform->Position();
  _lineRenderer->SetPositionCount(static_cast<int>(count));
  _lineRenderer->SetPositions(_verts);
}

}  // namespace Quarn::Components
