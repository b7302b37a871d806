#pragma once
// Documents: templates (".prefab.json"), scenes (".scene.json") and configuration assets
// (".asset.json") as JSON.
//
// An object:
//   {"name": "Panel",                  (a template's root defaults to the asset name; others to
//                                       "GameObject")
//    "active": true, "tag": "Untagged", "layer": 5 or "UI",
//    "transform": {"position": v3, "rotation": q, "scale": v3},
//    "rectTransform": {"anchorMin": v2, "anchorMax": v2, "pivot": v2, "anchoredPosition": v2,
//                      "sizeDelta": v2, "rotation": q, "scale": v3},     (a UI object; not both)
//    "components": [{"type": "Game.Button", "enabled": true, "fields": {"label": "OK"}}],
//    "children": [object, ...]}
// A template is one object; a scene is {"roots": [object, ...]}; a configuration asset is
// {"type": "Game.LevelConfig", "fields": {...}}. A component's or asset's "type" is its
// registered full name, or its simple name when that is unique.
//
// "fields" sets the registered fields (public or not) by name. A value is what Base::Json reads
// for the field's type (AssetJson.h for the engine's value types; enums by name or number;
// arrays; nested records by member name), or, where the field holds an engine object (Ref<T>):
//   null                                          none
//   {"ref": "Panel/Button", "component": "Game.Button"}
//                                                 an object of this document by path: from a
//                                                 template's root ("" is the root itself), from a
//                                                 scene's root names; without "component" the
//                                                 field's type picks the object or its first
//                                                 component of that type
//   {"asset": "Sprites/Bell"}                     a resource (Resources.h)
//   {"asset": "Assets/AssetBundle/Menu/X.prefab", "bundle": "menu"}
//                                                 an asset of a loaded bundle
// An InspectorEvent field (or an event in a list) holds its calls:
//   [{"target": {"ref": ..} or {"asset": ..}, "method": "Show",
//     and at most one of "int": 3, "float": 0.5, "string": "x", "bool": true,
//     "object": {"ref"|"asset": ..} or null, "dynamic": true (the event's own arguments)}]
//
// Any unknown key, type, field, object path or method, a value of the wrong kind, or a missing
// asset fails the whole load with a Base::FormatException "<document>: <object path>: <what>"
// ("content/Resources/UI/Views/Confirm.prefab.json: Root/Panel/Button: component 'Buton' is not
// registered"), and whatever the load had made is destroyed again.
//
// One exception: a configuration asset whose "type" no module registered (its module is not in
// this program, as in a test program of one game) fails with UnregisteredAssetTypeException;
// Resources and bundles load it as none with one logged warning, and a reference to it is none,
// as a reference to an asset whose script is missing.

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/Errors.h"
#include "platform/engine/Object.h"

namespace Base::Reflection {
class Type;
}

namespace Platform {

class UnregisteredAssetTypeException final : public Base::FormatException {
 public:
  using FormatException::FormatException;
};

class GameObject;
class ScriptableObject;

class DocumentLoader {
 public:
  // A template: its objects are made under the template holder, outside every scene, where no
  // component wakes; Object::Instantiate makes live copies.
  static Ref<GameObject> LoadTemplate(std::string_view text, std::string_view document,
                                      std::string_view name);
  // The roots of a scene document, made in the scene being created (while a scene loads) or the
  // active scene; they wake when the engine's load finishes (or at once outside a load).
  static std::vector<Ref<GameObject>> LoadScene(std::string_view text, std::string_view document);
  // A configuration asset; Awake and OnEnable run after its fields are filled.
  static Ref<ScriptableObject> LoadConfigAsset(std::string_view text, std::string_view document,
                                               std::string_view name);
  // An {"asset": ..} reference as a field holds one, for other documents that name assets (a
  // material's textures): the asset, or none for one whose type no module registered;
  // FormatException "<document>: <where>: <what>" for a bad reference or a missing asset.
  static Ref<Object> LoadAssetReference(const nlohmann::json& reference,
                                        const Base::Reflection::Type* wanted,
                                        std::string_view document, std::string_view where);
};

}  // namespace Platform
