#include "ui/tools/WindowAboutView.h"

#include "forms/tools/WindowAbout.h"
#include "forms/tools/WindowDiscl.h"
#include "platform/Paths.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/WindowViews.h"

#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace WindowAboutView {

namespace {

    // A label that acts as a link: the pointing finger while the pointer is
    // over it, the action on release.
    class LinkLabel : public QLabel {
    public:
        LinkLabel(std::function<void()> action, QWidget* parent)
            : QLabel(parent)
            , m_action(std::move(action))
        {
            setCursor(Qt::PointingHandCursor);
            QPalette p = palette();
            p.setColor(QPalette::WindowText, p.color(QPalette::Link));
            setPalette(p);
        }

    protected:
        void mousePressEvent(QMouseEvent* event) override { event->accept(); }
        void mouseReleaseEvent(QMouseEvent* event) override
        {
            event->accept();
            if (m_action)
                m_action();
        }

    private:
        std::function<void()> m_action;
    };

    QLabel* centred(QLabel* label, QRect place, int points, bool bold = false)
    {
        label->setGeometry(place);
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        if (points > 0)
            font.setPointSize(points);
        font.setBold(bold);
        label->setFont(font);
        return label;
    }

} // namespace

QWidget* makeAbout(FormWindow& form)
{
    auto& about = static_cast<WindowAbout&>(form);
    auto* window = new QWidget(nullptr,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setObjectName(QStringLiteral("WindowAbout"));
    window->setFixedSize(WindowAbout::kWidth, WindowAbout::kHeight);

    auto* icon = new QLabel(window);
    icon->setGeometry(133, 11, 64, 64);
    icon->setPixmap(QIcon::fromTheme(QStringLiteral("kivoset"),
        QIcon(Paths::resourcesFolder() + QStringLiteral("/icons/kivoset.svg")))
                        .pixmap(64, 64));

    FormBinding::bind(about.Label1, centred(new QLabel(window), { 115, 83, 100, 22 }, 15, true));
    FormBinding::bind(about.Label2, centred(new QLabel(window), { 68, 108, 194, 16 }, 11));
    // The lower texts use the window's width; the trademark line wraps
    // rather than lose letters at both ends in a wider face.
    FormBinding::bind(about.Label3, centred(new QLabel(window), { 8, 126, 313, 20 }, 0));
    QLabel* trademark = centred(new QLabel(window), { 8, 148, 313, 38 }, 11);
    trademark->setWordWrap(true);
    FormBinding::bind(about.Label4, trademark);
    auto* link = new LinkLabel([&about] { about.Label7_MouseUp(); }, window);
    FormBinding::bind(about.Label7, centred(link, { 8, 190, 313, 20 }, 0));

    FormBinding::bind(form, window);
    return window;
}

QWidget* makeDisclaimer(FormWindow& form)
{
    auto& disclaimer = static_cast<WindowDiscl&>(form);
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(QStringLiteral("WindowDiscl"));
    window->setMinimumSize(WindowDiscl::kMinimumWidth, WindowDiscl::kMinimumHeight);
    window->resize(WindowDiscl::kMinimumWidth, WindowDiscl::kMinimumHeight);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = new QPlainTextEdit(window);
    text->setReadOnly(true);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(text);
    FormBinding::bind(disclaimer.TextArea1, text);
    FormBinding::bind(form, window);
    return window;
}

void registerView()
{
    WindowViews::registerView(QStringLiteral("WindowAbout"), &makeAbout);
    WindowViews::registerView(QStringLiteral("WindowDiscl"), &makeDisclaimer);
}

} // namespace WindowAboutView
