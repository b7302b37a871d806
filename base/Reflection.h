#pragma once
// The reflection core: the type registry with its modules, type handles, members, attributes,
// boxed values and enum names. Registration code (Register<Module>Types) also includes
// base/reflection/Builder.h.

#include "base/Any.h"
#include "base/reflection/Attribute.h"
#include "base/reflection/Enum.h"
#include "base/reflection/Member.h"
#include "base/reflection/Module.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "base/reflection/TypeOf.h"
