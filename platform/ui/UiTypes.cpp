/*
 * Describes the UI components, their enumerations and their interfaces to the reflection registry,
 * and tells the animation system which UI values a clip may drive. RegisterUiTypes has the
 * platform, asset and render types registered first, stops if this registry already knows the UI
 * types, and otherwise works through one module builder, with a base listed ahead of the types
 * built on it. A field entry ties a registry name to a C++ member pointer, and the access call
 * after it belongs to that field. Inherited fields are declared once, on the owning class; the
 * rich-text settings instead go onto both label forms.
 */
#include "platform/ui/UiTypes.h"

#include <typeindex>

#include "base/reflection/Builder.h"
#include "platform/animation/AnimationBindings.h"
#include "platform/PlatformTypes.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/Sprite.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Mask.h"
#include "platform/ui/graphics/Outline.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "platform/ui/graphics/UILineRenderer.h"
#include "platform/ui/layout/AspectRatioFitter.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/text/FontAsset.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/ui/text/RichTextWorld.h"
#include "platform/ui/text/SpriteAsset.h"
#include "platform/ui/text/TextMesh.h"

namespace Platform {

namespace {

// What animation clips may animate on the UI components.
void RegisterUiAnimationBindings() {
  // The four suffixes fix the layout of the float array, so the reader and the writer must both
  // keep r, g, b, a at indexes 0 to 3. A colour of (1, 0.5, 0, 0.25) is read as v[0] = 1, v[1] =
  // 0.5, v[2] = 0, v[3] = 0.25 and handed to SetColor in the same order. Only Image is bound,
  // although m_Color is a field of Graphic, so the other graphics get no colour binding here.
  AnimationBindings::RegisterComponent<Image>(
      "Image", "m_Color", {"r", "g", "b", "a"}, false,
      [](const Image& image, float* v) {
        const Color c = image.Color();
        v[0] = c.r;
        v[1] = c.g;
        v[2] = c.b;
        v[3] = c.a;
      },
      [](Image& image, const float* v) { image.SetColor(Color(v[0], v[1], v[2], v[3])); });
  // An empty suffix list goes with a property that is a single number, held in v[0]; the lambdas
  // must not touch the array beyond it. Writing goes through the setter and not the field, so
  // whatever SetFillAmount does on a change also happens for an animated value.
  AnimationBindings::RegisterComponent<Image>(
      "Image", "m_FillAmount", {}, false,
      [](const Image& image, float* v) { v[0] = image.FillAmount(); },
      [](Image& image, const float* v) { image.SetFillAmount(v[0]); });
  // The property text is the same as the field name declared for CanvasGroup further down. Nothing
  // compares the two, so renaming one of them leaves the other behind without an error from the
  // compiler.
  AnimationBindings::RegisterComponent<CanvasGroup>(
      "CanvasGroup", "m_Alpha", {}, false,
      [](const CanvasGroup& group, float* v) { v[0] = group.Alpha(); },
      [](CanvasGroup& group, const float* v) { group.SetAlpha(v[0]); });
}

}  // namespace

// May be called more than once for a registry: the first call does the work and later ones end at
// the Canvas check. A new component becomes known to reflection only through an entry here, placed
// after its base and after the interfaces it names.
void RegisterUiTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  // These three calls stand before the check, so they run on every call, even one that then
  // returns early. They come first because the declarations below build on types that are not
  // declared here, such as Object, MonoBehaviour and Renderer.
  RegisterPlatformTypes(registry);
  RegisterAssetTypes(registry);
  RegisterRenderTypes(registry);
  // Canvas stands for the whole set: if its name is known, everything below is taken as done. The
  // text has to stay equal to the name given to Canvas further down; otherwise the check would not
  // match and a second call would declare all the types again.
  if (registry.FindType("Platform.Canvas") != nullptr) return;
  // Takes no registry, because the bindings are reached through static calls on AnimationBindings.
  // The check above is made per registry, so filling a second registry runs this again.
  RegisterUiAnimationBindings();
  ModuleBuilder m = registry.AddModule({.fullName = "Platform", .references = {"Base"}});

