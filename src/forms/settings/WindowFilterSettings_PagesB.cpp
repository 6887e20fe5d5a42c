#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/PageFields.h"

#include "core/FileTypes.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/TextField.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/FilterPageSteps.h"
#include "forms/settings/FilterValueRanges.h"
#include "model/FilterObject.h"
#include "model/FilterTables.h"
#include "model/MetadataObject.h"
#include "model/Properties.h"

// The pages from the colour curves to the smart blur, and the item's
// metadata page. Sliders show the number the filter receives: their display
// divider is set with the row, so a page shows the same number however it
// was reached.

namespace {

consteval PageField kFilter(const char* name) { return PageFields::filter(name); }

const QString kStereoInput = QStringLiteral("Convert_Filterstereo3dInputFormat");
const QString kStereoOutput = QStringLiteral("Convert_Filterstereo3dOutputFormat");
const QString kStereoNote = QStringLiteral("Convert_Filterstereo3dHdmiNote");
consteval PageField kMeta(const char* name) { return PageFields::metadata(name); }

// ---- Color Curves (34) ----
constexpr const char16_t* kCurvesPresetRows[] { u"None", u"Color_negative", u"Cross_process", u"Darker",
    u"Increase_contrast", u"Lighter", u"Linear_contrast", u"Medium_contrast", u"Negative", u"Strong_contrast",
    u"Vintage" };
constexpr PageRow kCurvesRows[] {
    { .control = u"Convert_FilterCurvesPreset",
        .kind = RowKind::Popup,
        .caption = u"Preset",
        .field = kFilter("CurvesPreset"),
        .rows = kCurvesPresetRows },
    { .control = u"PushButton6",
        .kind = RowKind::Button,
        .caption = u"Add .asv/.acv File",
        .handler = "PushButton6_Pressed" },
    // What is typed here is neither stored nor checked; the loader shows the
    // stored file's name again.
    { .control = u"Convert_FilterCurvesASVFile", .kind = RowKind::Text, .shownOnly = true, .place = RowPlace::Beside },
};

// ---- Histeq (35), W3FDIF (36), Vignette (37) ----
constexpr const char16_t* kAntibandingRows[] { u"None", u"Weak", u"Strong" };
constexpr PageRow kHisteqRows[] {
    { .control = u"Convert_FilterHisteqStrength",
        .kind = RowKind::Slider,
        .caption = u"Strength",
        .field = kFilter("HisteqStrength"),
        .range = { 0, 100, 0, 1 } },
    { .control = u"Convert_FilterHisteqIntensity",
        .kind = RowKind::Slider,
        .caption = u"Intensity",
        .field = kFilter("HisteqIntensity"),
        .range = { 0, 100, 0, 1 } },
    { .control = u"Convert_FilterHisteqAntibanding",
        .kind = RowKind::Popup,
        .caption = u"Antibanding",
        .field = kFilter("HisteqAntibanding"),
        .rows = kAntibandingRows },
};

constexpr const char16_t* kW3fdifFilterRows[] { u"Complex", u"Simple" };
constexpr const char16_t* kW3fdifDeintRows[] { u"All", u"Interlaced" };
constexpr PageRow kW3fdifRows[] {
    { .control = u"Convert_Filterw3fdifFilter",
        .kind = RowKind::Popup,
        .caption = u"Set Interlacing Filter",
        .field = kFilter("w3fdifFilter"),
        .rows = kW3fdifFilterRows },
    { .control = u"Convert_Filterw3fdifDeint",
        .kind = RowKind::Popup,
        .caption = u"Specify Frames to Deinterlace",
        .field = kFilter("w3fdifDeint"),
        .rows = kW3fdifDeintRows },
};

constexpr const char16_t* kVignetteModeRows[] { u"Forward", u"Backward" };
constexpr const char16_t* kVignetteEvalRows[] { u"Init", u"Frame" };
constexpr const char16_t* kVignetteAspectRows[] { u"1:1", u"3:2", u"16:9", u"4:3" };
constexpr PageRow kVignetteRows[] {
    { .control = u"Convert_FilterVignetteAngle",
        .kind = RowKind::Slider,
        .caption = u"Angle",
        .field = kFilter("VignetteAngle"),
        .range = { 0, 628, 0, 1 } },
    { .control = u"Convert_FilterVignetteMode",
        .kind = RowKind::Popup,
        .caption = u"Mode",
        .field = kFilter("VignetteMode"),
        .rows = kVignetteModeRows },
    { .control = u"Convert_FilterVignetteEval",
        .kind = RowKind::Popup,
        .caption = u"Eval",
        .field = kFilter("VignetteEval"),
        .rows = kVignetteEvalRows },
    { .control = u"Convert_FilterVignetteAspect",
        .kind = RowKind::Popup,
        .caption = u"Aspect Ratio",
        .field = kFilter("VignetteAspect"),
        .rows = kVignetteAspectRows },
    { .control = u"Convert_FilterVignetteDither",
        .kind = RowKind::CheckBox,
        .caption = u"Set Dithering to reduce Circular Banding Effects",
        .field = kFilter("VignetteDither") },
};

// ---- Metadata (38) ----
// A tag row: the key-name field and, beside it, the value field.
#define KIVOSET_TAG_ROWS_(tag, nameControl, keyField)                                                                  \
    { .control = u"Convert_Metadata" nameControl "Name",                                                               \
        .kind = RowKind::Text,                                                                                         \
        .field = kMeta(keyField),                                                                                      \
        .handler = "Convert_Metadata" nameControl "Name_TextChanged" },                                                \
    {                                                                                                                  \
        .control = u"Convert_Metadata" tag, .kind = RowKind::Text, .field = kMeta(tag), .place = RowPlace::Beside      \
    }
constexpr PageRow kMetadataRows[] {
    { .control = u"Convert_MetadataCopy",
        .kind = RowKind::CheckBox,
        .caption = u"Copy Metadata from source",
        .field = kMeta("Copy") },
    { .control = u"Convert_MetadataRemove",
        .kind = RowKind::CheckBox,
        .caption = u"Discard all metadata from source",
        .field = kMeta("Remove") },
    KIVOSET_TAG_ROWS_("Title", "Title", "TitleKeyName"),
    KIVOSET_TAG_ROWS_("Album", "Album", "AlbumKeyName"),
    KIVOSET_TAG_ROWS_("Author", "Author", "AuthorKeyName"),
    KIVOSET_TAG_ROWS_("Composer", "Composer", "ComposerKeyName"),
    KIVOSET_TAG_ROWS_("Date", "Date", "DateKeyName"),
    KIVOSET_TAG_ROWS_("Genre", "Genre", "GenreKeyName"),
    KIVOSET_TAG_ROWS_("Language", "Language", "LanguageKeyName"),
    KIVOSET_TAG_ROWS_("Copyright", "Copyright", "CopyrightKeyName"),
    KIVOSET_TAG_ROWS_("Description", "Description", "DescriptionKeyName"),
    KIVOSET_TAG_ROWS_("Comment", "Comment", "CommentKeyName"),
    KIVOSET_TAG_ROWS_("Tracknumber", "TrackNumber", "TracknumberKeyName"),
    KIVOSET_TAG_ROWS_("Show", "Show", "ShowKeyName"),
    KIVOSET_TAG_ROWS_("EpisodeID", "EpisodeID", "EpisodeIDKeyName"),
    { .control = u"Convert_MetadataServiceName",
        .kind = RowKind::Text,
        .caption = u"Service Name",
        .field = kMeta("ServiceName"),
        .divider = true },
    { .control = u"Convert_MetadataServiceProvider",
        .kind = RowKind::Text,
        .caption = u"Service Provider",
        .field = kMeta("ServiceProvider") },
};
#undef KIVOSET_TAG_ROWS_

// The key-name fields: control, field, and the key a new item shows.
struct KeyNameRow {
    const char16_t* control;
    const char* field;
    const char16_t* designText;
};
constexpr KeyNameRow kKeyNames[] {
    { u"Convert_MetadataTitleName", "TitleKeyName", u"Title" },
    { u"Convert_MetadataAlbumName", "AlbumKeyName", u"Album" },
    { u"Convert_MetadataAuthorName", "AuthorKeyName", u"Author" },
    { u"Convert_MetadataComposerName", "ComposerKeyName", u"Composer" },
    { u"Convert_MetadataDateName", "DateKeyName", u"Date" },
    { u"Convert_MetadataGenreName", "GenreKeyName", u"Genre" },
    { u"Convert_MetadataLanguageName", "LanguageKeyName", u"Language" },
    { u"Convert_MetadataCopyrightName", "CopyrightKeyName", u"Copyright" },
    { u"Convert_MetadataDescriptionName", "DescriptionKeyName", u"Description" },
    { u"Convert_MetadataCommentName", "CommentKeyName", u"Comment" },
    { u"Convert_MetadataTrackNumberName", "TracknumberKeyName", u"Track" },
    { u"Convert_MetadataShowName", "ShowKeyName", u"Show" },
    { u"Convert_MetadataEpisodeIDName", "EpisodeIDKeyName", u"Episode_ID" },
};

// ---- (Un)Sharpen (39), 3D Denoise (40), OW denoise (41) ----
constexpr PageRow kUnsharpRows[] {
    { .control = u"Convert_FilterUnsharpenlumamsizex",
        .kind = RowKind::Slider,
        .caption = u"Luma Matrix Horizontal Size",
        .field = kFilter("Unsharpenlumamsizex"),
        .range = FilterValueRanges::rowRange("Unsharpenlumamsizex", 5) },
    { .control = u"Convert_FilterUnsharpenlumamsizey",
        .kind = RowKind::Slider,
        .caption = u"Luma Matrix Vertical Size",
        .field = kFilter("Unsharpenlumamsizey"),
        .range = FilterValueRanges::rowRange("Unsharpenlumamsizey", 5) },
    { .control = u"Convert_FilterUnsharpenLumaAmount",
        .kind = RowKind::SliderCenter,
        .caption = u"Luma Effect Strength",
        .field = kFilter("UnsharpenLumaAmount"),
        .range = FilterValueRanges::rowRange("UnsharpenLumaAmount", 25, 10) },
    { .control = u"Convert_FilterUnsharpenChromamsizex",
        .kind = RowKind::Slider,
        .caption = u"Chroma Matrix Horizontal Size",
        .field = kFilter("UnsharpenChromamsizex"),
        .range = FilterValueRanges::rowRange("UnsharpenChromamsizex", 5) },
    { .control = u"Convert_FilterUnsharpenChromamsizey",
        .kind = RowKind::Slider,
        .caption = u"Chroma Matrix Vertical Size",
        .field = kFilter("UnsharpenChromamsizey"),
        .range = FilterValueRanges::rowRange("UnsharpenChromamsizey", 5) },
    { .control = u"Convert_FilterUnsharpenChromaAmount",
        .kind = RowKind::SliderCenter,
        .caption = u"Chroma Effect Strength",
        .field = kFilter("UnsharpenChromaAmount"),
        .range = FilterValueRanges::rowRange("UnsharpenChromaAmount", 25, 10) },
};

constexpr PageRow kHqdn3dRows[] {
    { .control = u"Convert_Filterhqdn3dLumaSpatial",
        .kind = RowKind::Slider,
        .caption = u"Spatial Luma Strength",
        .field = kFilter("hqdn3dLumaSpatial"),
        .range = { 0, 20, 4, 1 } },
    { .control = u"Convert_Filterhqdn3dChromaspatial",
        .kind = RowKind::Slider,
        .caption = u"Spatial Chroma Strength",
        .field = kFilter("hqdn3dChromaSpatial"),
        .range = { 0, 20, 4, 1 } },
    { .control = u"Convert_Filterhqdn3dLumatmp",
        .kind = RowKind::Slider,
        .caption = u"Luma Temporal Strength",
        .field = kFilter("hqdn3dLumatmp"),
        .range = { 0, 20, 4, 1 } },
    { .control = u"Convert_Filterhqdn3dchromatmp",
        .kind = RowKind::Slider,
        .caption = u"Chroma Temporal Strength",
        .field = kFilter("hqdn3dchromatmp"),
        .range = { 0, 20, 4, 1 } },
};

constexpr PageRow kOwDenoiseRows[] {
    { .control = u"Convert_FilterOwDenoiseDepth",
        .kind = RowKind::Slider,
        .caption = u"Depth",
        .field = kFilter("OwDenoiseDepth"),
        .range = { 8, 16, 8, 1 } },
    { .control = u"Convert_FilterOwDenoiseLumaStrength",
        .kind = RowKind::Slider,
        .caption = u"Luma Strength",
        .field = kFilter("OwDenoiseLumaStrength"),
        .range = { 0, 1000, 1, 1 } },
    { .control = u"Convert_FilterOwDenoiseChromaStrength",
        .kind = RowKind::Slider,
        .caption = u"Chroma Strength",
        .field = kFilter("OwDenoiseChromaStrength"),
        .range = { 0, 1000, 1, 1 } },
};

// ---- Set PTS (42), Fieldorder (43) ----
constexpr const char16_t* kSetPtsRows[] { u"0.25*PTS  [Time Lapse x4]", u"2.0*PTS  [Slow down x2]",
    u"N/(25*TB)  [Fixed rate of 25 FPS]", u"PTS-STARTPTS" };
constexpr PageRow kSetPtsRows_[] {
    { .control = u"Convert_FilterSetPTSValue",
        .kind = RowKind::Combo,
        .caption = u"PTS Expression",
        .field = kFilter("SetPTSValue"),
        .rows = kSetPtsRows },
};

constexpr const char16_t* kFieldOrderRows[] { u"Top Field First", u"Bottom Field First" };
constexpr PageRow kFieldOrderRows_[] {
    { .control = u"Convert_FilterFieldOrder",
        .kind = RowKind::Popup,
        .caption = u"Field Order",
        .field = kFilter("FieldOrder"),
        .rows = kFieldOrderRows },
};

// ---- FramePack (44), Stereo3D (45) ----
constexpr const char16_t* kFramePackFormatRows[] { u"Views are next to each other", u"Views are on top of each other",
    u"Views are packed by line", u"Views are packed by column", u"Views are temporally interleaved" };
constexpr PageRow kFramePackRows[] {
    { .control = u"PushButton8",
        .kind = RowKind::Button,
        .caption = u"Add 2nd Video",
        .handler = "PushButton8_Pressed" },
    { .control = u"Convert_FramePackExternalFileDisplay",
        .kind = RowKind::Text,
        .shownOnly = true,
        .place = RowPlace::Beside },
    { .control = u"PushButton9",
        .kind = RowKind::Button,
        .caption = u"C",
        .handler = "PushButton9_Pressed",
        .place = RowPlace::Beside },
    { .control = u"Convert_FilterVideoFramePackFormat",
        .kind = RowKind::Popup,
        .caption = u"Format",
        .field = kFilter("FramePackFormat"),
        .rows = kFramePackFormatRows },
};

#define KIVOSET_STEREO_SHARED_ROWS_                                                                                    \
    u"Side by side parallel (left eye left, right eye right)",                                                         \
        u"Side by side crosseye (right eye left, left eye right)",                                                     \
        u"Side by side parallel with half width resolution (left eye left, right eye right)",                          \
        u"Side by side crosseye with half width resolution (right eye left, left eye right)",                          \
        u"Above-below (left eye above, right eye below)", u"Above-below (right eye above, left eye below)",            \
        u"Above-below with half height resolution (left eye above, right eye below)",                                  \
        u"Above-below with half height resolution (right eye above, left eye below)",                                  \
        u"Alternating frames (left eye first, right eye second)",                                                      \
        u"Alternating frames (right eye first, left eye second)",                                                      \
        u"Interleaved rows (left eye has top row, right eye starts on next row)",                                      \
        u"Interleaved rows (right eye has top row, left eye starts on next row)"
constexpr const char16_t* kStereoInputRows[] { KIVOSET_STEREO_SHARED_ROWS_, u"Interleaved columns, left eye first",
    u"Interleaved columns, right eye first" };
constexpr const char16_t* kStereoOutputRows[] { KIVOSET_STEREO_SHARED_ROWS_,
    u"Anaglyph red/blue gray (red filter on left eye, blue filter on right eye)",
    u"Anaglyph red/green gray (red filter on left eye, green filter on right eye)",
    u"Anaglyph red/cyan gray (red filter on left eye, cyan filter on right eye)",
    u"Anaglyph red/cyan half colored (red filter on left eye, cyan filter on right eye)",
    u"Anaglyph red/cyan color (red filter on left eye, cyan filter on right eye)",
    u"Anaglyph red/cyan color optimized with the least squares projection of dubois (red filter on left eye, cyan "
    u"filter on right eye)",
    u"Anaglyph green/magenta gray (green filter on left eye, magenta filter on right eye)",
    u"Anaglyph green/magenta half colored (green filter on left eye, magenta filter on right eye)",
    u"Anaglyph green/magenta colored (green filter on left eye, magenta filter on right eye)",
    u"Anaglyph green/magenta color optimized with the least squares projection of dubois (green filter on left eye, "
    u"magenta filter on right eye)",
    u"Anaglyph yellow/blue gray (yellow filter on left eye, blue filter on right eye)",
    u"Anaglyph yellow/blue half colored (yellow filter on left eye, blue filter on right eye)",
    u"Anaglyph yellow/blue colored (yellow filter on left eye, blue filter on right eye)",
    u"Anaglyph yellow/blue color optimized with the least squares projection of dubois (yellow filter on left eye, "
    u"blue filter on right eye)",
    u"Mono output (left eye only)", u"Mono output (right eye only)", u"Checkerboard, left eye first",
    u"Checkerboard, right eye first", u"Interleaved columns, left eye first", u"Interleaved columns, right eye first",
    u"HDMI frame pack" };
#undef KIVOSET_STEREO_SHARED_ROWS_
constexpr PageRow kStereo3dRows[] {
    { .control = u"Convert_Filterstereo3dInputFormat",
        .kind = RowKind::Popup,
        .caption = u"Stereoscopic format Input",
        .field = kFilter("Stereo3dInputFormat"),
        .handler = "Convert_Filterstereo3dFormat_Change",
        .rows = kStereoInputRows },
    { .control = u"Convert_Filterstereo3dOutputFormat",
        .kind = RowKind::Popup,
        .caption = u"Stereoscopic format Output",
        .field = kFilter("Stereo3dOutputFormat"),
        .handler = "Convert_Filterstereo3dFormat_Change",
        .rows = kStereoOutputRows },
    { .control = u"Convert_Filterstereo3dHdmiNote",
        .kind = RowKind::Label,
        .caption = WindowFilterSettings::kHdmiViewsNote,
        .place = RowPlace::Wide },
};

// ---- Delogo (46): built with the window, shown by no filter (the logo
// window edits the delogo filter) ----
constexpr PageRow kDelogoRows[] {
    { .control = u"Convert_FilterDelogoTop",
        .kind = RowKind::Text,
        .caption = u"Top Position",
        .field = kFilter("DelogoTop") },
    { .control = u"Convert_FilterDelogoLeft",
        .kind = RowKind::Text,
        .caption = u"Left Position",
        .field = kFilter("DelogoLeft") },
    { .control = u"Convert_FilterDelogoWidth",
        .kind = RowKind::Text,
        .caption = u"Logo Size",
        .field = kFilter("DelogoWidth") },
    { .control = u"Label209", .kind = RowKind::Label, .caption = u"X", .place = RowPlace::Beside },
    { .control = u"Convert_FilterDelogoHeight",
        .kind = RowKind::Text,
        .field = kFilter("DelogoHeight"),
        .place = RowPlace::Beside },
    { .control = u"Convert_FilterDelogoShow",
        .kind = RowKind::CheckBox,
        .caption = u"Show green rectangle",
        .field = kFilter("DelogoShow") },
};

// ---- EQ (47), Smart Blur (48): most of these fields hold the slider's
// value less 100 ----
constexpr PageRow kEqRows[] {
    { .control = u"Convert_FilterEQContrast",
        .kind = RowKind::SliderCenter,
        .caption = u"Contrast",
        .field = kFilter("EQContrast"),
        .range = { 0, 400, 300, 100 },
        .load = { .transform = LoadTransform::Offset, .offset = 100 } },
    { .control = u"Convert_FilterEQBrightness",
        .kind = RowKind::SliderCenter,
        .caption = u"Brightness",
        .field = kFilter("EQBrightness"),
        .range = { 0, 200, 100, 100 },
        .load = { .transform = LoadTransform::Offset, .offset = 100 } },
    { .control = u"Convert_FilterEQSaturation",
        .kind = RowKind::Slider,
        .caption = u"Saturation",
        .field = kFilter("EQSaturation"),
        .range = { 0, 300, 100, 100 },
        .load = { .transform = LoadTransform::Offset, .offset = 100 } },
    { .control = u"Convert_FilterEQGamma",
        .kind = RowKind::Slider,
        .caption = u"Gamma",
        .field = kFilter("EQGamma"),
        .range = { 0, 1000, 10, 100 },
        .load = { .transform = LoadTransform::Offset, .offset = 100 } },
};

constexpr PageRow kSmartBlurRows[] {
    { .control = u"Convert_FilterSmartBlurLumaRadius",
        .kind = RowKind::Slider,
        .caption = u"Luma Radius",
        .field = kFilter("SmartblurLumaRadius"),
        .range = { 10, 500, 100, 100 },
        .load = { .transform = LoadTransform::Offset, .offset = 100 } },
    { .control = u"Convert_FilterSmartBlurLumaStrength",
        .kind = RowKind::SliderCenter,
        .caption = u"Luma Strength",
        .field = kFilter("SmartblurLumaStrength"),
        .range = { 0, 200, 100, 100 },
        .load = { .transform = LoadTransform::Offset, .offset = 100 } },
    { .control = u"Convert_FilterSmartBlurLumaThreshold",
        .kind = RowKind::SliderCenter,
        .caption = u"Luma Threshold",
        .field = kFilter("SmartblurLumaThreshold"),
        .range = { 0, 60, 30, 1 } },
    { .control = u"Convert_FilterSmartBlurChromaRadius",
        .kind = RowKind::Slider,
        .caption = u"Chroma Radius",
        .field = kFilter("SmartblurChromaRadius"),
        .range = { 10, 500, 100, 100 },
        .load = { .transform = LoadTransform::Offset, .offset = 100 } },
    { .control = u"Convert_FilterSmartBlurChromaStrength",
        .kind = RowKind::SliderCenter,
        .caption = u"Chroma Strength",
        .field = kFilter("SmartblurChromaStrength"),
        .range = { 0, 200, 100, 100 },
        .load = { .transform = LoadTransform::Offset, .offset = 100 } },
    { .control = u"Convert_FilterSmartBlurChromaThreshold",
        .kind = RowKind::SliderCenter,
        .caption = u"Chroma Threshold",
        .field = kFilter("SmartblurChromaThreshold"),
        .range = { 0, 60, 30, 1 } },
};


using FilterPageSteps::loadBoundRows;

// The name shown when the file was chosen here; a filter from a preset
// carries only the file, and shows its path.
void loadCurvesFile(const FilterLoadContext& c)
{
    c.window.control<TextField>(QStringLiteral("Convert_FilterCurvesASVFile"))
        ->setText(
            c.filter.CurvesASVFileDisplay.isEmpty() ? c.filter.CurvesASVFile.path() : c.filter.CurvesASVFileDisplay);
}

constexpr LoadStatement kCurvesLoad[] { { .special = loadBoundRows<kCurvesRows> }, { .special = loadCurvesFile } };
constexpr LoadStatement kHisteqLoad[] { { .special = loadBoundRows<kHisteqRows> } };
constexpr LoadStatement kW3fdifLoad[] { { .special = loadBoundRows<kW3fdifRows> } };
constexpr LoadStatement kVignetteLoad[] { { .special = loadBoundRows<kVignetteRows> } };
constexpr LoadStatement kUnsharpLoad[] { { .special = loadBoundRows<kUnsharpRows> } };
constexpr LoadStatement kHqdn3dLoad[] { { .special = loadBoundRows<kHqdn3dRows> } };
constexpr LoadStatement kOwDenoiseLoad[] { { .special = loadBoundRows<kOwDenoiseRows> } };
constexpr LoadStatement kSetPtsLoad[] { { .special = loadBoundRows<kSetPtsRows_> } };
constexpr LoadStatement kFieldOrderLoad[] { { .special = loadBoundRows<kFieldOrderRows_> } };
// The second view's path as stored; empty when there is none.
constexpr LoadStatement kFramePackLoad[] { { .special = loadBoundRows<kFramePackRows> },
    { u"Convert_FramePackExternalFileDisplay", "FramePackExternalFile", LoadForm::Text } };
void loadStereo3dNote(const FilterLoadContext& context) { context.window.showStereo3dNote(); }
constexpr LoadStatement kStereo3dLoad[] {
    { u"Convert_Filterstereo3dInputFormat", "Stereo3dInputFormat", LoadForm::Index },
    { u"Convert_Filterstereo3dOutputFormat", "Stereo3dOutputFormat", LoadForm::Index },
    { .special = loadStereo3dNote },
};
// The slider shows the field plus 100.
constexpr LoadStatement kEqLoad[] { { u"Convert_FilterEQContrast", "EQContrast", LoadForm::Slider },
    { u"Convert_FilterEQBrightness", "EQBrightness", LoadForm::Slider },
    { u"Convert_FilterEQSaturation", "EQSaturation", LoadForm::Slider },
    { u"Convert_FilterEQGamma", "EQGamma", LoadForm::Slider } };
constexpr LoadStatement kSmartBlurLoad[] { { .special = loadBoundRows<kSmartBlurRows> } };

MetadataObject* editedMetadata()
{
    const BatchItem& item = FormWindow::instance<WindowFilterSettings>().target().item;
    return item && !item->EncodeMetadataObjects.empty() ? item->EncodeMetadataObjects.front().get() : nullptr;
}

} // namespace

