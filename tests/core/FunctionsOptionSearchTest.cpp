#include "core/Functions.h"

#include "model/Properties.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The options of the search lines block by block, with the marker they carry.
struct Block {
    int first;
    const char* marker;
    std::vector<const char*> options;
};
const Block kBlocks[] = {
    { 0, "[VIDEO OPTIONS]", { "-r", "-s", "-b", "-crf", "-bt" } },
    { 5, "[VIDEO FILTER]", { "-vf filter_graph" } },
    { 6, "[VIDEO OPTIONS]", { "-maxrate", "-minrate", "-bufsize", "-aspect", "-pix_fmt", "-vsync", "-vcodec" } },
    { 13, "[GENERAL OPTIONS]",
        { "-f", "-pass", "-force_key_frames", "-shortest", "-strict", "-brand", "-target", "-vtag", "-target" } },
    { 22, "[AUDIO OPTIONS]", { "-ab", "-ar", "-ac", "-async" } },
    { 26, "[AUDIO FILTER]", { "-af filter_graph" } },
    { 27, "[AUDIO OPTIONS]", { "-itsoffset" } },
    { 28, "[ADVANCED/GENERIC OPTIONS]", { "-bf" } },
    { 29, "[ADVANCED/MPEG OPTIONS]",
        { "-rc_eq", "-flags loop", "-flags2 fast", "-noout", "-local_header", "-global_header", "-flags mv4", "-aic",
            "-data_partitioning", "-alternate_scan", "-ilme", "-mpeg_quant", "-intra_vlc", "-bitexact",
            "-seq_disp_ext" } },
    { 44, "[ADVANCED/GENERAL OPTIONS]",
        { "-flags ildct", "-flags global_header", "-flags aic", "-flags ilme", "-coder", "-trellis", "-psy-rd", "-top",
            "-dct", "-ildct", "-thread_type", "-slices", "-sws_flags", "-sws_dither" } },
    { 58, "[ADVANCED/QUANTIZER OPTIONS]",
        { "-qcomp", "-qblur", "-qmin", "-qmax", "-qdiff", "-qscale q", "-b_qfactor" } },
    { 65, "[ADVANCED OPTIONS]", { "-b_strategy", "-b_qfactor", "- dc" } },
    { 68, "[ADVANCED/MP4/MOV OPTIONS]",
        { "-faststart", "-separate_moof", "-rtphint", "-disable_chpl", "-use_metadata_tags", "-mov_gamma" } },
    { 74, "[ADVANCED/MOV&MP4 OPTIONS]",
        { "-write_colr", "-empty_moov", "-frag_keyframe", "-frag_every_frame", "-omit_tfhd_offset",
            "-default_base_moof", "-delay_moov", "-global_sidx", "-skip_sidx", "-empty_hdlr_name" } },
    { 84, "[ADVANCED/ MOTION ESTIMATION OPTIONS]",
        { "-me_method", "-cpm", "-subcmp", "-precmp", "-mbcmp", "-ildctcmp", "-subq", "-me_range", "-pred" } },
    { 93, "[ADVANCED OPTIONS/H264]",
        { "-profile", "-preset", "-tune", "-level", "-wpredp", "-partitions", "-aq-mode", "-aq-strength",
            "-deadzone-inter", "-deadzone-intra", "-chroma-qp-offset", "-deblockalpha", "-deblockbeta", "-nal-hrd",
            "-directpred", "-b-pyramid", "-no-mbtree", "-bluray-compat", "-psy", "-wpred", "-dct8x8", "-fastpskip",
            "-aud", "-no-dct-decimate", "-a53cc", "-frame-packing" } },
    { 119, "[ADVANCED OPTIONS/H265]",
        { "-profile", "-preset", "-tune", "-level", "-ctu", "-min-cu", "-tu-intra-depth", "-tu-inter-depth",
            "-rdoq-level", "-b-adapt", "-me", "-merange", "-subme", "-max-merge", "-ref", "-aq-mode", "-interlace",
            "-rd", "-nr-intra", "-max-tu-size", "-rdpenalty", "-limit-refs", "-psy-rd", "-deblock", "-uhd-bd",
            "-no-b-pyramid", "-pmode", "-early-skip", "-no-rect", "-amp", "-no-weightp", "-weightb", "-tskip",
            "-tskip-fast", "-constrained-intra", "-no-strong-intra-smoothing", "-fast-intra", "-b-intra",
            "-cu-lossless", "-rd-refine", "-psnr", "-repeat-headers", "-lossless", "-no-signhide", "-no-cutree",
            "-no-temporal-mvp", "-sao-non-deblock", "-no-sao", "-master-display", "-max-cll", "-hdr", "-hdr-opt",
            "-hdr10", "-hdr10-opt", "-dhdr10-opt", "-dhdr10-info", "-hevc-aq", "-pic-struct", "-atc-sei",
            "-dolby-vision-profile", "-max-cll" } },
    { 180, "[ADVANCED/GOP+TS OPTIONS]",
        { "-copytb", "-video_track_timescale", "-avoid_negative_ts.", "-keyint_min", "-rc-lookahead", "-copyinkf",
            "-copyts", "-start_at_zero", "-timecode", "-gop_timecode", "-flags cgop", "-strict_gop", "-g",
            "-itsscale" } },
    { 194, "[ADVANCED/VPX OPTIONS]",
        { "-vp8flags altref", "-vp8flags error_resilient", "-cpu-used", "-corpus-complexity", "-min-gf-interval",
            "-tile-rows", "-tile-columns", "-row-mt", "-enable-tpl", "-auto-alt-ref", "-lossless", "-arnr-type",
            "-sharpness", "-overshoot-pct.", "-undershoot-pct", "-arnr-type", "-overshoot-pct.", "-undershoot-pct",
            "-arnr-maxframes", "-max-intra-rate", "-lag-in-frames", "-arnr-strength", "-noise-sensitivity",
            "-deadline" } },
};

