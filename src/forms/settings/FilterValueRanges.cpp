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
        if (range.marker >= 0 && value == range.marker)
            return range.markerStandsFor;
        if (range.odd && value % 2 == 0)
            ++value;
        value = std::clamp(value, range.lowest, range.highest);
        // The highest of an odd range is odd itself; a clamp to an even
        // lowest cannot happen in the table.
        return value;
    }

    // The halves of a matrix's two sizes add up to 12 at most.
    void keepMatrixTogether(Integer& x, Integer& y)
    {
        while (x / 2 + y / 2 > 12)
            (x >= y ? x : y) -= 2;
    }

    bool isFilter(const FilterObject& filter, const char* type)
    {
        return TextRules::equals(filter.filterType, QString::fromLatin1(type));
    }

} // namespace

void keepLumaMatrixTogether(FilterObject& filter)
{
    keepMatrixTogether(filter.Unsharpenlumamsizex, filter.Unsharpenlumamsizey);
}

void keepChromaMatrixTogether(FilterObject& filter)
{
    keepMatrixTogether(filter.UnsharpenChromamsizex, filter.UnsharpenChromamsizey);
}

int detelecinePatternFields(const QString& pattern, bool* taken)
{
    int fields = 0;
    for (const QChar c : pattern)
        fields = c.isDigit() && fields >= 0 ? fields + c.digitValue() : -1;
    if (taken)
        *taken = fields > 0;
    return fields > 0 ? fields : 5;
}

void keepStartFrameInPattern(FilterObject& filter)
{
    const int fields = detelecinePatternFields(filter.DeTelecinePatern);
    filter.DeTelecineStartFrame = std::clamp<Integer>(filter.DeTelecineStartFrame, 0, fields - 1);
}

bool judgedTogether(std::string_view field)
{
    for (const FieldsTogether& rule : kTogether) {
        for (const char* name : rule.fields) {
            if (name && field == name)
                return true;
        }
    }
    return false;
}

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

QList<Change> bringIntoRange(FilterObject& filter)
{
    // The fields that the ranges and rules of the filter's kind may change,
    // each with its value before.
    QList<std::pair<const FieldAccess<FilterObject>*, QVariant>> before;
    const auto remember = [&](const char* name) {
        const FieldAccess<FilterObject>* field = Fields::find<FilterObject>(QString::fromLatin1(name));
        if (field && std::none_of(before.cbegin(), before.cend(), [field](const auto& b) { return b.first == field; }))
            before.append({ field, field->get(filter) });
        return field;
    };
    for (const FieldRange& range : kRanges) {
        if (!isFilter(filter, range.filterType))
            continue;
        if (const FieldAccess<FilterObject>* field = remember(range.field))
            field->set(filter, inRange(range, field->get(filter)));
    }
    for (const FieldsTogether& rule : kTogether) {
        if (!isFilter(filter, rule.filterType))
            continue;
        for (const char* name : rule.fields)
            remember(name);
        rule.keep(filter);
    }
    QList<Change> changes;
    for (const auto& [field, stored] : std::as_const(before)) {
        const QVariant kept = field->get(filter);
        if (kept.toString() != stored.toString())
            changes << Change { QString::fromLatin1(field->info.name), stored.toString(), kept.toString() };
    }
    return changes;
}

QList<Change> keepInRange(FilterObject& filter)
{
    const QList<Change> changes = bringIntoRange(filter);
    for (const Change& change : changes)
        ApplicationLog::addEntry(QStringLiteral("Filter %1: %2 of %3 kept to %4, a value ffmpeg takes")
                                     .arg(filter.filterType, change.field, change.from, change.to));
    return changes;
}

} // namespace FilterValueRanges
