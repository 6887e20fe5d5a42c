#include "forms/main/AddSectionButtons.h"

const std::array<AddButtonPlace, 10>& AddSectionButtons::buttons()
{
    using P = AddButtonPair;
    static const std::array<AddButtonPlace, 10> table { {
        { 1, "Add Video Stream", QRect(1082, 39, 40, 34), P::Video, "video22", QPoint(13, 5), QPoint(28, 21), 0 },
        { 2, "Add Audio Stream", QRect(1139, 39, 36, 34), P::Audio, "volume22", QPoint(7, 5), QPoint(23, 21), 0 },
        { 3, "Add Subtitles", QRect(1192, 39, 36, 34), P::Subtitles, "comment22", QPoint(5, 6), QPoint(22, 21), 0 },
        { 5, "Add Metadata", QRect(1245, 39, 36, 34), P::Metadata, "ticket22", QPoint(5, 6), QPoint(19, 21), 0 },
        { 7, "Add Chapters", QRect(1297, 39, 40, 34), P::Chapters, "notebook22", QPoint(5, 6), QPoint(24, 21), 0 },
        { 12, "Add Trimming", QRect(1090, 73, 34, 34), P::Trimming, "scissors22", QPoint(5, 4), std::nullopt, 0 },
        { 4, "Add Filters", QRect(1139, 73, 36, 34), P::Filters, "plugin22", QPoint(6, 6), std::nullopt, 5 },
        { 10, "Color Adjustments", QRect(1192, 73, 36, 34), P::Subtitles, "colorEdit", QPoint(5, 6), std::nullopt, 0 },
        { 8, "Cropping", QRect(1237, 73, 40, 34), P::Video, "cropping22", QPoint(13, 5), std::nullopt, 0 },
        { 13, "Add Overlay", QRect(1299, 73, 40, 34), P::Metadata, "Overlay22", QPoint(5, 6), QPoint(23, 23), 0 },
    } };
    return table;
}

const AddButtonPlace* AddSectionButtons::place(int number)
{
    for (const AddButtonPlace& button : buttons()) {
        if (button.number == number)
            return &button;
    }
    return nullptr;
}

void AddSectionButtons::set(std::array<bool, 7>& flags, int number, bool value)
{
    if (const AddButtonPlace* button = place(number)) {
        flags[size_t(button->pair)] = value;
        m_observers.tell(number);
    }
}

void AddSectionButtons::mouseEnter(int number) { set(m_highlighted, number, true); }
void AddSectionButtons::mouseExit(int number) { set(m_highlighted, number, false); }

bool AddSectionButtons::mouseDown(int number)
{
    set(m_pressed, number, true);
    return true;
}

void AddSectionButtons::release(int number) { set(m_pressed, number, false); }

int AddSectionButtons::transparency(int number) const
{
    const AddButtonPlace* button = place(number);
    if (!button)
        return 0;
    if (!highlighted(button->pair))
        return button->restTransparency;
    return pressed(button->pair) ? 80 : 40;
}
