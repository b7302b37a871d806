#pragma once
// One cell of the element table's lower strip: the element's number, symbol and colour, a
// question mark while the element is not completed, and a download overlay whose fill shrinks
// as the element's bundles arrive. Its button is the Button on the same object.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "shell/app/levels/ITrackingItemInformer.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class RichTextUI;
}  // namespace Platform

namespace Velmoor::App::Chemistry {

class ChemistryLevel;

class ChemistryElementScrollItem final : public Platform::MonoBehaviour,
                                         public ITrackingItemInformer {
 public:
  ChemistryElementScrollItem() = default;

  void SetLevel(const Platform::Ref<ChemistryLevel>& level);
  void SetQuestionEnabled(bool enabled);
  // The overlay covers what is still missing: fill = 1 - progress.
  void SetDownLoadFill(float progress) override;
  void SetDownloading(bool isDownloading) override;

  const Platform::Ref<ChemistryLevel>& Level() const noexcept { return _level; }
  Platform::Ref<Platform::Button> Button() const;

  // The document's fields.
  Platform::Ref<Platform::RichTextUI> _elementIndex;
  Platform::Ref<Platform::RichTextUI> _shortName;
  Platform::Ref<Platform::Image> _backFill;
  Platform::Ref<Platform::GameObject> _question;
  Platform::Ref<Platform::Image> _progress;

 private:
  Platform::Ref<ChemistryLevel> _level;
};

}  // namespace Velmoor::App::Chemistry
