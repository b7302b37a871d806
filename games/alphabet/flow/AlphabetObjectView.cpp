/*
 * Finds the component on an object's rope segment and destroys the engine objects that the view
 * holds.
 */
#include "games/alphabet/flow/AlphabetObjectView.h"

#include "games/alphabet/flow/AlphabetObjectInformer.h"
#include "platform/render/Material.h"

namespace Velmoor::App::Alphabet {

Platform::Ref<AlphabetObjectInformer> AlphabetObjectView::Informer() const {
  return RopeRoot ? RopeRoot->GetComponent<AlphabetObjectInformer>()
                  : Platform::Ref<AlphabetObjectInformer>();
}

// The silhouette material is the view's own copy, so no other object loses it here.
void AlphabetObjectView::Destroy() {
  if (RopeRoot) Platform::Object::Destroy(RopeRoot);
  if (Object) Platform::Object::Destroy(Object);
  if (SilhouetteMaterial) Platform::Object::Destroy(SilhouetteMaterial);
}

}  // namespace Velmoor::App::Alphabet
