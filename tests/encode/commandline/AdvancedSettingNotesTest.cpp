// Which advanced settings cannot reach an item's line: judged by the last
// check of the advanced text against the options the real ffmpeg lists, from
// what is already learnt, without a trace in the log or the build's state.

#include "encode/commandline/CompilerFixture.h"

#include "core/FFmpegCapabilities.h"
#include "support/InstalledFFmpeg.h"

namespace {

QList<QVariant> rowsUpTo(int last)
{
    QList<QVariant> values;
    for (int row = 0; row <= last; ++row)
        values << QVariant::fromValue(Integer(row));
    return values;
}

class AdvancedSettingNotesTest : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        if (!InstalledFFmpeg::use())
            GTEST_SKIP() << "ffmpeg is needed";
    }

    void TearDown() override
    {
        InstalledFFmpeg::drop();
        CompilerFixture::TearDown();
    }

    static bool offered(const char* encoder)
    {
        return FFmpegCapabilities::hasEncoder(QLatin1String(encoder)).value_or(false);
    }
};

TEST_F(AdvancedSettingNotesTest, ASettingIsMarkedExactlyWhenTheLineLeavesItsOptionOut)
{
    const struct {
        const char* name;
        const char* codec;
        const char* encoder;
        const char* field;
        QList<QVariant> values;
        Integer chosen; // a value that writes the option
        const char* option; // what the line holds when the option stays
        bool marked;
    } cases[] {
        // libvpx has no motion search option of its own, and no generic one
        // exists.
        { "vp9 motion search", "VP9", "libvpx-vp9", "EncodeOption_MotionEstimation", rowsUpTo(10), 4, " -motion-est",
            true },
        { "x264 motion search", "H264", "libx264", "EncodeOption_MotionEstimation", rowsUpTo(10), 4, " -motion-est dia",
            false },
        // -bf is an option of every encoder.
        { "vp9 b-frames", "VP9", "libvpx-vp9", "EncodeOption_BFrames", rowsUpTo(18), 4, " -bf 2", false },
        { "x265 preset", "H265", "libx265", "EncodeOption_265Preset", rowsUpTo(10), 3, " -preset", false },
        // The GIF family writes nothing for H.264: nothing is left out.
        { "gif loops on x264", "H264", "libx264", "EncodeOption_GIFLoops", { QString(), QStringLiteral("3") }, 0, "",
            false },
    };
    const QString logBefore = Properties::KivosetLog;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!offered(c.encoder))
            continue;
        FFmpegCapabilities::learnOptionsInBackground({ QLatin1String(c.encoder) }).waitForFinished();
        batchObject& item = addVideoItem(QLatin1String(c.codec));
        EncodeFunctions::preOptionSection = QStringLiteral(" -kept");
        QStringList unlearnt;
        const QString note = EncodeFunctions::advancedSettingNote(item, QLatin1String(c.field), c.values, unlearnt);
        EXPECT_TRUE(unlearnt.isEmpty());
        EXPECT_EQ(note,
            c.marked ? QStringLiteral("The encoder %1 of this FFmpeg does not take this option").arg(c.encoder)
                     : QString());
        // The trial leaves the build's state as it found it.
        EXPECT_EQ(EncodeFunctions::preOptionSection, QStringLiteral(" -kept"));

        if (!*c.option)
            continue;
        Fields::set(*item.EncodeAdvancedObject.front(), QString::fromLatin1(c.field), QVariant::fromValue(c.chosen));
        clearModuleVariables();
        const QString line = EncodeFunctions::compileAdvancedOptions(lastIndex());
        EXPECT_EQ(line.contains(QLatin1String(c.option)), !c.marked) << line.toStdString();
    }
    // Only the real compiles log what they left out.
    EXPECT_TRUE(Properties::KivosetLog.startsWith(logBefore));
}

TEST_F(AdvancedSettingNotesTest, OptionsNotLearntYetMarkNothingAndAreLearntOnlyWhenAsked)
{
    if (!offered("libvpx-vp9"))
        GTEST_SKIP() << "no libvpx-vp9";
    FFmpegCapabilities::forgetLearntOptions();
    batchObject& item = addVideoItem(QStringLiteral("VP9"));
    const QString logBefore = Properties::KivosetLog;

    QStringList unlearnt;
    EXPECT_EQ(EncodeFunctions::advancedSettingNote(
                  item, QStringLiteral("EncodeOption_MotionEstimation"), rowsUpTo(10), unlearnt),
        QString());
    EXPECT_EQ(unlearnt, QStringList { QStringLiteral("libvpx-vp9") });
    // The question ran no program: still nothing is learnt.
    EXPECT_EQ(FFmpegCapabilities::optionsLearnt(QStringLiteral("libvpx-vp9")), std::optional<bool>(false));

    FFmpegCapabilities::learnOptionsInBackground(unlearnt).waitForFinished();
    unlearnt.clear();
    EXPECT_FALSE(EncodeFunctions::advancedSettingNote(
        item, QStringLiteral("EncodeOption_MotionEstimation"), rowsUpTo(10), unlearnt)
                     .isEmpty());
    EXPECT_TRUE(unlearnt.isEmpty());

    // Without a program nothing is judged, and nothing waits to be learnt.
    Properties::FFmpegPath = FileRef();
    EXPECT_EQ(EncodeFunctions::advancedSettingNote(
                  item, QStringLiteral("EncodeOption_MotionEstimation"), rowsUpTo(10), unlearnt),
        QString());
    EXPECT_TRUE(unlearnt.isEmpty());
    EXPECT_EQ(Properties::KivosetLog, logBefore);
}

} // namespace
