#pragma once

// The ten add-section buttons of the item-settings page: each adds a kind of
// section to the selected batch item or opens an editor for it. This is
// their pointer state and drawing rule; what a release does is in
// MainWindowForm (AddButtonSettings<n>_MouseUp).
//
// Seven pairs of flags (highlighted, pressed) serve ten buttons: three pairs
// serve two buttons each, so a button can show its partner's hover.

#include "forms/kit/ObserverList.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

enum class AddButtonPair { Video = 0, Audio = 1, Subtitles = 2, Metadata = 3, Chapters = 4, Filters = 5, Trimming = 6 };

struct AddButtonPlace {
    int number; // AddButtonSettings<number>
    const char* tooltip;
    QRect frame; // window design coordinates
    AddButtonPair pair;
    const char* iconTable; // an ImagesArray table
    QPoint icon; // in the button
    std::optional<QPoint> plusSign; // the small plus, 8 x 8
    int restTransparency; // percent, while the pointer is elsewhere
};

class AddSectionButtons {
public:
    // In layout order: the top row left to right, then the bottom row.
    static const std::array<AddButtonPlace, 10>& buttons();
    // The button with that number; null for 6, 9, 11 and others.
    static const AddButtonPlace* place(int number);

    bool highlighted(AddButtonPair pair) const { return m_highlighted[size_t(pair)]; }
    bool pressed(AddButtonPair pair) const { return m_pressed[size_t(pair)]; }

    // The pointer over button `number`, leaving it, pressing on it; the
    // release clears the pressed flag of the button's pair (MainWindowForm
    // runs the action) and redraws that button.
    void mouseEnter(int number);
    void mouseExit(int number);
    bool mouseDown(int number);
    void release(int number);

    // Percent of transparency for button `number` now: 80 pressed under the
    // pointer, 40 under the pointer, else its rest value.
    int transparency(int number) const;

    // Views hear which button to redraw.
    int addObserver(std::function<void(int number)> observer) { return m_observers.add(std::move(observer)); }
    void removeObserver(int id) { m_observers.remove(id); }

private:
    void set(std::array<bool, 7>& flags, int number, bool value);

    std::array<bool, 7> m_highlighted {};
    std::array<bool, 7> m_pressed {};
    ObserverList<int> m_observers;
};
