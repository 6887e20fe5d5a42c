// What the hardware methods need of the program and the machine: the
// "-hwaccels" listing, the render node and the NVIDIA device, as the probe
// reads them, and the encoders each method gives the two codecs.

#include "core/HardwareAcceleration.h"
#include "model/Properties.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(HardwareAcceleration, TheListingAndTheDevicesAreReadAsTheProbeFindsThem)
{
    EXPECT_EQ(HardwareAcceleration::hwaccelNames(
                  QStringLiteral("Hardware acceleration methods:\nvdpau\ncuda\nvaapi\nqsv\n\n")),
        (QStringList { "vdpau", "cuda", "vaapi", "qsv" }));
    EXPECT_EQ(HardwareAcceleration::hwaccelNames(QStringLiteral("Unrecognized option 'hwaccels'.\n")), QStringList());
    EXPECT_EQ(HardwareAcceleration::hwaccelNames(QStringLiteral("Hardware acceleration methods:\n\n")), QStringList());

    const QString folder = TestSupport::scratchDir() + QStringLiteral("/hardware-devices");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + QStringLiteral("/dri"));
    EXPECT_EQ(HardwareAcceleration::renderNodeIn(folder + QStringLiteral("/dri")), QString());
    EXPECT_EQ(HardwareAcceleration::renderNodeIn(folder + QStringLiteral("/none")), QString());
    EXPECT_FALSE(HardwareAcceleration::nvidiaDeviceIn(folder));
    for (const char* name : { "dri/card0", "dri/renderD129", "dri/renderD128", "nvidiactl" }) {
        QFile file(folder + u'/' + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    EXPECT_EQ(HardwareAcceleration::renderNodeIn(folder + QStringLiteral("/dri")),
        folder + QStringLiteral("/dri/renderD128"));
    EXPECT_TRUE(HardwareAcceleration::nvidiaDeviceIn(folder));
}

TEST(HardwareAcceleration, EachMethodNamesItsEncodersAndWhatItLacks)
{
    Properties::resetToProgramStart();
    struct Case {
        qint64 row;
        const char* codec;
        const char* encoder;
    };
    const Case cases[] { { 1, "H264", "h264_vaapi" }, { 1, "H265", "hevc_vaapi" }, { 2, "h264", "h264_qsv" },
        { 3, "H265", "hevc_nvenc" }, { 3, "VP9", "" }, { 0, "H264", "" }, { 4, "H264", "" } };
    for (const Case& c : cases)
        EXPECT_EQ(HardwareAcceleration::encoderName(c.row, QString::fromLatin1(c.codec)), c.encoder)
            << c.row << " " << c.codec;
    EXPECT_EQ(HardwareAcceleration::hwaccelName(3), "qsv");
    EXPECT_TRUE(HardwareAcceleration::needsUpload(1));
    EXPECT_FALSE(HardwareAcceleration::needsUpload(3));

    Properties::ffmpegHwaccels = { "vdpau", "vaapi" };
    Properties::ffmpegEncoders = { "hevc_vaapi" };
    EXPECT_EQ(HardwareAcceleration::decodingUnavailable(2), QString()) << "VDPAU needs no device of ours";
    EXPECT_EQ(HardwareAcceleration::decodingUnavailable(1), "no render node under /dev/dri");
    EXPECT_EQ(HardwareAcceleration::decodingUnavailable(4), "this FFmpeg has no CUDA decoding");
    EXPECT_EQ(HardwareAcceleration::encodingUnavailable(1), "no render node under /dev/dri");
    Properties::hardwareRenderNode = QStringLiteral("/dev/dri/renderD128");
    EXPECT_EQ(HardwareAcceleration::encodingUnavailable(1), QString()) << "one of the two encoders is enough";
    EXPECT_EQ(HardwareAcceleration::encodingUnavailable(0), QString());
    Properties::resetToProgramStart();
}
