#include "forms/kit/Control.h"

#include "forms/kit/FormWindow.h"

#include <algorithm>

Control::Control(FormWindow* window, QString name)
    : m_window(window)
    , m_name(std::move(name))
{
    if (m_window)
        m_window->adopt(*this);
}

Control::~Control()
{
    m_observers.tell(ControlChange::Destroyed, true);
    if (m_window)
        m_window->release(*this);
}

void Control::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    notify(ControlChange::Enabled);
}

void Control::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    notify(ControlChange::Visible);
}

void Control::setNote(const QString& note)
{
    if (m_note == note)
        return;
    m_note = note;
    notify(ControlChange::Enabled);
}

void Control::raiseChange()
{
    if (m_handler) {
        // A copy: the handler may replace itself while it runs.
        const Handler handler = m_handler;
        handler();
    }
}

void Control::raiseKeyUp()
{
    if (m_keyUpHandler) {
        const Handler handler = m_keyUpHandler;
        handler();
    }
}

void Control::setBounds(qint64 left, qint64 top, qint64 width, qint64 height)
{
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    notify(ControlChange::Appearance);
}

void Control::setAlphaValue(double alpha)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha == m_alpha)
        return;
    m_alpha = alpha;
    notify(ControlChange::Appearance);
}
