#pragma once
// Registered view models, contexts, widgets and bindings for the binding tests (module
// "UIBinding.Tests"), and the fixture that registers them on a fresh engine.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/binding/Binding.h"
#include "framework/binding/Bindit.h"
#include "framework/binding/BinditAndContextBehaviour.h"
#include "framework/binding/MultiBinding.h"
#include "framework/binding/contexts/UIWindowContext.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/text/Label.h"

namespace UIBinding::Tests {

template <class T>
using PropertyOf = std::shared_ptr<Base::Property<T>>;
using Text = std::optional<std::string>;

template <class T>
PropertyOf<T> MakeProperty(T value = T{}) {
  return std::make_shared<Base::Property<T>>(std::move(value));
}

// Registered with its members declared out of value order.
enum class Size { Small = 0, Large = 2, Medium = 1 };

// Registers the binding layer and the test types once.
void Register();

class ScoreModel : public Base::Bindit {
 public:
  const PropertyOf<int> Score = MakeProperty(5);
  const PropertyOf<Text> Title = MakeProperty<Text>();
  PropertyOf<int> Unset;  // stays empty: not collected

  ScoreModel() { Title->SetName("Caption"); }

  // Plain accessors: Level is wrapped on demand, the others have no simple type.
  int Level() const { return level; }
  double Ratio() const { return 0.5; }
  std::vector<int> Items() const { return {1}; }
  int level = 3;
};

class BaseModel : public Base::Bindit {
 public:
  const PropertyOf<int> Value = MakeProperty(1);
  const PropertyOf<bool> Flag = MakeProperty(false);
};

class DerivedModel : public BaseModel {
 public:
  const PropertyOf<int> Value = MakeProperty(2);
};

// A source with nothing but a name property.
class NamedModel : public Base::Bindit {
 public:
  const PropertyOf<Text> Name = MakeProperty<Text>();
  const PropertyOf<float> Amount = MakeProperty(0.0f);
};

// A source whose only property field is still empty.
class EmptyModel : public Base::Bindit {
 public:
  PropertyOf<int> Missing;
};

// A context that is its own source.
class PanelContext : public Base::BinditAndContextBehaviour<> {
 public:
  const PropertyOf<int> Score = MakeProperty(7);
  const PropertyOf<Text> Caption = MakeProperty<Text>("panel");
};

// A component that holds properties but is not a context.
class Plain : public Platform::MonoBehaviour {};

// A binding that shows an int property in a label and counts its display steps.
class LabelIntBinding : public Base::BindingBase<int> {
 public:
  int updates = 0;
  // Counts the display steps too, and outlives the component.
  std::shared_ptr<int> probe = std::make_shared<int>(0);
  // Runs at every display step, when set.
  std::function<void()> onUpdate;
  int value = 0;  // the widget's own value, written back by ApplyValueToProperty

  int GetValueToApply() override { return value; }
  void Shows(int v) { value = v; }

 protected:
  void OnUpdateValue() override;
};

// Its default mode is two-way.
class TwoWayLabelBinding : public LabelIntBinding {
 public:
  Base::BindingMode DefaultMode() const override { return Base::BindingMode::TwoWay; }
};

// A binding attached while its object is inactive.
class AttachedLabelBinding : public LabelIntBinding {
 public:
  bool AttachedWhenDisabled() const override { return true; }
};

// A slider whose user changes are written back into a float property.
class SliderFloatBinding : public Base::BindingBase<float> {
 public:
  int updates = 0;
  float GetValueToApply() override { return slider_->Value(); }

 protected:
  void Awake() override;
  void OnUpdateValue() override;

 private:
  Platform::Ref<Platform::Slider> slider_;
};

// A window that counts its set-ups.
class CountingWindow : public Contexts::UIWindowContext {
 public:
  int initializations = 0;
  void Initialization() override { ++initializations; }
};

// A context with one dynamic property, "Level", filled from a ScoreModel.
class LevelPanel : public Base::BinditAndContextBehaviour<ScoreModel> {
 public:
  LevelPanel() {
    auto level = MakeProperty(0);
    level->SetName("Level");
    dynamicProperties_.push_back(level);
  }
};

class CountingMultiBinding : public Base::MultiBindingBase<int> {
 public:
  int updates = 0;

 protected:
  void OnUpdateValue() override { ++updates; }
};

class PairBinding : public Base::MultiBindingFixed2Base<int, Text> {};

class BindingTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Register();
  }

  // A component of type B added to `object` and configured before it wakes.
  template <class B, class Configure>
  Platform::Ref<B> AddConfigured(const Platform::Ref<Platform::GameObject>& object,
                                 Configure configure) {
    const bool active = object->ActiveSelf();
    object->SetActive(false);
    Platform::Ref<B> component = object->template AddComponent<B>();
    configure(*component);
    object->SetActive(active);
    return component;
  }
  // A single-property binding of `id` through `context`.
  template <class B>
  Platform::Ref<B> AddBinding(const Platform::Ref<Platform::GameObject>& object,
                              const std::string& id, Platform::Ref<Platform::Component> context,
                              Base::BindingMode mode = Base::BindingMode::Default) {
    return AddConfigured<B>(object, [&](B& binding) {
      binding.SetProperty(Base::PropertyID(id));
      binding.SetContextComponent(context);
      binding.SetMode(mode);
    });
  }
};

}  // namespace UIBinding::Tests
