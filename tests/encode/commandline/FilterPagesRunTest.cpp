// The filter window's pages from the curves to the audio merge and the
// metadata page, through the real ffmpeg: values set on a page's controls are
// compiled and run on one-second clips, and ffprobe reads back the metadata
// written, the mapped channels and the merged stream.

#include "encode/commandline/CompilerFixture.h"

#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/SliderControl.h"
#include "forms/kit/TextField.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowFilterSettings.h"
#include "model/AudioObject.h"
#include "model/FilterObject.h"
#include "model/MetadataObject.h"
#include "support/MediaClips.h"
#include "support/ScriptedDialogService.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace EncodeFunctions;

class FilterPagesRun : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
    }

    static WindowFilterSettings& window() { return FormWindow::instance<WindowFilterSettings>(); }
    template <class T> static T& the(const QString& name) { return *window().control<T>(name); }

    // An item for `source` with one filter of `type`, selected and loaded
    // into the filter window as the sidebar does.
    static batchObject& itemWithFilter(const QString& source, const QString& type)
    {
        Properties::batchList.clear();
        batchObject& item = addItem(source);
        item.VideoResolution = QStringLiteral("64x48");
        item.VideoFPS = QStringLiteral("25");
        item.PlayTime = QStringLiteral("00:00:01.00");
        item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = type;
        filter->filterEnabled = true;
        item.EncodeFilterObjects.push_back(filter);
        Properties::selectedBatch = lastIndex();
        Properties::selectedFilterStream = 0;
        Functions::Load_WindowFilterOptions(lastIndex(), 0);
        return item;
    }


    static QJsonObject probeJson(const QString& file, const QString& entries)
    {
        return QJsonDocument::fromJson(TestSupport::runProgram(QStringLiteral("ffprobe"),
                                           { "-v", "error", "-show_entries", entries, "-of", "json", file })
                                           .toUtf8())
            .object();
    }

    static QString probe(const QString& file, const QString& entries)
    {
        return TestSupport::runProgram(
            QStringLiteral("ffprobe"), { "-v", "error", "-show_entries", entries, "-of", "csv=p=0", file })
            .trimmed();
    }

    // Every slider and popup of a page moved to one end of its range (or its
    // design value), as a user may leave it.
    enum class Position { Design, Lowest, Highest };
    static void movePage(int page, Position position)
    {
        const PageTable* table = window().pageTable(page);
        ASSERT_NE(table, nullptr);
        for (const PageRow& row : table->rows) {
            Control* control = window().control(row.name());
            if (!control || !control->enabled())
                continue;
            if (row.kind == RowKind::Slider || row.kind == RowKind::SliderCenter) {
                auto* slider = static_cast<SliderControl*>(control);
                slider->setValue(position == Position::Lowest ? slider->Maximum() : slider->Minimum());
                slider->setValue(position == Position::Design ? row.range.initial
                        : position == Position::Lowest        ? row.range.minimum
                                                              : row.range.maximum);
            } else if (row.kind == RowKind::Combo && !row.rows.empty()) {
                // The suggestions' first row, as the page shows when built.
                static_cast<PopupMenu*>(control)->setSelectedRowIndex(-1);
                static_cast<PopupMenu*>(control)->setSelectedRowIndex(0);
            } else if (row.kind == RowKind::Text && row.field.isSet()) {
                // The deshake rectangle as a new filter has it: the full frame.
                static_cast<TextField*>(control)->setText(QStringLiteral("-1"));
            } else if (row.kind == RowKind::Popup && !row.rows.empty() && !row.handler) {
                auto* popup = static_cast<PopupMenu*>(control);
                const int target = position == Position::Design ? int(row.range.initial)
                    : position == Position::Lowest              ? 0
                                                                : popup->rowCount() - 1;
                popup->setSelectedRowIndex(target == 0 ? 1 : 0);
                popup->setSelectedRowIndex(target);
            }
        }
    }
};

