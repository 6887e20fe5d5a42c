#pragma once

// The overlay editor: an image or a movie laid over the video of the item it
// was opened for. The overlay shows as a rectangle over a still frame of the
// source; the pointer moves it and resizes it by its corners, and the side
// panel holds its transparency, reference point, offsets, sizes, scaling,
// aspect ratio and loop. Every change reaches the item's overlay filter at
// once (unless a loader fills the window); the overlay filter of the encode
// is compiled from those fields.
//
// Its "Preview" button reads "Stop" while its preview starts or runs, and the
// preview then starts at the position of its timeline.

#include "forms/tools/editors/RectEditorWindow.h"

class WindowOverlay : public RectEditorWindow {
public:
    WindowOverlay();

    CheckBox CheckBoxLoop { this, QStringLiteral("CheckBoxLoop") };
    CheckBox CheckBoxKeepAspectRatio { this, QStringLiteral("CheckBoxKeepAspectRatio") };
    PushButton Button2 { this, QStringLiteral("Button2") };

    // The extensions the add button takes, and which of them are movies.
    static const QStringList& fileExtensions();
    static bool isMovieFile(const QString& path);
    static bool isImageFile(const QString& path);

    // Makes the picture file at `path` the overlay. `restore` places it
    // from the hidden fields (an overlay the item already holds), otherwise
    // centred. False, with a message and the item as it was, when the file
    // cannot be read.
    bool AddImageFile(const QString& path, bool restore);
    // The same for a movie: its first frame, grabbed by ffmpeg, becomes the
    // picture once it is there.
    bool AddMovieFile(const QString& path, bool restore);

    void Button2_Pressed();
    void ButtonRemove_Pressed();

protected:
    RectFields rectFields() const override;
    void fillFromFilter(const FilterObject* filter) override;
    void LoadOverlay() override;
    void enableAreaControls(bool enabled) override;

private:
    void PopupMenuPosition_Change();
    // Puts the picture at the reference point `position` (a row of
    // PopupMenuPosition), its offsets and hidden edges to match.
    void placeAtReferencePoint(int position);

    FrameRequest m_movieFrame;
};
