#include "forms/settings/WindowFilterSettings.h"

#include "core/TextRules.h"

#include <vector>

namespace {

// The pages by filter kind: the key text that a filter's name contains, the
// page and its window height. Their rows come with each page.
constexpr PageTable kPages[] {
    { .title = u"Padding", .page = 9, .height = 655 },
    { .title = u"Telecine", .page = 10, .height = 275 },
    { .title = u"Yadif", .page = 11, .height = 160 },
    { .title = u"Kernel Deinterlacing", .page = 12, .height = 210 },
    { .title = u"Temporal Field Interlacing", .page = 13, .height = 110 },
    { .title = u"(De)interleave Fields", .page = 14, .height = 240 },
    { .title = u"Denoise Frames (2D DCT)", .page = 15, .height = 110 },
    { .title = u"Scale", .page = 16, .height = 425 },
    { .title = u"Render Timecode", .page = 17, .height = 355 },
    { .title = u"Color Balance", .page = 18, .height = 380 },
    { .title = u"Convert Color Matrix", .page = 19, .height = 115 },
    { .title = u"Dejudder", .page = 20, .height = 90 },
    { .title = u"Audio Tempo", .page = 21, .height = 70 },
    { .title = u"Earwax", .page = 22, .height = 70 },
    { .title = u"Video Fade-In/Out", .page = 24, .height = 160 },
    { .title = u"Audio Fade-In Fade-Out", .page = 25, .height = 100 },
    { .title = u"Boxblur", .page = 26, .height = 260 },
    { .title = u"Rotate", .page = 27, .height = 190 },
    { .title = u"Adjust Volume", .page = 28, .height = 100 },
    { .title = u"Motion-compensation Deinterlacing", .page = 29, .height = 145 },
    { .title = u"Bauer stereo to binaural", .page = 30, .height = 160 },
    { .title = u"Enhanced LBG", .page = 31, .height = 140 },
    { .title = u"Edge Detect", .page = 32, .height = 140 },
    { .title = u"Draw Text", .page = 33, .height = 715 },
    { .title = u"Color Curves", .page = 34, .height = 110 },
    { .title = u"Color Histogram EQ", .page = 35, .height = 145 },
    { .title = u"W3F Deinterlacing Filter", .page = 36, .height = 110 },
    { .title = u"Vignette", .page = 37, .height = 220 },
    { .title = u"Metadata", .page = WindowFilterSettings::kMetadataPage, .height = 590 },
    { .title = u"(Un)Sharpen", .page = 39, .height = 225 },
    { .title = u"3D Denoise", .page = 40, .height = 160 },
    { .title = u"Overcompl.Wavelet Denoiser", .page = 41, .height = 130 },
    { .title = u"Set Video PTS", .page = 42, .height = 70 },
    { .title = u"Fieldorder", .page = 43, .height = 70 },
    { .title = u"FramePack (3D)", .page = 44, .height = 105 },
    { .title = u"Convert Stereo 3D", .page = 45, .height = 110 },
    { .title = u"Color EQ Adjustment", .page = 47, .height = 175 },
    { .title = u"Smart Blur", .page = 48, .height = 250 },
    { .title = u"Resample", .page = 49, .height = 355 },
};

} // namespace

WindowFilterSettings::WindowFilterSettings()
    : SettingsWindow(QStringLiteral("WindowFilterSettings"))
{
    ResizeWindow(540, 740);
    buildPages();
    wirePagesD();
    wirePagesE();
}

std::span<const PageTable> WindowFilterSettings::pageTables() const
{
    static const std::vector<PageTable> tables = [] {
        std::vector<PageTable> all(std::begin(kPages), std::end(kPages));
        all.insert(all.end(), pagesD().begin(), pagesD().end());
        all.insert(all.end(), pagesE().begin(), pagesE().end());
        return all;
    }();
    return tables;
}

bool WindowFilterSettings::showPageFor(const QString& name)
{
    for (const PageTable& table : kPages) {
        if (table.page == kMetadataPage || !TextRules::contains(name, QStringView(table.title)))
            continue;
        setTitle(name);
        PagePanel1.setPanelIndex(table.page);
        ResizeWindow(table.width, table.height);
        return true;
    }
    return false;
}
