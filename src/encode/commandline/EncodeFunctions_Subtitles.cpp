#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_SubtitleSteps.h"

#include "core/ApplicationLog.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "model/SubtitleObject.h"
#include "platform/ShellWords.h"

namespace EncodeFunctions {

namespace {

    // A subtitle file that holds DVD bitmap subtitles, told by its name.
    bool isDvdSubtitleFile(const FileRef& file)
    {
        const QString name = file.name();
        return TextRules::contains(name, u".sub") || TextRules::contains(name, u".idx")
            || TextRules::contains(name, u".mks");
    }

    bool containerIs(const batchObject& item, QStringView key)
    {
        return TextRules::contains(item.EncodeContainer, key);
    }

    // The text-subtitle codec a container holds; empty where it has no rule.
    QString textCodec(const batchObject& item)
    {
        if (containerIs(item, u"MKV"))
            return QStringLiteral("srt");
        if (containerIs(item, u"MOV") || containerIs(item, u"MP4"))
            return QStringLiteral("mov_text");
        if (containerIs(item, u"WEBM"))
            return QStringLiteral("webvtt");
        return {};
    }

    // The codec of a soft stream from an external file; empty where the
    // container has no rule for the file.
    QString externalFileCodec(const batchObject& item, const FileRef& file)
    {
        QString codec;
        if (isDvdSubtitleFile(file)) {
            if (containerIs(item, u"MP4"))
                codec = QStringLiteral("dvd_subtitle");
            if (containerIs(item, u"MKV"))
                codec = QStringLiteral("dvd_subtitle");
            if (containerIs(item, u"VOB"))
                codec = QStringLiteral("dvd_subtitle");
            if (containerIs(item, u"WEBM"))
                codec = QStringLiteral("webvtt");
            return codec;
        }
        codec = textCodec(item);
        if (containerIs(item, u"MKV") && TextRules::contains(file.name(), u".ass"))
            codec = QStringLiteral("ass");
        return codec;
    }

    // The codec of a soft stream taken from the source, by the container and
    // the source stream's probe line; "copy" where no rule applies.
    QString sourceStreamCodec(const batchObject& item, const QString& line)
    {
        QString codec = textCodec(item);
        const QString dvdOrDvb
            = containerIs(item, u"MPEG TS") ? QStringLiteral("dvb_subtitle") : QStringLiteral("dvd_subtitle");
        if (TextRules::contains(line, u"dvd_sub"))
            codec = dvdOrDvb;
        if (TextRules::contains(line, u"dvb_sub"))
            codec = dvdOrDvb;
        if (TextRules::contains(line, u"pgs")) {
            codec = QStringLiteral("dvd_subtitle");
            if (containerIs(item, u"MKV"))
                codec = QStringLiteral("copy");
        }
        if (codec.isEmpty())
            codec = QStringLiteral("copy");
        return codec;
    }

    bool namesImageSubtitles(const QString& line)
    {
        return TextRules::contains(line, u"dvd_sub") || TextRules::contains(line, u"dvb_sub")
            || TextRules::contains(line, u"pgs");
    }

    // A copied text subtitle stream survives only where the container
    // carries that codec as it is: a timed-text stream in a 3GP file. Every
    // other container without a text rule refuses it (AVI, FLV, OGG ...) or
    // writes it as an unreadable data stream (MPEG TS).
    bool containerCarriesCopiedText(const batchObject& item, const QString& line)
    {
        return containerIs(item, u"3GP") && TextRules::contains(line, u"mov_text");
    }

    SoftSubtitlePlan leftOut(SoftSubtitleFate fate, const QString& reason, const QString& streamLine = QString())
    {
        SoftSubtitlePlan plan;
        plan.fate = fate;
        plan.reason = reason;
        plan.streamLine = streamLine;
        return plan;
    }

    // The three letters of a language entry such as "English [eng]": those
    // after its first "[", else its first three.
    QString languageCode(const QString& language)
    {
        const qsizetype open = language.indexOf(u'[');
        return open >= 0 ? language.mid(open + 1, 3) : language.left(3);
    }

