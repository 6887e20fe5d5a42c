#pragma once

// The tooltip window: a small borderless window with a help text beside the
// mouse pointer. It comes on screen 30 ms after Show, stays for a time that
// grows with the text (at least 2 s: 1000 × max(2, n / 15) ms for n
// characters) and then fades out in ten steps of 25 ms and closes itself.
// Leaving the control that asked for it does not take it down.
//
// At most one tip window exists: instance() makes one when none is open
// (also after the last one closed). The four settings below belong to the
// class and outlive every window.
//
// Positions are global screen coordinates. Where the pointer is, which
// screens there are and how large a text is drawn come from the
// environment the GUI installs; without one, tests give their own.

#include "forms/kit/FormWindow.h"
#include "forms/kit/Timer.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class MHMouseTip : public FormWindow {
public:
    static constexpr int kCreatedWidth = 232;
    static constexpr int kCreatedHeight = 64;
    static constexpr int kMaximumWidth = 300;
    static constexpr float kShownTransparency = 0.95f;

    // What the tip asks of the display.
    struct Environment {
        std::function<QPoint()> pointer;
        std::function<QList<QRect>()> screens;
        // The width of the text on one line, in the tip's font.
        std::function<double(const QString& text)> textWidth;
        // The height of the text wrapped at `wrapWidth`.
        std::function<double(const QString& text, int wrapWidth)> textHeight;
        // Whether the tip is the application's frontmost window.
        std::function<bool()> isFrontmost;
    };
    static void setEnvironment(Environment environment);

    // The open tip window, made (hidden, 232 × 64) when none is open.
    static MHMouseTip& instance();
    static bool isOpen();

    // Class-wide settings.
    static inline bool mhTipsEnabled = true;
    static inline bool IsActive = false;
    static inline QString TipText;
    static inline float Transparency = kShownTransparency;

    // Prepares the tip for `text` beside the pointer and arms its timers;
    // `seconds` on screen before the fade, 0 for automatic.
    void Show(const QString& text, qint64 seconds);
    // Does nothing: a tip leaves the screen only by its fade.
    void Hide() { }
    // The index of the first screen that holds the window's top-left corner;
    // 0 when none does.
    int winWhatScreen() const;

    // The time on screen before the fade.
    static int autoHideMs(const QString& text, qint64 seconds);

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    // The window's alpha as shown; 0 while off screen.
    double alpha() const { return m_alpha; }
    // Whether the window has been closed (it is then replaced on next use).
    bool closed() const { return m_closed; }

    Timer tmrShowDelay { this, QStringLiteral("tmrShowDelay"), 30 };
    Timer tmrAutohide { this, QStringLiteral("tmrAutohide"), 1000 };
    Timer tmrFadeOut { this, QStringLiteral("tmrFadeOut"), 25 };
    Timer tmrIsInFront { this, QStringLiteral("tmrIsInFront"), 1000 };

    // Paints follow these changes: place, size, alpha, text.
    int addChangeObserver(std::function<void()> observer) { return m_changes.add([o = std::move(observer)](int) { o(); }); }
    void removeChangeObserver(int id) { m_changes.remove(id); }

    MHMouseTip();
    ~MHMouseTip() override;

private:
    void tmrShowDelay_Action();
    void tmrAutohide_Action();
    void tmrFadeOut_Action();
    void tmrIsInFront_Action();
    void setAlpha(double alpha);
    void closeWindow();
    void changed() { m_changes.tell(0); }

    int m_left = 0;
    int m_top = 0;
    double m_alpha = 0;
    bool m_closed = false;
    ObserverList<int> m_changes;
};
