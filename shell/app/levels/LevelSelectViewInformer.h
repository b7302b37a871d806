#pragma once
// The level-selection screen, wired in the editor: a back button, the tile template cloned per
// level under ItemsPanel (laid out by IconGridLayoutGroup), two rich-text titles each with a
// button, the anchor of the game's wagon, the tutorial hand and a pointer moving along a Bezier
// path. The game that shows the screen owns its logic; the screen only exposes its parts.

#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/BezierCurve.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App {

class ILevelSelectViewInformer {
 public:
  virtual ~ILevelSelectViewInformer() = default;
  virtual Platform::Ref<::AdvancedButton> BackButton() const = 0;
  virtual Platform::Ref<Platform::GameObject> ItemTemplate() const = 0;
  virtual Platform::Ref<Platform::RectTransform> ItemsPanel() const = 0;
  virtual Platform::Ref<Platform::RichTextUI> TitleMessage1Text() const = 0;
  virtual Platform::Ref<::AdvancedButton> TitleMessage1Button() const = 0;
  virtual Platform::Ref<Platform::RichTextUI> TitleMessage2Text() const = 0;
  virtual Platform::Ref<::AdvancedButton> TitleMessage2Button() const = 0;
  virtual Platform::Ref<Platform::RectTransform> WagonAnchor() const = 0;
  virtual Platform::Ref<Platform::GridLayoutGroup> IconGridLayoutGroup() const = 0;
  virtual Platform::Ref<Platform::Transform> HelpHand() const = 0;
  // The view component itself.
  virtual Platform::Ref<MonoInformerBase> InformerBehaviour() const = 0;
  virtual Platform::Ref<Platform::Transform> Pointer() const = 0;
  virtual Platform::Ref<Platform::BezierCurve> PointerPath() const = 0;
};

class LevelSelectViewInformer : public MonoInformerBase, public ILevelSelectViewInformer {
 public:
  LevelSelectViewInformer() = default;

  Platform::Ref<::AdvancedButton> BackButton() const override { return _backButton; }
  Platform::Ref<Platform::GameObject> ItemTemplate() const override { return _itemTemplate; }
  Platform::Ref<Platform::RectTransform> ItemsPanel() const override { return _itemsPanel; }
  Platform::Ref<Platform::RichTextUI> TitleMessage1Text() const override {
    return _titleMessage1Text;
  }
  Platform::Ref<::AdvancedButton> TitleMessage1Button() const override {
    return _titleMessage1Button;
  }
  Platform::Ref<Platform::RichTextUI> TitleMessage2Text() const override {
    return _titleMessage2Text;
  }
  Platform::Ref<::AdvancedButton> TitleMessage2Button() const override {
    return _titleMessage2Button;
  }
  Platform::Ref<Platform::RectTransform> WagonAnchor() const override { return _wagonAnchor; }
  Platform::Ref<Platform::GridLayoutGroup> IconGridLayoutGroup() const override {
    return _iconGridLayoutGroup;
  }
  Platform::Ref<Platform::Transform> HelpHand() const override { return _helpHand; }
  Platform::Ref<MonoInformerBase> InformerBehaviour() const override;
  Platform::Ref<Platform::Transform> Pointer() const override { return _pointer; }
  Platform::Ref<Platform::BezierCurve> PointerPath() const override { return _pointerPath; }

  // Set by the template (see the module's types).
  Platform::Ref<::AdvancedButton> _backButton;
  Platform::Ref<Platform::GameObject> _itemTemplate;
  Platform::Ref<Platform::RectTransform> _itemsPanel;
  Platform::Ref<Platform::RichTextUI> _titleMessage1Text;
  Platform::Ref<::AdvancedButton> _titleMessage1Button;
  Platform::Ref<Platform::RichTextUI> _titleMessage2Text;
  Platform::Ref<::AdvancedButton> _titleMessage2Button;
  Platform::Ref<Platform::RectTransform> _wagonAnchor;
  Platform::Ref<Platform::GridLayoutGroup> _iconGridLayoutGroup;
  Platform::Ref<Platform::Transform> _helpHand;
  Platform::Ref<Platform::Transform> _pointer;
  Platform::Ref<Platform::BezierCurve> _pointerPath;
};

}  // namespace Velmoor::App
