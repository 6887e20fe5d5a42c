// The two subtitle pages of the item settings window: one soft subtitle
// stream (copied from the source or read from a file), and one burnt-in
// subtitle with its source and its forced style. Both edit the stream
// Properties::selectedSubtitleStream of the selected item.

#include "forms/settings/WindowSettings.h"
#include "forms/settings/PageFields.h"

#include "core/Functions.h"
#include "core/Preferences.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/SubtitleObject.h"
#include "platform/ShellWords.h"

#include <QStandardPaths>

namespace {

consteval PageField kSubtitle(const char* name) { return PageFields::subtitle(name); }

const QStringList& charsetRows() { return Preferences::subsCharsetEncodings(); }
const QStringList& languageRows() { return Functions::languageList(); }

// --- Soft subtitle page --------------------------------------------------

constexpr PageRow kSoftRows[] {
    { .control = u"Convert_SubtitleCopyEmbendedSubtitleFile",
        .kind = RowKind::Radio,
        .caption = u"Copy Embeded Subtitle stream",
        .field = kSubtitle("SoftCopyEmbededSubtitleStream"),
        .handler = "Convert_SubtitleCopyEmbendedSubtitleFile_ValueChanged",
        .place = RowPlace::Wide },
    { .control = u"Convert_SubtitleStreams",
        .kind = RowKind::Popup,
        .caption = u"Copy Subtitle",
        .field = kSubtitle("StreamCopy"),
        .handler = "Convert_SubtitleStreams_Change" },
    { .control = u"Convert_SubtitleAddExternalSubtitleFile",
        .kind = RowKind::Radio,
        .caption = u"Add External Subtitle File",
        .field = kSubtitle("SoftUseExternalFile"),
        .handler = "Convert_SubtitleAddExternalSubtitleFile_Action",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"PushButton1",
        .kind = RowKind::Button,
        .caption = u"Set Subtitle",
        .field = kSubtitle("ExternalSoftSubtitleFile"),
        .handler = "PushButton1_Pressed" },
    { .control = u"Convert_SubtitleExternalFile", .kind = RowKind::Text, .shownOnly = true, .place = RowPlace::Beside },
    { .control = u"Convert_Subtitleitoffset",
        .kind = RowKind::Text,
        .caption = u"Time Offset",
        .field = kSubtitle("SubtitleOffset") },
    { .control = u"Convert_SubtitleFixDuration",
        .kind = RowKind::CheckBox,
        .caption = u"Fix subtitle duration",
        .field = kSubtitle("FixDuration"),
        .help = u"Fix subtitles durations.\n\nFor each subtitle, wait for the next packet in the same stream and "
                u"adjust the duration of the first to avoid overlap.\nThis is necessary with some subtitles codecs, "
                u"especially DVB subtitles, because the duration in the original packet is only a rough estimate "
                u"and the end is actually marked by an empty subtitle frame." },
    { .control = u"Convert_SubtitleExternalCharsetEncoding",
        .kind = RowKind::Popup,
        .caption = u"Charset Encoding",
        .field = kSubtitle("ExternalSubtitleCharEncoding"),
        .rowList = &charsetRows },
    { .control = u"Convert_SubtitleMetaDataName",
        .kind = RowKind::Text,
        .caption = u"Subtitle Name",
        .field = kSubtitle("StreamName"),
        .divider = true },
    { .control = u"Convert_SubtitleLanguage",
        .kind = RowKind::Popup,
        .caption = u"Subtitle Language",
        .field = kSubtitle("StreamLangauge"),
        .rowList = &languageRows },
    { .control = u"Convert_SubtitleSetAsDefault",
        .kind = RowKind::CheckBox,
        .caption = u"Set as default subtitle stream",
        .field = kSubtitle("setasdefault") },
    { .control = u"Convert_SubtitleSetAsForced",
        .kind = RowKind::CheckBox,
        .caption = u"Set as forced subtitle stream",
        .field = kSubtitle("setasforced") },
    { .control = u"Convert_SubtitleForcedOnly",
        .kind = RowKind::CheckBox,
        .caption = u"Forced subtitles only",
        .field = kSubtitle("ForcedSubsOnly"),
        .help = u"Only decode the subtitles streams marked as Forced." },
};

// --- Burnt-in subtitle page ----------------------------------------------

constexpr const char16_t* kFontRows[] { u"Arial Unicode", u"Avenir", u"Courier New", u"Helvetica", u"Impact",
    u"Lucida Grande", u"Menlo", u"Tahoma", u"Times", u"Verdana" };
constexpr const char16_t* kFontSizeRows[] { u"4", u"6", u"8", u"10", u"12", u"14", u"16", u"18", u"20", u"22", u"24",
    u"26", u"28", u"30", u"32", u"34", u"36", u"38", u"40", u"42", u"44", u"46", u"48", u"50", u"52", u"54", u"56",
    u"58", u"60", u"62", u"64", u"66", u"68", u"70", u"72", u"74", u"76", u"78", u"80", u"82", u"84", u"86", u"88",
    u"90", u"92", u"94", u"96", u"98", u"100" };
constexpr int kFontSizeDesignRow = 8; // "20"
constexpr const char16_t* kAlignmentRows[] { u"Default", u"Bottom left", u"Bottom center", u"Bottom right", u"Top left",
    u"Top center", u"Top right", u"Middle left", u"Middle center", u"Middle right" };
constexpr const char16_t* kChainRows[] { u"Start of filter chain", u"End of filter chain" };

constexpr PageRow kHardRows[] {
    { .control = u"Convert_HardburningUseExternalFile",
        .kind = RowKind::Radio,
        .caption = u"Use external subtitle file",
        .field = kSubtitle("HardburningUseExternalFile"),
        .handler = "Convert_HardburningUseExternalFile_ValueChanged",
        .place = RowPlace::Wide },
    { .control = u"PushButton2",
        .kind = RowKind::Button,
        .caption = u"Set Subtitle",
        .field = kSubtitle("ExternalHardburningSubtitleFile"),
        .handler = "PushButton2_Pressed" },
    { .control = u"Convert_HardburningSubtitleExternalFile",
        .kind = RowKind::Text,
        .shownOnly = true,
        .place = RowPlace::Beside },
    { .control = u"Convert_SubtitleCharsetEncoding",
        .kind = RowKind::Popup,
        .caption = u"Charset encoding",
        .field = kSubtitle("CharsetEncoding"),
        .rowList = &charsetRows },
    { .control = u"Convert_HardburningUseEmbedded",
        .kind = RowKind::Radio,
        .caption = u"Use embedded subtitle stream",
        .field = kSubtitle("HardburningUseEmbededStream"),
        .handler = "Convert_HardburningUseEmbedded_ValueChanged",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"Convert_HardburningSubtitleStream",
        .kind = RowKind::Popup,
        .caption = u"Subtitle stream",
        .field = kSubtitle("StreamHardBurnStreamID"),
        .handler = "Convert_HardburningSubtitleStream_Change" },
    { .control = u"Convert_HardburningScaler",
        .kind = RowKind::CheckBox,
        .caption = u"Scale dvd_ and dvb_subtitles",
        .field = kSubtitle("HardburningScaler") },
    { .control = u"Convert_HardburningForceStyle",
        .kind = RowKind::CheckBox,
        .caption = u"Force font styling (Only for text based subtitles)",
        .field = kSubtitle("HardburnForceStyle"),
        .handler = "Convert_HardburningForceStyle_ValueChanged",
        .divider = true },
    { .control = u"Convert_HardburningFont",
        .kind = RowKind::Popup,
        .caption = u"Font",
        .field = kSubtitle("HardburnForceFont"),
        .rows = kFontRows },
    { .control = u"Convert_HardburningFontSize",
        .kind = RowKind::Popup,
        .caption = u"Font Size ",
        .field = kSubtitle("HardburnForceSize"),
        .rows = kFontSizeRows,
        .range = { .initial = kFontSizeDesignRow } },
    { .control = u"Convert_HardburningFontColor",
        .kind = RowKind::Colour,
        .caption = u"Font Color",
        .field = kSubtitle("HardburnForceColor"),
        .handler = "Convert_HardburningFontColor_MouseUp" },
    { .control = u"Convert_HardburningForceBackground",
        .kind = RowKind::CheckBox,
        .caption = u"Draw background",
        .field = kSubtitle("HardburningForceBackground") },
    { .control = u"Convert_HardburningOutlineColor",
        .kind = RowKind::Colour,
        .caption = u"Background Color",
        .field = kSubtitle("HardburnForceOutlineColor"),
        .handler = "Convert_HardburningOutlineColor_MouseUp" },
    { .control = u"Convert_HardburningTransparency",
        .kind = RowKind::Slider,
        .caption = u"Background Transp.",
        .field = kSubtitle("HardburnForceTransparency"),
        .range = { .minimum = 0, .maximum = 255, .initial = 200 } },
    { .control = u"Convert_HardburningAlignment",
        .kind = RowKind::Popup,
        .caption = u"Position",
        .field = kSubtitle("HardburnForceAlignment"),
        .rows = kAlignmentRows },
    { .control = u"Convert_HardburningChainPosition",
        .kind = RowKind::Popup,
        .caption = u"Chain filter position",
        .field = { Section::General, "HardburnChainPosition" },
        .rows = kChainRows,
        .divider = true },
};

QString documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

} // namespace

