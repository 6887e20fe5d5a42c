#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"

#include "core/ApplicationLog.h"
#include "core/Functions.h"
#include "core/Preferences.h"
#include "core/TextRules.h"
#include "encode/commandline/FilterEscape.h"
#include "forms/kit/DialogService.h"
#include "model/ChaptersObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/SubtitleObject.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"

#include <QFile>

#include <algorithm>
#include <QRegularExpression>

namespace EncodeFunctions {

namespace {

    // A preview is written into the private temporary folder, never beside the
    // user's files. The name keeps the output's name (its extension and any
    // segment counter) and carries the item's index, so that previews of two
    // items do not share a file.
    FileRef previewOutputFile(qint64 itemIndex, const FileRef& outputFile)
    {
        return FileRef(Paths::temporaryFolder() + QStringLiteral("/previewtemp") + QString::number(itemIndex)
            + QLatin1Char('_') + outputFile.name());
    }

    // The row of the preview-player popup that plays in the built-in pipe
    // player: "FFmpeg-Pipe" is always its first row.
    bool previewPlaysThroughPipe() { return Preferences::shared().PrefPreviewPlayer == 0; }

    // The compilers' pieces and the adjustments where they meet (steps 5 to 7).
    void compileSections(qint64 itemIndex, const batchObject& item, CommandLinePieces& pieces)
    {
        const SectionCompilers& compilers = sectionCompilers();
        const GeneralObject& general = *item.EncodeGeneralObject.front();

        const QString escapedSource = ShellWords::escape(item.sourcePath.path());
        pieces.inputPart = QStringLiteral(" -i ") + escapedSource;

        // The video compiler runs first: the later compilers read what it sets.
        videoSection = compilers.video(itemIndex);
        pieces.mappingPart = compilers.mapping(itemIndex);
        pieces.audioPart = compilers.audio(itemIndex);
        pieces.generalPart = compilers.general(itemIndex);
        pieces.advancedPart = compilers.advanced(itemIndex);
        pieces.metadataPart = compilers.metadata(itemIndex);
        pieces.miscPart = compilers.misc(itemIndex);
        pieces.subtitlePart = compilers.subtitle(itemIndex);
        pieces.audioFilterPart = compilers.audioFilter(itemIndex);

        if (TextRules::contains(escapedSource, u".exr"))
            preOptionSection += QStringLiteral(" -apply_trc iec61966_2_1");
        if (skipMapping)
            pieces.mappingPart = mappingWithoutAudio;
        if (TextRules::contains(pieces.audioFilterPart, u"loudnorm="))
            pieces.audioPart = TextRules::replaceFirst(pieces.audioPart, u"c:a aac_at", u"c:a aac");
        // Burning image subtitles in takes the place of the video filter chain.
        if (OverlayHardburningSubtitles.isEmpty())
            pieces.videoFilterPart = compilers.videoFilter(itemIndex);
        // Lines of the user's option texts are words of the one command line.
        const auto oneLine = [](QString text) { return text.replace(u'\r', u' ').replace(u'\n', u' '); };
        pieces.customDecodeOptions = oneLine(general.EncodeOption_Customdecodeoptions);
        pieces.customEncodeOptions = oneLine(general.EncodeOption_CustomEncodeoptions);
        ExtraInputFiles += compilers.chapter(itemIndex);
        // After the video filter chain: the item's own trimming wins over a
        // "Time Trimmer" filter.
        compilers.trimming(itemIndex);
    }

    // The user's own options replace generated pieces (step 9.14).
    void applyExclusion(const GeneralObject& general, CommandLinePieces& pieces)
    {
        if (general.EncodeOption_CustomEncodeoptions.isEmpty() && general.EncodeOption_Customdecodeoptions.isEmpty())
            return;
        const Integer exclude = general.EncodeOption_ExcludeOptions;
        if (exclude < 1 || exclude > 3)
            return;
        preOptionSection.clear();
        ExtraInputFiles.clear();
        TrimSSValue.clear();
        TrimTValue.clear();
        pieces.mappingPart.clear();
        pieces.subtitlePart.clear();
        pieces.generalPart.clear();
        pieces.advancedPart.clear();
        gifPaletteGraph = false; // the palette graph goes with the advanced part
        pieces.miscPart.clear();
        pieces.metadataPart.clear();
        pieces.separateOutputsPart.clear();
        if (exclude == 1 || exclude == 3) { // the audio options go
            pieces.audioPart.clear();
            pieces.audioFilterPart.clear();
        }
        if (exclude == 2 || exclude == 3) { // the video options go
            videoSection.clear();
            pieces.videoFilterPart.clear();
        }
    }