// Lines whose whole text is fixed.
struct Quoted {
    int index;
    const char* line;
};
const Quoted kQuoted[] = {
    { 0, "-r    Set frame rate [VIDEO OPTIONS]" },
    { 5, "-vf filter_graph    Set video filters [VIDEO FILTER]" },
    { 13, "-f    force format [GENERAL OPTIONS]" },
    { 19, "-target  Specify target file type. [GENERAL OPTIONS]" },
    { 21, "-target      specify target file type [GENERAL OPTIONS]" },
    { 22, "-ab       audio bitrate [AUDIO OPTIONS]" },
    { 26, "-af filter_graph    Set audio filters [AUDIO FILTER]" },
    { 28, "-bf    Bframes [ADVANCED/GENERIC OPTIONS]" },
    { 29, "-rc_eq    Set rate control equation [ADVANCED/MPEG OPTIONS]" },
    { 44, "-flags ildct    Use interlaced DCT [ADVANCED/GENERAL OPTIONS]" },
    { 51, "-top  [ADVANCED/GENERAL OPTIONS]" },
    { 58, "-qcomp     Video quantizer scale compression [ADVANCED/QUANTIZER OPTIONS]" },
    { 64, "-b_qfactor  QP factor between P- and B-frames [ADVANCED/QUANTIZER OPTIONS]" },
    { 66, "-b_qfactor  QP factor between P- and B-frames [ADVANCED OPTIONS]" },
    { 67, "- dc     Intra_dc_precision  [ADVANCED OPTIONS]" },
    { 68, "-faststart  Moves the index (moov atom) to the beginning of the file. [ADVANCED/MP4/MOV OPTIONS]" },
    { 74, "-write_colr  Write colr atom even if the color info is unspecified. [ADVANCED/MOV&MP4 OPTIONS]" },
    { 84, "-me_method    Set motion estimation method   [ADVANCED/ MOTION ESTIMATION OPTIONS]" },
    { 93, "-profile    [ADVANCED OPTIONS/H264]" },
    { 119, "-profile    [ADVANCED OPTIONS/H265]" },
    { 163, "-no-cutree     Use of lookahead’s lowres motion vector fields    [ADVANCED OPTIONS/H265]" },
    { 168, "-max-cll    Max. content and max. frame average light level    [ADVANCED OPTIONS/H265]" },
    { 179, "-max-cll   Max. content and max. frame average light level   [ADVANCED OPTIONS/H265]" },
    { 180, "-copytb     copy input stream time base when stream copying [ADVANCED/GOP+TS OPTIONS]" },
    { 182, "-avoid_negative_ts.      shift timestamps so they start at 0 [ADVANCED/GOP+TS OPTIONS]" },
    { 194, "-vp8flags altref   Alternate Reference Frames  [ADVANCED/VPX OPTIONS]" },
    { 205, "-arnr-type  ALTREF Noise Reduction Filter  [ADVANCED/VPX OPTIONS]" },
    { 209, "-arnr-type  ALTREF Noise Reduction Filter  [ADVANCED/VPX OPTIONS]" },
    { 207, "-overshoot-pct.  Datarate overshoot  [ADVANCED/VPX OPTIONS]" },
    { 210, "-overshoot-pct.  Datarate overshoot  [ADVANCED/VPX OPTIONS]" },
    { 208, "-undershoot-pct  Datarate undershoot  [ADVANCED/VPX OPTIONS]" },
    { 211, "-undershoot-pct  Datarate undershoot  [ADVANCED/VPX OPTIONS]" },
    { 217, "-deadline  Time to spend encoding  [ADVANCED/VPX OPTIONS]" },
};

