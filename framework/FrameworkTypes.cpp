/*
 * Registers the framework's types in a reflection registry as one module named "Quarn", after the
 * platform types they build on; a repeated call returns at once. The body goes from logging and
 * disposables through services and states to asset references, then passes the same builder to the
 * math, engine, scene, animation and localisation parts. The widgets and the data binding get the
 * registry itself and come last. Where a generic type needs a base or an interface, the handle of
 * an earlier registration is kept in a local, so those blocks depend on their order.
 */
#include "framework/FrameworkTypes.h"

#include "base/reflection/Builder.h"
#include "framework/binding/BindingTypes.h"
#include "framework/core/disposables/CompositeDisposable.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/logging/ConsoleLogger.h"
#include "framework/core/logging/ILogMessenger.h"
#include "framework/core/logging/ScreenLogger.h"
#include "framework/core/services/IService.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainerLayer.h"
#include "framework/core/states/IState.h"
#include "framework/core/states/IStateMachine.h"
#include "framework/core/states/SimpleStateMachine.h"
#include "framework/core/states/State.h"
#include "framework/core/states/StateMachine.h"
#include "framework/core/states/StateMachineService.h"
#include "framework/core/states/StateSOBase.h"
#include "framework/core/utilities/Colors.h"
#include "framework/engine/EngineTypes.h"
#include "framework/engine/animation/AnimationKitTypes.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/assets/ChildAssetProperty.h"
#include "framework/engine/scene/SceneTypes.h"
#include "framework/math/MathTypes.h"
#include "framework/storage/localization/LocalizationTypes.h"
#include "framework/widgets/WidgetsTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace Quarn {

void RegisterFrameworkTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  // ILogMessenger serves as the marker because it is the first type added to the module below, so
  // the check holds as soon as registration has begun. If its registered name changes, this string
  // has to change with it, or a second call would register everything again.
  if (registry.FindType("Quarn.ILogMessenger") != nullptr) return;
  // The platform comes first because the module below lists "Platform" among its references and
  // its classes name platform bases such as MonoBehaviour.
  Platform::RegisterPlatformTypes(registry);
  Platform::RegisterAssetTypes(registry);
  ModuleBuilder m = registry.AddModule({.fullName = "Quarn", .references = {"Base", "Platform"}});

  // ---- logging and colours ----
  m.Interface<ILogMessenger>("Quarn.ILogMessenger");
  {
    TypeBuilder<Colors> colors = m.Enum<Colors>("Quarn.Colors");
    // Relies on the enumerators from aqua to yellow being consecutive. A gap would register a
    // value that has no enumerator, and a colour placed before aqua or after yellow would be left
    // out.
    for (int i = static_cast<int>(Colors::aqua); i <= static_cast<int>(Colors::yellow); ++i) {
      colors.Value(static_cast<Colors>(i), ColorsName(static_cast<Colors>(i)));
    }
  }
  m.Class<Engine::ConsoleLogger>("Quarn.Engine.ConsoleLogger");
  m.Class<Engine::ScreenLogger>("Quarn.Engine.ScreenLogger")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ShowLog", &Engine::ScreenLogger::ShowLog);

  // ---- disposables ----
  m.Interface<Disposable::IObservableDisposable>("Quarn.Disposable.IObservableDisposable");
  m.Class<Disposable::CompositeDisposable>("Quarn.Disposable.CompositeDisposable")
      .DefaultConstructor();
  m.Class<Disposable::DisposableBase>("Quarn.Disposable.DisposableBase")
      .Interface<Disposable::IObservableDisposable>()
      .Abstract();

  // ---- services ----
  m.Interface<Service::IService>("Quarn.Service.IService").Interface<ILogMessenger>();
  // Does not extend IService, so a type that only lists this interface is not a service to
  // reflection.
  m.Interface<Service::IResettableService>("Quarn.Service.IResettableService");
  // IObservableDisposable comes through DisposableBase and ILogMessenger through IService, so
  // neither is listed again.
  m.Class<Service::ServiceBase>("Quarn.Service.ServiceBase")
      .Base<Disposable::DisposableBase>()
      .Interface<Service::IService>()
      .Abstract();
  m.Class<Service::ServiceContainerLayer>("Quarn.Service.ServiceContainerLayer");

  // ---- states ----
  m.Enum<States::StateStatus>("Quarn.States.StateStatus")
      .Flags()
      .Value(States::StateStatus::None, "None")
      .Value(States::StateStatus::Beginning, "Beginning")
      .Value(States::StateStatus::Active, "Active")
      .Value(States::StateStatus::Ending, "Ending")
      .Value(States::StateStatus::Ended, "Ended")
      .Value(States::StateStatus::BeginningOrActive, "BeginningOrActive")
      .Value(States::StateStatus::NotEnded, "NotEnded");
  m.Enum<States::CanEnd>("Quarn.States.CanEnd")
      .Value(States::CanEnd::No, "No")
      .Value(States::CanEnd::Yes, "Yes")
      .Value(States::CanEnd::YesInstant, "YesInstant");
  m.Enum<States::LoggingLevel>("Quarn.States.LoggingLevel")
      .Value(States::LoggingLevel::None, "None")
      .Value(States::LoggingLevel::Basic, "Basic")
      .Value(States::LoggingLevel::Full, "Full");
  m.Interface<States::IState>("Quarn.States.IState").Interface<ILogMessenger>();
  // The handle is kept because the generic classes below take their base and interface as Type
  // pointers, not as template arguments.
  const Type* stateMachineInterface =
      m.Interface<States::IStateMachine>("Quarn.States.IStateMachine")
          .Interface<ILogMessenger>()
          .Handle();
  const Type* stateMachineServiceInterface =
      m.Interface<States::IStateMachineService>("Quarn.States.IStateMachineService")
          .Interface<States::IStateMachine>()
          .Interface<Service::IService>()
          .Handle();
  m.Interface<States::ISimpleState>("Quarn.States.ISimpleState");
  const Type* stateMachine =
      m.GenericClass<States::StateMachine>("Quarn.States.StateMachine`1", {"T"})
          .InterfaceType(stateMachineInterface)
          .Handle();
  // The builder is kept in a variable because the base needs this type's own generic parameter,
  // which exists only after GenericClass has run.
  TypeBuilder<void> stateMachineService =
      m.GenericClass<States::StateMachineService>("Quarn.States.StateMachineService`1", {"T"});
  // The base is StateMachine built over the service's own T, not the open StateMachine`1. With T
  // as WordvaleStateBase, the base of StateMachineService<WordvaleStateBase> is therefore
  // StateMachine<WordvaleStateBase>.
  stateMachineService.BaseType(
      stateMachine->MakeGenericType(stateMachineService.Handle()->GenericArguments()));
  stateMachineService.InterfaceType(stateMachineServiceInterface);
  m.GenericClass<States::State>("Quarn.States.State`1", {"T"})
      .InterfaceType(TypeOf<States::IState>())
      .Abstract();
  m.GenericClass<States::StateSOBase>("Quarn.States.StateSOBase`1", {"T"})
      .BaseType(TypeOf<Platform::ScriptableObject>())
      .InterfaceType(TypeOf<States::IState>())
      .Abstract();
  m.GenericClass<States::SimpleStateMachine>("Quarn.States.SimpleStateMachine`1", {"T"});

  // ---- asset references ----
  using Engine::AssetReference;
  using Engine::ChildAssetProperty;
  // The stored fields sit on the non-generic class, and AssetReference`1 takes it as its base.
  // They are thus registered once and shared by the references to every target type.
  const Type* assetReference = m.Class<AssetReference<>>("Quarn.Engine.AssetReference")
                                   .DefaultConstructor()
                                   .Field("_guid", &AssetReference<>::_guid)
                                   .Field("_path", &AssetReference<>::_path)
                                   .Field("_bundleName", &AssetReference<>::_bundleName)
                                   .Handle();
  m.GenericClass<AssetReference>("Quarn.Engine.AssetReference`1", {"T"}).BaseType(assetReference);
  // Same arrangement as the asset references: _items is registered on the non-generic base, and
  // the generic form adds only its type parameter.
  const Type* childAssets = m.Class<ChildAssetProperty<>>("Quarn.Engine.ChildAssetProperty")
                                .DefaultConstructor()
                                .Field("_items", &ChildAssetProperty<>::_items)
                                .Handle();
  m.GenericClass<ChildAssetProperty>("Quarn.Engine.ChildAssetProperty`1", {"T"})
      .BaseType(childAssets);

  // ---- math ----
  RegisterMathTypes(m);

  // ---- engine utilities ----
  RegisterEngineTypes(m);

  // ---- scene kit and localisation ----
  RegisterSceneTypes(m);
  RegisterAnimationKitTypes(m);
  Engine::Localization::RegisterLocalizationTypes(m);

  // ---- widgets (they build on the runtime and the platform's UI, registered there) ----
  RegisterWidgetsTypes(registry);

  // ---- data binding (its own module, "UIBinding") ----
  UIBinding::RegisterBindingTypes(registry);
}

}  // namespace Quarn
