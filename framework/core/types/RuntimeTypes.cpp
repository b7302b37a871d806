/*
 * Describes the runtime kit's classes, interfaces, enumerations and attributes to the reflection
 * registry as one module, through chained builder calls. Control runs straight down once:
 * prerequisite registrations, a guard against repetition, then the module's types in groups. The
 * order of the calls matters beyond reading, since it is the order in which TypeUtil's queries
 * later meet the types. The quoted names are what lookups by name use, and they are independent of
 * the C++ identifiers beside them, so renaming one does not rename the other.
 */
#include "framework/core/types/RuntimeTypes.h"

#include "base/reflection/Builder.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/tasks/ConditionalTaskCancellerTask.h"
#include "framework/core/debug/DebugFlagAttribute.h"
#include "framework/core/tasks/DurationTask.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/utilities/FlyUpTextComponent.h"
#include "framework/core/tasks/IPrecachable.h"
#include "framework/core/tasks/ITask.h"
#include "framework/core/tasks/OmitStartTask.h"
#include "framework/core/tasks/PairTask.h"
#include "framework/core/pools/PooledComponent.h"
#include "framework/core/tasks/Precacher.h"
#include "framework/core/tasks/SequencePairTask.h"
#include "framework/core/tasks/SequenceTask.h"
#include "framework/core/tasks/Task.h"
#include "framework/core/tasks/TaskHost.h"
#include "framework/core/tasks/TaskSwitcherTask.h"
#include "framework/core/events/TextFromEffectArgument.h"
#include "framework/core/tasks/TransformSmoothTask.h"
#include "framework/core/runtime/VersionInfo.h"
#include "framework/core/tasks/WaitTask.h"
#include "framework/engine/CreateAssetMenuAttribute.h"
#include "framework/widgets/effects/PrecachableScriptableObject.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/render/Material.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/UiTypes.h"

namespace Quarn {

void RegisterRuntimeTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  using Platform::MonoBehaviour;
  using Platform::ScriptableObject;
  // This call and the next run even when the guard below ends the function early.
  RegisterFrameworkTypes(registry);
  Platform::RegisterUiTypes(registry);
  // One type name stands for the whole module: if it is known, this function has already run. The
  // test has to come before AddModule, or a repeated call would add the module a second time. It
  // also depends on the "Reo.Task" registration further down keeping exactly this name.
  if (registry.FindType("Reo.Task") != nullptr) return;
  // The "Reo" types below join this module too; a type's name prefix does not decide its module.
  // "Quarn" begins with none of TypeUtil's excluded prefixes, so the default queries include these
  // types.
  ModuleBuilder m = registry.AddModule({.fullName = "Quarn"});

  // ---- attributes and configuration assets ----
  m.AttributeClass<Engine::CreateAssetMenuAttribute>("Quarn.Engine.CreateAssetMenuAttribute",
                                                     {.inherited = false});
  // These names are the ones EnumUtil's text readers accept. The order of the Value calls does not
  // affect cycling, as DeclaredValues sorts by number.
  m.Enum<DebugFlags::DebugFlagUsage>("Quarn.DebugFlags.DebugFlagUsage")
      .Value(DebugFlags::DebugFlagUsage::Editor, "Editor")
      .Value(DebugFlags::DebugFlagUsage::Runtime, "Runtime")
      .Value(DebugFlags::DebugFlagUsage::EditorAndRuntime, "EditorAndRuntime");
  // An enumerator missing from this list would count as undeclared for cycling and as an unknown
  // name for parsing.
  m.Enum<DebugFlags::OverrideBoolOption>("Quarn.DebugFlags.OverrideBoolOption")
      .Value(DebugFlags::OverrideBoolOption::Default, "Default")
      .Value(DebugFlags::OverrideBoolOption::Enabled, "Enabled")
      .Value(DebugFlags::OverrideBoolOption::Disabled, "Disabled");
  m.AttributeClass<DebugFlags::DebugFlagAttribute>("Quarn.DebugFlags.DebugFlagAttribute");
  // The Base link matters to attribute searches: one for DebugFlagAttribute also finds this
  // derived kind.
  m.Class<DebugFlags::DebugFlagButtonAttribute>("Quarn.DebugFlags.DebugFlagButtonAttribute")
      .Base<DebugFlags::DebugFlagAttribute>();