    // Steps 9.1 to 9.14, for every mode.
    void finishPieces(qint64 itemIndex, batchObject& item, const BuildRequest& request, CommandLinePieces& pieces)
    {
        const QString& mode = request.mode;
        const GeneralObject& general = *item.EncodeGeneralObject.front();
        const SectionCompilers& compilers = sectionCompilers();

        if (!TextRules::equals(mode, kModeITM) && Functions::IsImageFile(item.sourcePath)) {
            pieces.customDecodeOptions += QStringLiteral(" -loop 1");
            pieces.customEncodeOptions += QStringLiteral(" -shortest");
        }

        // Soft subtitles the line maps and codes stay beside burnt-in ones;
        // without them "-sn" keeps ffmpeg from adding the burnt-in stream as
        // a track too.
        const bool keepsSoftSubtitles = pieces.subtitlePart.contains(QStringLiteral(" -c:s"));
        const QString noSubtitleTracks = keepsSoftSubtitles ? QString() : QStringLiteral(" -sn");
        if (!SubtitleHardBurningFilterText.isEmpty()) {
            // The subtitles filter joins the bare video filter chain, and the
            // whole chain goes into the line as one word.
            QString chain = SubtitleHardBurningFilterText;
            if (!videoFilterChain.isEmpty()) {
                chain = general.HardburnChainPosition == 0
                    ? SubtitleHardBurningFilterText + QLatin1Char(',') + videoFilterChain
                    : videoFilterChain + QLatin1Char(',') + SubtitleHardBurningFilterText;
            }
            if (videoFilterChain.isEmpty() && !pieces.videoFilterPart.isEmpty())
                pieces.videoFilterPart += noSubtitleTracks; // a complex graph stands in for the chain
            else
                pieces.videoFilterPart = QStringLiteral(" -vf ") + FilterEscape::argument(chain) + noSubtitleTracks;
        }
        if (!OverlayHardburningSubtitles.isEmpty()) {
            isOverlayHardburningSubtitles = true;
            useMapping = false;
            pieces.videoFilterPart += OverlayHardburningSubtitles + QStringLiteral(" -sn");
        }
        if (item.EncodeSubtitleObjects.empty() && !general.EncodeOption_AllwayAllStream
            && !TextRules::equals(mode, kModeConcatMerge))
            pieces.videoFilterPart += QStringLiteral(" -sn");
        pieces.videoFilterPart += addLaterText;

        if (item.EncodeAudioSplitChannels)
            pieces.separateOutputsPart = compilers.splitAudioChannels(itemIndex, pieces.outputFile);
        if (!AudioSeperateFileText.isEmpty())
            pieces.separateOutputsPart = AudioSeperateFileText;
        if (!FramePackSecondInputFile.isEmpty())
            ExtraInputFiles = QStringLiteral(" -i ") + ShellWords::escape(FramePackSecondInputFile);

        if (TextRules::equals(mode, kModePreview) && request.mute)
            pieces.audioPart = QStringLiteral(" -an");
        if (Properties::DonUseAudioForPreview)
            pieces.audioPart = QStringLiteral(" -an");

        item.StatusOutputFileText = ShellWords::escape(pieces.outputFile.path());
        // The image-subtitle graph selects the output's streams itself.
        if (!OverlayHardburningSubtitles.isEmpty())
            pieces.mappingPart.clear();
        else if (isOverlayHardburningSubtitles)
            pieces.mappingPart = mappingWithoutAudio;
        if (!pieces.customEncodeOptions.isEmpty())
            pieces.customEncodeOptions.prepend(QLatin1Char(' '));
        applyExclusion(general, pieces);
        applyGifPalette(pieces);
        applyHardwareUpload(item, pieces);
    }

    // The preview width of the preferences as the line may carry it: a whole
    // number of pixels above 0. Anything else gives the usual 800, and the
    // log says why.
    QString previewWidthText(const QString& typed)
    {
        static const QRegularExpression width(QStringLiteral("^\\d{1,5}$"));
        const QString text = typed.trimmed();
        if (width.match(text).hasMatch() && text.toInt() > 0)
            return text;
        const QString usual = Preferences().PrefffPlayWidth;
        ApplicationLog::addEntry(QStringLiteral("Preview width \"%1\" is not a width").arg(typed),
            QStringLiteral("The preview is %1 pixels wide. Please set a whole number of pixels in the preferences.\n")
                .arg(usual));
        return usual;
    }

