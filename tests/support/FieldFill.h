#pragma once

// Walks the field list of a settings class to set every field away from its
// initial value and to compare two objects field by field.

#include "model/FieldList.h"

#include <QByteArray>
#include <QStringList>

namespace FieldFill {

// Sets every field of `object` to a value of its `round`: odd rounds set
// every field away from a new object's value; any two neighbouring rounds
// differ in every field (Booleans are flipped in odd rounds and left in even
// ones). Pictures hold a byte array.
template <class T> void setEveryField(T& object, int round)
{
    const T initial;
    int i = 0;
    for (const auto& row : T::fields()) {
        const QVariant start = row.get(initial);
        const QString unique = QStringLiteral("%1-%2").arg(round).arg(i++);
        QVariant value;
        switch (row.info.type) {
        case FieldType::Integer:
            value = start.toLongLong() + 1000 * round + i;
            break;
        case FieldType::Boolean:
            value = start.toBool() != (round % 2 == 1);
            break;
        case FieldType::Text:
            value = QStringLiteral("text ") + unique;
            break;
        case FieldType::Double:
            value = start.toDouble() + round + i / 100.0 + 0.1;
            break;
        case FieldType::Colour:
            value = QVariant::fromValue(Colour { (start.value<Colour>().rgb + 0x010101u * round + i) & 0xFFFFFFu });
            break;
        case FieldType::FileRef:
            value = QVariant::fromValue(FileRef(QStringLiteral("/media/file ") + unique));
            break;
        case FieldType::Picture:
            value = QByteArray("picture ") + unique.toUtf8();
            break;
        }
        row.set(object, value);
    }
}

// The names of the fields whose values differ between `a` and `b`.
template <class T> QStringList differingFields(const T& a, const T& b)
{
    QStringList names;
    for (const auto& row : T::fields())
        if (row.get(a) != row.get(b))
            names << QString::fromLatin1(row.info.name);
    return names;
}

// Whether `a` and `b` hold the very same file reference or picture data in
// the field `row`: a copy that shares them, not one that duplicated them.
template <class T> bool sharesValue(const FieldAccess<T>& row, const T& a, const T& b)
{
    const QVariant x = row.get(a);
    const QVariant y = row.get(b);
    if (row.info.type == FieldType::FileRef)
        return x.value<FileRef>().path().constData() == y.value<FileRef>().path().constData();
    return x.toByteArray().constData() == y.toByteArray().constData();
}

} // namespace FieldFill