TEST_F(FilterPagesRun, MetadataTypedOnThePageIsWhatFfprobeReadsBack)
{
    const QString clip = MediaClips::videoWithTwoAudioLanguages();
    ASSERT_FALSE(clip.isEmpty());
    batchObject& item = addItem(clip);
    item.EncodeMetadataObjects.push_back(std::make_shared<MetadataObject>());
    Properties::selectedBatch = lastIndex();
    ASSERT_TRUE(Functions::Load_WindowMetadataOptions(lastIndex()));

    const QString title = QStringLiteral("Ünïcödé 日本語 \"quoted\" 'single' $HOME `id` \\ back = equals ; | &");
    const QString comment = QStringLiteral("line one\nline two ") + QString(3000, QLatin1Char('x'));
    the<TextField>(QStringLiteral("Convert_MetadataTitle")).setText(title);
    the<TextField>(QStringLiteral("Convert_MetadataComment")).setText(comment);
    the<TextField>(QStringLiteral("Convert_MetadataAuthorName")).setText(QStringLiteral("Art ist"));
    the<TextField>(QStringLiteral("Convert_MetadataAuthor")).setText(QStringLiteral("  padded  "));
    the<TextField>(QStringLiteral("Convert_MetadataServiceName")).setText(QStringLiteral("Kanal (1) & co"));
    SettingsWindow::assign(the<Control>(QStringLiteral("Convert_MetadataRemove")), RowKind::CheckBox, true);

    const QString section = compileMetadataOptions(lastIndex());
    const QString out = folder + QStringLiteral("/out/tagged.mkv");
    ASSERT_EQ(ffmpegComplaints(
                  QStringLiteral("-i ") + ShellWords::escape(clip) + QStringLiteral(" -c copy -map 0") + section, out),
        QString())
        << section.toStdString();
    const QJsonObject tags = probeJson(out, QStringLiteral("format_tags"))
                                 .value(QStringLiteral("format"))
                                 .toObject()
                                 .value(QStringLiteral("tags"))
                                 .toObject();
    // Matroska may keep tag names in capitals.
    const auto tag = [&tags](const char* name) {
        for (auto it = tags.begin(); it != tags.end(); ++it) {
            if (it.key().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return it.value().toString();
        }
        return QString();
    };
    EXPECT_EQ(tag("title"), title);
    EXPECT_EQ(tag("comment"), comment);
    EXPECT_EQ(tag("artist"), QStringLiteral("  padded  "));
    EXPECT_EQ(tag("service_name"), QStringLiteral("Kanal (1) & co"));
}

TEST_F(FilterPagesRun, FfmpegAcceptsTheVideoPagesAtTheirDesignValuesAndRangeEnds)
{
    const QString clip = TestSupport::makeMedia(QStringLiteral("filter-pages-clip.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25:duration=1", "-c:v", "mpeg4", "-q:v", "2" });
    ASSERT_FALSE(clip.isEmpty());
    // Pages whose range ends ffmpeg 5.1 refuses are run at their design
    // values only: wavelet
    // strengths of 0 (ffmpeg 5.1 crashes), the HDMI stereo output on
    // pictures that are not 720 or 1080 lines high, gradfun strengths below
    // 0.51, a background blur wider than the small clip and a detelecine
    // start frame beyond the pattern.
    const struct {
        const char* type;
        int page;
        bool ends;
    } pages[] {
        { "Color Curves", 34, true },
        { "Color Histogram EQ", 35, true },
        { "W3F Deinterlacing Filter", 36, true },
        { "Vignette", 37, true },
        // Its sizes together and its amounts are kept to what unsharp takes.
        { "(Un)Sharpen", 39, true },
        { "3D Denoise", 40, true },
        { "Overcompl.Wavelet Denoiser", 41, false },
        { "Fieldorder", 43, true },
        { "Convert Stereo 3D", 45, false },
        { "Color EQ Adjustment", 47, true },
        { "Smart Blur", 48, true },
        { "HQ magnification/scaling", 51, true },
        { "Deshake", 54, true },
        { "Frame Rate (by Interpolating)", 55, true },
        { "Ad.Temp.Averaging Denoiser", 58, true },
        { "Gradfun", 59, false },
        { "Background Blur", 63, false },
        { "Detelecine", 64, false },
        // Its ends search 512 pixels around every block: minutes, not seconds.
        { "Frame Rate Motion Interpolation", 65, false },
    };
    for (const auto& p : pages) {
        for (const Position position : { Position::Design, Position::Lowest, Position::Highest }) {
            if (position != Position::Design && !p.ends)
                continue;
            itemWithFilter(clip, QLatin1String(p.type));
            movePage(p.page, position);
            const QString section = compileVideoFilterOptions(lastIndex());
            SCOPED_TRACE(std::string(p.type) + " at " + std::to_string(int(position)) + ":" + section.toStdString());
            EXPECT_EQ(ffmpegComplaints(QStringLiteral("-i ") + ShellWords::escape(clip) + section + addLaterText
                              + QStringLiteral(" -t 1 -f null"),
                          QStringLiteral("-")),
                QString());
        }
    }
}

TEST_F(FilterPagesRun, AChannelMapChosenOnThePageGivesTheLayoutFfprobeReads)
{
    const QString clip = TestSupport::makeMedia(QStringLiteral("filter-pages-six-channels.wav"),
        { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=1", "-af",
            "pan=5.1|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0", "-c:a", "pcm_s16le" });
    ASSERT_FALSE(clip.isEmpty());
    batchObject& item = itemWithFilter(clip, QStringLiteral("Channel Mapping"));
    item.AudioStreams = QStringLiteral("Stream #0:0: Audio: pcm_s16le, 48000 Hz, 5.1, s16, 4608 kb/s\n");
    item.EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
    FilterObject& filter = *item.EncodeFilterObjects.front();
    filter.filterKind = QStringLiteral("Audio");

    const struct {
        int layout;
        const char* channels;
    } cases[] { { 1, "2,stereo" }, { 0, "1,mono" }, { 12, "6,5.1" }, { 20, "8,7.1" } };
    // FLAC keeps the channel layout where PCM in WAV and Matroska drops it.
    const QString out = folder + QStringLiteral("/out/mapped.flac");
    for (const auto& c : cases) {
        the<PopupMenu>(QStringLiteral("Convert_FilterChannelMapLayout")).setSelectedRowIndex(c.layout);
        // The right channel from the source's centre, where the page shows one.
        auto& right = the<PopupMenu>(QStringLiteral("ChannelMapFrontRight"));
        if (right.visible())
            right.setSelectedRowIndex(2);
        const QString option = compileAudioFilterOptions(lastIndex());
        SCOPED_TRACE(option.toStdString());
        ASSERT_EQ(
            ffmpegComplaints(QStringLiteral("-i ") + ShellWords::escape(clip) + option + QStringLiteral(" -vn"), out),
            QString());
        EXPECT_EQ(probe(out, QStringLiteral("stream=channels,channel_layout")), QLatin1String(c.channels));
    }
}

TEST_F(FilterPagesRun, AnAudioMergeChosenOnThePageIsOneStreamWithAChannelPerInput)
{
    const QString clip = MediaClips::videoWithTwoAudioLanguages();
    ASSERT_FALSE(clip.isEmpty());
    batchObject& item = itemWithFilter(clip, QStringLiteral("Audio Merge"));
    item.AudioStreams = QStringLiteral("Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s\n"
                                       "Stream #0:2(fre): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s\n");
    item.EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
    item.EncodeFilterObjects.front()->filterKind = QStringLiteral("Audio");
    Functions::Load_WindowFilterOptions(lastIndex(), 0);

    // Embedded streams: the English and the French stream, one channel each.
    the<PopupMenu>(QStringLiteral("Convert_FilterAMerge0")).setSelectedRowIndex(1);
    the<PopupMenu>(QStringLiteral("Convert_FilterAMerge1")).setSelectedRowIndex(2);
    QString option = compileAudioFilterOptions(lastIndex());
    const QString out = folder + QStringLiteral("/out/merged.wav");
    ASSERT_EQ(ffmpegComplaints(QStringLiteral("-i ") + ShellWords::escape(clip) + option + QStringLiteral(" -vn"), out),
        QString())
        << option.toStdString();
    EXPECT_EQ(probe(out, QStringLiteral("stream=codec_type,channels")), QStringLiteral("audio,2"));

    // External files picked with the page's buttons, for a 3.0 layout.
    ScriptedDialogService dialogs;
    the<PopupMenu>(QStringLiteral("Convert_FilterAMergeMode")).setSelectedRowIndex(1);
    the<PopupMenu>(QStringLiteral("Convert_FilterAMergeLayout2")).setSelectedRowIndex(2);
    for (int i = 0; i < 3; ++i) {
        const QString file = folder + QStringLiteral("/src/voice %1 it's.wav").arg(i);
        int rc = -1;
        TestSupport::runProgram(QStringLiteral("ffmpeg"),
            { "-hide_banner", "-nostdin", "-y", "-f", "lavfi", "-i",
                QStringLiteral("sine=frequency=%1:sample_rate=48000:duration=1").arg(300 + 100 * i), file },
            &rc);
        ASSERT_EQ(rc, 0);
        dialogs.answerFile(file);
        the<PushButton>(QStringLiteral("Convert_FilterAMergeExtAudio%1").arg(i)).press();
    }
    option = compileAudioFilterOptions(lastIndex());
    ASSERT_EQ(ffmpegComplaints(QStringLiteral("-i ") + ShellWords::escape(clip) + option + QStringLiteral(" -vn"), out),
        QString())
        << option.toStdString();
    EXPECT_EQ(probe(out, QStringLiteral("stream=codec_type,channels")), QStringLiteral("audio,3"));
}

} // namespace