const FilterPage WindowFilterSettings::kPageColorCurves { kCurvesRows, kCurvesLoad };
const FilterPage WindowFilterSettings::kPageColorHistogramEq { kHisteqRows, kHisteqLoad };
const FilterPage WindowFilterSettings::kPageW3fDeinterlacingFilter { kW3fdifRows, kW3fdifLoad };
const FilterPage WindowFilterSettings::kPageVignette { kVignetteRows, kVignetteLoad };
// Filled by its own loader (Functions::Load_WindowMetadataOptions).
const FilterPage WindowFilterSettings::kPageMetadata { kMetadataRows };
const FilterPage WindowFilterSettings::kPageUnSharpen { kUnsharpRows, kUnsharpLoad };
const FilterPage WindowFilterSettings::kPageDenoise3D { kHqdn3dRows, kHqdn3dLoad };
const FilterPage WindowFilterSettings::kPageOvercomplWaveletDenoiser { kOwDenoiseRows, kOwDenoiseLoad };
const FilterPage WindowFilterSettings::kPageSetVideoPts { kSetPtsRows_, kSetPtsLoad };
const FilterPage WindowFilterSettings::kPageFieldorder { kFieldOrderRows_, kFieldOrderLoad };
const FilterPage WindowFilterSettings::kPageFramePack3D { kFramePackRows, kFramePackLoad };
const FilterPage WindowFilterSettings::kPageConvertStereo3D { kStereo3dRows, kStereo3dLoad };
// Built with the window; the logo-removal editor edits the delogo filter, so
// the loader leaves this page alone.
const FilterPage WindowFilterSettings::kPageDelogo { kDelogoRows };
const FilterPage WindowFilterSettings::kPageColorEqAdjustment { kEqRows, kEqLoad };
const FilterPage WindowFilterSettings::kPageSmartBlur { kSmartBlurRows, kSmartBlurLoad };

