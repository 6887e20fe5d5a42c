#include "ui/WindowViews.h"

#include "forms/FormWindow.h"
#include "ui/FormBinding.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace WindowViews {

namespace {

    QHash<QString, Maker>& makers()
    {
        static QHash<QString, Maker> table;
        return table;
    }

    // Never destroyed: windows that live in static storage (the error logs,
    // the media info windows) may end after it at program exit, and their
    // end still looks their view up here.
    QHash<const FormWindow*, QPointer<QWidget>>& views()
    {
        static auto* table = new QHash<const FormWindow*, QPointer<QWidget>>();
        return *table;
    }

    void makeView(FormWindow& form)
    {
        const auto it = makers().constFind(form.className());
        if (it == makers().constEnd())
            return;
        QWidget* view = (*it)(form);
        if (!view)
            return;
        views().insert(&form, view);
        FormBinding::bind(form, view);
        form.addObserver([&form](FormWindowChange change) {
            if (change != FormWindowChange::Destroyed)
                return;
            if (QWidget* v = views().take(&form))
                v->deleteLater();
        });
    }

} // namespace

void registerView(const QString& className, Maker maker) { makers().insert(className, std::move(maker)); }

void install() { FormWindow::setViewMaker(makeView); }

QWidget* viewOf(const FormWindow& form) { return views().value(&form); }

} // namespace WindowViews
