#include "core/FFmpegCapabilities.h"
#include "core/FFmpegCapabilities_Run.h"

#include "model/Properties.h"
#include "platform/ProcessRunner.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <mutex>

// The encoders, filters and options the program in use offers, learnt on the
// first question and kept per program.

namespace FFmpegCapabilities {

namespace {

    QString helpAnswer(const QString& program, const QString& arguments)
    {
        const ProcessRunner::RunResult result = detail::run(program, QStringLiteral("-hide_banner ") + arguments);
        return result.started ? result.output : QString();
    }

    // Everything learnt of one program.
    struct Learnt {
        QString program;
        QDateTime modified;
        bool listingsRead = false;
        QSet<QString> encoders;
        QSet<QString> filters;
        std::shared_ptr<const OptionTable> generic;
        QHash<QString, std::shared_ptr<const OptionTable>> encoderOptions;
        QHash<QString, std::shared_ptr<const OptionTable>> filterOptions;
    };

    QMutex& learntLock()
    {
        static QMutex lock;
        return lock;
    }
    Learnt& learnt()
    {
        static Learnt state;
        return state;
    }

    // The sections of "-h full" whose options every output takes; the
    // others belong to one encoder, decoder, demuxer, filter or protocol.
    bool genericSection(const QString& title)
    {
        static const QStringList kEveryOutput { QStringLiteral("AVCodecContext AVOptions:"),
            QStringLiteral("AVFormatContext AVOptions:"), QStringLiteral("SWScaler AVOptions:"),
            QStringLiteral("SWResampler AVOptions:") };
        return kEveryOutput.contains(title)
            || (title.endsWith(QLatin1String(" muxer AVOptions:"))
                && !title.endsWith(QLatin1String(" demuxer AVOptions:")));
    }

    // A bound of "(from A to B)": a number, or a word for the widest.
    // DBL_MIN and FLT_MIN are the smallest positive values, so 0 lies
    // outside a range that starts there; INT_MIN and the like are the most
    // negative.
    double boundValue(const QString& text)
    {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (ok)
            return value;
        if (text == u"DBL_MIN" || text == u"FLT_MIN")
            return double(std::numeric_limits<float>::min());
        const bool lowest = text.startsWith(u'-') || text.endsWith(QLatin1String("_MIN"));
        return lowest ? -1e300 : 1e300;
    }

    // An encoder's "Supported ...:" line; false for any other line.
    bool readSupported(const QString& line, OptionTable& table)
    {
        const auto listed = [&line](QLatin1String heading) {
            return line.mid(heading.size()).split(u' ', Qt::SkipEmptyParts);
        };
        if (const QLatin1String heading("Supported sample rates:"); line.startsWith(heading)) {
            for (const QString& rate : listed(heading))
                if (const int value = rate.toInt(); value > 0)
                    table.sampleRates << value;
            return true;
        }
        if (const QLatin1String heading("Supported pixel formats:"); line.startsWith(heading)) {
            table.pixelFormats = listed(heading);
            return true;
        }
        if (const QLatin1String heading("Supported channel layouts:"); line.startsWith(heading)) {
            // Unnamed layouts stand as "2 channels (FC+LFE)": their
            // channels are the names in brackets.
            for (const QString& word : listed(heading))
                table.mostChannels = std::max(table.mostChannels, layoutChannels(word));
            return true;
        }
        return false;
    }

