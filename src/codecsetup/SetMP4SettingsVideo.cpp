// The MP4 video set-up and the defaults of every MP4 video codec.

#include "codecsetup/VideoSetupSteps.h"
#include "codecsetup/setCodecWindows.h"

#include "core/TextRules.h"
#include "forms/main/FormFunctions.h"

#include <functional>
#include <vector>

namespace setCodecWindows {

const QStringList& mp4ExtensionRows()
{
    static const QStringList rows { ".mp4", ".m4v", ".h264", ".hevc" };
    return rows;
}

namespace {

    // H.264 and H.264 RGB: MP4 sets the look-ahead before the minimum
    // interval and switches VideoToolbox off after the B-frames.
    void h264(int pixelRow)
    {
        Steps s;
        s.standardLists();
        s.mode(2);
        s.crf(20);
        s.trellis(1);
        s.gopSize(QStringLiteral("Auto"));
        s.lookAhead(QStringLiteral("Auto"));
        s.keyintMin(0);
        s.qcompress(50);
        s.gopAutoSet(true);
        s.motionEstimation(7);
        s.pixelFormat(pixelRow);
        s.preset(kHighQuality);
        s.bFrames(5);
        s.videoToolbox(false);
        s.fourcc(QString());
    }

    void mpeg4()
    {
        Steps s;
        s.standardLists();
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        s.motionEstimation(0);
        s.bFrames(0);
        s.preset(kHighQuality);
        s.directPrediction(0);
        s.fourcc(QString());
    }

    void mjpeg()
    {
        Steps s;
        s.standardLists();
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        s.bFrames(0);
        s.motionEstimation(0);
        s.preset(kHighQuality);
        s.fourcc(QString());
    }

    // The codec keys in the order they are tested; "PassThru" has none.
    const std::vector<VideoBranch>& videoBranches()
    {
        static const std::vector<VideoBranch> table {
            { u"H264", [] { h264(YUV420p); } },
            { u"H264RGB", [] { h264(RGB24); } },
            { u"H265", x265Defaults },
            { u"MPEG2VIDEO", [] { mpegVideoDefaults(4, mpeg2FrameRateRows()); } },
            { u"MPEG4", mpeg4 },
            { u"MJPEG", mjpeg },
            { u"AV1", av1Defaults },
        };
        return table;
    }

} // namespace

bool SetMP4SettingsVideo(const QString& codecKey, bool refillLists)
{
    return runVideoSetup(QStringLiteral("MP4"), mp4ExtensionRows(), videoBranches(), codecKey, refillLists);
}

} // namespace setCodecWindows
