#include "ui/tools/QualityWindowViews.h"

#include "forms/tools/WindowBitrateAnalyser.h"
#include "forms/tools/WindowCheckIntegrity.h"
#include "forms/tools/WindowVMAF.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/BoundWidgets.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/LineChartView.h"
#include "ui/kit/WindowViews.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWidget>

namespace QualityWindowViews {

namespace {

    // Escape goes to the form's key handler while the form lives.
    class EscapeKey : public QObject {
    public:
        EscapeKey(FormWindow& form, QWidget* window, std::function<void(QChar)> keyDown)
            : QObject(window)
            , m_form(&form)
            , m_keyDown(std::move(keyDown))
        {
            m_observer = form.addObserver([this](FormWindowChange change) {
                if (change == FormWindowChange::Destroyed)
                    m_form = nullptr;
            });
            window->installEventFilter(this);
        }
        ~EscapeKey() override
        {
            if (m_form)
                m_form->removeObserver(m_observer);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (m_form && event->type() == QEvent::KeyPress
                && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                m_keyDown(QChar(27));
                return true;
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        FormWindow* m_form;
        int m_observer = 0;
        std::function<void(QChar)> m_keyDown;
    };

    using BoundWidgets::button;
    using BoundWidgets::check;
    using BoundWidgets::label;
    using BoundWidgets::popup;
    using BoundWidgets::progress;

    QLineEdit* pathField(TextField& control, QWidget* parent)
    {
        QLineEdit* edit = BoundWidgets::field(control, parent);
        edit->setReadOnly(true);
        return edit;
    }

    // Output that grows at the end: followed while the user looks at the
    // end, left alone when scrolled up.
    QPlainTextEdit* output(TextArea& area, QWidget* parent)
    {
        auto* edit = new QPlainTextEdit(parent);
        edit->setObjectName(area.name());
        edit->setReadOnly(true);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setTabChangesFocus(true);
        edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        (new ControlBinding(area, { edit }, [&area, edit](ControlChange) {
            const QString shown = edit->toPlainText();
            if (shown == area.text())
                return;
            QScrollBar* bar = edit->verticalScrollBar();
            const bool atEnd = bar->value() >= bar->maximum();
            if (!shown.isEmpty() && area.text().startsWith(shown)) {
                QTextCursor end(edit->document());
                end.movePosition(QTextCursor::End);
                end.insertText(area.text().mid(shown.size()));
            } else {
                edit->setPlainText(area.text());
            }
            if (atEnd)
                bar->setValue(bar->maximum());
        }))->refresh();
        return edit;
    }

    QLabel* titleStrip(Label& control, QWidget* parent)
    {
        QLabel* title = label(control, parent, Qt::AlignCenter);
        QFont font = title->font();
        font.setBold(true);
        title->setFont(font);
        return title;
    }

} // namespace

QWidget* makeVMAF(FormWindow& form)
{
    auto& w = static_cast<WindowVMAF&>(form);
    auto* window
        = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setObjectName(form.className());
    window->setPalette(AppearancePalette::current());
    window->resize(WindowVMAF::kWidth, WindowVMAF::kHeight);
    window->setMinimumSize(WindowVMAF::kMinimumWidth, WindowVMAF::kMinimumHeight);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(titleStrip(w.Label6, window));

    auto* files = new QGridLayout();
    files->addWidget(label(w.Label1, window, Qt::AlignRight | Qt::AlignVCenter), 0, 0);
    files->addWidget(pathField(w.TextFieldDistortedFile, window), 0, 1);
    files->addWidget(button(w.PushButton1, window), 0, 2);
    files->addWidget(label(w.Label2, window, Qt::AlignRight | Qt::AlignVCenter), 1, 0);
    files->addWidget(pathField(w.TextFieldReferenceFile, window), 1, 1);
    files->addWidget(button(w.PushButton2, window), 1, 2);
    files->setColumnStretch(1, 1);
    layout->addLayout(files);

    auto* groups = new QHBoxLayout();
    auto* features = new QGroupBox(QStringLiteral("Features"), window);
    auto* featureGrid = new QGridLayout(features);
    featureGrid->addWidget(check(w.CheckBoxVMAF, features), 0, 0);
    featureGrid->addWidget(check(w.CheckBoxPSNR, features), 1, 0);
    featureGrid->addWidget(check(w.CheckBoxSSIM, features), 2, 0);
    featureGrid->addWidget(check(w.CheckBoxCAMBI, features), 0, 1);
    featureGrid->addWidget(check(w.CheckBoxHVS, features), 1, 1);
    featureGrid->addWidget(check(w.CheckBoxCIEDE2000, features), 2, 1);
    groups->addWidget(features);

    auto* options = new QGroupBox(QStringLiteral("Options"), window);
    auto* optionForm = new QFormLayout(options);
    optionForm->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    optionForm->addRow(label(w.Label3, options), popup(w.PopupMenuModel, options));
    optionForm->addRow(label(w.Label4, options), popup(w.PopupMenuThreads, options));
    optionForm->addRow(label(w.Label5, options), popup(w.PopupMenuSubsample, options));
    groups->addWidget(options);

    auto* results = new QGroupBox(QStringLiteral("Results"), window);
    auto* resultGrid = new QGridLayout(results);
    resultGrid->setVerticalSpacing(1);
    Label* column1[] = { &w.LabelVMAFScore, &w.LabelVMAFMinScore, &w.LabelVMAFMaxScore, &w.LabelSIMMScore,
        &w.LabelSIMMMin, &w.LabelSIMMMax };
    Label* column2[] = { &w.LabelCIEDEMen, &w.LabelCIEDEMin, &w.LabelCIEDEMax, &w.LabelCAMBIMean, &w.LabelcambiMin,
        &w.LabelCambiMax };
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 2; ++column) {
            QLabel* result = label(*(column == 0 ? column1 : column2)[row], results);
            QFont font = result->font();
            font.setPointSizeF(font.pointSizeF() * 0.85);
            result->setFont(font);
            result->setMinimumWidth(110);
            resultGrid->addWidget(result, row, column);
        }
    }
    groups->addWidget(results, 1);
    layout->addLayout(groups);

