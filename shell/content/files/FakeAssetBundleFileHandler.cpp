/*
 * Emulated start: the ready flag is set before the callback, so IsReady already answers true
 * inside it.
 */
#include "shell/content/files/FakeAssetBundleFileHandler.h"

#include "platform/assets/AssetBundle.h"

namespace Velmoor::Rarerar::Files {

void FakeAssetBundleFileHandler::Start(ReadyCallback ready, const void*) {
  ready_ = true;
  if (ready) ready(*this);
}

}  // namespace Velmoor::Rarerar::Files