constinit const PageTable WindowSettings::kSoftSubtitleTable {
    .title = u"Subtitle (Soft)",
    .page = WindowSettings::kSoftSubtitlePage,
    .height = 475,
    .rows = kSoftRows,
};

constinit const PageTable WindowSettings::kHardSubtitleTable {
    .title = u"Subtitle (Hard)",
    .page = WindowSettings::kHardSubtitlePage,
    .height = 605,
    .rows = kHardRows,
};

SubtitleObject* WindowSettings::editedSubtitle()
{
    const BatchItem item = Functions::selectedItem();
    const Integer index = Properties::selectedSubtitleStream;
    if (!item || index < 0 || index >= Integer(item->EncodeSubtitleObjects.size()))
        return nullptr;
    return item->EncodeSubtitleObjects[size_t(index)].get();
}

void WindowSettings::wireSubtitlePages()
{
    RadioButton::makeGroup({ &Convert_SubtitleCopyEmbendedSubtitleFile, &Convert_SubtitleAddExternalSubtitleFile });
    RadioButton::makeGroup({ &Convert_HardburningUseExternalFile, &Convert_HardburningUseEmbedded });
    // Design-time values: nothing of them reaches an item.
    DontChangeGuard designing;
    Convert_SubtitleAddExternalSubtitleFile.setValue(true);
    Convert_SubtitleExternalFile.setReadOnly(true);
    Convert_HardburningSubtitleExternalFile.setReadOnly(true);
    Convert_Subtitleitoffset.setText(QStringLiteral("0"));
    // The style controls start as the unticked style switch has them.
    showForceStyleStates();

    Convert_SubtitleCopyEmbendedSubtitleFile.setChangeHandler(
        [this] { Convert_SubtitleCopyEmbendedSubtitleFile_ValueChanged(); });
    Convert_SubtitleAddExternalSubtitleFile.setChangeHandler(
        [this] { Convert_SubtitleAddExternalSubtitleFile_Action(); });
    Convert_SubtitleStreams.setChangeHandler([this] { Convert_SubtitleStreams_Change(); });
    PushButton1.setChangeHandler([this] { PushButton1_Pressed(); });
    Convert_HardburningUseExternalFile.setChangeHandler([this] { Convert_HardburningUseExternalFile_ValueChanged(); });
    Convert_HardburningUseEmbedded.setChangeHandler([this] { Convert_HardburningUseEmbedded_ValueChanged(); });
    Convert_HardburningSubtitleStream.setChangeHandler([this] { Convert_HardburningSubtitleStream_Change(); });
    PushButton2.setChangeHandler([this] { PushButton2_Pressed(); });
    Convert_HardburningForceStyle.setChangeHandler([this] { Convert_HardburningForceStyle_ValueChanged(); });
    Convert_HardburningFontColor.setChangeHandler([this] {
        colourRectangleClicked(
            Convert_HardburningFontColor, QStringLiteral("Choose a Font color"), &SubtitleObject::HardburnForceColor);
    });
    Convert_HardburningOutlineColor.setChangeHandler([this] {
        colourRectangleClicked(Convert_HardburningOutlineColor, QStringLiteral("Choose Outline color"),
            &SubtitleObject::HardburnForceOutlineColor);
    });
}