    QLabel* note = label(w.LabelVMAFSupport, window);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* run = new QHBoxLayout();
    QPushButton* analyze = button(w.ButtonAnalyze, window);
    analyze->setDefault(true);
    analyze->setAutoDefault(true);
    analyze->setFixedWidth(118);
    run->addWidget(analyze);
    run->addWidget(progress(w.ProgressBarVMAF, window), 1);
    run->addStretch(); // takes the room while the bar is hidden
    layout->addLayout(run);

    auto* chart = new LineChartView(w.Chart1, window);
    chart->setObjectName(w.Chart1.name());
    chart->setMinimumHeight(240);
    layout->addWidget(chart, 1);

    return window;
}

QWidget* makeCheckIntegrity(FormWindow& form)
{
    auto& w = static_cast<WindowCheckIntegrity&>(form);
    auto* window
        = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setObjectName(form.className());
    window->setPalette(AppearancePalette::current());
    window->resize(WindowCheckIntegrity::kWidth, WindowCheckIntegrity::kHeight);
    window->setMinimumSize(WindowCheckIntegrity::kWidth, WindowCheckIntegrity::kHeight);
    auto* layout = new QHBoxLayout(window);
    auto* buttons = new QVBoxLayout();
    buttons->addSpacing(26);
    for (PushButton* control : { &w.PushButton2, &w.PushButton1, &w.PushButton3 }) {
        QPushButton* widget = button(*control, window);
        widget->setAutoDefault(false);
        widget->setMinimumWidth(135);
        buttons->addWidget(widget);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    auto* right = new QVBoxLayout();
    auto* level = new QHBoxLayout();
    level->addWidget(popup(w.PopupMenuLogType1, window));
    level->addStretch();
    right->addLayout(level);
    right->addWidget(output(w.TextAreaOutput, window), 1);
    layout->addLayout(right, 1);
    new EscapeKey(form, window, [&w](QChar key) { w.Event_KeyDown(key); });
    return window;
}

QWidget* makeBitrateAnalyser(FormWindow& form)
{
    auto& w = static_cast<WindowBitrateAnalyser&>(form);
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(form.className());
    window->setPalette(AppearancePalette::current());
    window->resize(WindowBitrateAnalyser::kWidth, WindowBitrateAnalyser::kHeight);
    window->setMinimumSize(WindowBitrateAnalyser::kMinimumWidth, WindowBitrateAnalyser::kMinimumHeight);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(titleStrip(w.Label8, window));

    auto* fileRow = new QHBoxLayout();
    fileRow->addWidget(label(w.Label1, window, Qt::AlignRight | Qt::AlignVCenter));
    fileRow->addWidget(pathField(w.TextFieldFile, window), 1);
    QPushButton* set = button(w.Button4, window);
    set->setMinimumWidth(105);
    fileRow->addWidget(set);
    layout->addLayout(fileRow);

    auto* groups = new QHBoxLayout();
    auto* options = new QGroupBox(QStringLiteral("Options"), window);
    auto* optionForm = new QFormLayout(options);
    optionForm->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    optionForm->addRow(label(w.Label5, options), popup(w.PopupMenuScanType, options));
    optionForm->addRow(label(w.Label6, options), popup(w.PopupMenuUpdateFrequency, options));
    optionForm->addRow(label(w.Label7, options), popup(w.PopupMenuThreads, options));
    groups->addWidget(options);
    auto* results = new QGroupBox(QStringLiteral("Results"), window);
    auto* resultForm = new QFormLayout(results);
    resultForm->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resultForm->addRow(label(w.Label2, results), pathField(w.TextFieldAverageBitrate, results));
    resultForm->addRow(label(w.Label3, results), pathField(w.TextFieldMaximumBitrate1, results));
    groups->addWidget(results);
    groups->addStretch();
    layout->addLayout(groups);

    auto* run = new QHBoxLayout();
    QPushButton* start = button(w.ButtonStart, window);
    start->setFixedWidth(101);
    run->addWidget(start);
    run->addWidget(progress(w.ProgressBarBitrateAnalyser, window), 1);
    run->addStretch();
    layout->addLayout(run);

    auto* chart = new LineChartView(w.Chart1, window);
    chart->setObjectName(w.Chart1.name());
    chart->setMinimumHeight(240);
    layout->addWidget(chart, 1);
    auto* scroll = new QScrollBar(Qt::Horizontal, window);
    ScrollBar& control = w.Scrollbar1;
    scroll->setObjectName(control.name());
    (new ControlBinding(control, { scroll }, [&control, scroll](ControlChange) {
        scroll->setRange(control.Minimum(), std::max(control.Minimum(), control.Maximum()));
        scroll->setSingleStep(control.LineStep());
        scroll->setPageStep(control.PageStep());
        scroll->setValue(control.value());
    }))->refresh();
    QObject::connect(scroll, &QScrollBar::valueChanged, scroll, [&control](int value) { control.setValue(value); });
    layout->addWidget(scroll);
    return window;
}

void install()
{
    WindowViews::registerView(QStringLiteral("WindowVMAF"), makeVMAF);
    WindowViews::registerView(QStringLiteral("WindowCheckIntegrity"), makeCheckIntegrity);
    WindowViews::registerView(QStringLiteral("WindowBitrateAnalyser"), makeBitrateAnalyser);
}

} // namespace QualityWindowViews
