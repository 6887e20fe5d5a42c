#pragma once

// Helpers for tests that walk the field list of a section class.

#include "model/FieldList.h"

#include <QString>

#include <map>

namespace FieldListChecks {

// How many fields of each type the class declares.
template <class T> std::map<FieldType, int> countByType()
{
    std::map<FieldType, int> counts;
    for (const auto& row : T::fields())
        ++counts[row.info.type];
    return counts;
}

// A field's value as comparable text: integers in decimal, Booleans as
// "true"/"false", doubles in their shortest form, colours as "&hRRGGBB", file
// references as their path, pictures as "" when absent.
inline QString valueText(FieldType type, const QVariant& value)
{
    switch (type) {
    case FieldType::Integer:
        return QString::number(value.toLongLong());
    case FieldType::Boolean:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case FieldType::Text:
        return value.toString();
    case FieldType::Double:
        return QString::number(value.toDouble());
    case FieldType::Colour:
        return value.value<Colour>().toText();
    case FieldType::FileRef:
        return value.value<FileRef>().path();
    case FieldType::Picture:
        return value.isValid() && !value.isNull() ? QStringLiteral("picture") : QString();
    }
    return {};
}

// The text of a field left at 0, False, empty or absent.
inline QString zeroText(FieldType type)
{
    switch (type) {
    case FieldType::Integer:
    case FieldType::Double:
        return QStringLiteral("0");
    case FieldType::Boolean:
        return QStringLiteral("false");
    case FieldType::Colour:
        return QStringLiteral("&h000000");
    default:
        return {};
    }
}

} // namespace FieldListChecks
