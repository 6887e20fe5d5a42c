#include "model/FieldTypes.h"
#include "model/FieldList.h"

#include <QFileInfo>

QString Colour::toText() const
{
    return QStringLiteral("&h") + QStringLiteral("%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

Colour Colour::fromText(const QString& text)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1String("&h"), Qt::CaseInsensitive))
        t = t.mid(2);
    bool ok = false;
    const quint32 v = t.toUInt(&ok, 16);
    return Colour{ok ? (v & 0xFFFFFF) : 0};
}

bool FileRef::exists() const
{
    return !m_path.isEmpty() && QFileInfo::exists(m_path);
}

QString FileRef::name() const
{
    return QFileInfo(m_path).fileName();
}

QString FileRef::parentPath() const
{
    return QFileInfo(m_path).absolutePath();
}

const char* fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::Integer: return "integer";
    case FieldType::Boolean: return "Boolean";
    case FieldType::Text: return "text";
    case FieldType::Double: return "double";
    case FieldType::Colour: return "colour";
    case FieldType::FileRef: return "file reference";
    case FieldType::Picture: return "picture";
    }
    return "?";
}

namespace FieldValue {
void fromVariant(const QVariant& in, Colour& out)
{
    if (in.canConvert<Colour>() && in.userType() == qMetaTypeId<Colour>())
        out = in.value<Colour>();
    else if (in.typeId() == QMetaType::QString)
        out = Colour::fromText(in.toString());
    else
        out = Colour{quint32(in.toLongLong()) & 0xFFFFFF};
}

void fromVariant(const QVariant& in, FileRef& out)
{
    if (in.userType() == qMetaTypeId<FileRef>())
        out = in.value<FileRef>();
    else
        out = FileRef(in.toString());
}
} // namespace FieldValue