void WindowFilterSettings::wirePagesB()
{
    control<PushButton>(QStringLiteral("PushButton6"))->setChangeHandler([this] { PushButton6_Pressed(); });
    control<PushButton>(QStringLiteral("PushButton8"))->setChangeHandler([this] { PushButton8_Pressed(); });
    control<PushButton>(QStringLiteral("PushButton9"))->setChangeHandler([this] { PushButton9_Pressed(); });
    for (const auto& [popup, name] :
        { std::pair { kStereoInput, "Stereo3dInputFormat" }, std::pair { kStereoOutput, "Stereo3dOutputFormat" } })
        control<PopupMenu>(popup)->setChangeHandler(
            [this, popup, name] { Convert_Filterstereo3dFormat_Change(name, popup); });
    control<Label>(kStereoNote)->setVisible(false);
    for (const KeyNameRow& key : kKeyNames) {
        auto* field = control<TextField>(QString::fromUtf16(key.control));
        field->setText(QString::fromUtf16(key.designText));
        field->setChangeHandler([this, field, name = key.field] { metadataKeyNameChanged(*field, name); });
    }
}

void WindowFilterSettings::Convert_Filterstereo3dFormat_Change(const char* name, const QString& popup)
{
    showStereo3dNote();
    if (!Properties::dontChange)
        storeField(PageField { Section::Filter, name }, Integer(control<PopupMenu>(popup)->SelectedRowIndex()));
}