  // ---- enumerations ----
  m.Enum<RenderMode>("Platform.RenderMode")
      .Value(RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay")
      .Value(RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera")
      .Value(RenderMode::WorldSpace, "WorldSpace");
  // A nested type is named with dots, where C++ writes a double colon. The enumerators are listed
  // by hand: one that is added to the C++ enum but not here still compiles, and the registry is
  // simply not told of it.
  m.Enum<CanvasScaler::ScaleMode>("Platform.CanvasScaler.ScaleMode")
      .Value(CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize")
      .Value(CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize")
      .Value(CanvasScaler::ScaleMode::ConstantPhysicalSize, "ConstantPhysicalSize");
  m.Enum<CanvasScaler::ScreenMatchMode>("Platform.CanvasScaler.ScreenMatchMode")
      .Value(CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight")
      .Value(CanvasScaler::ScreenMatchMode::Expand, "Expand")
      .Value(CanvasScaler::ScreenMatchMode::Shrink, "Shrink");
  m.Enum<CanvasScaler::Unit>("Platform.CanvasScaler.Unit")
      .Value(CanvasScaler::Unit::Centimeters, "Centimeters")
      .Value(CanvasScaler::Unit::Millimeters, "Millimeters")
      .Value(CanvasScaler::Unit::Inches, "Inches")
      .Value(CanvasScaler::Unit::Points, "Points")
      .Value(CanvasScaler::Unit::Picas, "Picas");
  m.Enum<Image::Type>("Platform.Image.Type")
      .Value(Image::Type::Simple, "Simple")
      .Value(Image::Type::Sliced, "Sliced")
      .Value(Image::Type::Tiled, "Tiled")
      .Value(Image::Type::Filled, "Filled");
  m.Enum<Image::FillMethod>("Platform.Image.FillMethod")
      .Value(Image::FillMethod::Horizontal, "Horizontal")
      .Value(Image::FillMethod::Vertical, "Vertical")
      .Value(Image::FillMethod::Radial90, "Radial90")
      .Value(Image::FillMethod::Radial180, "Radial180")
      .Value(Image::FillMethod::Radial360, "Radial360");
  // Three rows by three columns give nine values, listed row by row from the upper left to the
  // lower right.
  m.Enum<TextAnchor>("Platform.TextAnchor")
      .Value(TextAnchor::UpperLeft, "UpperLeft")
      .Value(TextAnchor::UpperCenter, "UpperCenter")
      .Value(TextAnchor::UpperRight, "UpperRight")
      .Value(TextAnchor::MiddleLeft, "MiddleLeft")
      .Value(TextAnchor::MiddleCenter, "MiddleCenter")
      .Value(TextAnchor::MiddleRight, "MiddleRight")
      .Value(TextAnchor::LowerLeft, "LowerLeft")
      .Value(TextAnchor::LowerCenter, "LowerCenter")
      .Value(TextAnchor::LowerRight, "LowerRight");
  m.Enum<GridLayoutGroup::Corner>("Platform.GridLayoutGroup.Corner")
      .Value(GridLayoutGroup::Corner::UpperLeft, "UpperLeft")
      .Value(GridLayoutGroup::Corner::UpperRight, "UpperRight")
      .Value(GridLayoutGroup::Corner::LowerLeft, "LowerLeft")
      .Value(GridLayoutGroup::Corner::LowerRight, "LowerRight");
  m.Enum<GridLayoutGroup::Axis>("Platform.GridLayoutGroup.Axis")
      .Value(GridLayoutGroup::Axis::Horizontal, "Horizontal")
      .Value(GridLayoutGroup::Axis::Vertical, "Vertical");
  m.Enum<GridLayoutGroup::Constraint>("Platform.GridLayoutGroup.Constraint")
      .Value(GridLayoutGroup::Constraint::Flexible, "Flexible")
      .Value(GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount")
      .Value(GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount");
  m.Enum<ContentSizeFitter::FitMode>("Platform.ContentSizeFitter.FitMode")
      .Value(ContentSizeFitter::FitMode::Unconstrained, "Unconstrained")
      .Value(ContentSizeFitter::FitMode::MinSize, "MinSize")
      .Value(ContentSizeFitter::FitMode::PreferredSize, "PreferredSize");
  m.Enum<AspectRatioFitter::AspectMode>("Platform.AspectRatioFitter.AspectMode")
      .Value(AspectRatioFitter::AspectMode::None, "None")
      .Value(AspectRatioFitter::AspectMode::WidthControlsHeight, "WidthControlsHeight")
      .Value(AspectRatioFitter::AspectMode::HeightControlsWidth, "HeightControlsWidth")
      .Value(AspectRatioFitter::AspectMode::FitInParent, "FitInParent")
      .Value(AspectRatioFitter::AspectMode::EnvelopeParent, "EnvelopeParent");
  {
    // The builder is kept in a local because the values are added one by one in a loop, not in one
    // chain. The enclosing braces keep it and the table out of the rest of the function.
    auto e = m.Enum<TextAlignmentOptions>("Platform.TextAlignmentOptions");
    // Six vertical placements (top, centre, bottom, baseline, midline, capline) times six
    // horizontal ones make 36 pairs. The names are not regular, so they cannot be put together
    // from two parts: Top alone is the middle column of the top row, and the centre row has plain
    // Left, Right, Justified and Flush but CenterGeoAligned.
    const std::pair<TextAlignmentOptions, const char*> values[] = {
        {TextAlignmentOptions::TopLeft, "TopLeft"},
        {TextAlignmentOptions::Top, "Top"},
        {TextAlignmentOptions::TopRight, "TopRight"},
        {TextAlignmentOptions::TopJustified, "TopJustified"},
        {TextAlignmentOptions::TopFlush, "TopFlush"},
        {TextAlignmentOptions::TopGeoAligned, "TopGeoAligned"},
        {TextAlignmentOptions::Left, "Left"},
        {TextAlignmentOptions::Center, "Center"},
        {TextAlignmentOptions::Right, "Right"},
        {TextAlignmentOptions::Justified, "Justified"},
        {TextAlignmentOptions::Flush, "Flush"},
        {TextAlignmentOptions::CenterGeoAligned, "CenterGeoAligned"},
        {TextAlignmentOptions::BottomLeft, "BottomLeft"},
        {TextAlignmentOptions::Bottom, "Bottom"},
        {TextAlignmentOptions::BottomRight, "BottomRight"},
        {TextAlignmentOptions::BottomJustified, "BottomJustified"},
        {TextAlignmentOptions::BottomFlush, "BottomFlush"},
        {TextAlignmentOptions::BottomGeoAligned, "BottomGeoAligned"},
        {TextAlignmentOptions::BaselineLeft, "BaselineLeft"},
        {TextAlignmentOptions::Baseline, "Baseline"},
        {TextAlignmentOptions::BaselineRight, "BaselineRight"},
        {TextAlignmentOptions::BaselineJustified, "BaselineJustified"},
        {TextAlignmentOptions::BaselineFlush, "BaselineFlush"},
        {TextAlignmentOptions::BaselineGeoAligned, "BaselineGeoAligned"},
        {TextAlignmentOptions::MidlineLeft, "MidlineLeft"},
        {TextAlignmentOptions::Midline, "Midline"},
        {TextAlignmentOptions::MidlineRight, "MidlineRight"},
        {TextAlignmentOptions::MidlineJustified, "MidlineJustified"},
        {TextAlignmentOptions::MidlineFlush, "MidlineFlush"},
        {TextAlignmentOptions::MidlineGeoAligned, "MidlineGeoAligned"},
        {TextAlignmentOptions::CaplineLeft, "CaplineLeft"},
        {TextAlignmentOptions::Capline, "Capline"},
        {TextAlignmentOptions::CaplineRight, "CaplineRight"},
        {TextAlignmentOptions::CaplineJustified, "CaplineJustified"},
        {TextAlignmentOptions::CaplineFlush, "CaplineFlush"},
        {TextAlignmentOptions::CaplineGeoAligned, "CaplineGeoAligned"}};
    // Each pair supplies both the value and its text, and the compiler cannot tell whether they
    // belong together, so a new row needs care on both sides.
    for (const auto& [value, name] : values) e.Value(value, name);
  }
  m.Enum<TextOverflowModes>("Platform.TextOverflowModes")
      .Value(TextOverflowModes::Overflow, "Overflow")
      .Value(TextOverflowModes::Ellipsis, "Ellipsis")
      .Value(TextOverflowModes::Masking, "Masking")
      .Value(TextOverflowModes::Truncate, "Truncate")
      .Value(TextOverflowModes::ScrollRect, "ScrollRect")
      .Value(TextOverflowModes::Page, "Page")
      .Value(TextOverflowModes::Linked, "Linked");
  // This enumeration may already have been declared by the time control gets here, so it is looked
  // up by C++ type first. There are three cases: no entry, so declare it; an entry that is not
  // marked registered, so declare it too; a registered entry, so skip it and avoid a second
  // declaration. The order of the two tests matters, since the second one dereferences the result
  // and is reached only when the first found an entry.
  if (registry.FindType(std::type_index(typeid(FontStyles))) == nullptr ||
      !registry.FindType(std::type_index(typeid(FontStyles)))->IsRegistered()) {
    // Marked as flags because the values can be combined: bold italic text is Bold and Italic
    // together, so there is no separate value for the pair.
    m.Enum<FontStyles>("Platform.FontStyles")
        .Flags()
        .Value(FontStyles::Normal, "Normal")
        .Value(FontStyles::Bold, "Bold")
        .Value(FontStyles::Italic, "Italic")
        .Value(FontStyles::Underline, "Underline")
        .Value(FontStyles::Strikethrough, "Strikethrough")
        .Value(FontStyles::LowerCase, "LowerCase")
        .Value(FontStyles::UpperCase, "UpperCase")
        .Value(FontStyles::Superscript, "Superscript")
        .Value(FontStyles::Subscript, "Subscript");
  }
  // A different enumeration from FontStyles, despite the close name. It is not marked as flags and
  // holds one choice at a time, which is why bold with italic needs the value BoldAndItalic.
  m.Enum<FontStyle>("Platform.FontStyle")
      .Value(FontStyle::Normal, "Normal")
      .Value(FontStyle::Bold, "Bold")
      .Value(FontStyle::Italic, "Italic")
      .Value(FontStyle::BoldAndItalic, "BoldAndItalic");
  m.Enum<HorizontalWrapMode>("Platform.HorizontalWrapMode")
      .Value(HorizontalWrapMode::Wrap, "Wrap")
      .Value(HorizontalWrapMode::Overflow, "Overflow");
  // The text Overflow also occurs in HorizontalWrapMode and TextOverflowModes. These are separate
  // types, so a value's name identifies it only together with its enumeration.
  m.Enum<VerticalWrapMode>("Platform.VerticalWrapMode")
      .Value(VerticalWrapMode::Truncate, "Truncate")
      .Value(VerticalWrapMode::Overflow, "Overflow");
  m.Enum<TextAlignment>("Platform.TextAlignment")
      .Value(TextAlignment::Left, "Left")
      .Value(TextAlignment::Center, "Center")
      .Value(TextAlignment::Right, "Right");

  // ---- interfaces ----
  m.Interface<ICanvasElement>("Platform.ICanvasElement");
  m.Interface<ICanvasRaycastFilter>("Platform.ICanvasRaycastFilter");
  m.Interface<IMaterialModifier>("Platform.IMaterialModifier");
  m.Interface<IClippable>("Platform.IClippable");
  m.Interface<IMaskable>("Platform.IMaskable");
  m.Interface<IMeshModifier>("Platform.IMeshModifier");
  m.Interface<ILayoutElement>("Platform.ILayoutElement");
  m.Interface<ILayoutController>("Platform.ILayoutController");
  // Extends ILayoutController, declared just above. A class that names ILayoutGroup therefore does
  // not list the controller again: LayoutGroup below names only ILayoutElement and ILayoutGroup
  // and is a controller by way of the second. ContentSizeFitter and AspectRatioFitter get there in
  // the same way through ILayoutSelfController.
  m.Interface<ILayoutGroup>("Platform.ILayoutGroup").Interface<ILayoutController>();
  m.Interface<ILayoutSelfController>("Platform.ILayoutSelfController")
      .Interface<ILayoutController>();
  m.Interface<ILayoutIgnorer>("Platform.ILayoutIgnorer");
  // Registered as an interface although the C++ type carries data members. No field is declared on
  // this entry; the settings are added to RichTextUI and RichTextWorld, which implement it, by
  // labelFields below.
  m.Interface<RichTextLabel>("Platform.RichTextLabel");

  // ---- assets ----
  m.Class<FontAsset>("Platform.FontAsset")
      .Base<Object>()
      .DefaultConstructor()
      .Field("m_FontPath", &FontAsset::fontPath_)
      .Private()
      .Field("m_FallbackFontAssetTable", &FontAsset::fallbacks_)
      .Private();
  m.Class<SpriteAsset>("Platform.SpriteAsset")
      .Base<ScriptableObject>()
      .DefaultConstructor()
      .Field("m_Names", &SpriteAsset::names_)
      .Private()
      .Field("m_Sprites", &SpriteAsset::sprites_)
      .Private();

  // ---- canvases ----
  m.Class<UIBehaviour>("Platform.UIBehaviour").Base<MonoBehaviour>().Abstract();
  m.Class<CanvasRenderer>("Platform.CanvasRenderer").Base<Component>().DefaultConstructor();
  // Built on Behaviour, while the scaler and the group below are built on UIBehaviour, so the
  // broadcasts of UIBehaviour do not visit the canvas itself. The member pointers are formed
  // inside this function, so a class whose members are not public has to make the function a
  // friend, or the entry does not compile.
  m.Class<Canvas>("Platform.Canvas")
      .Base<Behaviour>()
      .DefaultConstructor()
      .Field("m_RenderMode", &Canvas::renderMode_)
      .Private()
      .Field("m_Camera", &Canvas::worldCamera_)
      .Private()
      .Field("m_PlaneDistance", &Canvas::planeDistance_)
      .Private()
      .Field("m_SortingLayerName", &Canvas::sortingLayerName_)
      .Private()
      .Field("m_SortingOrder", &Canvas::sortingOrder_)
      .Private()
      .Field("m_OverrideSorting", &Canvas::overrideSorting_)
      .Private()
      .Field("m_PixelPerfect", &Canvas::pixelPerfect_)
      .Private();
  // The settings of all three scale modes are declared side by side, and nothing here ties one to
  // the mode held in m_UiScaleMode. A value that the chosen mode has no use for is still a field
  // like the others.
  m.Class<CanvasScaler>("Platform.CanvasScaler")
      .Base<UIBehaviour>()
      .DefaultConstructor()
      .Field("m_UiScaleMode", &CanvasScaler::uiScaleMode_)
      .Private()
      .Field("m_ReferencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit_)
      .Private()
      .Field("m_ScaleFactor", &CanvasScaler::scaleFactor_)
      .Private()
      .Field("m_ReferenceResolution", &CanvasScaler::referenceResolution_)
      .Private()
      .Field("m_ScreenMatchMode", &CanvasScaler::matchMode_)
      .Private()
      .Field("m_MatchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_)
      .Private()
      .Field("m_PhysicalUnit", &CanvasScaler::physicalUnit_)
      .Private()
      .Field("m_FallbackScreenDPI", &CanvasScaler::fallbackScreenDPI_)
      .Private()
      .Field("m_DefaultSpriteDPI", &CanvasScaler::defaultSpriteDPI_)
      .Private()
      .Field("m_DynamicPixelsPerUnit", &CanvasScaler::dynamicPixelsPerUnit_)
      .Private();
  m.Class<CanvasGroup>("Platform.CanvasGroup")
      .Base<UIBehaviour>()
      .Interface<ICanvasRaycastFilter>()
      .DefaultConstructor()
      .Field("m_Alpha", &CanvasGroup::alpha_)
      .Private()
      .Field("m_Interactable", &CanvasGroup::interactable_)
      .Private()
      .Field("m_BlocksRaycasts", &CanvasGroup::blocksRaycasts_)
      .Private()
      .Field("m_IgnoreParentGroups", &CanvasGroup::ignoreParentGroups_)
      .Private();

  // ---- graphics ----
  m.Class<Graphic>("Platform.Graphic")
      .Base<UIBehaviour>()
      .Interface<ICanvasElement>()
      .Abstract()
      .Field("m_Material", &Graphic::material_)
      .Protected()
      .Field("m_Color", &Graphic::color_)
      .Protected()
      .Field("m_RaycastTarget", &Graphic::raycastTarget_)
      .Protected()
      .Field("m_RaycastPadding", &Graphic::raycastPadding_)
      .Protected();
  // Abstract like Graphic, so neither entry has a default constructor. Image, UILineRenderer,
  // RawImage, RichTextUI and Label build on this class and inherit five fields: m_Maskable from
  // here and four from Graphic. They must not declare those again, or one member would have two
  // entries.
  m.Class<MaskableGraphic>("Platform.MaskableGraphic")
      .Base<Graphic>()
      .Interface<IClippable>()
      .Interface<IMaskable>()
      .Interface<IMaterialModifier>()
      .Abstract()
      .Field("m_Maskable", &MaskableGraphic::maskable_)
      .Private();
  // Eleven fields of its own and the five inherited ones make sixteen, not counting what the bases
  // of Graphic may bring. The fill settings are declared whatever m_Type holds, and m_FillAmount
  // is the same text that the animation binding above uses.
  m.Class<Image>("Platform.Image")
      .Base<MaskableGraphic>()
      .Interface<ILayoutElement>()
      .Interface<ICanvasRaycastFilter>()
      .DefaultConstructor()
      .Field("m_Sprite", &Image::sprite_)
      .Private()
      .Field("m_Type", &Image::type_)
      .Private()
      .Field("m_PreserveAspect", &Image::preserveAspect_)
      .Private()
      .Field("m_FillCenter", &Image::fillCenter_)
      .Private()
      .Field("m_FillMethod", &Image::fillMethod_)
      .Private()
      .Field("m_FillAmount", &Image::fillAmount_)
      .Private()
      .Field("m_FillClockwise", &Image::fillClockwise_)
      .Private()
      .Field("m_FillOrigin", &Image::fillOrigin_)
      .Private()
      .Field("m_UseSpriteMesh", &Image::useSpriteMesh_)
      .Private()
      .Field("m_PixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_)
      .Private()
      .Field("m_AlphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold_)
      .Private();
  // These two names do not follow the m_ and capital letter pattern of the neighbouring classes. A
  // registry name is free text that is independent of the C++ member, so tidying it changes what a
  // lookup by name finds, while renaming the member alone does not.
  m.Class<UILineRenderer>("Platform.UILineRenderer")
      .Base<MaskableGraphic>()
      .DefaultConstructor()
      .Field("m_points", &UILineRenderer::points_)
      .Private()
      .Field("lineThickness", &UILineRenderer::lineThickness_)
      .Private();
  // Unlike Image, this class names no ILayoutElement, so the registry does not describe it as
  // taking part in layout by itself.
  m.Class<RawImage>("Platform.RawImage")
      .Base<MaskableGraphic>()
      .DefaultConstructor()
      .Field("m_Texture", &RawImage::texture_)
      .Private()
      .Field("m_UVRect", &RawImage::uvRect_)
      .Private();
  // A UIBehaviour and not a Graphic, so it has no colour or material field. It names
  // IMaterialModifier, which RectMask2D below does not; the two share only the raycast filter
  // interface.
  m.Class<Mask>("Platform.Mask")
      .Base<UIBehaviour>()
      .Interface<ICanvasRaycastFilter>()
      .Interface<IMaterialModifier>()
      .DefaultConstructor()
      .Field("m_ShowMaskGraphic", &Mask::showMaskGraphic_)
      .Private();
  m.Class<RectMask2D>("Platform.RectMask2D")
      .Base<UIBehaviour>()
      .Interface<ICanvasRaycastFilter>()
      .DefaultConstructor()
      .Field("m_Padding", &RectMask2D::padding_)
      .Private()
      .Field("m_Softness", &RectMask2D::softness_)
      .Private();
  m.Class<BaseMeshEffect>("Platform.BaseMeshEffect")
      .Base<UIBehaviour>()
      .Interface<IMeshModifier>()
      .Abstract();
  m.Class<Shadow>("Platform.Shadow")
      .Base<BaseMeshEffect>()
      .DefaultConstructor()
      .Field("m_EffectColor", &Shadow::effectColor_)
      .Private()
      .Field("m_EffectDistance", &Shadow::effectDistance_)
      .Private()
      .Field("m_UseGraphicAlpha", &Shadow::useGraphicAlpha_)
      .Private();
  // Declares no fields because it uses those of Shadow: colour, distance and the alpha switch. A
  // field added to Shadow therefore appears on Outline too.
  m.Class<Outline>("Platform.Outline").Base<Shadow>().DefaultConstructor();

  // ---- layout ----
  m.Class<LayoutElement>("Platform.LayoutElement")
      .Base<UIBehaviour>()
      .Interface<ILayoutElement>()
      .Interface<ILayoutIgnorer>()
      .DefaultConstructor()
      .Field("m_IgnoreLayout", &LayoutElement::ignoreLayout_)
      .Private()
      .Field("m_MinWidth", &LayoutElement::minWidth_)
      .Private()
      .Field("m_MinHeight", &LayoutElement::minHeight_)
      .Private()
      .Field("m_PreferredWidth", &LayoutElement::preferredWidth_)
      .Private()
      .Field("m_PreferredHeight", &LayoutElement::preferredHeight_)
      .Private()
      .Field("m_FlexibleWidth", &LayoutElement::flexibleWidth_)
      .Private()
      .Field("m_FlexibleHeight", &LayoutElement::flexibleHeight_)
      .Private()
      .Field("m_LayoutPriority", &LayoutElement::layoutPriority_)
      .Private();
  // Named both as a layout element and as a layout group, so one group can be the child of
  // another: it is measured as an element and arranges its own children as a group. Padding and
  // child alignment sit here because the row, column and grid forms all inherit them.
  m.Class<LayoutGroup>("Platform.LayoutGroup")
      .Base<UIBehaviour>()
      .Interface<ILayoutElement>()
      .Interface<ILayoutGroup>()
      .Abstract()
      .Field("m_Padding", &LayoutGroup::padding_)
      .Protected()
      .Field("m_ChildAlignment", &LayoutGroup::childAlignment_)
      .Protected();
  // Holds everything the row and the column form have in common, eight fields on top of the two
  // from LayoutGroup, so each of them ends up with ten.
  m.Class<HorizontalOrVerticalLayoutGroup>("Platform.HorizontalOrVerticalLayoutGroup")
      .Base<LayoutGroup>()
      .Abstract()
      .Field("m_Spacing", &HorizontalOrVerticalLayoutGroup::spacing_)
      .Protected()
      .Field("m_ChildForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth_)
      .Protected()
      .Field("m_ChildForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight_)
      .Protected()
      .Field("m_ChildControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth_)
      .Protected()
      .Field("m_ChildControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight_)
      .Protected()
      .Field("m_ChildScaleWidth", &HorizontalOrVerticalLayoutGroup::childScaleWidth_)
      .Protected()
      .Field("m_ChildScaleHeight", &HorizontalOrVerticalLayoutGroup::childScaleHeight_)
      .Protected()
      .Field("m_ReverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement_)
      .Protected();
  // The row and column entries have no fields of their own, so in the registry only the type tells
  // them apart.
  m.Class<HorizontalLayoutGroup>("Platform.HorizontalLayoutGroup")
      .Base<HorizontalOrVerticalLayoutGroup>()
      .DefaultConstructor();
  m.Class<VerticalLayoutGroup>("Platform.VerticalLayoutGroup")
      .Base<HorizontalOrVerticalLayoutGroup>()
      .DefaultConstructor();
  // Builds on LayoutGroup directly and so does not inherit the spacing of the row and column base.
  // That is why m_Spacing is declared a second time; the two are on separate branches and no class
  // has both.
  m.Class<GridLayoutGroup>("Platform.GridLayoutGroup")
      .Base<LayoutGroup>()
      .DefaultConstructor()
      .Field("m_StartCorner", &GridLayoutGroup::startCorner_)
      .Protected()
      .Field("m_StartAxis", &GridLayoutGroup::startAxis_)
      .Protected()
      .Field("m_CellSize", &GridLayoutGroup::cellSize_)
      .Protected()
      .Field("m_Spacing", &GridLayoutGroup::spacing_)
      .Protected()
      .Field("m_Constraint", &GridLayoutGroup::constraint_)
      .Protected()
      .Field("m_ConstraintCount", &GridLayoutGroup::constraintCount_)
      .Protected();
  // One fit mode per axis, both of the same kind, so the width can be fitted while the height
  // stays unconstrained.
  m.Class<ContentSizeFitter>("Platform.ContentSizeFitter")
      .Base<UIBehaviour>()
      .Interface<ILayoutSelfController>()
      .DefaultConstructor()
      .Field("m_HorizontalFit", &ContentSizeFitter::horizontalFit_)
      .Private()
      .Field("m_VerticalFit", &ContentSizeFitter::verticalFit_)
      .Private();
  m.Class<AspectRatioFitter>("Platform.AspectRatioFitter")
      .Base<UIBehaviour>()
      .Interface<ILayoutSelfController>()
      .DefaultConstructor()
      .Field("m_AspectMode", &AspectRatioFitter::aspectMode_)
      .Private()
      .Field("m_AspectRatio", &AspectRatioFitter::aspectRatio_)
      .Private();

  // ---- labels ----
  // The rich-text label's settings, declared on each of its two forms.
  auto labelFields = [](auto& b) {
    // The builder is a generic parameter because the two label forms have builders of different
    // types. The pointers name members of RichTextLabel, yet they work for both forms, since C++
    // converts a pointer to a base member into one for a derived class. A setting added to this
    // chain reaches both forms at once; one added to a single class entry would leave the other
    // form without it.
    b.Field("m_text", &RichTextLabel::text_)
        .Private()
        .Field("m_fontAsset", &RichTextLabel::font_)
        .Private()
        .Field("m_fontSize", &RichTextLabel::fontSize_)
        .Private()
        .Field("m_enableAutoSizing", &RichTextLabel::enableAutoSizing_)
        .Private()
        .Field("m_fontSizeMin", &RichTextLabel::fontSizeMin_)
        .Private()
        .Field("m_fontSizeMax", &RichTextLabel::fontSizeMax_)
        .Private()
        .Field("m_fontStyle", &RichTextLabel::fontStyle_)
        .Private()
        .Field("m_textAlignment", &RichTextLabel::alignment_)
        .Private()
        .Field("m_enableWordWrapping", &RichTextLabel::enableWordWrapping_)
        .Private()
        .Field("m_overflowMode", &RichTextLabel::overflowMode_)
        .Private()
        .Field("m_isRichText", &RichTextLabel::richText_)
        .Private()
        .Field("m_isRightToLeft", &RichTextLabel::isRightToLeftText_)
        .Private()
        .Field("m_characterSpacing", &RichTextLabel::characterSpacing_)
        .Private()
        .Field("m_wordSpacing", &RichTextLabel::wordSpacing_)
        .Private()
        .Field("m_lineSpacing", &RichTextLabel::lineSpacing_)
        .Private()
        .Field("m_margin", &RichTextLabel::margin_)
        .Private()
        .Field("m_spriteAsset", &RichTextLabel::spriteAsset_)
        .Private()
        .Field("m_maxVisibleCharacters", &RichTextLabel::maxVisibleCharacters_)
        .Private();
  };
  {
    // There is no colour field here because the class inherits m_Color from Graphic. The builder
    // is given a name because labelFields takes it by non-const reference, which a temporary
    // cannot bind to.
    auto ui = m.Class<RichTextUI>("Platform.RichTextUI")
                  .Base<MaskableGraphic>()
                  .Interface<RichTextLabel>()
                  .Interface<ILayoutElement>()
                  .DefaultConstructor();
    // Adds 18 fields, which with the five from MaskableGraphic and Graphic gives 23.
    labelFields(ui);
  }
  {
    // This form is a Renderer and not a Graphic, so it gets neither m_Color nor the layout
    // interface. It declares its own colour as m_fontColor, along with a rect size and pivot, so
    // code that looks up a label's colour by name needs a different name for each form.
    auto world = m.Class<RichTextWorld>("Platform.RichTextWorld")
                     .Base<Renderer>()
                     .Interface<RichTextLabel>()
                     .DefaultConstructor()
                     .Field("m_fontColor", &RichTextWorld::color_)
                     .Private()
                     .Field("m_rectSize", &RichTextWorld::rectSize_)
                     .Private()
                     .Field("m_rectPivot", &RichTextWorld::rectPivot_)
                     .Private();
    // Comes after the three fields above, so the entry has 21 of its own: 3 for this form and 18
    // shared.
    labelFields(world);
  }
  // Does not implement RichTextLabel and so does not go through labelFields; its 13 fields are
  // written out here. The names differ in case from the rich-text ones, m_Text here against m_text
  // there, and some are far from the C++ member, such as m_BestFit for resizeTextForBestFit_. The
  // colour again comes from Graphic.
  m.Class<Label>("Platform.Label")
      .Base<MaskableGraphic>()
      .Interface<ILayoutElement>()
      .DefaultConstructor()
      .Field("m_Text", &Label::text_)
      .Private()
      .Field("m_Font", &Label::font_)
      .Private()
      .Field("m_FontSize", &Label::fontSize_)
      .Private()
      .Field("m_FontStyle", &Label::fontStyle_)
      .Private()
      .Field("m_LineSpacing", &Label::lineSpacing_)
      .Private()
      .Field("m_RichText", &Label::supportRichText_)
      .Private()
      .Field("m_Alignment", &Label::alignment_)
      .Private()
      .Field("m_AlignByGeometry", &Label::alignByGeometry_)
      .Private()
      .Field("m_HorizontalOverflow", &Label::horizontalOverflow_)
      .Private()
      .Field("m_VerticalOverflow", &Label::verticalOverflow_)
      .Private()
      .Field("m_BestFit", &Label::resizeTextForBestFit_)
      .Private()
      .Field("m_MinSize", &Label::resizeTextMinSize_)
      .Private()
      .Field("m_MaxSize", &Label::resizeTextMaxSize_)
      .Private();
  // Like RichTextWorld, this is a Renderer and has to declare its own colour, but under the name
  // m_Color. Anchor and alignment are two separate settings here, where Label has only
  // m_Alignment.
  m.Class<TextMesh>("Platform.TextMesh")
      .Base<Renderer>()
      .DefaultConstructor()
      .Field("m_Text", &TextMesh::text_)
      .Private()
      .Field("m_Font", &TextMesh::font_)
      .Private()
      .Field("m_FontSize", &TextMesh::fontSize_)
      .Private()
      .Field("m_CharacterSize", &TextMesh::characterSize_)
      .Private()
      .Field("m_LineSpacing", &TextMesh::lineSpacing_)
      .Private()
      .Field("m_Anchor", &TextMesh::anchor_)
      .Private()
      .Field("m_Alignment", &TextMesh::alignment_)
      .Private()
      .Field("m_RichText", &TextMesh::richText_)
      .Private()
      .Field("m_Color", &TextMesh::color_)
      .Private();
}

}  // namespace Platform
