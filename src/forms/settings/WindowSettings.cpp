#include "forms/settings/WindowSettings.h"

#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"

namespace {

GeneralObject* selectedGeneral()
{
    const BatchItem item = Functions::selectedItem();
    return item && !item->EncodeGeneralObject.empty() ? item->EncodeGeneralObject.front().get() : nullptr;
}

constexpr const char16_t* kPassRows[] { u"1 Pass encoding", u"2 Pass encoding", u"3 Pass encoding" };

constexpr PageRow kGeneralRows[] {
    { .control = u"Convert_XPassEncodig",
        .kind = RowKind::Popup,
        .field = { Section::General, "EncodeOption_XPassEncoding" },
        .handler = "Convert_XPassEncodig_Change",
        .rows = kPassRows,
        .help = u"FFmpeg command: -pass\n\nPass 1 writes the stats file, pass 2 reads and uses the stats file to "
                u"optimise encoding.\nThis gives better overall quality results." },
    { .control = u"Convert_FileExtension",
        .kind = RowKind::Popup,
        .caption = u"Container Extension",
        .field = { Section::Item, "EncodeFileExtension" },
        .handler = "Convert_FileExtensionChanged",
        .place = RowPlace::Beside },
    { .control = u"VideoFOURCC",
        .kind = RowKind::Text,
        .caption = u"FOURCC",
        .field = { Section::General, "EncodeOption_FOURCC" },
        .handler = "VideoFOURCC_TextChanged",
        .divider = true },
};
constexpr PageField kGeneralEdits[] {
    { Section::General, "EncodeOption_XPassEncoding" },
    { Section::Item, "EncodeFileExtension" },
    { Section::General, "EncodeOption_FOURCC" },
};

constexpr PageTable kPages[] {
    { .title = u"General",
        .page = WindowSettings::kGeneralPage,
        .height = 640,
        .rows = kGeneralRows,
        .edits = kGeneralEdits },
    { .title = u"Chapters", .page = WindowSettings::kChaptersPage, .height = 520 },
    { .title = u"Subtitle (Soft)", .page = WindowSettings::kSoftSubtitlePage, .height = 475 },
    { .title = u"Subtitle (Hard)", .page = WindowSettings::kHardSubtitlePage, .height = 605 },
};

} // namespace

WindowSettings::WindowSettings()
    : SettingsWindow(QStringLiteral("WindowSettings"))
{
    ResizeWindow(540, 800);
    buildPages();

    Convert_FileExtension.setChangeHandler([this] { Convert_FileExtensionChanged(); });
    VideoFOURCC.setChangeHandler([this] {
        if (GeneralObject* general = selectedGeneral(); general && !Properties::dontChange)
            general->EncodeOption_FOURCC = VideoFOURCC.text();
    });
    Convert_XPassEncodig.setChangeHandler([this] {
        if (GeneralObject* general = selectedGeneral(); general && !Properties::dontChange)
            general->EncodeOption_XPassEncoding = Convert_XPassEncodig.SelectedRowIndex();
    });
}

std::span<const PageTable> WindowSettings::pageTables() const { return kPages; }

void WindowSettings::Convert_FileExtensionChanged()
{
    if (Properties::dontChange)
        return;
    if (const BatchItem item = Functions::selectedItem())
        item->EncodeFileExtension = Convert_FileExtension.text();
}

bool WindowSettings::Event_CancelClose(bool appQuitting)
{
    if (appQuitting)
        return false;
    if (PagePanel1.panelIndex() == kChaptersPage)
        writeChapterList();
    hide();
    if (FormWindow::hasInstance<MainWindowForm>())
        FormWindow::instance<MainWindowForm>().updateCells();
    return true;
}

void WindowSettings::writeChapterList() { }