    // The custom preview size of the pipe player: the frame size of the video
    // piece scaled to the width chosen in the preferences, both sides even.
    void applyCustomPreviewSize(const batchObject& item)
    {
        const Preferences& prefs = Preferences::shared();
        if (prefs.Prefffplaysettings != 1 || TextRules::contains(item.EncodePreset, u"AVC-Intra"))
            return;
        if (!TextRules::contains(videoSection, u"-s "))
            return;
        for (const char16_t* kept : { u"-c:v dvvideo", u"-c:v dnxhd", u"-c:v avui", u"-c:v hap" }) {
            if (TextRules::contains(videoSection, kept))
                return;
        }
        const int sizeStart = TextRules::position(videoSection, u"-s ");
        const int sizeEnd = TextRules::position(videoSection, u" ", sizeStart + 3);
        // A size at the very end of the video piece runs to its end.
        const QString sizeText
            = TextRules::mid(videoSection, sizeStart, sizeEnd == 0 ? -1 : sizeEnd - sizeStart).trimmed();
        const int times = TextRules::position(sizeText, u"x");
        if (times == 0)
            return;
        const double width = TextRules::numberValue(TextRules::mid(sizeText, 3, times - 3));
        const double height = TextRules::numberValue(TextRules::mid(sizeText, times + 1));
        if (width <= 0 || height <= 0)
            return;
        const double ratio = width / height;

        QString widthText = previewWidthText(prefs.PrefffPlayWidth);
        const double previewWidth = TextRules::numberValue(widthText);
        qint64 previewHeight = TextRules::truncated(previewWidth / ratio);
        if (TextRules::truncated(previewWidth) % 2 != 0)
            widthText = QString::number(TextRules::truncated(previewWidth) + 1);
        if (previewHeight % 2 != 0)
            previewHeight += 1;
        videoSection = TextRules::replaceFirst(videoSection, sizeText,
            QStringLiteral(" -s ") + widthText + QLatin1Char('x') + QString::number(previewHeight));
    }

