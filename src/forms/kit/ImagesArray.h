#pragma once

// The interface icons that exist in a light and a dark variant: 38 tables of
// two pictures each, element 0 drawn in the light appearance (dark artwork),
// element 1 in the dark one. Code that draws an icon takes the element
// numbered by Properties::AppearanceMode when it draws, so a change of
// appearance needs no reloading.
//
// InitialiseImages loads every picture once at start-up (our own SVG artwork
// under share/kivoset/pictures), ahead of the first paint, so painting only
// picks a picture by index. A missing file gives an empty picture.

#include <QImage>
#include <QList>
#include <QString>

// clang-format off
#define KIVOSET_IMAGES_ARRAY(T) \
    T(video22, "video22x1bl", "video22x1") \
    T(volume22, "volume22x1bl", "volume22x1") \
    T(comment22, "comment22x1bl", "comment22x1") \
    T(ticket22, "ticket22x1bl", "ticket22x1") \
    T(notebook22, "notebook22xbl", "notebook22x1") \
    T(scissors22, "scissors22x1bl", "scissors22x1") \
    T(plugin22, "plugin22x1bl", "plugin22x1") \
    T(colorEdit, "colorEdit22bl", "colorEdit22x1") \
    T(cropping22, "cropping22x1bl", "cropping22x1") \
    T(Overlay22, "Overlay22x1bl", "Overlay22x1") \
    T(edit, "edit_52bl", "edit_52") \
    T(config, "config_26bl", "config_52") \
    T(scissors, "scissors_26bl", "scissors_26") \
    T(ticket, "ticket_26bl", "ticket_26") \
    T(notebook26, "notebook_26bl", "notebook_26") \
    T(video26, "video_261bl", "video_26") \
    T(volume26, "volume_261bl", "volume_26") \
    T(comment26, "comment_26bl", "comment_26") \
    T(plugin26, "plugin_26bl", "plugin_26") \
    T(SaveAs, "SaveAsbl", "SaveAs16") \
    T(color261, "color261bl", "color26") \
    T(hardware261, "hardware26bl", "hardware26") \
    T(dasg261, "dasg261bl", "dasg26") \
    T(segments261, "segments261bl", "segments26") \
    T(filter261, "filter261bl", "filter26") \
    T(decode261, "decode261bl", "decode26") \
    T(file221, "file22bl", "file22") \
    T(timer22, "timer22bl", "timer_22") \
    T(edit161, "edit16bl", "edit16") \
    T(search162, "search16black", "search16white") \
    T(info163, "info162bl", "info16white") \
    T(monitor161, "monitor161bl", "monitor16white") \
    T(wizard161, "wizard161bl", "wizard16white") \
    T(integrityIcon161, "integrityIcon161bl", "integrityIcon16") \
    T(look161, "look161bl", "look16white") \
    T(vmafIcon161, "vmafIcon161bl", "vmafIcon16") \
    T(updownarrowslittle2, "updownarrowslittle1", "updownarrowslittle") \
    T(EditMovie, "EditMoviex1Black", "EditMoviex1")
// clang-format on

namespace ImagesArray {

#define KIVOSET_IMAGES_ARRAY_TABLE_(table, light, dark) inline QList<QImage> table;
KIVOSET_IMAGES_ARRAY(KIVOSET_IMAGES_ARRAY_TABLE_)
#undef KIVOSET_IMAGES_ARRAY_TABLE_

// Appends the light and the dark picture to every table, in table order.
void InitialiseImages();

// The resource names of one table: element 0, element 1.
struct TableNames {
    const char* table;
    const char* light;
    const char* dark;
};
const QList<TableNames>& tableNames();

// Picture `name` (without extension) at twice its natural size, for sharp
// drawing on high-resolution screens; loaded once and kept.
QImage picture(const QString& name);

// The element for the current appearance; an empty picture when the table
// is not filled.
const QImage& forAppearance(const QList<QImage>& table);

// The picture of table `table` (by its name) for the current appearance,
// loaded from its resource name whether or not the tables are filled.
QImage pictureOf(const char* table);

} // namespace ImagesArray
