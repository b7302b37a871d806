/*
 * Hands out the view's own component handle, cast to its base type.
 */
#include "shell/app/levels/LevelSelectViewInformer.h"

namespace Velmoor::App {

Platform::Ref<MonoInformerBase> LevelSelectViewInformer::InformerBehaviour() const {
  return Component().As<MonoInformerBase>();
}

}  // namespace Velmoor::App