    // The single-pass line (step 11), and its pipe route for the built-in
    // preview player.
    void buildSinglePassLine(const batchObject& item, const QString& mode, CommandLinePieces& pieces, QString& line)
    {
        pieces.outputPart = ShellWords::escape(pieces.outputFile.path());
        if (TextRules::equals(mode, kModePreview) && previewPlaysThroughPipe()) {
            pieces.separateOutputsPart.clear();
            TrimTValue.clear();
            pieces.metadataPart.clear();
            QString format = QStringLiteral("nut");
            for (const char16_t* codec : { u"-c:v avrp", u"-c:v qtrle", u"-c:v dnxhd", u"-c:v avui" }) {
                if (TextRules::contains(videoSection, codec))
                    format = QStringLiteral("matroska");
            }
            pieces.miscPart = TextRules::replaceFirst(pieces.miscPart, u"-tag:v hvc1", u"");
            pieces.outputPart = QStringLiteral(" -f ") + format + QStringLiteral(" pipe:1");
            applyCustomPreviewSize(item);
        }
        line = joinLine(pieces, QString(), true, pieces.advancedPart, outputEnd(pieces));
    }

} // namespace

BatchItem batchItemAt(qint64 itemIndex)
{
    if (itemIndex < 0 || itemIndex >= Properties::batchList.size())
        return {};
    return Properties::batchList.at(itemIndex);
}

bool itemIsBusy(const batchObject& item)
{
    const batchObject::RunSnapshot run = item.runSnapshot();
    return run.status != batchObject::kStatusIdle || run.IsConverting || run.engineRunning;
}

const GeneralObject& generalSettings(const batchObject& item)
{
    static const GeneralObject defaults;
    return item.EncodeGeneralObject.empty() || !item.EncodeGeneralObject.front() ? defaults
                                                                                 : *item.EncodeGeneralObject.front();
}

const AdvancedObject& advancedSettings(const batchObject& item)
{
    static const AdvancedObject defaults;
    return item.EncodeAdvancedObject.empty() || !item.EncodeAdvancedObject.front() ? defaults
                                                                                   : *item.EncodeAdvancedObject.front();
}

SectionCompilers SectionCompilers::defaults()
{
    SectionCompilers c;
    c.video = compileVideoOptions;
    c.mapping = compileMapping;
    c.audio = compileAudioOptions;
    c.general = compileGeneralOptions;
    c.advanced = compileAdvancedOptions;
    c.metadata = compileMetadataOptions;
    c.misc = compileMiscOptions;
    c.subtitle = compileSubtitleOptions;
    c.audioFilter = compileAudioFilterOptions;
    c.videoFilter = compileVideoFilterOptions;
    c.chapter = compileChapter;
    c.trimming = compileTrimming;
    c.splitAudioChannels = SplitAudioChannelsCommandline;
    return c;
}

SectionCompilers& sectionCompilers()
{
    static SectionCompilers compilers = SectionCompilers::defaults();
    return compilers;
}

QString joinLine(const CommandLinePieces& pieces, const QString& passPart, bool withAudio, const QString& advancedPart,
    const QString& end)
{
    QString line;
    line.reserve(512);
    line += pieces.customDecodeOptions;
    line += preOptionSection;
    line += TrimSSValue;
    line += pieces.inputPart;
    line += ExtraInputFiles;
    line += passPart;
    line += pieces.mappingPart;
    line += TargetOption;
    if (withAudio)
        line += pieces.audioPart;
    line += videoSection;
    line += pieces.subtitlePart;
    line += pieces.generalPart;
    line += advancedPart;
    line += pieces.miscPart;
    line += pieces.audioFilterPart;
    line += pieces.videoFilterPart;
    line += pieces.metadataPart;
    line += pieces.customEncodeOptions;
    line += TrimTValue;
    line += end;
    return line;
}

QString outputEnd(const CommandLinePieces& pieces)
{
    return QStringLiteral(" -y ") + pieces.outputPart + pieces.separateOutputsPart;
}

bool createCommandLine(qint64 itemIndex, const BuildRequest& request)
{
    const QString& mode = request.mode;
    const BatchItem item = batchItemAt(itemIndex);
    if (!item || item->EncodeGeneralObject.empty() || !item->EncodeGeneralObject.front())
        return false;
    const GeneralObject& general = *item->EncodeGeneralObject.front();
    // Chapter markers that came with a preset have no chapter file yet: the
    // source's own chapters make it, so that the line never names a missing
    // input.
    if (std::any_of(item->EncodeChaptersObjects.begin(), item->EncodeChaptersObjects.end(),
            [](const auto& chapters) { return chapters && chapters->ChaptersCreateChapterMarkers; }))
        Functions::exportChapterTempFile(itemIndex);

    resetBuildVariables();
    CommandLinePieces pieces;

    pieces.outputFile = createOutputFile(item->sourcePath, itemIndex);
    if (pieces.outputFile.isAbsent()) {
        DialogService::message(QStringLiteral("No output file can be made for \"%1\".\n\n"
                                              "Please check that the destination folder exists and can be written.")
                                   .arg(item->sourcePath.name()));
        return false;
    }
    item->outputFile = pieces.outputFile;
    // An item compiled again while it is queued may get another name: the
    // index of a start of many items learns it.
    notePlannedOutput(item);
    if (TextRules::equals(mode, kModePreview)) {
        pieces.outputFile = previewOutputFile(itemIndex, item->outputFile);
        item->outputPreviewFile = pieces.outputFile;
        QFile::remove(pieces.outputFile.path());
    }
    separateOutputsBase = pieces.outputFile;
    item->checkCropDetectSize = false;

    compileSections(itemIndex, *item, pieces);

    bool shaped = true;
    if (TextRules::equals(mode, kModePreview))
        previewStartStep(request, pieces);
    else if (TextRules::equals(mode, kModeComplexFilterMerge))
        shaped = mergeComplexFilterStep(itemIndex, pieces);
    else if (TextRules::equals(mode, kModeConcatMerge))
        shaped = mergeConcatStep(itemIndex, request, pieces);
    else if (TextRules::equals(mode, kModeITM))
        shaped = imagesToMovieStep(itemIndex, request, pieces);
    if (!shaped)
        return false;

    finishPieces(itemIndex, *item, request, pieces);
    // A compiler told the user why this item cannot be converted.
    if (buildRefused)
        return false;

    bool built = true;
    if (TextRules::equals(mode, kModeMakeISO)) {
        built = buildDiscImageLine(itemIndex, pieces);
    } else if (TextRules::equals(mode, kModeITM)) {
        built = buildImagesToMovieLine(itemIndex, pieces);
    } else if (TextRules::equals(mode, kModeDash)) {
        built = buildDashLines(itemIndex, pieces);
    } else if (general.EncodeOption_XPassEncoding == 0) {
        QString line;
        buildSinglePassLine(*item, mode, pieces, line);
        item->withRunLock([&](batchObject& it) {
            it.encode_FFmpegCommandLine = line;
            it.encode_FFmpegCommandLinePass1.clear();
            it.encode_FFmpegCommandLinePass3.clear();
        });
    } else if (general.EncodeOption_XPassEncoding == 1 || general.EncodeOption_XPassEncoding == 2) {
        pieces.outputPart = ShellWords::escape(pieces.outputFile.path());
        built = buildMultiPassLines(itemIndex, pieces, int(general.EncodeOption_XPassEncoding) + 1);
    }
    // Any other pass count builds no line: the item keeps the lines it had.
    if (!built)
        return false;

    item->StatusOutputText = pieces.outputFile.path();
    return true;
}

} // namespace EncodeFunctions
