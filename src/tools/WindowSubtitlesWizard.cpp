#include "tools/WindowSubtitlesWizard.h"

#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "forms/kit/DialogService.h"
#include "model/Properties.h"

WindowSubtitlesWizard::WindowSubtitlesWizard()
    : FormWindow(QStringLiteral("WindowSubtitlesWizard"))
{
    setTitle(QStringLiteral("Subtitles Wizard"));
    PushButtonIgnore.setCaption(QStringLiteral("Ignore"));
    PushButtonAudioPassthru.setCaption(QStringLiteral("Hardburn"));
    PushButtonVideoPassthru.setCaption(QStringLiteral("Soft Subtitles"));
    CheckBox1.setCaption(QStringLiteral("Don't show anymore"));

    PushButtonVideoPassthru.setChangeHandler([this] {
        Properties::AddAsHardSubtitle = false;
        Properties::AddAsSoftSubtitle = true;
        close();
    });
    PushButtonAudioPassthru.setChangeHandler([this] {
        Properties::AddAsHardSubtitle = true;
        Properties::AddAsSoftSubtitle = false;
        close();
    });
    PushButtonIgnore.setChangeHandler([this] {
        Properties::AddAsHardSubtitle = false;
        Properties::AddAsSoftSubtitle = false;
        close();
    });
    CheckBox1.setChangeHandler([this] { CheckBox1Changed(); });
}

void WindowSubtitlesWizard::CheckBox1Changed()
{
    if (m_clearing)
        return;
    // Unticking does not bring the earlier row back; it only saves.
    if (CheckBox1.value())
        Preferences::shared().PrefSubsAutoAdding = 0;
    PreferencesFile::Preferences_Save();
}

void WindowSubtitlesWizard::ShowModal()
{
    // Each question is a fresh dialog: the check box starts clear.
    m_clearing = true;
    CheckBox1.setValue(false);
    m_clearing = false;

    MessageDialogRequest request;
    request.icon = DialogIcon::Question;
    request.title = title();
    request.message = LabelDescription.text();
    request.actionCaption = PushButtonVideoPassthru.caption();
    request.alternateVisible = PushButtonAudioPassthru.enabled();
    request.alternateCaption = PushButtonAudioPassthru.caption();
    request.cancelVisible = true;
    request.cancelCaption = PushButtonIgnore.caption();
    request.defaultButton = DialogButton::Cancel;
    request.checkBoxCaption = CheckBox1.caption();
    bool dontShowAnymore = false;
    request.checkBoxChecked = &dontShowAnymore;

    show();
    const DialogButton answer = DialogService::current().showDialog(request);
    if (dontShowAnymore)
        CheckBox1.setValue(true);
    switch (answer) {
    case DialogButton::Action:
        PushButtonVideoPassthru.press();
        break;
    case DialogButton::Alternate:
        PushButtonAudioPassthru.press();
        break;
    case DialogButton::Cancel:
        PushButtonIgnore.press();
        break;
    }
}
