// The codec choices a container offers reach the settings windows and the
// sidebar for the item's own container, whatever another item loaded last.

#include "codecsetup/setCodecWindows.h"
#include "core/FFmpegCapabilities.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/FormFunctions.h"
#include "forms/kit/CodecChoices.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/Properties.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

BatchItem itemIn(const char* container, const char* videoCodec)
{
    auto item = std::make_shared<batchObject>();
    item->EncodeContainer = QLatin1String(container);
    item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    item->EncodeVideoStreamsObjects[0]->codec = QLatin1String(videoCodec);
    return item;
}

} // namespace

TEST(setCodecWindows, ContainersOfferTheirOwnRows)
{
    Properties::resetToProgramStart();
    setCodecWindows::install();
    EXPECT_EQ(setCodecWindows::videoCodecRows(QStringLiteral("MOV")).size(), 34);
    EXPECT_EQ(setCodecWindows::videoCodecRows(QStringLiteral("mkv")).size(), 20);
    EXPECT_EQ(setCodecWindows::videoCodecRows(QStringLiteral("MP4")),
        (QStringList { "PassThru", "H264", "H264RGB", "H265", "MPEG2VIDEO", "MPEG4", "MJPEG", "AV1" }));
    Properties::TestMode = true;
    EXPECT_TRUE(setCodecWindows::videoCodecRows(QStringLiteral("MOV")).contains(QStringLiteral("H266")));
    Properties::TestMode = false;

    // A container without its lists offers copying and the stream's codec.
    EXPECT_EQ(CodecChoices::videoRowsFor(*itemIn("AVIF", "AV1")), (QStringList { "PassThru", "AV1" }));
    EXPECT_EQ(CodecChoices::videoRowsFor(*itemIn("WEBM", "VP9")), (QStringList { "PassThru", "VP8", "VP9", "AV1" }));

    // The window is loaded for an MP4 item, then for a MOV item: each time it
    // offers that item's rows.
    FormWindow::destroyAllInstances();
    Properties::batchList = { itemIn("MP4", "AV1"), itemIn("MOV", "PRORES") };
    auto& window = FormWindow::instance<WindowVideoSettings>();
    ASSERT_TRUE(Functions::Load_WindowVideoOptions(0));
    EXPECT_EQ(window.Convert_VideoCodec.rowCount(), 8);
    EXPECT_EQ(window.Convert_VideoCodec.text(), "AV1");
    ASSERT_TRUE(Functions::Load_WindowVideoOptions(1));
    EXPECT_EQ(window.Convert_VideoCodec.rowCount(), 34);
    EXPECT_EQ(window.Convert_VideoCodec.text(), "PRORES");
    EXPECT_EQ(Properties::batchList[1]->EncodeVideoStreamsObjects[0]->codec, "PRORES");
    FormWindow::destroyAllInstances();
    Properties::resetToProgramStart();
}

// The codec boxes offer what the program in use can encode: Debian's ffmpeg
// 5.1 has no DXV encoder, so MOV and MKV do not offer DXV once it is probed.
TEST(setCodecWindows, BoxesOfferOnlyWhatTheProgramEncodes)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "no ffmpeg on PATH";
    Properties::resetToProgramStart();
    setCodecWindows::install();
    Properties::FFmpegPath = FileRef(ffmpeg);
    FFmpegCapabilities::GetFFmpegInfo(true);
    const bool hasDxv = FFmpegCapabilities::encoders().contains(QStringLiteral("dxv"));
    for (const char* container : { "MOV", "MKV" }) {
        SCOPED_TRACE(container);
        const QStringList rows = setCodecWindows::videoCodecRows(QLatin1String(container));
        EXPECT_EQ(rows.contains(QStringLiteral("DXV")), hasDxv);
        for (const char* key : { "PassThru", "H264", "H265", "PRORES", "MPEG4" })
            EXPECT_TRUE(rows.contains(QLatin1String(key))) << key;
        EXPECT_EQ(CodecChoices::videoRowsFor(*itemIn(container, "H264")), rows);
    }
    const QStringList audio = setCodecWindows::audioCodecRows(QStringLiteral("MOV"), QStringLiteral("H264"));
    for (const char* key : { "PassThru", "AAC", "AC3", "PCM_S16LE" })
        EXPECT_TRUE(audio.contains(QLatin1String(key))) << key;
    FFmpegCapabilities::setEncoders({});
    Properties::resetToProgramStart();
}