QStringList searchLines()
{
    Functions::initialiseSearchDataBase();
    QStringList lines;
    for (const QString& line : Properties::optionDatabase)
        lines << line;
    return lines;
}

QList<int> matching(const QStringList& lines, const QString& text)
{
    QList<int> found;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(text, Qt::CaseInsensitive))
            found << i;
    }
    return found;
}

TEST(FunctionsOptionSearch, EveryLineHasItsOptionMarkerAndForm)
{
    const QStringList lines = searchLines();
    ASSERT_EQ(lines.size(), 218);

    // option, 2-9 blanks, optional description (at most 71 characters) with
    // 1-5 blanks after it, marker.
    int withoutDescription = 0;
    int expectedIndex = 0;
    for (const Block& block : kBlocks) {
        ASSERT_EQ(block.first, expectedIndex);
        for (const char* option : block.options) {
            const QString line = lines.at(expectedIndex);
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(expectedIndex).arg(line).toStdString());
            const QString head = QString::fromLatin1(option);
            const QString marker = QString::fromLatin1(block.marker);
            ASSERT_TRUE(line.startsWith(head));
            ASSERT_TRUE(line.endsWith(marker));
            const QString middle = line.mid(head.size(), line.size() - head.size() - marker.size());
            static const QRegularExpression kForm(QStringLiteral("^ {2,9}(?:(\\S.{0,69}\\S|\\S) {1,5})?$"));
            const QRegularExpressionMatch form = kForm.match(middle);
            ASSERT_TRUE(form.hasMatch());
            if (form.captured(1).isEmpty())
                ++withoutDescription;
            EXPECT_GE(line.size(), 32);
            EXPECT_LE(line.size(), 118);
            EXPECT_EQ(line.count(QLatin1Char('[')), 1);
            ++expectedIndex;
        }
    }
    EXPECT_EQ(expectedIndex, 218);
    EXPECT_EQ(withoutDescription, 22);
}

TEST(FunctionsOptionSearch, FixedLinesAreExact)
{
    const QStringList lines = searchLines();
    for (const Quoted& q : kQuoted) {
        SCOPED_TRACE(q.index);
        EXPECT_EQ(lines.value(q.index), QString::fromUtf8(q.line));
    }
    for (int i = 0; i < lines.size(); ++i) {
        if (i == 163)
            continue; // "-no-cutree" holds a right single quotation mark
        SCOPED_TRACE(i);
        EXPECT_TRUE(std::all_of(lines.at(i).cbegin(), lines.at(i).cend(), [](QChar c) { return c.unicode() < 128; }));
    }
}

TEST(FunctionsOptionSearch, FillingTwiceKeepsOneList)
{
    Functions::initialiseSearchDataBase();
    Functions::initialiseSearchDataBase();
    EXPECT_EQ(Properties::optionDatabase.size(), 218);
}

TEST(FunctionsOptionSearch, SearchesFindTheLinesOfTheirOptionsAndMarkers)
{
    const QStringList lines = searchLines();
    QList<int> h265;
    for (int i = 119; i <= 179; ++i)
        h265 << i;
    QList<int> general;
    for (int i = 13; i <= 21; ++i)
        general << i;
    for (int i = 44; i <= 57; ++i)
        general << i;

    struct Case {
        const char* text;
        QList<int> indexes;
    };
    const Case cases[] = {
        { "arnr-type", { 205, 209 } },
        { "-profile", { 93, 119, 178 } },
        { "h265", h265 },
        { "general", general },
        { "VIDEO FILTER", { 5 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(matching(lines, QString::fromLatin1(c.text)), c.indexes);
    }

    // Each routing key is found with its brackets and no line holds two.
    const char* routingKeys[] = {
        "[VIDEO OPTIONS]",
        "[AUDIO OPTIONS]",
        "[GENERAL OPTIONS]",
        "[ADVANCED/GENERAL OPTIONS]",
        "[ADVANCED/MPEG OPTIONS]",
        "[ADVANCED/MP4/MOV OPTIONS]",
        "[ADVANCED/GOP+TS OPTIONS]",
        "[ADVANCED/ MOTION ESTIMATION OPTIONS]",
        "[ADVANCED/QUANTIZER OPTIONS]",
        "[ADVANCED OPTIONS/H264]",
        "[ADVANCED OPTIONS/H265]",
        "[ADVANCED/VPX OPTIONS]",
    };
    int routed = 0;
    for (const QString& line : lines) {
        int keys = 0;
        for (const char* key : routingKeys)
            keys += line.contains(QLatin1String(key), Qt::CaseInsensitive) ? 1 : 0;
        EXPECT_LE(keys, 1) << line.toStdString();
        routed += keys;
    }
    EXPECT_EQ(routed, 202);
}

} // namespace
