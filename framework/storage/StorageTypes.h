#pragma once
// Declares the storage and serialisation types to the reflection registry (framework module
// "Quarn"): the key-value stores (so the service container finds them as IStorageService), the
// stored-setting kinds, the named-serializable contracts and data-record bases the named
// serializer and the type creators look up, and the serialization markers; and the JSON form of
// dates that stored settings and save files use. Registers the framework's types first; calling
// it again does nothing.

namespace Base::Reflection {
class Registry;
}

namespace Quarn {

void RegisterStorageTypes(Base::Reflection::Registry& registry);

}  // namespace Quarn
