#pragma once

// The base of every headless control: a name, enabled and visible state, the
// change handler its window wires up, and the observers that keep a bound
// widget in step.
//
// Assigning a value from code raises the change handler at once, inside the
// assignment (nested when a handler assigns further controls), whether the
// window is shown or not and whether the control is enabled or not. After the
// handler has run, the observers hear what changed; they read the control's
// current state, so a handler that changes the control again is shown as it
// ends.

#include "forms/kit/ObserverList.h"

#include <QString>
#include <QtGlobal>

#include <functional>

enum class ControlChange {
    Value = 0, // value, text, selection
    Rows = 1, // rows, columns, cells, segments, buttons
    Enabled = 2,
    Visible = 3,
    Appearance = 4, // captions, ranges, slider name and anything else only shown
    Destroyed = 5, // the control is going away; observers must let go of it
    Focus = 6, // the keyboard is asked to go to the control's window and the control
};

class FormWindow;

class Control {
public:
    using Handler = std::function<void()>;
    using Observer = std::function<void(ControlChange)>;

    // A control placed on a window registers itself there under its name; a
    // control without a window stands alone.
    explicit Control(FormWindow* window = nullptr, QString name = {});
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return m_name; }
    FormWindow* window() const { return m_window; }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    // Why the setting the control edits cannot apply now (for the chosen
    // encoder, ...); empty when it applies. A view shows a control with a
    // note disabled, the note beside it. The control keeps working as
    // before: a note changes only how it is shown. Tells the observers
    // (Enabled).
    const QString& note() const { return m_note; }
    void setNote(const QString& note);

    // Place in points, in the coordinates of the window that holds the
    // control (0 until a layout sets it). Windows whose views lay out with Qt
    // layouts leave it alone; the main window keeps its arithmetic here.
    // Setting it tells the observers (Appearance) and raises no handler.
    qint64 Left() const { return m_left; }
    qint64 Top() const { return m_top; }
    qint64 Width() const { return m_width; }
    qint64 Height() const { return m_height; }
    void setBounds(qint64 left, qint64 top, qint64 width, qint64 height);
    void setLeft(qint64 left) { setBounds(left, m_top, m_width, m_height); }
    void setTop(qint64 top) { setBounds(m_left, top, m_width, m_height); }
    void setWidth(qint64 width) { setBounds(m_left, m_top, width, m_height); }
    void setHeight(qint64 height) { setBounds(m_left, m_top, m_width, height); }

    // Brings the keyboard to the control: its window comes to the front and
    // the control takes the focus (Focus). Changes no value.
    void SetFocus() { notify(ControlChange::Focus); }

    // Opacity of the control's view, 0 transparent to 1 opaque; the view
    // animates to it (FadeModule). Tells the observers (Appearance).
    double AlphaValue() const { return m_alpha; }
    void setAlphaValue(double alpha);

    // The handler raised when the control's value changes (for a push button:
    // when it is pressed). One per control; a later call replaces it.
    void setChangeHandler(Handler handler) { m_handler = std::move(handler); }
    bool hasChangeHandler() const { return bool(m_handler); }

    // Typing into a text control (TextField::type, ComboBox::type): the rule
    // that a typed text must meet (none: any text), and the handler raised
    // after each accepted keystroke, once the change handler has run.
    using TypingRule = std::function<bool(const QString& text)>;
    void setTypingRule(TypingRule rule) { m_typingRule = std::move(rule); }
    bool acceptsTyping(const QString& text) const { return !m_typingRule || m_typingRule(text); }
    void setKeyUpHandler(Handler handler) { m_keyUpHandler = std::move(handler); }
    void raiseKeyUp();

    // Observers are for views: they never change the control's value in
    // answer. The returned id removes the observer again.
    int addObserver(Observer observer) { return m_observers.add(std::move(observer)); }
    void removeObserver(int id) { m_observers.remove(id); }

protected:
    // Runs the change handler, if any.
    void raiseChange();
    void notify(ControlChange change) { m_observers.tell(change); }
    // The usual tail of an assignment: handler first, then the observers.
    void changed(ControlChange change = ControlChange::Value)
    {
        raiseChange();
        notify(change);
    }

private:
    FormWindow* m_window;
    QString m_name;
    bool m_enabled = true;
    bool m_visible = true;
    QString m_note;
    qint64 m_left = 0;
    qint64 m_top = 0;
    qint64 m_width = 0;
    qint64 m_height = 0;
    double m_alpha = 1.0;
    Handler m_handler;
    TypingRule m_typingRule;
    Handler m_keyUpHandler;
    ObserverList<ControlChange> m_observers;
};
