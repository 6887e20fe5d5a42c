// The filter pages from padding (9) to draw text (33): what their rows
// cannot say (WindowFilterSettings_PagesA.cpp holds the rows and the
// loader's statements).
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/PageFields.h"

#include "core/TextRules.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/ColourSwatch.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/Label.h"
#include "forms/kit/PictureBox.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/SliderHUDCenter.h"
#include "forms/kit/TextArea.h"
#include "forms/kit/TextField.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/PaddingPreview.h"
#include "model/FieldList.h"
#include "model/FilterObject.h"
#include "model/FilterTables.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <initializer_list>

namespace {

using Window = WindowFilterSettings;

consteval PageField kFilter(const char* name) { return PageFields::filter(name); }

template <class T> T& the(const Window& window, const char* name)
{
    return *window.control<T>(QLatin1String(name));
}

// The write-through of a handler: nothing while Properties::dontChange is
// set, else `value` into the filter being edited. False when nothing was
// written (the effects that follow a write then do not run either).
bool store(const Window& window, const char* field, const QVariant& value)
{
    return !Properties::dontChange && window.storeField(PageField { Section::Filter, field }, value);
}

// ---- Padding ----

constexpr const char* kPaddingOptions[] { "Convert_FilterCropForceKeepAspectRatio1", "Convert_FilterCropRescale1" };

void previewAfterWrite(Window& window)
{
    if (window.shown())
        window.paddingPreview().request();
}

// A padding check box: before the write it enables or disables its partners
// (also while the page is being filled), after it the preview follows.
void paddingBoxChanged(Window& window, const char* box, const char* field, std::initializer_list<const char*> partners)
{
    const bool on = the<CheckBox>(window, box).value();
    for (const char* partner : partners)
        the<CheckBox>(window, partner).setEnabled(!on);
    if (store(window, field, on))
        previewAfterWrite(window);
}

void padFieldChanged(Window& window, const char* control, const char* field)
{
    if (store(window, field, TextRules::integerValue(the<TextField>(window, control).text())))
        previewAfterWrite(window);
}

PaddingPreview::Settings paddingShown(const Window& window)
{
    PaddingPreview::Settings s;
    s.autoTo16By9 = the<CheckBox>(window, "Convert_FilterAutoPad169").value();
    s.autoTo4By3 = the<CheckBox>(window, "Convert_FilterAutoPad43").value();
    s.custom = the<CheckBox>(window, "Convert_FilterCustomPadding").value();
    s.keepAspectRatio = the<CheckBox>(window, "Convert_FilterCropForceKeepAspectRatio1").value();
    s.rescale = the<CheckBox>(window, "Convert_FilterCropRescale1").value();
    s.top = TextRules::integerValue(the<TextField>(window, "Convert_FilterPadTop").text());
    s.left = TextRules::integerValue(the<TextField>(window, "Convert_FilterPadLeft").text());
    s.right = TextRules::integerValue(the<TextField>(window, "Convert_FilterPadRight").text());
    s.bottom = TextRules::integerValue(the<TextField>(window, "Convert_FilterPadBottom").text());
    return s;
}

// ---- Colour swatches ----

// A click on a swatch: the picker starts from the swatch's colour and the
// swatch takes the colour picked (cancelling keeps it); then its colour is
// stored.
void swatchClicked(Window& window, const char* control, const char* prompt, const char* field)
{
    ColourSwatch& swatch = the<ColourSwatch>(window, control);
    const Colour start = swatch.FillColor();
    const std::optional<QColor> picked
        = DialogService::current().chooseColour(QLatin1String(prompt), QColor(QRgb(start.rgb)));
    if (picked)
        swatch.setFillColor(Colour { quint32(picked->rgb() & 0xFFFFFF) });
    store(window, field, QVariant::fromValue(swatch.FillColor()));
}

// ---- Scale ----

// The preset fill: the chosen preset's size (the source's for "Original")
// into the two size fields, whose own handlers store it. "Manual" leaves
// them. False when "Original" finds no selected item.
bool scalePresetFill(Window& window)
{
    const PopupMenu& preset = the<PopupMenu>(window, "Convert_FilterScalePreset");
    QString width;
    QString height;
    switch (preset.SelectedRowIndex()) {
    case 1:
        return true;
    case 0: {
        const BatchItem item = Functions::selectedItem();
        if (!item)
            return false;
        const QString& size = item->VideoResolution;
        const qsizetype x = size.indexOf(QLatin1Char('x'));
        width = x < 0 ? QString() : size.left(x);
        height = x < 0 ? size : size.mid(x + 1);
        break;
    }
    default: {
        const QString row = preset.text();
        const qsizetype x = row.indexOf(QLatin1Char('x'));
        width = row.left(x).trimmed();
        const QString rest = row.mid(x + 1);
        const qsizetype bracket = rest.indexOf(QLatin1Char('('));
        height = (bracket < 0 ? rest : rest.left(bracket)).trimmed();
        break;
    }
    }
    the<TextField>(window, "Convert_FilterScaleWidth").setText(width);
    the<TextField>(window, "Convert_FilterScaleHeight").setText(height);
    return true;
}

void scaleKeepAspectRatioChanged(Window& window)
{
    const bool on = the<CheckBox>(window, "Convert_FilterScaleKeepAspectRatio").value();
    if (on)
        the<TextField>(window, "Convert_FilterScaleHeight").setText(QStringLiteral("-1"));
    else if (!scalePresetFill(window))
        return;
    store(window, "ScaleKeepAspectRatio", on);
}

// ---- Render timecode ----

void timecodeTypeChanged(Window& window)
{
    const int row = the<PopupMenu>(window, "Convert_FilterRenderTimecodeType").SelectedRowIndex();
    if (row >= 0) {
        const bool dropFrame = row == 1 || row == 4;
        the<TextField>(window, "Convert_FilterRenderTimeCodeStart")
            .setText(QLatin1String(dropFrame ? FilterTables::kTimecodeStartDrop : FilterTables::kTimecodeStartNonDrop));
    }
    store(window, "RenderTimecodeType", Integer(row));
}

// ---- Sliders whose handlers do more than store ----

// A slider that shows its value divided by `divider`, set before the write
// so that also a value the loader sets is shown so.
void dividedChanged(Window& window, const char* control, Integer divider, const char* field)
{
    SliderHUD& slider = the<SliderHUD>(window, control);
    slider.DisplayDeler = divider;
    store(window, field, slider.value());
}

// ---- Crossfeed ----

void bs2bProfileChanged(Window& window)
{
    struct Profile {
        Integer cutHz;
        Integer feed;
    };
    constexpr Profile kProfiles[] { { 700, 50 }, { 700, 60 }, { 650, 95 } };
    const int row = the<PopupMenu>(window, "Convert_Filterbs2bProfile").SelectedRowIndex();
    if (row >= 0 && row < int(std::size(kProfiles))) {
        the<SliderHUD>(window, "Convert_Filterbs2bFcut").setValue(kProfiles[row].cutHz);
        the<SliderHUD>(window, "Convert_Filterbs2bFeed").setValue(kProfiles[row].feed);
    }
    store(window, "bs2bProfile", Integer(row));
}

// ---- Draw text ----

void drawTextSourceChanged(Window& window)
{
    if (Properties::dontChange)
        return;
    const int row = the<PopupMenu>(window, "Convert_FilterDrawTextSetText").SelectedRowIndex();
    the<TextArea>(window, "Convert_FilterDrawTextText").setEnabled(row < 1);
    store(window, "DrawTextsetText", Integer(row));
}

} // namespace

