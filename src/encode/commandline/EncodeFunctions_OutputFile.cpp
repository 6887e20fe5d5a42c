#include "encode/commandline/EncodeFunctions.h"

#include "core/Functions.h"
#include "core/Preferences.h"
#include "core/TextRules.h"
#include "core/WatchFolderList.h"
#include "model/AdvancedObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"

#include <QDate>
#include <QDir>
#include <QMultiHash>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace EncodeFunctions {

namespace {

    const QString kTokenVideoCodec = QStringLiteral("<video codec>");
    const QString kTokenEncodingDate = QStringLiteral("<encoding date>");
    const QString kTokenPresetName = QStringLiteral("<preset name>");

    // The counter that ffmpeg's segmented output fills in, by the row of the
    // segment counter format.
    QString segmentCounterPattern(const batchObject& item)
    {
        if (item.EncodeAdvancedObject.empty() || !item.EncodeAdvancedObject.front())
            return {};
        const AdvancedObject& advanced = *item.EncodeAdvancedObject.front();
        if (!advanced.EncodeOption_SegmentsUse)
            return {};
        switch (advanced.EncodeOption_SegmentFileCountFormat) {
        case 0:
            return QStringLiteral("%02d");
        case 1:
            return QStringLiteral("%03d");
        case 2:
            return QStringLiteral("%04d");
        default:
            return {};
        }
    }

    // A value put into a file name: a slash would make it a path, so it becomes
    // a dash, as in the date.
    QString nameSafe(QString value)
    {
        value.replace(QLatin1Char('/'), QLatin1Char('-'));
        value.remove(QChar(0));
        return value;
    }