  // Registered ahead of BuildInfo, which holds one of these as a field.
  m.Struct<Engine::RevisionInfo>("Quarn.Engine.RevisionInfo")
      .DefaultConstructor()
      .Field("Sha", &Engine::RevisionInfo::Sha)
      .Field("BranchName", &Engine::RevisionInfo::BranchName)
      .Field("LastCommitDateTimeUtcLong", &Engine::RevisionInfo::LastCommitDateTimeUtcLong)
      .Field("IsDirty", &Engine::RevisionInfo::IsDirty);
  m.Struct<Engine::BuildInfo>("Quarn.Engine.BuildInfo")
      .DefaultConstructor()
      .Field("VersionNumber", &Engine::BuildInfo::VersionNumber)
      .Field("BuildNumber", &Engine::BuildInfo::BuildNumber)
      .Field("BuildTimeUtcLong", &Engine::BuildInfo::BuildTimeUtcLong)
      .Field("RevisionInfo", &Engine::BuildInfo::RevisionInfo);
  // The quoted field names are the keys a lookup such as TypeUtil::GetFieldOrPropertyType compares
  // with, so they have to change together with whatever refers to them.
  m.Class<Engine::VersionInfo>("Quarn.Engine.VersionInfo")
      .Base<ScriptableObject>()
      .Attr<Engine::CreateAssetMenuAttribute>(std::string("VersionInfo"))
      .DefaultConstructor()
      .Field("Info", &Engine::VersionInfo::Info)
      .Field("PreviousBuild", &Engine::VersionInfo::PreviousBuild)
      .Field("PreviousVersion", &Engine::VersionInfo::PreviousVersion)
      .Field("CommitMessagesTimes", &Engine::VersionInfo::CommitMessagesTimes)
      .Field("CommitMessages", &Engine::VersionInfo::CommitMessages)
      .Field("CommitRepos", &Engine::VersionInfo::CommitRepos);

  // ---- singletons, pools, precaching ----
  m.Class<Threads::EngineMainThreadDispatcher>("Quarn.Threads.EngineMainThreadDispatcher")
      .Base<MonoBehaviour>()
      .DefaultConstructor();
  // Shared by the pooled components and, further down, by Reo.Task, so the task kinds are poolable
  // through their base.
  m.Interface<Pooling::IPoolable>("Quarn.Pooling.IPoolable");
  m.Class<Pooling::PooledComponent>("Quarn.Pooling.PooledComponent")
      .Base<MonoBehaviour>()
      .Interface<Pooling::IPoolable>()
      .DefaultConstructor()
      .Field("DestroyOnReturn", &Pooling::PooledComponent::DestroyOnReturn);
  m.Interface<IPrecachable>("Quarn.IPrecachable");
  // Being abstract keeps it out of GetAllRealTypes, while FindType still offers it to its
  // predicate.
  m.Class<PrecachableScriptableObject>("Quarn.PrecachableScriptableObject")
      .Base<ScriptableObject>()
      .Interface<IPrecachable>()
      .Abstract();
  // Registered without IPrecachable, so a search for implementers of that interface does not
  // return it.
  m.Class<Precacher>("Quarn.Precacher")
      .Base<ScriptableObject>()
      .DefaultConstructor()
      .Field("Materials", &Precacher::Materials);