void WindowFilterSettings::showMcDeintNote()
{
    Label& note = the<Label>(*this, "LabelMCDeintMissing");
    note.setText(QStringLiteral("This FFmpeg has no mcdeint filter: conversions leave it out."));
    note.setVisible(!Properties::mcdeintsupport);
}


void WindowFilterSettings::wirePagesA()
{
    {
        // Design values that the rows do not hold.
        DontChangeGuard guard;
        for (const char* box : { "Convert_FilterTelecineDecimate", "Convert_FilterRotateBilinearInterpolation",
                 "Convert_FilterVolumeClipping", "Convert_FilterDrawTextBox" })
            the<CheckBox>(*this, box).setValue(true);
        the<TextField>(*this, "Convert_FilterDrawTextDelay").setText(QStringLiteral("5"));
        the<TextField>(*this, "Convert_FilterDrawTextShowTime").setText(QStringLiteral("3"));
        showMcDeintNote();
    }
    const auto wire = [this](const char* control, std::function<void()> handler) {
        FormWindow::control(QLatin1String(control))->setChangeHandler(std::move(handler));
    };

    // Padding.
    wire("Convert_FilterAutoPad169", [this] {
        paddingBoxChanged(*this, "Convert_FilterAutoPad169", "PadAutoto196",
            { "Convert_FilterAutoPad43", "Convert_FilterCustomPadding", kPaddingOptions[0], kPaddingOptions[1] });
    });
    wire("Convert_FilterAutoPad43", [this] {
        paddingBoxChanged(*this, "Convert_FilterAutoPad43", "PadAutoto43",
            { "Convert_FilterAutoPad169", "Convert_FilterCustomPadding", kPaddingOptions[0], kPaddingOptions[1] });
    });
    wire("Convert_FilterCustomPadding", [this] {
        paddingBoxChanged(*this, "Convert_FilterCustomPadding", "PadCustom",
            { "Convert_FilterAutoPad169", "Convert_FilterAutoPad43" });
    });
    wire(kPaddingOptions[0], [this] { paddingBoxChanged(*this, kPaddingOptions[0], "PadKeepAspectRatio", {}); });
    wire(kPaddingOptions[1], [this] { paddingBoxChanged(*this, kPaddingOptions[1], "PadRescaleResolution", {}); });
    for (const auto& [control, field] : { std::pair { "Convert_FilterPadTop", "PadTop" },
             std::pair { "Convert_FilterPadLeft", "PadLeft" }, std::pair { "Convert_FilterPadRight", "PadRight" },
             std::pair { "Convert_FilterPadBottom", "PadBottom" } })
        wire(control, [this, control, field] { padFieldChanged(*this, control, field); });
    m_paddingPreview->setSource([this] {
        const BatchItem item = Functions::selectedItem();
        return item ? PaddingPreview::arguments(*item, paddingShown(*this)) : QString();
    });
    m_paddingPreview->onPicture(
        [this](const QImage& picture) { the<PictureBox>(*this, "CanvasPaddingPreview").setPicture(picture); });

    // Colour swatches.
    for (const auto& [control, prompt, field] : {
             std::tuple { "Convert_FiltertpaddingColor", "Choose a color", "PadBorderColor" },
             std::tuple { "Convert_FilterRenderTimecodeColor", "Choose a Font color", "RenderTimecodeFontColor" },
             std::tuple { "Convert_FilterDrawTextColor", "Choose a Font color", "DrawTextColor" },
             std::tuple { "Convert_FilterDrawTextShadowColor", "Choose a Font color", "DrawTextShadowColor" },
             std::tuple { "Convert_FilterDrawTextBoxColor", "Choose a Font color", "DrawTextBoxColor" },
         })
        wire(control, [this, control, prompt, field] { swatchClicked(*this, control, prompt, field); });

    // Scale and render timecode.
    wire("Convert_FilterScalePreset", [this] { scalePresetFill(*this); });
    wire("Convert_FilterScaleKeepAspectRatio", [this] { scaleKeepAspectRatioChanged(*this); });
    wire("Convert_FilterRenderTimecodeType", [this] { timecodeTypeChanged(*this); });

    wire("Convert_FilterATempo", [this] { dividedChanged(*this, "Convert_FilterATempo", 100, "Atempo"); });
    wire("Convert_FilterDrawTextBoxScrollSpeed",
        [this] { dividedChanged(*this, "Convert_FilterDrawTextBoxScrollSpeed", 10, "DrawTextScrollSpeed"); });
    wire("Convert_Filterbs2bProfile", [this] { bs2bProfileChanged(*this); });
    wire("Convert_FilterDrawTextSetText", [this] { drawTextSourceChanged(*this); });
}
