/*
 * Supplies the common ground for the tests of binding components. A test changes a property in the
 * values, the context on the view passes the source on, and a binding made with Bind carries the
 * change to a component. The set-up must have run before Bind or Widget is used, since both place
 * their objects under the view.
 */
#pragma once
// A registered source with one property of every kind the binding components bind to (module
// "UIBinding.ComponentTests"), and a fixture whose view context shows it.

#include <memory>
#include <optional>
#include <string>

#include "framework/binding/DynamicContextBehaviour.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "tests/framework/binding/BindingTestTypes.h"

namespace UIBinding::Tests {

enum class Kind { Zero = 0, One = 1, Two = 2 };
// The values are powers of two so that they can be combined as bits; A with C, for example, is 1 |
// 4 = 5.
enum class Mask { None = 0, A = 1, B = 2, C = 4 };

// The members are const, so a property object stays the same for the life of the source. Tests
// change the value inside it, and bindings attached to it stay valid.
class Values : public Base::Bindit {
 public:
  const PropertyOf<bool> Flag = MakeProperty(false);
  const PropertyOf<bool> Other = MakeProperty(false);
  const PropertyOf<int> Count = MakeProperty(0);
  const PropertyOf<float> Amount = MakeProperty(0.0f);
  // The text starts non-empty, so a change to empty or to absent text is a real change for a
  // binding.
  const PropertyOf<Text> Caption = MakeProperty<Text>("cap");
  const PropertyOf<Platform::Color> Tint = MakeProperty<Platform::Color>();
  const PropertyOf<Platform::Vector2> Point = MakeProperty<Platform::Vector2>();
  const PropertyOf<Platform::Vector3> Place = MakeProperty<Platform::Vector3>();
  const PropertyOf<Platform::Ref<Platform::Sprite>> Picture =
      MakeProperty<Platform::Ref<Platform::Sprite>>();
  const PropertyOf<Platform::Ref<Platform::Texture>> Surface =
      MakeProperty<Platform::Ref<Platform::Texture>>();
  const PropertyOf<Kind> Choice = MakeProperty(Kind::Zero);
  const PropertyOf<Mask> Bits = MakeProperty(Mask::A);
  // Each source creates its own child, so a nested binding has something to show from the start
  // and tests do not share scores.
  const PropertyOf<std::shared_ptr<ScoreModel>> Child =
      MakeProperty(Base::Bindit::Create<ScoreModel>());
  const PropertyOf<Platform::Ref<Platform::SkeletonDataAsset>> Skeleton =
      MakeProperty<Platform::Ref<Platform::SkeletonDataAsset>>();
  // The value is itself a property, so there are two levels to follow: the inner number, 1.5 at
  // first, and the inner property as a whole.
  const PropertyOf<std::shared_ptr<Base::Property<float>>> Ratio =
      MakeProperty(std::make_shared<Base::Property<float>>(1.5f));
};

void RegisterComponentTests();

class ComponentTest : public BindingTest {
 protected:
  void SetUp() override;

  // A binding B of `id` on `object` (a new rect object "Widget" when none), through the view.
  template <class B, class Configure>
  Platform::Ref<B> Bind(const std::string& id, Configure configure,
                        Platform::Ref<Platform::GameObject> object = {},
                        Base::BindingMode mode = Base::BindingMode::Default) {
    // The new object goes under the view, in the same hierarchy as the context.
    if (!object) object = CreateObject("Widget", view->Transform(), true);
    return AddConfigured<B>(object, [&](B& binding) {
      // The two families of bindings take their ids differently: one property for those derived
      // from Binding, a list for the others. The choice is made at compile time, because a type
      // need not have both setters.
      if constexpr (std::is_base_of_v<Base::Binding, B>) {
        binding.SetProperty(Base::PropertyID(id));
      } else {
        binding.SetPropertiesIds({Base::PropertyID(id)});
      }
      binding.SetContextComponent(context);
      binding.SetMode(mode);
      // The caller's step comes last, so it can replace the id, context or mode set above, for
      // example to pass a list of two ids.
      configure(binding);
    });
  }
  template <class B>
  Platform::Ref<B> Bind(const std::string& id, Platform::Ref<Platform::GameObject> object = {},
                        Base::BindingMode mode = Base::BindingMode::Default) {
    // An empty configure step leaves the binding with just its id, context and mode.
    return Bind<B>(
        id, [](B&) {}, std::move(object), mode);
  }
  // An object with a component C, under the view.
  template <class C>
  Platform::Ref<C> Widget(const std::string& name = "Widget") {
    // Returns the component, not the object; tests reach the object through it and hand that to
    // Bind, so that the binding and the component share it.
    return CreateObject(name, view->Transform(), true)->AddComponent<C>();
  }
  static Platform::Ref<Platform::Sprite> MakeSprite(const std::string& name);

  // Filled anew for each test by SetUp, and empty before it.
  std::shared_ptr<Values> values;
  Platform::Ref<Platform::GameObject> view;
  Platform::Ref<Base::DynamicContextBehaviour> context;
};

}  // namespace UIBinding::Tests
