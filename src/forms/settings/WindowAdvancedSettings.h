#pragma once

// The advanced settings window: its pages live in the container
// ContainerControladvanced1; the page selector, which the user never sees,
// chooses which one shows. Its rows and the container's pages are numbered
// differently: the page selection maps one to the other.

#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/settings/ContainerControladvanced.h"
#include "forms/settings/SettingsWindow.h"
#include "model/batchObject.h"

#include <QFutureWatcher>

#include <functional>

class WindowAdvancedSettings : public SettingsWindow {
public:
    WindowAdvancedSettings();

    // The pages by name; choosing a row, also from code, runs the page
    // selection (AdvancedPageSelector_Change).
    PopupMenu AdvancedPageSelector { this, QStringLiteral("AdvancedPageSelector") };
    // The title of the page shown.
    Label LabelTitle { this, QStringLiteral("LabelTitle") };
    // The first page button is drawn highlighted.
    bool active1 = false;
    // The category button (1 to 8) that leads to the page shown; 0 before
    // the first page selection.
    Integer activeButton = 0;

    ContainerControladvanced ContainerControladvanced1 { this };

    // Adds `extraHeight` points to the container's height for the scroll
    // view that holds it.
    void setScrollView(qint64 extraHeight);

    // Why an advanced setting (a field of AdvancedObject) cannot reach the
    // item's command line, judged for `values` of it; empty when it can.
    // `unlearnt` receives the encoders whose options must be learnt first.
    // Installed at start-up (EncodeFunctions::installSettingNotes); while
    // none is installed nothing is marked.
    using SettingNote = std::function<QString(
        const batchObject& item, const QString& field, const QList<QVariant>& values, QStringList& unlearnt)>;
    static inline SettingNote settingNote;

    // Marks every row whose setting cannot apply to the selected item (a
    // note on its control, Control::note) and clears the mark of the
    // others. Runs no program: where the program's options are not learnt
    // yet, they are learnt in the background and the rows marked again
    // once they are in.
    void showSettingsThatCannotApply();

    std::span<const PageTable> pageTables() const override;
    bool showsRowNotes() const override { return true; }
    Control* pageSwitch() override { return &AdvancedPageSelector; }
    int currentPage() const override { return ContainerControladvanced1.AdvancedPanel.panelIndex(); }

private:
    void AdvancedPageSelector_Change();
    // The values a row's setting is judged for: every row of a popup or
    // combo box, both states of a check box, a slider's ends, a text field
    // empty and holding a number; and the value stored now.
    QList<QVariant> valuesToJudge(const PageRow& row, Control& control) const;

    QFutureWatcher<void> m_learning;
    // The program whose encoders' options were asked for, and those encoders.
    QString m_askedProgram;
    QStringList m_askedEncoders;
};
