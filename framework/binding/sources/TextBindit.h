#pragma once
// Ready-made item sources for the app's selectable lists. TextBindit offers "Color" and "Name",
// carries an untyped payload (Data, not observable) and raises Clicked when the item view showing
// it reports a click; SelectableBindit adds "IsSelected"; SpriteSelectableBindit offers
// "IsSelected", "Sprite" and "Name". Every property starts with its type's default value.

#include <memory>
#include <optional>
#include <string>

#include "base/Any.h"
#include "base/Event.h"
#include "framework/binding/Bindit.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"

namespace UIBinding::Sources {

class TextBindit : public Base::Bindit, public Base::IBindingTargetOnItemClicked {
 public:
  using ClickedEvent =
      ::Base::Event<TextBindit&, Platform::Ref<Platform::GameObject>, const Base::BinditRef&>;

  ::Base::Any Data;
  const std::shared_ptr<Base::Property<Platform::Color>> Color =
      std::make_shared<Base::Property<Platform::Color>>();
  const std::shared_ptr<Base::Property<std::optional<std::string>>> Name =
      std::make_shared<Base::Property<std::optional<std::string>>>();
  // (this source, the clicked scene object, the item source)
  ClickedEvent Clicked;

  TextBindit() = default;

  // Raises Clicked.
  void OnClicked(Platform::Ref<Platform::GameObject> sceneObject, Base::BinditRef item) override {
    Clicked.Raise(*this, sceneObject, item);
  }
};

class SelectableBindit : public TextBindit {
 public:
  const std::shared_ptr<Base::Property<bool>> IsSelected = std::make_shared<Base::Property<bool>>();

  SelectableBindit() = default;
};

class SpriteSelectableBindit : public Base::Bindit {
 public:
  ::Base::Any Data;
  const std::shared_ptr<Base::Property<bool>> IsSelected = std::make_shared<Base::Property<bool>>();
  const std::shared_ptr<Base::Property<Platform::Ref<Platform::Sprite>>> Sprite =
      std::make_shared<Base::Property<Platform::Ref<Platform::Sprite>>>();
  const std::shared_ptr<Base::Property<std::optional<std::string>>> Name =
      std::make_shared<Base::Property<std::optional<std::string>>>();

  SpriteSelectableBindit() = default;
};

}  // namespace UIBinding::Sources