    OptionTable readTable(const QString& helpText, bool genericOnly)
    {
        // "  -name   <type>  ..." (an encoder's), "   name  <type> ..." (a
        // filter's), and under either "     value  ..." for its named values.
        static const QRegularExpression avOption(
            QStringLiteral(R"(^ {2,3}-?([A-Za-z0-9_:.\-]+)\s+<([^>]*)>\s+\S+\s*(.*)$)"));
        static const QRegularExpression range(QStringLiteral(R"(\(from (\S+) to (\S+)\))"));
        static const QRegularExpression namedValue(QStringLiteral(R"(^ {4,}([A-Za-z0-9_.\-]+)\s)"));
        // The program's own: "-name", maybe its argument, the description.
        static const QRegularExpression ownOption(QStringLiteral(R"(^-([A-Za-z0-9_:.\-]+)\s)"));
        OptionTable table;
        bool topSection = true;
        bool inTakenSection = true;
        QString lastOption;
        QString lastDescription;
        for (const QString& line : helpText.split(u'\n')) {
            if (readSupported(line.trimmed(), table))
                continue;
            if (line.endsWith(QLatin1String("AVOptions:"))) {
                topSection = false;
                lastDescription.clear();
                inTakenSection = !genericOnly || genericSection(line.trimmed());
                lastOption.clear();
                continue;
            }
            if (!inTakenSection)
                continue;
            if (topSection) {
                const QRegularExpressionMatch own = ownOption.match(line);
                if (own.hasMatch()) {
                    table.options.insert(own.captured(1));
                    continue;
                }
            }
            const QRegularExpressionMatch option = avOption.match(line);
            if (option.hasMatch()) {
                lastOption = option.captured(1);
                table.options.insert(lastOption);
                table.types.insert(lastOption, option.captured(2));
                const QString description = option.captured(3);
                const QRegularExpressionMatch bounds = range.match(description);
                if (bounds.hasMatch())
                    table.ranges.insert(
                        lastOption, { boundValue(bounds.captured(1)), boundValue(bounds.captured(2)) });
                if (description != lastDescription)
                    table.positional << lastOption;
                lastDescription = description;
                continue;
            }
            const QRegularExpressionMatch value = namedValue.match(line);
            if (value.hasMatch() && !lastOption.isEmpty())
                table.namedValues[lastOption].insert(value.captured(1));
            else if (line.trimmed().isEmpty() || !line.startsWith(QLatin1Char(' ')))
                lastOption.clear();
        }
        return table;
    }

    // The state for the program in use, emptied when the program changed;
    // false when there is no program to ask. Called with the lock held.
    bool currentProgram(Learnt& state)
    {
        if (Properties::FFmpegPath.isAbsent())
            return false;
        const QString program = Properties::FFmpegPath.path();
        const QFileInfo file(program);
        if (!file.exists())
            return false;
        const QDateTime modified = file.lastModified();
        if (state.program != program || state.modified != modified) {
            state = Learnt();
            state.program = program;
            state.modified = modified;
        }
        return true;
    }

    // Reads the listings and the generic options once. Called with the lock
    // held.
    void readListings(Learnt& state)
    {
        if (state.listingsRead)
            return;
        state.encoders = readListing(helpAnswer(state.program, QStringLiteral("-encoders")));
        state.filters = readListing(helpAnswer(state.program, QStringLiteral("-filters")));
        state.generic = std::make_shared<const OptionTable>(
            readTable(helpAnswer(state.program, QStringLiteral("-h full")), true));
        state.listingsRead = true;
    }

    // The options of one encoder or filter, asked of the program on the
    // first question. Called with the lock held.
    std::shared_ptr<const OptionTable> options(Learnt& state, QHash<QString, std::shared_ptr<const OptionTable>>& known,
        const QSet<QString>& offered, const char* kind, const QString& name)
    {
        readListings(state);
        if (!offered.contains(name))
            return {};
        auto found = known.constFind(name);
        if (found != known.constEnd())
            return found.value();
        auto table = std::make_shared<const OptionTable>(
            readTable(helpAnswer(state.program, QStringLiteral("-h %1=%2").arg(QLatin1String(kind), name)), false));
        known.insert(name, table);
        return table;
    }

} // namespace

bool OptionTable::takesValue(const QString& option, const QString& value) const
{
    const auto values = namedValues.constFind(option);
    return values == namedValues.constEnd() || values.value().contains(value);
}

OptionTable readOptionTable(const QString& helpText) { return readTable(helpText, false); }

int layoutChannels(const QString& layout)
{
    static const QHash<QString, int> kNamed {
        { QStringLiteral("mono"), 1 },
        { QStringLiteral("stereo"), 2 },
        { QStringLiteral("downmix"), 2 },
        { QStringLiteral("2.1"), 3 },
        { QStringLiteral("3.0"), 3 },
        { QStringLiteral("3.0(back)"), 3 },
        { QStringLiteral("4.0"), 4 },
        { QStringLiteral("quad"), 4 },
        { QStringLiteral("quad(side)"), 4 },
        { QStringLiteral("3.1"), 4 },
        { QStringLiteral("5.0"), 5 },
        { QStringLiteral("5.0(side)"), 5 },
        { QStringLiteral("4.1"), 5 },
        { QStringLiteral("5.1"), 6 },
        { QStringLiteral("5.1(side)"), 6 },
        { QStringLiteral("6.0"), 6 },
        { QStringLiteral("6.0(front)"), 6 },
        { QStringLiteral("hexagonal"), 6 },
        { QStringLiteral("6.1"), 7 },
        { QStringLiteral("6.1(back)"), 7 },
        { QStringLiteral("6.1(front)"), 7 },
        { QStringLiteral("7.0"), 7 },
        { QStringLiteral("7.0(front)"), 7 },
        { QStringLiteral("7.1"), 8 },
        { QStringLiteral("7.1(wide)"), 8 },
        { QStringLiteral("7.1(wide-side)"), 8 },
        { QStringLiteral("octagonal"), 8 },
        { QStringLiteral("hexadecagonal"), 16 },
        { QStringLiteral("22.2"), 24 },
    };
    const QString name = layout.trimmed().toLower();
    if (name.startsWith(u'(') && name.endsWith(u')'))
        return int(name.count(u'+')) + 1;
    return kNamed.value(name, 0);
}

int nearestSampleRate(const QList<int>& rates, int rate)
{
    int nearest = rate;
    qint64 distance = -1;
    for (const int candidate : rates) {
        const qint64 d = std::abs(qint64(candidate) - rate);
        if (distance < 0 || d < distance || (d == distance && candidate > nearest)) {
            nearest = candidate;
            distance = d;
        }
    }
    return nearest;
}

QSet<QString> readListing(const QString& listing)
{
    // " V....D libx264   description" and " ..C acompressor  A->A  description":
    // a column of flags, then the name.
    static const QRegularExpression row(QStringLiteral(R"(^ ([A-Z.|]{3,6}) ([A-Za-z0-9_\-]+)\s)"));
    QSet<QString> names;
    for (const QString& line : listing.split(u'\n')) {
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch())
            names.insert(match.captured(2));
    }
    return names;
}

