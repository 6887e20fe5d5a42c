#include "forms/kit/MHMouseTip.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

MHMouseTip::Environment& environment()
{
    static MHMouseTip::Environment env;
    return env;
}

// The open window; a closed one stays until the next use replaces it, so
// that a timer of the window never runs in a destroyed object.
std::unique_ptr<MHMouseTip>& openTip()
{
    static std::unique_ptr<MHMouseTip>* tip = new std::unique_ptr<MHMouseTip>;
    return *tip;
}

QPoint pointer()
{
    const auto& env = environment();
    return env.pointer ? env.pointer() : QPoint();
}

QList<QRect> screens()
{
    const auto& env = environment();
    return env.screens ? env.screens() : QList<QRect> { QRect(0, 0, 1920, 1080) };
}

// Without a display: a fixed-pitch estimate.
double textWidth(const QString& text)
{
    const auto& env = environment();
    return env.textWidth ? env.textWidth(text) : 7.0 * text.size();
}

double textHeight(const QString& text, int wrapWidth)
{
    const auto& env = environment();
    if (env.textHeight)
        return env.textHeight(text, wrapWidth);
    const int perLine = std::max(1, wrapWidth / 7);
    return 16.0 * std::max<qsizetype>(1, (text.size() + perLine - 1) / perLine);
}

} // namespace

void MHMouseTip::setEnvironment(Environment env) { environment() = std::move(env); }

MHMouseTip& MHMouseTip::instance()
{
    std::unique_ptr<MHMouseTip>& tip = openTip();
    if (!tip || tip->m_closed)
        tip = std::make_unique<MHMouseTip>();
    return *tip;
}

bool MHMouseTip::isOpen() { return openTip() && !openTip()->m_closed; }

MHMouseTip::MHMouseTip()
    : FormWindow(QStringLiteral("MHMouseTip"))
{
    ResizeWindow(kCreatedWidth, kCreatedHeight);
    tmrShowDelay.setChangeHandler([this] { tmrShowDelay_Action(); });
    tmrAutohide.setChangeHandler([this] { tmrAutohide_Action(); });
    tmrFadeOut.setChangeHandler([this] { tmrFadeOut_Action(); });
    tmrIsInFront.setChangeHandler([this] { tmrIsInFront_Action(); });
}

MHMouseTip::~MHMouseTip() = default;

int MHMouseTip::autoHideMs(const QString& text, qint64 seconds)
{
    if (seconds != 0)
        return int(seconds * 1000);
    return int(1000.0 * std::max(2.0, double(text.size()) / 15.0));
}

int MHMouseTip::winWhatScreen() const
{
    const QList<QRect> all = screens();
    for (int i = 0; i < all.size(); ++i) {
        const QRect& s = all[i];
        if (s.left() <= m_left && m_left < s.left() + s.width() && s.top() <= m_top && m_top < s.top() + s.height())
            return i;
    }
    return 0;
}

void MHMouseTip::Show(const QString& text, qint64 seconds)
{
    if (!mhTipsEnabled || text.isEmpty())
        return;
    if (text.compare(TipText, Qt::CaseInsensitive) != 0)
        TipText = text;

    const QPoint at = pointer();
    m_top = at.y() + 18;
    const int width = std::min(kMaximumWidth, int(textWidth(TipText) + 12));
    int left = at.x() + 8;
    // The screen of the window's corner with the new top and the old left.
    const QList<QRect> all = screens();
    const QRect screen = all.value(winWhatScreen(), QRect());
    if (screen.left() + screen.width() < width + left)
        left -= width;
    m_left = left;
    ResizeWindow(width, int(textHeight(TipText, width - 6) * 1.11));

    tmrAutohide.setPeriod(autoHideMs(TipText, seconds));
    tmrAutohide.setRunMode(TimerMode::Single);
    Transparency = kShownTransparency;
    tmrFadeOut.setRunMode(TimerMode::Off);
    tmrFadeOut.setPeriod(25);
    tmrShowDelay.setPeriod(30);
    tmrShowDelay.setRunMode(TimerMode::Single);
    tmrIsInFront.setPeriod(50);
    tmrIsInFront.setRunMode(TimerMode::Multiple);
    IsActive = true;
    changed();
}

void MHMouseTip::tmrShowDelay_Action()
{
    if (!IsActive) {
        tmrShowDelay.setRunMode(TimerMode::Off);
        closeWindow();
        return;
    }
    // To the front of its level, without taking the focus.
    show();
    setAlpha(Transparency);
}

void MHMouseTip::tmrAutohide_Action()
{
    if (tmrFadeOut.RunMode() != TimerMode::Off)
        return;
    tmrAutohide.setRunMode(TimerMode::Off);
    Transparency = kShownTransparency;
    tmrFadeOut.setRunMode(TimerMode::Multiple);
}

void MHMouseTip::tmrFadeOut_Action()
{
    Transparency = float(double(Transparency) - 0.1);
    if (Transparency <= 0) {
        tmrFadeOut.setRunMode(TimerMode::Off);
        closeWindow();
        return;
    }
    setAlpha(Transparency);
}

void MHMouseTip::tmrIsInFront_Action()
{
    const auto& env = environment();
    if (env.isFrontmost && env.isFrontmost())
        return;
    Hide();
    tmrIsInFront.setRunMode(TimerMode::Off);
}

void MHMouseTip::setAlpha(double alpha)
{
    m_alpha = alpha;
    changed();
}

void MHMouseTip::closeWindow()
{
    // Closed for good: every timer stops, and the next use makes a new one.
    m_closed = true;
    for (Timer* t : { &tmrShowDelay, &tmrAutohide, &tmrFadeOut, &tmrIsInFront })
        t->setRunMode(TimerMode::Off);
    m_alpha = 0;
    hide();
    changed();
}