// --- Soft subtitle page --------------------------------------------------

void WindowSettings::Convert_SubtitleCopyEmbendedSubtitleFile_ValueChanged()
{
    SubtitleObject* subtitle = editedSubtitle();
    if (Properties::dontChange || !subtitle || !Convert_SubtitleCopyEmbendedSubtitleFile.value())
        return;
    subtitle->SoftUseExternalFile = false;
    subtitle->SoftCopyEmbededSubtitleStream = true;
}

void WindowSettings::Convert_SubtitleAddExternalSubtitleFile_Action()
{
    SubtitleObject* subtitle = editedSubtitle();
    if (Properties::dontChange || !subtitle || !Convert_SubtitleAddExternalSubtitleFile.value())
        return;
    subtitle->SoftUseExternalFile = true;
    subtitle->SoftCopyEmbededSubtitleStream = false;
}

void WindowSettings::Convert_SubtitleStreams_Change()
{
    SubtitleObject* subtitle = editedSubtitle();
    const BatchItem item = Functions::selectedItem();
    if (Properties::dontChange || !subtitle || !item)
        return;
    const int row = Convert_SubtitleStreams.SelectedRowIndex();
    subtitle->StreamCopy = row;
    // The source stream's language, "(eng)" as the probe wrote it.
    const QString word = row > 0 ? item->SubtitlesStreamsLanguages.split(u' ').value(row - 1) : QString();
    if (!word.isEmpty()) {
        QString code = word;
        code.replace(u'(', u'[').replace(u')', u']');
        Convert_SubtitleLanguage.setString(Functions::GetSubString(code));
    }
    Convert_SubtitleCopyEmbendedSubtitleFile.setValue(true);
}

