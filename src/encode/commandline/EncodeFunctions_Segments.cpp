#include "core/Functions.h"
#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "model/AdvancedTables.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryFile>

namespace EncodeFunctions {

namespace {

    // The chapter starts of an ffmetadata file after the first chapter's, as
    // hh:mm:ss.mmm texts each followed by ",". A file that cannot be read
    // gives what was read so far.
    QString chapterStartsOfFile(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QString();
        QString starts;
        QString timeBase = QStringLiteral("1/1");
        bool inChapters = false;
        bool firstStartSeen = false;
        QStringDecoder utf8(QStringDecoder::Utf8);
        while (!file.atEnd()) {
            const QString line = utf8.decode(file.readLine());
            if (TextRules::contains(line, u"[CHAPTER]"))
                inChapters = true;
            else if (!inChapters)
                continue;
            if (TextRules::contains(line, u"TIMEBASE="))
                timeBase = line.mid(line.indexOf(u'=') + 1).trimmed();
            if (!TextRules::contains(line, u"START="))
                continue;
            if (!firstStartSeen) {
                firstStartSeen = true; // the first chapter starts no new segment
                continue;
            }
            // A time base without ticks per second cannot place the start.
            const qsizetype slash = timeBase.indexOf(u'/');
            if (TextRules::numberValue(slash < 0 ? timeBase : timeBase.mid(slash + 1)) <= 0)
                continue;
            const Integer ticks = TextRules::integerValue(line.mid(line.indexOf(u'=') + 1));
            starts += Functions::SecondsToTimeChapters(ticks, timeBase) + u',';
        }
        return starts;
    }

    // Switches of the segment page and the options they write, in order.
    constexpr OptionSwitch<AdvancedObject> kSegmentSwitches[] = {
        { &AdvancedObject::EncodeOption_SegmentResetTS, " -reset_timestamps 1" },
        { &AdvancedObject::EncodeOption_SegmentBreakNonKeyframes, " -break_non_keyframes 1" },
        { &AdvancedObject::EncodeOption_SegmentIncrementalTC, " -increment_tc 1" },
    };

    // How long the chapter export may take before it is given up.
    constexpr int kChapterExportTimeoutMs = 60000;

    // The chapter starts of the item's source (all but the first), joined by
    // ","; empty when the source has fewer than two chapters or cannot be read.
    QString chapterSegmentTimes(const batchObject& item)
    {
        if (Properties::FFmpegPath.isAbsent() || item.sourcePath.isAbsent())
            return QString();
        // A file of its own: the item's edited chapters keep theirs.
        QTemporaryFile exportFile(Paths::temporaryFolder() + QStringLiteral("/chapterexport_XXXXXX.txt"));
        if (!exportFile.open())
            return QString();
        exportFile.close();

        Command command;
        command.program = Properties::FFmpegPath.path();
        command.arguments = QStringLiteral("-i ") + ShellWords::escape(item.sourcePath.path())
            + QStringLiteral(" -f ffmetadata -y ") + ShellWords::escape(exportFile.fileName());
        ProcessRunner::run(command, kChapterExportTimeoutMs);

        QString starts = chapterStartsOfFile(exportFile.fileName());
        starts.chop(1); // the "," after the last start
        return starts;
    }

    // The list file of a segmented output: the format's file ("/listfile.m3u8")
    // beside the output, numbered "_0", "_1", ... when a file of that name
    // exists or another queued or running item's line writes it.
    FileRef segmentListFile(const batchObject& item, const QString& listFile)
    {
        const QString folder = item.outputFile.parentPath();
        const qsizetype dot = listFile.lastIndexOf(QLatin1Char('.'));
        const QString name = listFile.mid(1, dot - 1);
        const QString extension = listFile.mid(dot);
        return Functions::freeFileName(folder, name, extension, [&](const QString& path) {
            const QString word = QLatin1Char(' ') + ShellWords::escape(path);
            for (const BatchItem& other : Properties::batchList) {
                if (!other || other.get() == &item || !itemIsBusy(*other))
                    continue;
                const bool used = other->withRunLock([&](const batchObject& it) {
                    return it.encode_FFmpegCommandLine.contains(word + QLatin1Char(' '))
                        || it.encode_FFmpegCommandLine.endsWith(word);
                });
                if (used)
                    return true;
            }
            return false;
        });
    }

} // namespace

QString compileSegmentOptions(const batchObject& item)
{
    const AdvancedObject& advanced = *item.EncodeAdvancedObject.front();
    QString options = QStringLiteral("  -f segment");

    QString chapterTimes;
    if (advanced.EncodeOption_SegmentFromChapters)
        chapterTimes = chapterSegmentTimes(item);
    if (!chapterTimes.isEmpty()) {
        options += QStringLiteral(" -segment_times ") + ShellWords::escape(chapterTimes);
    } else if (!advanced.EncodeOption_SegmentTimes.isEmpty()) {
        options += QStringLiteral(" -segment_times ") + ShellWords::escape(advanced.EncodeOption_SegmentTimes);
    } else if (!advanced.EncodeOption_SegmentTime.isEmpty()) {
        // Without a duration the muxer keeps its own: an option without its
        // value would take the next option as its value.
        options += QStringLiteral(" -segment_time ") + ShellWords::escape(advanced.EncodeOption_SegmentTime);
    }

    options += switchedOptions(advanced, kSegmentSwitches);

    if (advanced.EncodeOption_SegmentGenerateListFile) {
        const Integer row = advanced.EncodeOption_SegmentListFileFormat;
        if (row >= 0 && row < Integer(AdvancedTables::kSegmentListFiles.size()))
            options += QStringLiteral(" -segment_list ")
                + ShellWords::escape(
                    segmentListFile(item, QLatin1String(AdvancedTables::kSegmentListFiles[size_t(row)])).path());
    }

    QString flags;
    if (advanced.EncodeOption_SegmentCache)
        flags += QStringLiteral("+cache");
    if (advanced.EncodeOption_SegmentLive)
        flags += QStringLiteral("+live");
    if (!flags.isEmpty())
        options += QStringLiteral(" -segment_list_flags ") + flags;
    return options;
}

} // namespace EncodeFunctions
