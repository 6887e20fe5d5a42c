#include "ui/kit/ControlBinding.h"

#include <QSignalBlocker>
#include <QVariant>

#include <vector>

ControlBinding::ControlBinding(Control& control, const QList<QWidget*>& widgets, ToWidget toWidget)
    : QObject(widgets.value(0))
    , m_control(&control)
    , m_toWidget(std::move(toWidget))
{
    for (QWidget* w : widgets)
        m_widgets << QPointer<QWidget>(w);
    m_observerId = control.addObserver([this](ControlChange change) { apply(change); });
}

ControlBinding::~ControlBinding()
{
    if (m_control)
        m_control->removeObserver(m_observerId);
}

void ControlBinding::refresh()
{
    apply(ControlChange::Rows);
    apply(ControlChange::Appearance);
    apply(ControlChange::Value);
    applyEnabled();
    applyVisible();
}

void ControlBinding::apply(ControlChange change)
{
    if (change == ControlChange::Destroyed) {
        m_control = nullptr;
        return;
    }
    if (!m_control)
        return;
    if (change == ControlChange::Enabled) {
        applyEnabled();
        return;
    }
    if (change == ControlChange::Visible) {
        applyVisible();
        return;
    }
    if (change == ControlChange::Focus) {
        if (QWidget* w = m_widgets.value(0); w && w->isVisible()) {
            w->window()->raise();
            w->window()->activateWindow();
            w->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    std::vector<QSignalBlocker> blockers;
    blockers.reserve(size_t(m_widgets.size()));
    for (const QPointer<QWidget>& w : m_widgets) {
        if (w)
            blockers.emplace_back(w.data());
    }
    if (m_toWidget)
        m_toWidget(change);
}

void ControlBinding::applyEnabled()
{
    // A control's note stands in for the widget's own tooltip while it has
    // one; the widget's own comes back with the note's end.
    static const char* const kOwnToolTip = "ownToolTip";
    const QString& note = m_control->note();
    for (const QPointer<QWidget>& w : m_widgets) {
        if (!w)
            continue;
        w->setEnabled(m_control->enabled() && note.isEmpty());
        const QVariant own = w->property(kOwnToolTip);
        if (!note.isEmpty()) {
            if (!own.isValid())
                w->setProperty(kOwnToolTip, w->toolTip());
            w->setToolTip(note);
        } else if (own.isValid()) {
            w->setToolTip(own.toString());
            w->setProperty(kOwnToolTip, QVariant());
        }
    }
}

void ControlBinding::applyVisible()
{
    for (const QPointer<QWidget>& w : m_widgets) {
        // A widget without a parent would become a window of its own when
        // shown; only its owner shows it.
        if (w && (w->parentWidget() || !m_control->visible()))
            w->setVisible(m_control->visible());
    }
}