void WindowSettings::PushButton1_Pressed()
{
    FileChooserRequest request;
    request.title = QStringLiteral("Select an .ass, .srt, .sub, .idx, .vtt or .mks file.");
    request.initialFolder = documentsFolder();
    request.extensions = { QStringLiteral("ass"), QStringLiteral("srt"), QStringLiteral("mks"), QStringLiteral("sub"),
        QStringLiteral("idx"), QStringLiteral("vtt") };
    const QString chosen = DialogService::chooseFile(request);
    if (chosen.isEmpty())
        return;
    const BatchItem item = Functions::selectedItem();
    SubtitleObject* subtitle = editedSubtitle();
    if (!item || !subtitle)
        return;
    if (TextRules::contains(item->EncodeContainer, u"VOB")
        && !chosen.endsWith(QLatin1String(".sub"), Qt::CaseInsensitive)) {
        DialogService::message(QStringLiteral(
            "FFmpeg (and Kivoset) does not support adding text based soft subtitles for VOB containers.\n\n"
            "Please use hardburn subtitles instead."));
        return;
    }
    subtitle->ExternalSoftSubtitleFile = FileRef(chosen);
    Convert_SubtitleExternalFile.setText(ShellWords::escape(chosen));
    Convert_SubtitleAddExternalSubtitleFile.setValue(true);
}

// --- Burnt-in subtitle page ----------------------------------------------

void WindowSettings::Convert_HardburningUseExternalFile_ValueChanged()
{
    SubtitleObject* subtitle = editedSubtitle();
    if (Properties::dontChange || !subtitle || !Convert_HardburningUseExternalFile.value())
        return;
    subtitle->HardburningUseEmbededStream = false;
    subtitle->HardburningUseExternalFile = true;
}

void WindowSettings::Convert_HardburningUseEmbedded_ValueChanged()
{
    SubtitleObject* subtitle = editedSubtitle();
    if (Properties::dontChange || !subtitle || !Convert_HardburningUseEmbedded.value())
        return;
    subtitle->HardburningUseEmbededStream = true;
    subtitle->HardburningUseExternalFile = false;
}

void WindowSettings::Convert_HardburningSubtitleStream_Change()
{
    SubtitleObject* subtitle = editedSubtitle();
    if (Properties::dontChange || !subtitle)
        return;
    subtitle->StreamHardBurnStreamID = Convert_HardburningSubtitleStream.SelectedRowIndex();
    Convert_HardburningUseEmbedded.setValue(true);
}

void WindowSettings::PushButton2_Pressed()
{
    FileChooserRequest request;
    request.title = QStringLiteral("Select an .ass or .srt file.");
    request.initialFolder = documentsFolder();
    request.extensions = { QStringLiteral("ass"), QStringLiteral("srt") };
    const QString chosen = DialogService::chooseFile(request);
    SubtitleObject* subtitle = editedSubtitle();
    if (chosen.isEmpty() || !subtitle)
        return;
    subtitle->ExternalHardburningSubtitleFile = FileRef(chosen);
    Convert_HardburningSubtitleExternalFile.setText(ShellWords::escape(chosen));
    Convert_HardburningUseExternalFile.setValue(true);
}

void WindowSettings::showForceStyleStates()
{
    const bool on = Convert_HardburningForceStyle.value();
    for (Control* control : std::initializer_list<Control*> { &Convert_HardburningFont, &Convert_HardburningFontSize,
             &Convert_HardburningForceBackground, &Convert_HardburningAlignment, &Convert_HardburningTransparency })
        control->setEnabled(on);
}

void WindowSettings::Convert_HardburningForceStyle_ValueChanged()
{
    const bool on = Convert_HardburningForceStyle.value();
    showForceStyleStates();
    if (SubtitleObject* subtitle = editedSubtitle(); subtitle && !Properties::dontChange)
        subtitle->HardburnForceStyle = on;
}

void WindowSettings::colourRectangleClicked(
    ColourSwatch& rectangle, const QString& prompt, Colour SubtitleObject::*field)
{
    const Colour shown = rectangle.FillColor();
    const std::optional<QColor> chosen = DialogService::current().chooseColour(prompt, QColor(QRgb(shown.rgb)));
    if (chosen)
        rectangle.setFillColor(Colour { quint32(chosen->rgb() & 0xFFFFFF) });
    if (SubtitleObject* subtitle = editedSubtitle(); subtitle && !Properties::dontChange)
        subtitle->*field = rectangle.FillColor();
}
