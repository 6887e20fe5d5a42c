#include "forms/settings/PageTable.h"

#include "forms/kit/FormWindow.h"
#include "forms/settings/SectionFields.h"

#include <QSet>
#include <QStringList>

namespace PageTables {

namespace {

    QString fieldText(const PageField& field)
    {
        return SectionFields::sectionName(field.section) + u'.' + QLatin1String(field.name ? field.name : "");
    }

} // namespace

QStringList problems(const FormWindow& window, std::span<const PageTable> tables)
{
    QStringList found;
    const QString where = window.className() + u' ';
    QSet<QString> names;
    for (const PageTable& table : tables) {
        const QString page = where
            + QStringLiteral("page %1 (%2): ")
                  .arg(table.page)
                  .arg(table.title ? QString::fromUtf16(table.title) : QString());
        for (const PageRow& row : table.rows) {
            const QString name = row.name();
            if (names.contains(name.toLower()))
                found << page + name + QStringLiteral(": a second row of this name");
            names.insert(name.toLower());
            const Control* control = window.control(name);
            if (!control)
                found << page + name + QStringLiteral(": no control of this name on the window");
            if (row.field.isSet() && !SectionFields::exists(row.field))
                found << page + name + QStringLiteral(": edits an unknown field ") + fieldText(row.field);
            if (row.isInput() && !row.field.isSet() && !row.handler && !row.shownOnly)
                found << page + name + QStringLiteral(": bound to no field and no handler");
            if (row.handler && control && !control->hasChangeHandler())
                found << page + name + QStringLiteral(": names the handler ") + QLatin1String(row.handler)
                        + QStringLiteral(", which is not wired");
        }
    }
    return found;
}

} // namespace PageTables
