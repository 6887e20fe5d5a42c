#pragma once

// The import wizard: shown for one batch item (the selected one) while files
// are added and the preferences ask for it, after a video container preset
// is chosen with that preference on, and from the thick row's "Show Passthru
// Wizard" button. The user picks the video stream, the audio streams and the
// subtitle streams to keep, whether video and audio are copied unchanged,
// whether a chosen subtitle is soft or burnt in, and whether the copy
// answers apply to the rest of the files being added.
//
// The window records the choice in its three arrays and in Properties
// (doVideoPassThru, doAudioPassThru, doforAllFiles, AddAsSoftSubtitle,
// AddAsHardSubtitle); after "Continue" the show step applies it to the
// item's subtitle, video and audio stream objects (WindowWizzard_Streams).
// Each showing starts from the window's design state. Unattended imports
// never show it.

#include "forms/kit/Canvas.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/RadioButton.h"
#include "model/FieldTypes.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class WindowWizzard : public FormWindow {
public:
    WindowWizzard();

    static constexpr int kWidth = 798;
    static constexpr int kHeight = 343;

    // Fills the popups for the selected item and runs checkPassThru. With
    // false, for an image file, without a selected item and during an
    // unattended run: nothing. Always false.
    bool InitialiseWizard(bool show);

    // The passthru decision: judges what the item's container takes
    // unchanged, sets the copy answers and boxes, titles the window, shows it
    // modally (runModal) and, unless skipped, applies the choice to the item.
    // True when the window was shown.
    bool checkPassThru(Integer index, Integer audioStream, bool run);

    // Judges the audio stream chosen in the audio popup again. True when the
    // check ran to its end.
    bool checkAudioPassThru(Integer index, Integer audioStream, bool run);

    // The subtitle compatibility check: it decides nothing (always false).
    bool checkSubtitlesCompatibility(Integer index, const QString& rowText);

    // The three steps that apply the choice to an item (WindowWizzard_Streams.cpp).
    bool addSubtiles(Integer index);
    bool addVideoStreams(Integer index);
    bool addAudioStreams(Integer index);

    // Where the wizard goes over the main window: its bottom edge at the main
    // window's vertical middle, centred over the batch table's width.
    static QPoint placement(const QRect& mainWindow, int tableWidth, const QSize& wizard = { kWidth, kHeight });

    // Shows the wizard modally and returns when it has closed. Empty: the
    // presenter the user interface installed; without either (no view) the
    // wizard counts as skipped.
    std::function<void(WindowWizzard&)> runModal;
    using ModalPresenter = std::function<void(WindowWizzard&)>;
    // Returns the presenter it replaces.
    static ModalPresenter setModalPresenter(ModalPresenter presenter);

    bool skipped = false;
    std::vector<Integer> WizardSelectedVideoStream;
    std::vector<Integer> WizardSelectedAudioStream;
    std::vector<Integer> WizardSelectedSubtitleStream;

    Canvas Canvas2 { this, QStringLiteral("Canvas2") };
    PopupMenu PopupMenuSelectVideoStream { this, QStringLiteral("PopupMenuSelectVideoStream") };
    CheckBox RadioButtonVideoPassthru { this, QStringLiteral("RadioButtonVideoPassthru") };
    PopupMenu PopupMenuSelectAudioStream { this, QStringLiteral("PopupMenuSelectAudioStream") };
    CheckBox RadioButtonAudioPassthru { this, QStringLiteral("RadioButtonAudioPassthru") };
    PopupMenu PopupMenuSelectSubtitleStream { this, QStringLiteral("PopupMenuSelectSubtitleStream") };
    RadioButton RadioButtonSubSoft { this, QStringLiteral("RadioButtonSubSoft") };
    RadioButton RadioButtonSubHard { this, QStringLiteral("RadioButtonSubHard") };
    CheckBox CheckBoxDontshowanymore { this, QStringLiteral("CheckBoxDontshowanymore") };
    CheckBox CheckBoxDoForAllFiles { this, QStringLiteral("CheckBoxDoForAllFiles") };
    PushButton PushButton2 { this, QStringLiteral("PushButton2") }; // "Skip"
    PushButton PushButton1 { this, QStringLiteral("PushButton1") }; // "Continue"

    // What "Skip" does: no stream is copied and nothing is applied.
    void Skip();

private:
    void resetToDesign();
    void PopupMenuSelectVideoStream_SelectionChanged();
    void PopupMenuSelectAudioStream_SelectionChanged();
    void PopupMenuSelectSubtitleStream_SelectionChanged();
    void RadioButtonSubHard_ValueChanged();
    void CheckBoxDontshowanymore_ValueChanged();
    bool m_resetting = false;
};
