#include "ui/kit/WindowViews.h"

#include "forms/kit/FormWindow.h"
#include "forms/kit/WindowLevels.h"
#include "ui/kit/FormBinding.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace WindowViews {

namespace {

    // Both tables outlive every window: the shared windows go at the very
    // end of the program, after the statics made later than theirs, and a
    // window going away still looks up its view here.
    QHash<QString, Maker>& makers()
    {
        static auto* table = new QHash<QString, Maker>;
        return *table;
    }

    QHash<const FormWindow*, QPointer<QWidget>>& views()
    {
        static auto* table = new QHash<const FormWindow*, QPointer<QWidget>>;
        return *table;
    }

    bool makeView(FormWindow& form)
    {
        const auto it = makers().constFind(form.className());
        if (it == makers().constEnd())
            return false;
        QWidget* view = (*it)(form);
        if (!view)
            return false;
        // A window that floats is a tool window of the program, kept above
        // the main window; its other hints stay as its maker set them.
        if (view->isWindow() && WindowLevels::floatsAboveMainWindow(form.className()))
            view->setWindowFlags((view->windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
        views().insert(&form, view);
        FormBinding::bind(form, view);
        form.addObserver([&form](FormWindowChange change) {
            if (change != FormWindowChange::Destroyed)
                return;
            if (QWidget* v = views().take(&form))
                v->deleteLater();
        });
        return true;
    }

} // namespace

void registerView(const QString& className, Maker maker) { makers().insert(className, std::move(maker)); }

bool hasMaker(const QString& className) { return makers().contains(className); }

void install() { FormWindow::setViewMaker(makeView); }

QWidget* viewOf(const FormWindow& form) { return views().value(&form); }

} // namespace WindowViews
