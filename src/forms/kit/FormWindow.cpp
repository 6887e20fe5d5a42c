#include "forms/kit/FormWindow.h"

#include <algorithm>

namespace {
struct SharedWindow {
    std::type_index type;
    std::unique_ptr<FormWindow> window;
};

FormWindow::ViewMaker& viewMaker()
{
    static FormWindow::ViewMaker maker;
    return maker;
}

std::vector<SharedWindow>& sharedWindows()
{
    static std::vector<SharedWindow> windows;
    return windows;
}
} // namespace

FormWindow::FormWindow(QString className)
    : m_className(std::move(className))
{
}

FormWindow::~FormWindow() { m_observers.tell(FormWindowChange::Destroyed, true); }

void FormWindow::show()
{
    if (m_shown) {
        notify(FormWindowChange::Raised);
        return;
    }
    if (!m_viewMade && viewMaker()) {
        m_viewMade = true;
        const ViewMaker maker = viewMaker();
        m_hasView = maker(*this);
    }
    m_shown = true;
    notify(FormWindowChange::Shown);
}

void FormWindow::setViewMaker(ViewMaker maker) { viewMaker() = std::move(maker); }

bool FormWindow::canShow() const { return !viewMaker() || !m_viewMade || m_hasView; }

void FormWindow::hide()
{
    if (!m_shown)
        return;
    m_shown = false;
    notify(FormWindowChange::Shown);
}

void FormWindow::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    notify(FormWindowChange::Title);
}

Control* FormWindow::control(const QString& name) const
{
    const auto it = std::find_if(m_controls.begin(), m_controls.end(), [&](Control* c) { return c->name() == name; });
    return it == m_controls.end() ? nullptr : *it;
}

void FormWindow::release(Control& control) { std::erase(m_controls, &control); }

FormWindow* FormWindow::findInstance(std::type_index type)
{
    for (const SharedWindow& w : sharedWindows()) {
        if (w.type == type)
            return w.window.get();
    }
    return nullptr;
}

FormWindow& FormWindow::sharedInstance(std::type_index type, const std::function<std::unique_ptr<FormWindow>()>& make)
{
    if (FormWindow* existing = findInstance(type))
        return *existing;
    // Registered before it opens, so that code run by its open event (and the
    // handlers that event raises) reaches this same instance.
    std::unique_ptr<FormWindow> made = make();
    FormWindow& window = *made;
    sharedWindows().push_back({ type, std::move(made) });
    window.Event_Open();
    return window;
}

void FormWindow::destroyAllInstances()
{
    std::vector<SharedWindow>& windows = sharedWindows();
    while (!windows.empty()) {
        // Moved out first: a destructor that asks for a shared window must not
        // find one half destroyed.
        std::unique_ptr<FormWindow> last = std::move(windows.back().window);
        windows.pop_back();
        last.reset();
    }
}

void FormWindow::ResizeWindow(int width, int height)
{
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    notify(FormWindowChange::Size);
}
