#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_SubtitleSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "core/ApplicationLog.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "model/Properties.h"
#include "model/SubtitleObject.h"
#include "platform/ShellWords.h"

namespace EncodeFunctions {

namespace {

    const QString kNoHardburnSupport = QStringLiteral("The installed FFmpeg does not support hardburn subtitles.\n\n"
                                                      "Process will continue without subtitiles.");

    // A colour in the order of the subtitle style format: blue, green, red,
    // two upper-case hexadecimal digits each.
    QString styleColour(const Colour& colour)
    {
        auto two = [](int component) { return QStringLiteral("%1").arg(component, 2, 16, QLatin1Char('0')).toUpper(); };
        return two(colour.blue()) + two(colour.green()) + two(colour.red());
    }

    // The style-format alignment of each row of the position menu ("Default",
    // "Bottom left" ... "Middle right"): 1 to 3 along the bottom, plus 4 for
    // the top row, plus 8 for the middle row.
    QString alignmentField(qint64 row)
    {
        static constexpr int kAlignments[] = { 0, 1, 2, 3, 5, 6, 7, 9, 10, 11 };
        if (row < 1 || row > 9)
            return QString();
        return QStringLiteral(",Alignment=") + QString::number(kAlignments[row]);
    }

    // What a burn-in is drawn from.
    enum class BurnSource { File, SourceStream };

    // The force_style value: the style fields that override the subtitles'
    // own. Unset font, size and colour get their defaults, kept in the
    // object. A file's text colour is written with its alpha ("&H00"), a
    // stream's without; both are opaque.
    QString forcedStyle(SubtitleObject& subtitle, BurnSource source)
    {
        if (subtitle.HardburnForceFont.isEmpty())
            subtitle.HardburnForceFont = QStringLiteral("Arial Unicode");
        if (subtitle.HardburnForceSize.isEmpty())
            subtitle.HardburnForceSize = source == BurnSource::File ? QStringLiteral("20") : QStringLiteral("16");
        const Colour& colour = subtitle.HardburnForceColor;
        if (colour.red() == 0 && colour.green() == 0 && colour.blue() == 0)
            subtitle.HardburnForceColor = Colour { 0xFFFFFF };

        QString style = QStringLiteral("FontName=") + subtitle.HardburnForceFont;
        style += QStringLiteral(",Fontsize=") + subtitle.HardburnForceSize;
        style += QStringLiteral(",PrimaryColour=&H") + (source == BurnSource::File ? QStringLiteral("00") : QString())
            + styleColour(subtitle.HardburnForceColor);
        if (subtitle.HardburningForceBackground) {
            // A box behind the text; its transparency is the colour's alpha.
            style += QStringLiteral(",BorderStyle=4");
            style += QStringLiteral(",BackColour=&H")
                + QString::number(subtitle.HardburnForceTransparency, 16).toUpper()
                + styleColour(subtitle.HardburnForceOutlineColor);
        }
        style += alignmentField(subtitle.HardburnForceAlignment);
        return style;
    }

    // The subtitles filter for `path` (and `streamOptions` such as ":si=0"),
    // with the character set and the forced style: bare filtergraph text,
    // which the assembly joins with the item's chain and quotes as a whole.
    QString subtitlesFilter(
        SubtitleObject& subtitle, const QString& path, const QString& streamOptions, BurnSource source)
    {
        QString filter = QStringLiteral("subtitles=") + FilterEscape::filePath(path) + streamOptions;
        if (!subtitle.CharsetEncoding.isEmpty() && !TextRules::equals(subtitle.CharsetEncoding, u"Auto"))
            filter += QStringLiteral(":charenc=") + FilterEscape::filterValue(subtitle.CharsetEncoding.toLower());
        if (subtitle.HardburnForceStyle)
            filter += QStringLiteral(":force_style=") + FilterEscape::filterValue(forcedStyle(subtitle, source));
        return filter;
    }

    // The output audio streams of an item whose video comes out of the
    // image-subtitle graph, which replaces the item's mapping. A stream of an
    // external file is taken from that file's input, counted as the mapping
    // counts them; a stream written to a file of its own keeps its own
    // selection there.
    QString overlayAudioMaps(const batchObject& item)
    {
        QString maps;
        qint64 externalInput = 0;
        for (const auto& audio : item.EncodeAudioStreamsObjects) {
            const bool external = !audio->ExternalFile.isAbsent();
            if (external)
                ++externalInput;
            if (audio->EncodeAudioSaveSeperate)
                continue;
            if (!external) {
                maps += QStringLiteral(" -map 0:a:") + QString::number(audio->streamID);
                continue;
            }
            const QString fileId = streamIdOfLine(lineOfText(audio->ExternalaudioStreams, audio->streamID + 1));
            if (fileId.isEmpty())
                continue;
            const qsizetype colon = fileId.indexOf(u':');
            maps += QStringLiteral(" -map ") + QString::number(externalInput) + u':'
                + ShellWords::escape(colon < 0 ? fileId : fileId.mid(colon + 1));
        }
        return maps;
    }

