/*
 * Tracks whether the held mesh counts as the filter's own, so the first Mesh() call replaces a
 * shared mesh by a copy.
 */
#include "platform/render/MeshFilter.h"

#include "platform/render/Mesh.h"

namespace Platform {

void MeshFilter::SetSharedMesh(Ref<Platform::Mesh> mesh) {
  mesh_ = std::move(mesh);
  own_ = false;
}

Ref<Platform::Mesh> MeshFilter::Mesh() {
  if (own_ && mesh_) return mesh_;
  Ref<Platform::Mesh> copy = mesh_ ? Mesh::Create(mesh_) : Mesh::Create();
  if (mesh_) copy->SetName(mesh_->Name() + " Instance");
  mesh_ = copy;
  made_ = copy;
  own_ = true;
  return mesh_;
}

void MeshFilter::SetMesh(Ref<Platform::Mesh> mesh) {
  mesh_ = std::move(mesh);
  own_ = true;
}

void MeshFilter::OnDestroy() {
  // Destroys just a copy made in Mesh() and still held here.
  if (made_ && made_ == mesh_) Object::Destroy(made_);
}

}  // namespace Platform
