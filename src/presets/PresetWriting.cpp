#include "presets/PresetWriting.h"

#include "core/KeyTextStore.h"
#include "core/TextRules.h"

#include <charconv>
#include <cmath>

namespace PresetWriting {

QString entry(const QString& key, const QString& value, const QString& index)
{
    return QStringLiteral("<key>") + key + index + u' ' + KeyTextStore::escapeValue(value)
        + QStringLiteral("</key><false/>") + kLineEnd;
}

QString decimal(qint64 value) { return QString::number(value); }

QString decimal(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    // The shortest plain decimal that reads back as the same double.
    char digits[400];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return TextRules::numberText(value);
    return QString::fromLatin1(digits, result.ptr - digits);
}

QString plainEntry(const FieldInfo& info, const QVariant& value, const QString& index)
{
    return plainEntry(info.type, QLatin1String(info.presetKey), value, index);
}

QString plainEntry(FieldType type, const QString& key, const QVariant& value, const QString& index)
{
    switch (type) {
    case FieldType::Text:
        return entry(key, value.toString(), index);
    case FieldType::Integer:
        return entry(key, decimal(value.toLongLong()), index);
    case FieldType::Double:
        return entry(key, decimal(value.toDouble()), index);
    case FieldType::Boolean:
        return KeyTextStore::setKey(value.toBool(), key, index);
    default:
        return QString();
    }
}

} // namespace PresetWriting
