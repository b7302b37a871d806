/*
 * Records six scene component types in the reflection module, each under a full string name. Each
 * chain gives the base, a default constructor and then the fields, as pairs of a name string and a
 * member pointer. The function keeps no state of its own: everything goes into the builder it is
 * given.
 */
#include "english/review/ReviewTypes.h"

#include "base/reflection/Builder.h"
#include "english/review/RecognitionFailsView.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Wordvale {

void RegisterReviewTypes(Base::Reflection::ModuleBuilder& m) {
  using User = RecognitionFailsUserHierarchy;
  m.Class<User>("Velmoor.App.Wordvale.RecognitionFailsUserHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Button", &User::Button)
      .Field("Text", &User::Text)
      .Field("Background", &User::Background);
  using Request = RecognitionFailsRequestHierarchy;
  // The base here is the User type registered above, so Button, Text and Background are inherited
  // and not listed again; just the added fields appear.
  m.Class<Request>("Velmoor.App.Wordvale.RecognitionFailsRequestHierarchy")
      .Base<User>()
      .DefaultConstructor()
      .Field("PlayRequestButton", &Request::PlayRequestButton)
      .Field("TypeText", &Request::TypeText)
      .Field("TidText", &Request::TidText);
  using List = ListWithUpdateButtonHierarchy;
  m.Class<List>("Velmoor.App.Wordvale.ListWithUpdateButtonHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("LoadButton", &List::LoadButton)
      .Field("Prefab", &List::Prefab)
      .Field("ItemPanel", &List::ItemPanel);
  using Operations = OperationListHierarchy;
  m.Class<Operations>("Velmoor.App.Wordvale.OperationListHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("StatusFilter", &Operations::StatusFilter)
      .Field("TidFilter", &Operations::TidFilter)
      .Field("ListView", &Operations::ListView);
  using Detail = RecognitionFailsOperationViewHierarchy;
  m.Class<Detail>("Velmoor.App.Wordvale.RecognitionFailsOperationViewHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Details", &Detail::Details)
      .Field("AudioSource", &Detail::AudioSource);
  using View = RecognitionFailsView;
  // The field strings repeat the members' exact spelling, including the lower-case operationList.
  // Renaming a member in C++ leaves its string as it was, so both have to be edited together to
  // stay equal.
  m.Class<View>("Velmoor.App.Wordvale.RecognitionFailsView")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Date", &View::Date)
      .Field("UseProductionServer", &View::UseProductionServer)
      .Field("UserList", &View::UserList)
      .Field("operationList", &View::operationList)
      .Field("OperationView", &View::OperationView);
}

}  // namespace Velmoor::App::Wordvale
