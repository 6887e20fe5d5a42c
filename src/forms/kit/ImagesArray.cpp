#include "forms/kit/ImagesArray.h"

#include "model/Properties.h"
#include "platform/Paths.h"

#include <QHash>
#include <QImageReader>

namespace ImagesArray {

const QList<TableNames>& tableNames()
{
    static const QList<TableNames> names {
#define KIVOSET_IMAGES_ARRAY_NAME_(table, light, dark) { #table, light, dark },
        KIVOSET_IMAGES_ARRAY(KIVOSET_IMAGES_ARRAY_NAME_)
#undef KIVOSET_IMAGES_ARRAY_NAME_
    };
    return names;
}

QImage picture(const QString& name)
{
    static QHash<QString, QImage> loaded;
    const auto it = loaded.constFind(name);
    if (it != loaded.constEnd())
        return *it;
    QImageReader reader(Paths::resourcesFolder() + QStringLiteral("/pictures/") + name + QStringLiteral(".svg"));
    const QSize natural = reader.size();
    if (natural.isValid())
        reader.setScaledSize(natural * 2);
    QImage image = reader.read();
    if (image.isNull())
        return image; // asked again next time
    image.setDevicePixelRatio(2.0);
    loaded.insert(name, image);
    return image;
}

void InitialiseImages()
{
#define KIVOSET_IMAGES_ARRAY_FILL_(table, light, dark)                                                                 \
    table.append(picture(QStringLiteral(light)));                                                                      \
    table.append(picture(QStringLiteral(dark)));
    KIVOSET_IMAGES_ARRAY(KIVOSET_IMAGES_ARRAY_FILL_)
#undef KIVOSET_IMAGES_ARRAY_FILL_
}

const QImage& forAppearance(const QList<QImage>& table)
{
    static const QImage none;
    const qsizetype index = Properties::AppearanceMode == 0 ? 0 : 1;
    return index < table.size() ? table.at(index) : none;
}

QImage pictureOf(const char* table)
{
    for (const TableNames& names : tableNames()) {
        if (qstrcmp(names.table, table) == 0)
            return picture(QLatin1String(Properties::AppearanceMode == 1 ? names.dark : names.light));
    }
    return QImage();
}

} // namespace ImagesArray
