#include "ui/tools/UpdateWindowViews.h"

#include "forms/tools/WindowSparkleDownloading.h"
#include "forms/tools/WindowSparkleShowUpdate.h"
#include "platform/Paths.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/ControlBinding.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/WindowViews.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace UpdateWindowViews {

namespace {

    // A window without a close button that Escape does not close.
    class UpdateDialog : public QDialog {
    public:
        explicit UpdateDialog(FormWindow& form)
            : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
        {
            setObjectName(form.className());
            setModal(false);
            setPalette(AppearancePalette::current());
        }
        void reject() override { }
    };

    QLabel* appIcon(QWidget* parent)
    {
        auto* icon = new QLabel(parent);
        icon->setObjectName(QStringLiteral("CanvasAppIcon"));
        icon->setFixedSize(70, 70);
        icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        icon->setPixmap(QIcon::fromTheme(QStringLiteral("kivoset"),
            QIcon(Paths::resourcesFolder() + QStringLiteral("/icons/kivoset.svg")))
                            .pixmap(64, 64));
        return icon;
    }

    QLabel* label(Label& control, QWidget* parent, int points, bool bold)
    {
        auto* widget = new QLabel(parent);
        widget->setObjectName(control.name());
        QFont font = widget->font();
        if (points > 0)
            font.setPointSize(points);
        font.setBold(bold);
        widget->setFont(font);
        FormBinding::bind(control, widget);
        return widget;
    }

    QPushButton* button(PushButton& control, QWidget* parent, int width)
    {
        auto* widget = new QPushButton(parent);
        widget->setObjectName(control.name());
        widget->setAutoDefault(false);
        widget->setMinimumWidth(width);
        FormBinding::bind(control, widget);
        return widget;
    }

} // namespace

ReleaseNotesBrowser::ReleaseNotesBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
}

QVariant ReleaseNotesBrowser::loadResource(int type, const QUrl& name)
{
    Q_UNUSED(type);
    Q_UNUSED(name);
    ++m_refused;
    return QVariant();
}

QWidget* makeShowUpdate(FormWindow& form)
{
    auto& offer = static_cast<WindowSparkleShowUpdate&>(form);
    auto* window = new UpdateDialog(form);
    window->resize(WindowSparkleShowUpdate::kWidth, WindowSparkleShowUpdate::kHeight);
    window->setMinimumSize(WindowSparkleShowUpdate::kWidth, WindowSparkleShowUpdate::kHeight);
    window->setMaximumSize(WindowSparkleShowUpdate::kMaxWidth, WindowSparkleShowUpdate::kMaxHeight);

    auto* grid = new QGridLayout(window);
    grid->setContentsMargins(24, 10, 20, 14);
    grid->setHorizontalSpacing(20);
    grid->addWidget(appIcon(window), 0, 0, 3, 1, Qt::AlignLeft | Qt::AlignTop);

    QLabel* headline = label(offer.LabelStatus, window, 0, true);
    headline->setWordWrap(true);
    grid->addWidget(headline, 0, 1);
    QLabel* versions = label(offer.LabelStatus1, window, 12, false);
    versions->setWordWrap(true);
    grid->addWidget(versions, 1, 1);
    grid->addWidget(label(offer.Label1, window, 11, true), 2, 1);

    auto* notes = new ReleaseNotesBrowser(window);
    notes->setObjectName(offer.HTMLViewerUpdateInfo.name());
    Label& text = offer.HTMLViewerUpdateInfo;
    (new ControlBinding(text, { notes }, [&text, notes](ControlChange change) {
        if (change == ControlChange::Value)
            notes->setHtml(text.text());
    }))->refresh();
    grid->addWidget(notes, 3, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(button(offer.ButtonSkipUpdate, window, 110));
    QPushButton* install = button(offer.ButtonDownload, window, 128);
    install->setDefault(true);
    buttons->addWidget(install);
    grid->addLayout(buttons, 4, 1);
    FormBinding::bind(form, window);
    return window;
}

QWidget* makeDownloading(FormWindow& form)
{
    auto& download = static_cast<WindowSparkleDownloading&>(form);
    auto* window = new UpdateDialog(form);
    window->setFixedSize(WindowSparkleDownloading::kWidth, WindowSparkleDownloading::kHeight);

    appIcon(window)->move(20, 20);
    label(download.Label2, window, 0, true)->setGeometry(112, 16, 284, 24);
    auto* bar = new QProgressBar(window);
    bar->setObjectName(download.DownloadProgress.name());
    bar->setTextVisible(false);
    bar->setGeometry(112, 46, 284, 20);
    ProgressBar& progress = download.DownloadProgress;
    (new ControlBinding(progress, { bar }, [&progress, bar](ControlChange) {
        // A maximum of 0: work goes on without a known amount.
        bar->setRange(0, progress.Maximum());
        bar->setValue(progress.Value());
    }))->refresh();
    label(download.lblStatus, window, 0, false)->setGeometry(112, 76, 196, 26);
    QPushButton* cancel = button(download.ButtonCancel, window, 80);
    cancel->setGeometry(316, 75, 80, 28);
    FormBinding::bind(form, window);
    return window;
}

void registerViews()
{
    WindowViews::registerView(QStringLiteral("WindowSparkleShowUpdate"), &makeShowUpdate);
    WindowViews::registerView(QStringLiteral("WindowSparkleDownloading"), &makeDownloading);
}

} // namespace UpdateWindowViews
