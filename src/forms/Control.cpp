#include "forms/Control.h"

#include "forms/FormWindow.h"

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

void Control::raiseChange()
{
    if (m_handler) {
        // A copy: the handler may replace itself while it runs.
        const Handler handler = m_handler;
        handler();
    }
}