  // ---- tasks ----
  m.Enum<Reo::TaskState>("Reo.TaskState")
      .Value(Reo::TaskState::None, "None")
      .Value(Reo::TaskState::Active, "Active");
  // The interfaces mark what a task kind can do, and each kind below lists those it adds to its
  // base. Asking GetAllRealTypes for Reo.IContainerTask, for example, yields from this module
  // SequenceTask, PairTask and SequencePairTask, in that order.
  m.Interface<Reo::ITask>("Reo.ITask");
  m.Interface<Reo::ITargetableTask>("Reo.ITargetableTask");
  m.Interface<Reo::ITransformTask>("Reo.ITransformTask");
  m.Interface<Reo::IContainerTask>("Reo.IContainerTask");
  m.Interface<Reo::INormalizedTime>("Reo.INormalizedTime");
  m.Interface<Reo::IOmitStartTask>("Reo.IOmitStartTask");
  // The root of the task kinds and the name the guard at the top looks for. Interfaces given here
  // are not repeated on the derived kinds.
  m.Class<Reo::Task>("Reo.Task")
      .Base<ScriptableObject>()
      .Interface<Reo::ITask>()
      .Interface<Pooling::IPoolable>()
      .Abstract();
  // The duration is registered once, on this base. A walk over WaitTask's fields reaches it by
  // climbing to this class, so derived kinds must not register it again.
  m.Class<Reo::DurationTask>("Reo.DurationTask")
      .Base<Reo::Task>()
      .Abstract()
      .Field("_duration", &Reo::DurationTask::_duration)
      .Private();
  m.Class<Reo::WaitTask>("Reo.WaitTask").Base<Reo::DurationTask>().DefaultConstructor();
  m.Class<Reo::OmitStartTask>("Reo.OmitStartTask")
      .Base<Reo::Task>()
      .Interface<Reo::IOmitStartTask>()
      .Abstract()
      .Field("_omitStart", &Reo::OmitStartTask::_omitStart)
      .Private();
  // No field is registered for the containers, so TypeUtil::ForEachField does not reach their
  // child tasks through these registrations.
  m.Class<Reo::SequenceTask>("Reo.SequenceTask")
      .Base<Reo::Task>()
      .Interface<Reo::IContainerTask>()
      .DefaultConstructor();
  m.Class<Reo::PairTask>("Reo.PairTask")
      .Base<Reo::Task>()
      .Interface<Reo::IContainerTask>()
      .DefaultConstructor();
  m.Class<Reo::SequencePairTask>("Reo.SequencePairTask")
      .Base<Reo::Task>()
      .Interface<Reo::IContainerTask>()
      .DefaultConstructor();
  // Registered without IContainerTask, as is the canceller below, so searches by that interface
  // pass over both.
  m.Class<Reo::TaskSwitcherTask>("Reo.TaskSwitcherTask").Base<Reo::Task>().DefaultConstructor();
  m.Class<Reo::ConditionalTaskCancellerTask>("Reo.ConditionalTaskCancellerTask")
      .Base<Reo::Task>()
      .DefaultConstructor();
  // Derives from Task directly, not from DurationTask, so it has no "_duration" and carries its
  // own "_smoothTime". Private() follows the Field it marks and is repeated for each one; a field
  // inserted here needs its own.
  m.Class<Reo::TransformSmoothTask>("Reo.TransformSmoothTask")
      .Base<Reo::Task>()
      .Interface<Reo::ITransformTask>()
      .Interface<Reo::ITargetableTask>()
      .DefaultConstructor()
      .Field("_endRotation", &Reo::TransformSmoothTask::_endRotation)
      .Private()
      .Field("_targetPosition", &Reo::TransformSmoothTask::_targetPosition)
      .Private()
      .Field("_targetScale", &Reo::TransformSmoothTask::_targetScale)
      .Private()
      .Field("_applyPosition", &Reo::TransformSmoothTask::_applyPosition)
      .Private()
      .Field("_applyRotation", &Reo::TransformSmoothTask::_applyRotation)
      .Private()
      .Field("_applyScale", &Reo::TransformSmoothTask::_applyScale)
      .Private()
      .Field("_smoothTime", &Reo::TransformSmoothTask::_smoothTime)
      .Private()
      .Field("_isLocal", &Reo::TransformSmoothTask::_isLocal)
      .Private();
  m.Class<Reo::TaskHostComponent>("Reo.TaskHostComponent")
      .Base<MonoBehaviour>()
      .DefaultConstructor();

  // ---- effect companions (the effects are the widgets') ----
  m.Class<Reo::FlyUpTextComponent>("Reo.FlyUpTextComponent")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("_distance", &Reo::FlyUpTextComponent::_distance)
      .Private()
      .Field("_duration", &Reo::FlyUpTextComponent::_duration)
      .Private()
      .Field("_textMesh", &Reo::FlyUpTextComponent::_textMesh)
      .Private()
      .Field("_stopEffect", &Reo::FlyUpTextComponent::_stopEffect)
      .Private();
  // "_textMesh" also appears on FlyUpTextComponent. That is no clash, because a field is
  // identified by its declaring type together with its name, as TypeUtil::FieldInfoComparer does.
  m.Class<Reo::TextFromEffectArgument>("Reo.TextFromEffectArgument")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("_textMesh", &Reo::TextFromEffectArgument::_textMesh)
      .Private()
      .Field("_template", &Reo::TextFromEffectArgument::_template)
      .Private();
}

}  // namespace Quarn