    QString encodingDateText()
    {
        return nameSafe(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    }

    // The sub-folder of the preferences inside `folder`, made when missing; the
    // folder itself when the sub-folder is off or has no name. Empty when it
    // cannot be made.
    QString outputFolderIn(const QString& folder)
    {
        const Preferences& prefs = Preferences::shared();
        if (!prefs.PrefUseSubFolder || prefs.PrefSubFolderName.isEmpty())
            return folder;
        const QString sub = folder + QLatin1Char('/') + prefs.PrefSubFolderName;
        if (!QDir().mkpath(sub) || !QFileInfo(sub).isDir())
            return {};
        return QDir::cleanPath(sub);
    }

    // The token steps of the suffix and the prefix: the value remembered from the
    // last build is taken out before the new one goes in, so rebuilding an item
    // does not stack values.
    void replaceSuffix(QString& name, QString& memory, const QString& value)
    {
        const QString old = QLatin1Char('_') + memory;
        if (!memory.isEmpty() && TextRules::contains(name, old))
            name = TextRules::replaceFirst(name, old, u"");
        name += QLatin1Char('_') + value;
        memory = value;
    }

    void replacePrefix(QString& name, QString& memory, const QString& value)
    {
        const QString old = memory + QLatin1Char('_');
        if (!memory.isEmpty() && name.startsWith(old, Qt::CaseInsensitive))
            name = name.mid(old.size());
        name = value + QLatin1Char('_') + name;
        memory = value;
    }

    struct PlannedIndex {
        int depth = 0;
        QMultiHash<QString, BatchItem> owners; // cleaned output path → item
    };
    PlannedIndex& plannedIndex()
    {
        static PlannedIndex index;
        return index;
    }

    // Whether another queued or running item will write `path`: its output
    // is named when it is queued, long before the file exists.
    bool isOutputOfBusyItem(const QString& path, const batchObject& self)
    {
        const QString wanted = QDir::cleanPath(path);
        const QString wantedName = wanted.mid(wanted.lastIndexOf(QLatin1Char('/')) + 1);
        const auto writes = [&](const batchObject& other) {
            return &other != &self && !other.outputFile.isAbsent() && other.outputFile.path().endsWith(wantedName)
                && QDir::cleanPath(other.outputFile.path()) == wanted && itemIsBusy(other);
        };
        PlannedIndex& index = plannedIndex();
        if (index.depth > 0) {
            for (auto it = index.owners.constFind(wanted); it != index.owners.constEnd() && it.key() == wanted; ++it) {
                if (writes(**it))
                    return true;
            }
            return false;
        }
        // The name is compared first: the run state is read only for the
        // items that would write the same file.
        for (const BatchItem& other : Properties::batchList) {
            if (other && writes(*other))
                return true;
        }
        return false;
    }

    // Whether a file that a segment name pattern ("clip%03d.mp4") stands for
    // exists: the counter becomes at least as many digits as its width.
    bool segmentFileExists(const QString& pattern)
    {
        static const QRegularExpression counter(QStringLiteral("%0(\\d)d"));
        const QFileInfo info(pattern);
        const QString name = info.fileName();
        const QRegularExpressionMatch m = counter.match(name);
        if (!m.hasMatch())
            return false;
        const QRegularExpression expanded(QStringLiteral("^%1\\d{%2,}%3$")
                                              .arg(QRegularExpression::escape(name.left(m.capturedStart())),
                                                  m.captured(1),
                                                  QRegularExpression::escape(name.mid(m.capturedEnd()))));
        const QStringList present = info.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        return std::any_of(present.begin(), present.end(),
            [&](const QString& each) { return expanded.match(each).hasMatch(); });
    }

} // namespace

PlannedOutputsScope::PlannedOutputsScope()
{
    PlannedIndex& index = plannedIndex();
    if (index.depth++ > 0)
        return;
    index.owners.clear();
    for (const BatchItem& item : Properties::batchList) {
        if (item && !item->outputFile.isAbsent() && itemIsBusy(*item))
            index.owners.insert(QDir::cleanPath(item->outputFile.path()), item);
    }
}

PlannedOutputsScope::~PlannedOutputsScope()
{
    PlannedIndex& index = plannedIndex();
    if (--index.depth == 0)
        index.owners.clear();
}

void notePlannedOutput(const BatchItem& item)
{
    PlannedIndex& index = plannedIndex();
    if (index.depth == 0 || !item || item->outputFile.isAbsent())
        return;
    const QString path = QDir::cleanPath(item->outputFile.path());
    if (!index.owners.contains(path, item))
        index.owners.insert(path, item);
}

bool isPlannedOutput(const QString& path, const batchObject& self)
{
    return isOutputOfBusyItem(path, self) || segmentFileExists(path);
}

QString nameWithoutExtension(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString nameExtension(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString presuffixhandling(const QString& name, qint64 itemIndex)
{
    const BatchItem item = batchItemAt(itemIndex);
    if (!item)
        return name;
    const Preferences& prefs = Preferences::shared();
    const bool hasVideo = !item->EncodeVideoStreamsObjects.empty() && item->EncodeVideoStreamsObjects.front();
    const QString codec = hasVideo ? nameSafe(item->EncodeVideoStreamsObjects.front()->codec) : QString();
    const QString presetName = nameSafe(item->EncodePresetName);
    QString result = name;

    if (prefs.PrefSuffix) {
        const QString& choice = prefs.PrefSuffixText;
        if (TextRules::equals(choice, kTokenVideoCodec)) {
            if (hasVideo)
                replaceSuffix(result, item->Suffix, codec);
        } else if (TextRules::equals(choice, kTokenEncodingDate)) {
            result += QLatin1Char('_') + encodingDateText();
        } else if (TextRules::equals(choice, kTokenPresetName)) {
            replaceSuffix(result, item->Suffix, presetName);
        } else {
            result += QLatin1Char('_') + nameSafe(choice);
        }
    }

    if (prefs.PrefPrefix) {
        const QString& choice = prefs.PrefPrefixText;
        if (TextRules::equals(choice, kTokenVideoCodec)) {
            if (hasVideo)
                replacePrefix(result, item->Prefix, codec);
        } else if (TextRules::equals(choice, kTokenEncodingDate)) {
            result = encodingDateText() + QLatin1Char('_') + result;
        } else if (TextRules::equals(choice, kTokenPresetName)) {
            replacePrefix(result, item->Prefix, presetName);
        } else {
            result = nameSafe(choice) + QLatin1Char('_') + result;
            item->Prefix = nameSafe(choice);
        }
    }
    return result;
}

FileRef createOutputFile(const FileRef& source, qint64 itemIndex)
{
    const BatchItem item = batchItemAt(itemIndex);
    if (!item)
        return {};
    const Preferences& prefs = Preferences::shared();
    QString counter = segmentCounterPattern(*item);
    const QString destination = item->destinationPath.path();

    // The sub-folder is made in the destination folder on every call with
    // the switch on, wherever the output goes in the end.
    if (prefs.PrefUseSubFolder && !destination.isEmpty())
        outputFolderIn(destination);

    QString name;
    QString folder;
    if (item->outputFile.isAbsent()) {
        name = presuffixhandling(nameWithoutExtension(source.name()) + counter, itemIndex);
        if (!destination.isEmpty())
            folder = outputFolderIn(destination);
    } else {
        const QString earlier = item->outputFile.name();
        if (earlier.contains(QStringLiteral("%0")))
            counter.clear(); // it carries its counter already
        const QString base = nameExtension(earlier).size() < 4 ? nameWithoutExtension(earlier) : earlier;
        name = presuffixhandling(base + counter, itemIndex);
        folder = item->outputFile.parentPath();
    }
    if (prefs.PrefOutputFolderSameAsSource)
        folder = item->sourcePath.isAbsent() ? QString() : outputFolderIn(item->sourcePath.parentPath());
    // No output inside a watched folder, which would convert it in turn: the
    // output folder stands in, unless it lies in one as well.
    if (WatchFolderList::insideWatchedFolder(folder))
        folder = destination.isEmpty() || WatchFolderList::insideWatchedFolder(destination) ? QString()
                                                                                          : outputFolderIn(destination);
    if (folder.isEmpty())
        return {};

    // A taken name gets the first free number; the encode overwrites its
    // output, so an existing file is never handed back, nor the output of
    // another item in the queue, nor a pattern of segment files one of which
    // exists.
    return Functions::freeFileName(folder, name, item->EncodeFileExtension,
        [&](const QString& path) { return isPlannedOutput(path, *item); });
}

} // namespace EncodeFunctions
