/*
 * Applies mark and fill changes to a level tile, tolerating parts that the template left unset.
 */
#include "shell/app/levels/LevelSelectItemInformer.h"

namespace Velmoor::App {

namespace {

// A mark the template left unset is skipped.
void Switch(const Platform::Ref<Platform::GameObject>& mark, bool active) {
  if (mark) mark->SetActive(active);
}

}  // namespace

void LevelSelectItemInformer::DisableAllIcons() {
  // Iterates over the members' addresses, which avoids copying the handles. A new mark must be
  // added here to be switched off with the others.
  for (const auto* mark : {&_iconPanel, &_iconDownloading, &_iconComingSoon, &_iconNew,
                           &_iconStarCompleted, &_iconStarNotCompleted, &_iconLocked})
    Switch(*mark, false);
}

void LevelSelectItemInformer::SetDownLoadFill(float progress) {
  if (_icon) _icon->SetFillAmount(progress);
}

void LevelSelectItemInformer::SetDownloading(bool isDownloading) {
  Switch(_iconDownloading, isDownloading);
}

}  // namespace Velmoor::App