    bool hasLanguage(const SubtitleObject& subtitle)
    {
        return !subtitle.StreamLangauge.isEmpty() && !TextRules::equals(subtitle.StreamLangauge, u"Default");
    }

    QString languageOption(const SubtitleObject& subtitle, const QString& number)
    {
        if (!hasLanguage(subtitle))
            return QString();
        return QStringLiteral(" -metadata:s:s:") + number + QStringLiteral(" language=")
            + ShellWords::escape(languageCode(subtitle.StreamLangauge));
    }

    QString titleOption(const SubtitleObject& subtitle, const QString& number)
    {
        if (subtitle.StreamName.isEmpty())
            return QString();
        return QStringLiteral(" -metadata:s:s:") + number + QStringLiteral(" title=")
            + doubleQuoted(subtitle.StreamName);
    }

    // The stream's default and forced marks. Unmarked, it is cleared
    // explicitly when the item has other subtitles, which could carry marks
    // of their own.
    QString dispositionOption(const batchObject& item, const SubtitleObject& subtitle, const QString& number)
    {
        const QString option = QStringLiteral(" -disposition:s:") + number;
        if (subtitle.setasdefault && subtitle.setasforced)
            return option + QStringLiteral(" default+forced");
        if (subtitle.setasdefault)
            return option + QStringLiteral(" default");
        if (subtitle.setasforced)
            return option + QStringLiteral(" forced");
        if (item.EncodeSubtitleObjects.size() >= 2)
            return option + QStringLiteral(" 0");
        return QString();
    }

    QString codecOption(qint64 outputIndex, const QString& codec)
    {
        if (outputIndex == 0)
            return QStringLiteral(" -c:s ") + codec;
        return QStringLiteral(" -c:s:") + QString::number(outputIndex) + u' ' + codec;
    }

    // Which object an entry of the log speaks of.
    QString describe(const batchObject& item, const SubtitleObject& subtitle)
    {
        if (subtitle.SoftUseExternalFile)
            return QStringLiteral("the subtitle file ") + subtitle.ExternalSoftSubtitleFile.path();
        const QString line
            = subtitle.StreamCopy >= 1 ? lineOfText(item.SubtitlesStreams, subtitle.StreamCopy) : QString();
        if (line.trimmed().isEmpty())
            return QStringLiteral("a subtitle stream of ") + item.sourcePath.path();
        return QStringLiteral("the subtitle stream \"") + line.trimmed() + QStringLiteral("\" of ")
            + item.sourcePath.path();
    }

