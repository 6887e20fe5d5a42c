#include "forms/settings/FilterValueRanges.h"

#include "core/ApplicationLog.h"
#include "core/TextRules.h"
#include "model/FieldList.h"
#include "model/FilterObject.h"

#include <algorithm>

namespace FilterValueRanges {

namespace {

    std::int64_t integerInRange(const FieldRange& range, std::int64_t value)
    {
        if (value == 0 && range.zeroStandsFor >= 0 && range.lowest > 0)
            return range.zeroStandsFor;
        if (range.odd && value % 2 == 0)
            ++value;
        value = std::clamp(value, range.lowest, range.highest);
        // The highest of an odd range is odd itself; a clamp to an even
        // lowest cannot happen in the table.
        return value;
    }

} // namespace

QVariant inRange(const FieldRange& range, const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        bool number = false;
        const qint64 typed = text.trimmed().toLongLong(&number);
        if (!number)
            return value;
        const std::int64_t kept = integerInRange(range, typed);
        return kept == typed ? value : QVariant(QString::number(kept));
    }
    bool number = false;
    const qint64 stored = value.toLongLong(&number);
    if (!number)
        return value;
    return QVariant::fromValue(Integer(integerInRange(range, stored)));
}

QList<Change> keepInRange(FilterObject& filter)
{
    QList<Change> changes;
    for (const FieldRange& range : kRanges) {
        if (!TextRules::equals(filter.filterType, QString::fromLatin1(range.filterType)))
            continue;
        const QString name = QString::fromLatin1(range.field);
        const FieldAccess<FilterObject>* field = Fields::find<FilterObject>(name);
        if (!field)
            continue;
        const QVariant stored = field->get(filter);
        const QVariant kept = inRange(range, stored);
        if (kept.toString() == stored.toString())
            continue;
        field->set(filter, kept);
        changes << Change { name, stored.toString(), kept.toString() };
        ApplicationLog::addEntry(QStringLiteral("Filter %1: %2 of %3 kept to %4, a value ffmpeg takes")
                                     .arg(filter.filterType, name, stored.toString(), kept.toString()));
    }
    return changes;
}

} // namespace FilterValueRanges
