#pragma once
// ArrayExt: the framework's extension operations over plain arrays and lists (std::vector),
// the framework array (Array<T>), queues and sequences. One namespace across four headers:
// access and search, random picks, growth and mutation, sorting/conversion/views/log strings.

#include "framework/collections/ArrayExtAccess.h"
#include "framework/collections/ArrayExtMutation.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/collections/ArrayExtSorting.h"
