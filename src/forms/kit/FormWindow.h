#pragma once

// The base of every window's headless form: its controls, whether it is
// shown, and the one shared instance per window class.
//
// A shared window is created hidden on first use (FormWindow::instance<T>())
// and lives until the program ends; closing it only hides it. Windows that
// belong to one batch item are made with `new`/`make_unique` instead and
// never become shared instances.

#include "forms/kit/Control.h"
#include "forms/kit/ObserverList.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

enum class FormWindowChange {
    Shown = 0, // shown or hidden
    Title = 1,
    Destroyed = 2,
    Size = 3,
    Raised = 4, // asked to show while shown: to the front, with the keyboard
};

class FormWindow {
public:
    using Observer = std::function<void(FormWindowChange)>;

    explicit FormWindow(QString className);
    virtual ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    const QString& className() const { return m_className; }

    bool shown() const { return m_shown; }
    // Shows the window; every show, also of a window shown already, brings
    // it to the front of the program's windows with the keyboard (Shown,
    // or Raised when it was shown).
    void show();
    // Hides the window; its controls and their values stay.
    void hide();
    // The close button, Escape and every close from code: the window's
    // closeRequested decides; a close it does not cancel hides the window.
    void close(bool appQuitting = false)
    {
        if (!closeRequested(appQuitting))
            hide();
    }

    const QString& title() const { return m_title; }
    void setTitle(const QString& title);

    // The window's content size in points; 0 until someone sets it. Views
    // follow ResizeWindow (animated when shown, directly otherwise).
    int width() const { return m_width; }
    int height() const { return m_height; }
    void ResizeWindow(int width, int height);

    // Where the user last left the window on the screen (its frame's
    // top-left corner); none until the user has moved it. Views remember it
    // when the window closes and open it there again.
    const std::optional<QPoint>& rememberedPlace() const { return m_rememberedPlace; }
    void rememberPlace(QPoint topLeft) { m_rememberedPlace = topLeft; }

    // The controls placed on this window, in the order they were made.
    const std::vector<Control*>& controls() const { return m_controls; }
    Control* control(const QString& name) const;

    int addObserver(Observer observer) { return m_observers.add(std::move(observer)); }
    void removeObserver(int id) { m_observers.remove(id); }

    // The shared instance of window class T, created hidden (and opened) on
    // first use.
    template <class T> static T& instance()
    {
        return static_cast<T&>(sharedInstance(typeid(T), [] { return std::unique_ptr<FormWindow>(new T()); }));
    }
    // Whether the shared instance of T has been made.
    template <class T> static bool hasInstance() { return findInstance(typeid(T)) != nullptr; }
    // Destroys every shared instance, newest first (tests start afresh with it).
    static void destroyAllInstances();

    // The GUI's maker of views: called once per window, when it is first
    // shown, before it counts as shown; true when it made a view. Without
    // one, windows stay headless.
    using ViewMaker = std::function<bool(FormWindow&)>;
    static void setViewMaker(ViewMaker maker);
    // Whether the window reaches the user when shown: always without a GUI
    // (headless, tests), else once its view was made. A window of the GUI
    // that has no view (yet) cannot show; whoever showed it must not leave
    // the rest of the program waiting for it.
    bool canShow() const;

protected:
    // Runs once when the shared instance has been made, after its
    // constructor: the window's open event.
    virtual void Event_Open() { }
    // Runs on every close; true cancels it (the window then does what it
    // wants, usually hide itself).
    virtual bool closeRequested(bool appQuitting)
    {
        Q_UNUSED(appQuitting);
        return false;
    }

private:
    friend class Control;
    void adopt(Control& control) { m_controls.push_back(&control); }
    void release(Control& control);
    void notify(FormWindowChange change) { m_observers.tell(change); }
    static FormWindow& sharedInstance(std::type_index type, const std::function<std::unique_ptr<FormWindow>()>& make);
    static FormWindow* findInstance(std::type_index type);

    QString m_className;
    int m_width = 0;
    int m_height = 0;
    QString m_title;
    std::optional<QPoint> m_rememberedPlace;
    bool m_shown = false;
    bool m_viewMade = false;
    bool m_hasView = false;
    std::vector<Control*> m_controls;
    ObserverList<FormWindowChange> m_observers;
};
