#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"

#include "core/Preferences.h"
#include "core/TextRules.h"
#include "platform/SystemInformation.h"

#include <algorithm>

// The muxer end of the advanced compiler: the transport-stream options, two
// encoder extras, timestamps, timecodes, and the threading options that close
// the advanced text.

namespace EncodeFunctions {

namespace {

    using AO = AdvancedObject;

    constexpr RowFragments<3> kSequenceDisplay { nullptr, " -seq_disp_ext 0", " -seq_disp_ext 1" };
    constexpr RowFragments<3> kTimeBases { nullptr, "  -copytb 0", "  -copytb 1" };
    constexpr RowFragments<4> kNegativeTimestamps { nullptr, "  -avoid_negative_ts disabled",
        "  -avoid_negative_ts make_non_negative", "  -avoid_negative_ts make_zero" };
    constexpr RowFragments<3> kThreadTypes { nullptr, " -thread_type slice", " -thread_type frame" };

    // x265 takes no more than 16 threads.
    constexpr Integer kMostX265Threads = 16;
    // The count when the platform cannot tell how many processors there are.
    constexpr Integer kFallbackThreads = 24;

    // A typed value counts when it has two characters or more.
    bool typed(const QString& text) { return text.size() >= 2; }

    // A PID as typed: the page takes decimal digits (its ranges, 16 to 7936
    // and 256 to 3840, are decimal), which ffmpeg reads as they stand; a
    // hexadecimal number with its own "0x" goes as typed too. Anything else
    // goes as one word, so ffmpeg names the bad value.
    QString pid(const QString& text)
    {
        const bool hexadecimal = text.size() > 2 && text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive);
        for (qsizetype i = hexadecimal ? 2 : 0; i < text.size(); ++i) {
            const char16_t u = text.at(i).unicode();
            const bool digit
                = (u >= u'0' && u <= u'9') || (hexadecimal && ((u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')));
            if (!digit)
                return typedWord(text);
        }
        return text;
    }

    // The stream number of the first data stream of the source ("0:12 (eng)"
    // gives 12); empty when the text names none.
    QString firstDataStreamNumber(const QString& dataStreams)
    {
        const int colon = TextRules::position(dataStreams, u":");
        QString digits;
        for (qsizetype i = colon; colon > 0 && i < dataStreams.size() && dataStreams.at(i).isDigit(); ++i)
            digits += dataStreams.at(i);
        return digits;
    }

} // namespace

void writeTransportStreamOptions(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    QString& text = run.text;
    if (!a.EncodeOption_SegmentsUse)
        text += QStringLiteral(" -f mpegts");
    if (a.EncodeOption_MpegTSm2tsMode)
        text += QStringLiteral(" -mpegts_m2ts_mode 1");
    QString flags;
    if (a.EncodeOption_MpegTSReemitPATPMT)
        flags += QStringLiteral("+resend_headers");
    if (a.EncodeOption_MpegTSLATM)
        flags += QStringLiteral("+latm");
    if (!flags.isEmpty())
        text += QStringLiteral(" -mpegts_flags ") + flags;
    if (a.EncodeOption_MpegTSDontoffset)
        text += QStringLiteral(" -mpegts_copyts 1");
    if (typed(a.EncodeOption_MpegTSPMTStart))
        text += QStringLiteral(" -mpegts_pmt_start_pid ") + pid(a.EncodeOption_MpegTSPMTStart);
    if (typed(a.EncodeOption_MpegTSStart_pid))
        text += QStringLiteral(" -mpegts_start_pid ") + pid(a.EncodeOption_MpegTSStart_pid);
    if (typed(a.EncodeOption_MpegTSPayloadSize))
        text += QStringLiteral(" -pes_payload_size ") + typedNumber(a.EncodeOption_MpegTSPayloadSize);
    if (typed(a.EncodeOption_MpegTSResendHeaders))
        text += QStringLiteral(" -resend_headers ") + typedNumber(a.EncodeOption_MpegTSResendHeaders);
    if (typed(a.EncodeOption_MpegTSMuxrate))
        text += QStringLiteral(" -muxrate ") + typedNumber(a.EncodeOption_MpegTSMuxrate) + QLatin1Char('k');
}

void writeEncoderExtras(AdvancedRun& run)
{
    run.text += rowFragment(kSequenceDisplay, run.advanced.EncodeOption_MPEG2SeqDispExt);
    if (run.advanced.EncodeOption_DNXHDNitrisCompatibility)
        run.text += QStringLiteral(" -nitris_compat 1");
}

void writeTimestampOptions(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    QString& text = run.text;
    if (a.EncodeOption_CopyTimestamp)
        text += QStringLiteral("  -copyts");
    if (a.EncodeOption_StartAtZero)
        text += QStringLiteral("  -start_at_zero");
    text += rowFragment(kTimeBases, a.EncodeOption_CopyTimeBase);
    if (a.EncodeOption_Copynonkeyframes)
        text += QStringLiteral("  -copyinkf");
    text += rowFragment(kNegativeTimestamps, a.EncodeOption_Avoidnegativetimestamps);
    if (a.EncodeOption_CopyTimeCode) {
        const QString stream = firstDataStreamNumber(run.item.DataStreams);
        if (!stream.isEmpty())
            text += QStringLiteral(" -map_metadata 0:s:") + stream;
    }
    if (a.EncodeOption_WriteTimeCode) {
        text += a.EncodeOption_WriteGOPTimeCode ? QStringLiteral(" -gop_timecode ") : QStringLiteral(" -timecode ");
        text += doubleQuoted(a.EncodeOption_TimeCodeStart);
    }
    if (!a.EncodeOption_VideoTrackTimescale.isEmpty())
        text += QStringLiteral("  -video_track_timescale ") + typedNumber(a.EncodeOption_VideoTrackTimescale);
}

void writeThreadOptions(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    run.text += rowFragment(kThreadTypes, a.EncodeOption_ThreadType);
    const Integer slices = TextRules::truncated(TextRules::numberValue(a.EncodeOption_ThreadSlides));
    if (slices > 0)
        run.text += QStringLiteral(" -slices ") + integerText(slices);

    if (codecContains(run, { u"WMV", u"MJPEG", u"RV20" }))
        return;
    const Integer row = Preferences::shared().PrefCoreSelecting;
    if (row <= 0)
        return;
    const bool x265 = codecContains(run, { u"H265" });
    Integer threads = row - 1;
    if (row == 1) {
        const Integer processors = SystemInformation::processorCount();
        threads = x265 ? kMostX265Threads : processors >= 1 ? processors : kFallbackThreads;
    } else if (x265) {
        threads = std::min(threads, kMostX265Threads);
    }
    run.text += QStringLiteral(" -threads ") + integerText(threads);
}

} // namespace EncodeFunctions