void WindowFilterSettings::showStereo3dNote()
{
    const BatchItem item = Functions::selectedItem();
    control<Label>(kStereoNote)
        ->setVisible(item
            && !FilterTables::stereo3dOutputFits(control<PopupMenu>(kStereoInput)->SelectedRowIndex(),
                control<PopupMenu>(kStereoOutput)->SelectedRowIndex(), item->VideoResolution));
}

bool WindowFilterSettings::loadMetadataPage()
{
    if (!editedMetadata())
        return false;
    DontChangeGuard guard;
    loadPage(PageTable { .rows = kMetadataRows });
    for (const KeyNameRow& key : kKeyNames) {
        const QVariant name = fieldValue(PageField { Section::Metadata, key.field });
        control<TextField>(QString::fromUtf16(key.control))->setText(name.toString());
    }
    return true;
}

void WindowFilterSettings::metadataKeyNameChanged(TextField& field, const char* keyField)
{
    // Blanks never stand in a key name; they leave the field at once, also
    // while a loader fills it.
    QString key = field.text();
    key.remove(u' ');
    if (key != field.text()) {
        field.setText(key); // runs this handler again with the clean text
        return;
    }
    if (Properties::dontChange || !editedMetadata())
        return;
    // The key and its value reach ffmpeg as one word "key=value": an equals
    // sign or a line break in the key would move the split.
    if (key.contains(u'=') || key.contains(u'\n') || key.contains(u'\r')) {
        DialogService::message(QStringLiteral("A metadata key cannot contain \"=\" or a line break."));
        field.setText(fieldValue(PageField { Section::Metadata, keyField }).toString());
        return;
    }
    storeField(PageField { Section::Metadata, keyField }, key);
}