std::optional<bool> hasEncoder(const QString& name)
{
    QMutexLocker locker(&learntLock());
    Learnt& state = learnt();
    if (!currentProgram(state))
        return std::nullopt;
    readListings(state);
    return state.encoders.contains(name);
}

std::optional<bool> hasFilter(const QString& name)
{
    QMutexLocker locker(&learntLock());
    Learnt& state = learnt();
    if (!currentProgram(state))
        return std::nullopt;
    readListings(state);
    return state.filters.contains(name);
}

std::shared_ptr<const OptionTable> encoderOptions(const QString& encoder)
{
    QMutexLocker locker(&learntLock());
    Learnt& state = learnt();
    if (!currentProgram(state))
        return {};
    return options(state, state.encoderOptions, state.encoders, "encoder", encoder);
}

EncoderLimits encoderLimits(const QString& encoder)
{
    QString name = encoder.trimmed().section(u' ', 0, 0).toLower();
    if (name == u"ra_144")
        name = QStringLiteral("real_144");
    EncoderLimits limits;
    if (name.isEmpty() || name == u"copy")
        return limits;
    if (const auto options = encoderOptions(name)) {
        limits.sampleRates = options->sampleRates;
        limits.pixelFormats = options->pixelFormats;
        limits.mostChannels = options->mostChannels;
    }
    if (name == u"vorbis")
        limits.mostChannels = 2;
    return limits;
}

std::shared_ptr<const OptionTable> filterOptions(const QString& filter)
{
    QMutexLocker locker(&learntLock());
    Learnt& state = learnt();
    if (!currentProgram(state))
        return {};
    return options(state, state.filterOptions, state.filters, "filter", filter);
}

std::shared_ptr<const OptionTable> genericOptions()
{
    QMutexLocker locker(&learntLock());
    Learnt& state = learnt();
    if (!currentProgram(state))
        return {};
    readListings(state);
    return state.generic;
}

std::optional<bool> optionsLearnt(const QString& encoder)
{
    const std::unique_lock<QMutex> held(learntLock(), std::try_to_lock);
    if (!held.owns_lock())
        return false;
    Learnt& state = learnt();
    if (!currentProgram(state))
        return std::nullopt;
    if (!state.listingsRead)
        return false;
    return encoder.isEmpty() || !state.encoders.contains(encoder) || state.encoderOptions.contains(encoder);
}

QFuture<void> learnOptionsInBackground(const QStringList& encoders)
{
    return QtConcurrent::run([encoders] {
        genericOptions();
        for (const QString& encoder : encoders)
            encoderOptions(encoder);
    });
}

void forgetLearntOptions()
{
    QMutexLocker locker(&learntLock());
    learnt() = Learnt();
}

} // namespace FFmpegCapabilities