    // The steps that add no stream say so in the log; a missing file also
    // tells the user.
    void reportLeftOut(const SubtitleStep& step, const SoftSubtitlePlan& plan)
    {
        if (plan.fate == SoftSubtitleFate::MissingFile) {
            DialogService::message(QStringLiteral("The subtitle file \"%1\" cannot be found.\n\n"
                                                  "The conversion continues without it.")
                                       .arg(step.subtitle.ExternalSoftSubtitleFile.path()));
        }
        ApplicationLog::addEntry(QStringLiteral("Soft subtitle left out: ") + describe(step.item, step.subtitle)
            + QStringLiteral(" (") + plan.reason + QStringLiteral(")"));
    }

} // namespace

bool isImageSubtitleLine(const QString& streamLine)
{
    return TextRules::contains(streamLine, u"pgs_subtitle") || TextRules::contains(streamLine, u"dvd_subtitle")
        || TextRules::contains(streamLine, u"dvb_subtitle");
}

QString dvdPaletteOption(const FileRef& source)
{
    if (!TextRules::equals(nameExtension(source.name()), u"VOB"))
        return QString();
    const FileRef palette(source.parentPath() + u'/' + nameWithoutExtension(source.name()) + QStringLiteral(".IFO"));
    if (!palette.exists())
        return QString();
    return QStringLiteral(" -ifo_palette ") + ShellWords::escape(palette.path());
}

SoftSubtitlePlan planSoftSubtitle(const batchObject& item, const SubtitleObject& subtitle)
{
    if (subtitle.SoftUseExternalFile) {
        const FileRef& file = subtitle.ExternalSoftSubtitleFile;
        if (file.isAbsent())
            return leftOut(SoftSubtitleFate::NoFile, QStringLiteral("no file is chosen"));
        if (!file.exists())
            return leftOut(SoftSubtitleFate::MissingFile, QStringLiteral("the file cannot be found"));
        if (isDvdSubtitleFile(file) && containerIs(item, u"MOV"))
            return leftOut(SoftSubtitleFate::RefusedInMov, QStringLiteral("DVD subtitles in a MOV container"));
        const QString codec = externalFileCodec(item, file);
        if (codec.isEmpty()) {
            return leftOut(SoftSubtitleFate::ContainerCannotHold,
                QStringLiteral("a ") + item.EncodeContainer + QStringLiteral(" container has no codec for it"));
        }
        // ffmpeg converts picture subtitles only into picture subtitles.
        if (isDvdSubtitleFile(file) && codec == u"webvtt") {
            return leftOut(SoftSubtitleFate::ContainerCannotHold,
                QStringLiteral("a WEBM container holds only WebVTT text subtitles"));
        }
        SoftSubtitlePlan plan;
        plan.codec = codec;
        return plan;
    }

    const QString line = lineOfText(item.SubtitlesStreams, subtitle.StreamCopy);
    // The mapping selects the stream by the id its probe line names.
    if (streamIdOfLine(line).isEmpty())
        return leftOut(SoftSubtitleFate::NoSourceStream, QStringLiteral("no stream of the source is chosen"), line);
    const QString codec = sourceStreamCodec(item, line);
    if (codec == u"copy" && !namesImageSubtitles(line) && !containerCarriesCopiedText(item, line)) {
        return leftOut(SoftSubtitleFate::ContainerCannotHold,
            QStringLiteral("a ") + item.EncodeContainer
                + QStringLiteral(" container cannot carry the text subtitle stream"),
            line);
    }
    if (containerIs(item, u"WEBM") && namesImageSubtitles(line)) {
        return leftOut(SoftSubtitleFate::ContainerCannotHold,
            QStringLiteral("a WEBM container holds only WebVTT text subtitles"), line);
    }
    SoftSubtitlePlan plan;
    plan.codec = codec;
    plan.streamLine = line;
    return plan;
}

QString softSubtitleMaps(const batchObject& item, qint64& nextInput)
{
    std::vector<SoftSubtitlePlan> plans;
    for (const auto& subtitle : item.EncodeSubtitleObjects) {
        if (!TextRules::equals(subtitle->Type, u"soft"))
            continue;
        plans.push_back(planSoftSubtitle(item, *subtitle));
        // The item's soft subtitles are dropped as a whole.
        if (plans.back().fate == SoftSubtitleFate::RefusedInMov)
            return QString();
    }
    QString maps;
    size_t p = 0;
    for (const auto& subtitle : item.EncodeSubtitleObjects) {
        if (!TextRules::equals(subtitle->Type, u"soft"))
            continue;
        const SoftSubtitlePlan& plan = plans[p++];
        if (plan.fate != SoftSubtitleFate::Added)
            continue;
        if (subtitle->SoftUseExternalFile) {
            maps += QStringLiteral(" -map ") + QString::number(nextInput) + QStringLiteral(":0");
            ++nextInput;
        } else {
            maps += QStringLiteral(" -map ") + ShellWords::escape(streamIdOfLine(plan.streamLine));
        }
    }
    return maps;
}

void softSubtitleFromFile(SubtitleStep& step)
{
    const SoftSubtitlePlan plan = planSoftSubtitle(step.item, step.subtitle);
    switch (plan.fate) {
    case SoftSubtitleFate::Added:
        break;
    case SoftSubtitleFate::NoFile:
        DialogService::message(QStringLiteral("No Subtitle file selected."));
        return;
    case SoftSubtitleFate::RefusedInMov:
        DialogService::message(QStringLiteral("The selected subtitle file cannot be used in MOV containers.\n\n"
                                              "Try using a MP4 container instead\n"
                                              "Subtitles are now ignored."));
        step.compile.refused = true;
        return;
    default:
        reportLeftOut(step, plan);
        return;
    }
    const SubtitleObject& subtitle = step.subtitle;
    SubtitleCompile& compile = step.compile;
    const QString number = QString::number(compile.outputIndex);

    compile.codec = plan.codec;
    compile.section += codecOption(compile.outputIndex, compile.codec);

    if (!TextRules::equals(subtitle.ExternalSubtitleCharEncoding, u"Auto"))
        ExtraInputFiles += QStringLiteral(" -sub_charenc ") + ShellWords::escape(subtitle.ExternalSubtitleCharEncoding);
    if (subtitle.SubtitleOffset != u"0" && !subtitle.SubtitleOffset.isEmpty())
        ExtraInputFiles += QStringLiteral(" -itsoffset ") + ShellWords::escape(subtitle.SubtitleOffset);
    ExtraInputFiles += QStringLiteral(" -i ") + ShellWords::escape(subtitle.ExternalSoftSubtitleFile.path());
    ++compile.outputIndex;

    compile.section += languageOption(subtitle, number);
    compile.section += titleOption(subtitle, number);
    compile.section += dispositionOption(step.item, subtitle, number);
    if (containerIs(step.item, u"MOV"))
        compile.section += QStringLiteral(" -tag:s:") + number + QStringLiteral(" tx3g");
}

void softSubtitleFromStream(SubtitleStep& step)
{
    SubtitleCompile& compile = step.compile;
    // Every stream's codec is chosen afresh.
    compile.codec.clear();
    const SoftSubtitlePlan plan = planSoftSubtitle(step.item, step.subtitle);
    if (plan.fate != SoftSubtitleFate::Added) {
        reportLeftOut(step, plan);
        return;
    }
    const SubtitleObject& subtitle = step.subtitle;
    const bool first = compile.outputIndex == 0;
    const QString number = QString::number(compile.outputIndex);

    compile.codec = plan.codec;
    compile.section += QStringLiteral(" -map_metadata 0");
    compile.section += codecOption(compile.outputIndex, compile.codec);
    if (containerIs(step.item, u"MOV"))
        compile.section += QStringLiteral(" -tag:s:") + number + QStringLiteral(" tx3g");
    compile.section += titleOption(subtitle, number);
    compile.section += languageOption(subtitle, number);
    if (first)
        compile.section += dispositionOption(step.item, subtitle, number);
    ++compile.outputIndex;
    if (first)
        preOptionSection += dvdPaletteOption(step.item.sourcePath);
}

QString compileSubtitleOptions(qint64 itemIndex)
{
    const BatchItem found = batchItemAt(itemIndex);
    if (!found)
        return QString();
    batchObject& item = *found;
    SubtitleCompile compile;
    // A refusal takes back the inputs of the soft streams, whose selections
    // the mapping has then left out as well.
    const QString inputsBefore = ExtraInputFiles;

    for (size_t j = 0; j < item.EncodeSubtitleObjects.size(); ++j) {
        const std::shared_ptr<SubtitleObject> subtitle = item.EncodeSubtitleObjects[j];
        if (!subtitle)
            continue;
        SubtitleStep step { item, itemIndex, *subtitle, qint64(j), compile };
        if (TextRules::equals(subtitle->Type, u"soft")) {
            if (subtitle->ForcedSubsOnly)
                preOptionSection += QStringLiteral(" -forced_subs_only 1");
            if (item.isPreview)
                continue;
            if (subtitle->SoftUseExternalFile) {
                softSubtitleFromFile(step);
                if (compile.refused) {
                    ExtraInputFiles = inputsBefore;
                    return QString();
                }
            } else {
                softSubtitleFromStream(step);
            }
        } else if (TextRules::equals(subtitle->Type, u"hard")) {
            if (subtitle->HardburningUseExternalFile)
                burnInFile(step);
            else
                burnInStream(step);
            fontConfigurationStep();
        }
    }
    return compile.section;
}

} // namespace EncodeFunctions
