#pragma once

// The value types of the settings model, in the words the program's data uses:
// integer, Boolean, text, double, colour, file reference and picture.

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <compare>

using Integer = qint64;
using Boolean = bool;
using Text = QString;
using Double = double;

// A 32-bit colour value; red in bits 16 to 23, green in 8 to 15, blue in 0 to 7.
struct Colour {
    quint32 rgb = 0;
    constexpr int red() const { return int((rgb >> 16) & 0xFF); }
    constexpr int green() const { return int((rgb >> 8) & 0xFF); }
    constexpr int blue() const { return int(rgb & 0xFF); }
    // "&hRRGGBB" as stored files write it.
    QString toText() const;
    static Colour fromText(const QString& text);
    auto operator<=>(const Colour&) const = default;
};

// A file or folder on disk, which may be absent. Copies share the same path.
class FileRef {
public:
    FileRef() = default;
    FileRef(const QString& path) : m_path(path) {} // NOLINT: a path reads as a reference
    FileRef(const char* path) : m_path(QString::fromUtf8(path)) {}
    bool isAbsent() const { return m_path.isEmpty(); }
    const QString& path() const { return m_path; }
    bool exists() const;
    QString name() const;       // last path component
    QString parentPath() const; // folder holding it
    bool operator==(const FileRef& other) const { return m_path == other.m_path; }

private:
    QString m_path;
};

// A picture in memory. Holds a QImage when one is set (the GUI layers put it
// there); empty when absent. Copies share the image data.
using Picture = QVariant;

enum class FieldType { Integer = 0, Boolean = 1, Text = 2, Double = 3, Colour = 4, FileRef = 5, Picture = 6 };

const char* fieldTypeName(FieldType type);

template <class T> constexpr FieldType fieldTypeOf();
template <> constexpr FieldType fieldTypeOf<Integer>() { return FieldType::Integer; }
template <> constexpr FieldType fieldTypeOf<Boolean>() { return FieldType::Boolean; }
template <> constexpr FieldType fieldTypeOf<Text>() { return FieldType::Text; }
template <> constexpr FieldType fieldTypeOf<Double>() { return FieldType::Double; }
template <> constexpr FieldType fieldTypeOf<Colour>() { return FieldType::Colour; }
template <> constexpr FieldType fieldTypeOf<FileRef>() { return FieldType::FileRef; }
// Picture is a QVariant; it has its own tag below.
struct PictureTag {};

Q_DECLARE_METATYPE(Colour)
Q_DECLARE_METATYPE(FileRef)
