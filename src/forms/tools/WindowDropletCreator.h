#pragma once

// The droplet creator: a droplet's name, the preset its files are converted
// with, the output folder and three switches. "Create" writes the droplet to
// the Desktop: a launcher "<name>.desktop" and the script "<name>.sh" it
// runs, which starts `kivoset` with one droplet request per dropped file
// (core/DropletRequest.h). Opening the window starts from its first values.

#include "forms/kit/CheckBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/TextField.h"

class WindowDropletCreator : public FormWindow {
public:
    WindowDropletCreator();

    PushButton PushButton2 { this, QStringLiteral("PushButton2") }; // "Cancel"
    PushButton PushButton1 { this, QStringLiteral("PushButton1") }; // "Create"
    PushButton PushButtonPreset { this, QStringLiteral("PushButtonPreset") }; // "Set Preset"
    // The rows of the menu "Set Preset" opens: the built-in presets, then the
    // user's. The view pops them up and calls choosePreset with the row.
    PopupMenu PresetMenu { this, QStringLiteral("PresetMenu") };
    TextField TextFieldPresetName { this, QStringLiteral("TextFieldPresetName") };
    CheckBox CheckBoxHideWindow { this, QStringLiteral("CheckBoxHideWindow") };
    TextField TextFieldDropletName { this, QStringLiteral("TextFieldDropletName") };
    Label Label1 { this, QStringLiteral("Label1") };
    CheckBox CheckBoxAutoStart { this, QStringLiteral("CheckBoxAutoStart") };
    TextField TextFieldOutputFolder { this, QStringLiteral("TextFieldOutputFolder") };
    PushButton PushButtonPreset1 { this, QStringLiteral("PushButtonPreset1") }; // "Output Folder"
    CheckBox CheckBoxSameFolderAsSource { this, QStringLiteral("CheckBoxSameFolderAsSource") };
    Label Label2 { this, QStringLiteral("Label2") };

    // The preset of row `row` of PresetMenu becomes the droplet's.
    void choosePreset(int row);

    // Puts every control back to its first value and shows the window.
    void Open();

    // Checks the entries and writes the droplet; closes the window when it is
    // written. False after a refusal (the window stays open).
    bool CreateDroplet();

    // The request tail of the droplet the entries describe.
    QString requestTail() const;

    // The program the droplet starts, and the folder the droplet is written
    // to: the running program's own file and the Desktop unless set (tests
    // point them elsewhere).
    QString programPath;
    QString desktopFolder;

    // The launcher's and the script's text for a droplet `name` whose script
    // lies at `scriptPath`.
    static QString launcherText(const QString& name, const QString& scriptPath);
    static QString scriptText(const QString& name, const QString& tail, const QString& program);

private:
    void CheckBoxHideWindowChanged();
    void PushButtonPreset1Pressed();
    void reset();
};