void WindowFilterSettings::PushButton6_Pressed()
{
    const QString path = FilterPageSteps::chooseFile(
        QStringLiteral("Select .asv/.acv file."), FilterPageSteps::documentsFolder(), { "asv", "acv" });
    FilterObject* filter = FilterPageSteps::editedFilter();
    if (path.isEmpty() || !filter)
        return;
    // Kept as the plain path: the chain escapes it where it writes the filter.
    filter->CurvesASVFile = FileRef(path);
    filter->CurvesASVFileDisplay = filter->CurvesASVFile.name();
    control<TextField>(QStringLiteral("Convert_FilterCurvesASVFile"))->setText(filter->CurvesASVFileDisplay);
}

void WindowFilterSettings::PushButton8_Pressed()
{
    const QString path = FilterPageSteps::chooseFile(
        QStringLiteral("Select video file."), FilterPageSteps::documentsFolder(), FileTypes1::extensions());
    if (path.isEmpty())
        return;
    // The plain path: the command line escapes it where it names the input.
    control<TextField>(QStringLiteral("Convert_FramePackExternalFileDisplay"))->setText(path);
    if (FilterObject* filter = FilterPageSteps::editedFilter())
        filter->FramePackExternalFile = path;
}

void WindowFilterSettings::PushButton9_Pressed()
{
    control<TextField>(QStringLiteral("Convert_FramePackExternalFileDisplay"))->setText(QString());
    if (FilterObject* filter = FilterPageSteps::editedFilter())
        filter->FramePackExternalFile.clear();
}
