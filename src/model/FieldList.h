#pragma once

// One list per section class. A class declares its fields once, as an X-macro
// list of rows
//
//     F(name, Type, default, "preset key", travels)
//
// where Type is one of Integer, Boolean, Text, Double, Colour, FileRef,
// Picture; default is a brace initialiser body (may be empty); the preset key
// is "" when the field is not stored in presets; travels is true for the
// settings fields that copied settings carry along.
//
// KIVOSET_FIELD_MEMBERS(LIST) expands into the data members with their
// defaults, KIVOSET_FIELD_TABLE(Class, LIST) (in one .cpp) into the table that
// by-name access, copies, presets and the tests walk.

#include "model/FieldTypes.h"

#include <QStringView>
#include <vector>

struct FieldInfo {
    const char* name;
    FieldType type;
    const char* presetKey; // "" when not stored in presets
    bool travels;          // carried by copied settings
};

template <class T> struct FieldAccess {
    FieldInfo info;
    QVariant (*get)(const T&);
    void (*set)(T&, const QVariant&);
    void (*copy)(T& to, const T& from);
};

namespace FieldValue {
template <class V> inline QVariant toVariant(const V& v) { return QVariant::fromValue(v); }
inline QVariant toVariant(const Picture& v) { return v; }

template <class V> inline void fromVariant(const QVariant& in, V& out) { out = in.value<V>(); }
inline void fromVariant(const QVariant& in, Integer& out) { out = in.toLongLong(); }
inline void fromVariant(const QVariant& in, Boolean& out) { out = in.toBool(); }
inline void fromVariant(const QVariant& in, Text& out) { out = in.toString(); }
inline void fromVariant(const QVariant& in, Double& out) { out = in.toDouble(); }
inline void fromVariant(const QVariant& in, Picture& out) { out = in; }
void fromVariant(const QVariant& in, Colour& out);
void fromVariant(const QVariant& in, FileRef& out);

template <class V> constexpr FieldType typeOf(const V*) { return fieldTypeOf<V>(); }
constexpr FieldType typeOf(const Picture*) { return FieldType::Picture; }
} // namespace FieldValue

#define KIVOSET_FIELD_MEMBER_(name, Type, def, key, travels) Type name{def};
#define KIVOSET_FIELD_MEMBERS(LIST) LIST(KIVOSET_FIELD_MEMBER_)

#define KIVOSET_FIELD_ROW_(name, Type, def, key, travels)                                                         \
    FieldAccess<Self>{                                                                                            \
        FieldInfo{#name, FieldValue::typeOf(static_cast<const Type*>(nullptr)), key, travels},                    \
        [](const Self& o) { return FieldValue::toVariant(o.name); },                                              \
        [](Self& o, const QVariant& v) { FieldValue::fromVariant(v, o.name); },                                   \
        [](Self& to, const Self& from) { to.name = from.name; }},

// Defines Class::fields() in a .cpp file.
#define KIVOSET_FIELD_TABLE(Class, LIST)                                                                          \
    const std::vector<FieldAccess<Class>>& Class::fields()                                                        \
    {                                                                                                             \
        using Self = Class;                                                                                       \
        static const std::vector<FieldAccess<Class>> table{LIST(KIVOSET_FIELD_ROW_)};                             \
        return table;                                                                                             \
    }

// Declares the table accessor inside a class.
#define KIVOSET_FIELD_ACCESSORS(Class) static const std::vector<FieldAccess<Class>>& fields();

namespace Fields {

// The row of a field by name (letter case ignored), or nullptr.
template <class T> const FieldAccess<T>* find(QStringView name)
{
    for (const auto& row : T::fields())
        if (name.compare(QLatin1String(row.info.name), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

template <class T> QVariant get(const T& object, QStringView name)
{
    const auto* row = find<T>(name);
    return row ? row->get(object) : QVariant();
}

template <class T> bool set(T& object, QStringView name, const QVariant& value)
{
    const auto* row = find<T>(name);
    if (!row)
        return false;
    row->set(object, value);
    return true;
}

// Copies every field of the list.
template <class T> void copyAll(T& to, const T& from)
{
    for (const auto& row : T::fields())
        row.copy(to, from);
}

// Copies the fields that travel with copied settings.
template <class T> void copyTravelling(T& to, const T& from)
{
    for (const auto& row : T::fields())
        if (row.info.travels)
            row.copy(to, from);
}

} // namespace Fields
