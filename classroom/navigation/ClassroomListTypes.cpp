/*
 * Describes the classes of the section list to the reflection module: the state display of an
 * item, the item, the list view and the window's informer. The single function adds them one after
 * another to the builder passed in and keeps nothing itself. Each string is the registered name of
 * the member beside it. The compiler checks the member pointers but not the strings, so the two
 * have to be changed together.
 */
#include "base/reflection/Builder.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/navigation/ClassroomSectionListItem.h"
#include "classroom/navigation/ClassroomSectionListItemState.h"
#include "classroom/navigation/ClassroomSectionsListView.h"
#include "classroom/navigation/ClassroomSectionsListViewController.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "shell/app/ui/MonoInformerBase.h"
#include "shell/dailyquests/DailyQuestsButton.h"
#include "shell/menu/LocalizedHintController.h"

namespace Velmoor::App::Classroom::detail {

void RegisterClassroomListTypes(Base::Reflection::ModuleBuilder& m) {
  using Item = ClassroomSectionListItem;
  using ItemState = ClassroomSectionListItemState;
  using View = ClassroomSectionsListView;
  using Informer = ClassroomSectionsListViewInformer;

  // The item's state display is a MonoBehaviour of its own, registered apart from the item, so its
  // fields are found under this class and not under ClassroomSectionListItem.
  m.Class<ItemState>("Velmoor.App.Classroom.ClassroomSectionListItemState")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_downloadingState", &ItemState::_downloadingState)
      .Field("_downloadingProgress", &ItemState::_downloadingProgress)
      .Field("_comingSoonState", &ItemState::_comingSoonState)
      .Field("_comingSoonTitle", &ItemState::_comingSoonTitle)
      .Field("_notLoadedState", &ItemState::_notLoadedState)
      .Field("_playState", &ItemState::_playState)
      .Field("_lockedState", &ItemState::_lockedState)
      .Field("_animators", &ItemState::_animators)
      .Field("_notification", &ItemState::_notification);
  m.Class<Item>("Velmoor.App.Classroom.ClassroomSectionListItem")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_skeletonMeshRenderer", &Item::_skeletonMeshRenderer)
      .Field("_localizedHintHierarchy", &Item::_localizedHintHierarchy)
      .Field("_stateUIPrefab", &Item::_stateUIPrefab)
      .Field("_animator", &Item::_animator)
      .Field("_pos", &Item::_pos);
  // The names are registered exactly as the members are spelled, "_cicled" included. Correcting
  // the string alone would still compile but would change the name under which the field is known.
  m.Class<View>("Velmoor.App.Classroom.ClassroomSectionsListView")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_draggableCamera", &View::_draggableCamera)
      .Field("_boundedCamera", &View::_boundedCamera)
      .Field("_itemsDelta", &View::_itemsDelta)
      .Field("_minItemsCount", &View::_minItemsCount)
      .Field("_itemPrefabs", &View::_itemPrefabs)
      .Field("_backgroundHolder", &View::_backgroundHolder)
      .Field("_tutorHand", &View::_tutorHand)
      .Field("_screenFX", &View::_screenFX)
      .Field("_cicled", &View::_cicled);
  // Unlike the three classes above, this one has MonoInformerBase as its registered base, because
  // it is the window's view. It is also the only one here with a method: the close handler can be
  // reached by name, while the others expose fields alone.
  m.Class<Informer>("Velmoor.App.Classroom.ClassroomSectionsListViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_dailyQuestsButton", &Informer::_dailyQuestsButton)
      .Field("_dailyQueststutorialAvailable", &Informer::_dailyQueststutorialAvailable)
      .Field("_menuWindowType", &Informer::_menuWindowType)
      .Method("OnCloseButtonClicked", &Informer::OnCloseButtonClicked);
}

}  // namespace Velmoor::App::Classroom::detail
