/*
 * Fits a caption cloud to its text and switches the cloud on and off. Init sets the text, measures
 * its bounds and scales the cloud graphic from them. Show and Hide just toggle the object, so a
 * changed text needs another Init to be fitted again.
 */
#include "shell/menu/LocalizedHintController.h"

#include <algorithm>

#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::MainMenu {

Platform::Vector2 LocalizedHintController::CloudScale(float width, float height) {
  // A text 8 wide and 2.88 high gives x = 10 / 6.5, about 1.54, and y = 1 + 0.3 = 1.3; widths up
  // to 4.5 and heights up to 1.44 stay at 1.
  const float x = (width + 2.0f) / 6.5f;
  const float y = 1.0f + 0.3f * (height - 1.44f) / 1.44f;
  return {std::clamp(x, 1.0f, 2.0f), std::clamp(y, 1.0f, 2.0f)};
}

void LocalizedHintController::Init(const std::optional<std::string>& textTid) {
  if (!hierarchy_) return;
  if (const auto& localized = hierarchy_->LocalizedText) {
    if (textTid) localized->SetKey(*textTid);
    // Written now, even while the cloud is hidden: its size is measured from this text.
    localized->SetParameters(localized->Parameters(), true);
  }
  if (!hierarchy_->Title || !hierarchy_->CloudTransform) return;
  const Platform::Vector3 size = hierarchy_->Title->Bounds().Size();
  const Platform::Vector2 scale = CloudScale(size.x, size.y);
  hierarchy_->CloudTransform->SetLocalScale({scale.x, scale.y, 1.0f});
}

void LocalizedHintController::Show() {
  if (hierarchy_) hierarchy_->GameObject()->SetActive(true);
}

void LocalizedHintController::Hide() {
  if (hierarchy_) hierarchy_->GameObject()->SetActive(false);
}

}  // namespace Velmoor::App::MainMenu