    // The module texts the video filter compiler may change besides its
    // result.
    struct VideoFilterEffects {
        QString videoSection = EncodeFunctions::videoSection;
        QString preOptionSection = EncodeFunctions::preOptionSection;
        QString addLaterText = EncodeFunctions::addLaterText;
        QString FramePackSecondInputFile = EncodeFunctions::FramePackSecondInputFile;
        QString videoFilterChain = EncodeFunctions::videoFilterChain;

        void restore() const
        {
            EncodeFunctions::videoSection = videoSection;
            EncodeFunctions::preOptionSection = preOptionSection;
            EncodeFunctions::addLaterText = addLaterText;
            EncodeFunctions::FramePackSecondInputFile = FramePackSecondInputFile;
            EncodeFunctions::videoFilterChain = videoFilterChain;
        }
    };

} // namespace

void fontConfigurationStep() { writeFontsConfFile(); }

void burnInFile(SubtitleStep& step)
{
    if (!Properties::HardburnSupport) {
        DialogService::message(kNoHardburnSupport);
        return;
    }
    const FileRef& file = step.subtitle.ExternalHardburningSubtitleFile;
    if (file.isAbsent()) {
        DialogService::message(
            QStringLiteral("No external subtitle file selected.\n\nHardburning subitles will be skipped."));
        return;
    }
    if (!file.exists()) {
        DialogService::message(QStringLiteral("The subtitle file \"%1\" cannot be found.\n\n"
                                              "The conversion continues without burning it in.")
                                   .arg(file.path()));
        ApplicationLog::addEntry(QStringLiteral("Burnt-in subtitles left out: the subtitle file ") + file.path()
            + QStringLiteral(" cannot be found"));
        return;
    }
    SubtitleHardBurningFilterText = subtitlesFilter(step.subtitle, file.path(), QString(), BurnSource::File);
}

void burnInStream(SubtitleStep& step)
{
    if (!Properties::HardburnSupport) {
        DialogService::message(kNoHardburnSupport);
        return;
    }
    const qint64 stream = step.subtitle.StreamHardBurnStreamID;
    const QString line = stream < 0 ? QString() : lineOfText(step.item.SubtitlesStreams, stream + 1);
    if (isImageSubtitleLine(line)) {
        burnInImageStream(step);
        return;
    }
    const QString source = step.item.sourcePath.path();
    if (!extractSubtitleStream(ShellWords::escape(source), step.itemIndex, step.objectIndex)) {
        DialogService::message(QStringLiteral("Error reading subtitles.\n\n"
                                              "The embedded subtitle format (probably image subtitles) is not "
                                              "suitable for hardburn subtitles.\r"
                                              "Kivoset will skip hardburning subtitles."));
        return;
    }
    SubtitleHardBurningFilterText = subtitlesFilter(
        step.subtitle, source, QStringLiteral(":si=") + QString::number(stream), BurnSource::SourceStream);
}

void burnInImageStream(SubtitleStep& step)
{
    const batchObject& item = step.item;
    const QString stream = QString::number(step.subtitle.StreamHardBurnStreamID);
    const QString audioMaps = overlayAudioMaps(item);

    // The item's video filters run in front of the overlay. A chain of
    // filters joins the graph; a graph of their own cannot.
    const VideoFilterEffects before;
    const QString videoFilters = sectionCompilers().videoFilter(step.itemIndex);
    QString filterPart;
    if (!videoFilters.trimmed().isEmpty()) {
        const ShellWords::SplitResult words = ShellWords::split(videoFilters);
        if (!words.ok() || words.words.size() != 2 || words.words.at(0) != u"-vf") {
            before.restore();
            DialogService::message(QStringLiteral("The video filters of this item build a filter graph of their own, "
                                                  "which cannot be combined with burnt-in image subtitles.\n\n"
                                                  "The conversion continues without burning in these subtitles."));
            ApplicationLog::addEntry(QStringLiteral("Burnt-in image subtitles left out of ") + item.sourcePath.path()
                + QStringLiteral(": the video filters build a filter graph of their own"));
            return;
        }
        filterPart = u' ' + words.words.at(1) + QStringLiteral("[b];[b]");
    }

    QString graph;
    if (step.subtitle.HardburningScaler) {
        // Video and subtitle pictures both at the output size; the item's
        // filters take no part.
        QString size = TextRules::replaceFirst(ScreenSizeBuffer, u" -s ", u"");
        size = TextRules::replaceFirst(size, u"x", u":");
        graph = QStringLiteral("[0:v]scale=") + size + QStringLiteral("[video];[0:s:") + stream
            + QStringLiteral("]scale=") + size + QStringLiteral("[sub];[video][sub]overlay[out]");
    } else {
        graph
            = QStringLiteral("[0:v]") + filterPart + QStringLiteral("[0:s:") + stream + QStringLiteral("]overlay[out]");
    }
    OverlayHardburningSubtitles = QStringLiteral(" -filter_complex ") + FilterEscape::argument(graph)
        + QStringLiteral(" -map [out] ") + audioMaps;
    preOptionSection += dvdPaletteOption(item.sourcePath);
}

} // namespace EncodeFunctions
