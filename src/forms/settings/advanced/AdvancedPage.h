#pragma once

// The advanced settings window's control table: one page table (PageTable.h)
// per page of the container, each in a file of its own
// (WindowAdvancedSettings_<Page>.cpp in this folder), plus the hooks its
// rows name. The window builds every control from the tables, wires every
// change, and its loader walks the rows of all pages by their load order.
//
// Adding a control is adding a row to its page's table:
//
//     { .control = u"Convert_AdvancedQmin", .kind = RowKind::Slider, .caption = u"Min. quantizer",
//       .field = kAdvanced("EncodeOption_Qmin"), .range = { .minimum = 0, .maximum = 69, .offAt = 0 },
//       .help = u"FFmpeg command: -qmin", .load = { .order = 12 } },
//
// What every row gets without code:
//   - its control (or the container's member of that name), captions, menu
//     rows, range, display divider and initial state from the row;
//   - on every change, in this order: the "OFF" caption of a slider at
//     range.offAt, the row's hook (if it names one), and then, unless
//     Properties::dontChange is set, the store of the control's value into
//     the row's field of the item the window edits, transformed back as
//     load.transform says (÷100, −offset, the number of a text, a popup's
//     row text); a row with a hook and no field stores nothing itself;
//   - the loader (Functions::Load_WindowAdvancedOptions) sets it from its
//     field in load.order, through load.transform.
//
// Rules the table checks (WindowAdvancedSettings::tableProblems, run by a
// test): every row that stores a field is loaded and every loaded row has a
// field; no two rows share a load order; a transform fits its row's kind and
// field type; every hook a row names exists on its page, and every hook of a
// page is named by one of its rows; a backdrop stands behind a text field.
//
// A hook runs on every change of its row's control, also while the loader
// fills the window (Properties::dontChange set). What it does to other
// controls of the window may happen then; what it does to another window or
// to the item happens only outside a load, so that the windows show what
// the item holds.

#include "forms/settings/PageFields.h"
#include "forms/settings/PageTable.h"

#include <span>

class WindowAdvancedSettings;
class batchObject;

// The behaviour of a row that the row cannot say.
struct AdvancedHook {
    const char* name; // the row's handler
    void (*run)(WindowAdvancedSettings& window);
    // Why the row's control holds a value its field must not take (a note
    // on the control, which keeps it); empty: the value is stored. Asked
    // after `run`, only where set.
    QString (*refusal)(WindowAdvancedSettings& window) = nullptr;
};

struct AdvancedPage {
    PageTable table;
    std::span<const AdvancedHook> hooks {};
    // What the page shows of the FFmpeg in use (rows of encoders it has, a
    // page it cannot serve disabled): run when the window is made and after
    // every load.
    void (*refresh)(WindowAdvancedSettings& window) = nullptr;
    // Run once after the window has built its controls: what a row cannot
    // say about a control (typing rules, focus handlers); nullptr: nothing.
    void (*setUp)(WindowAdvancedSettings& window) = nullptr;
    // Run after the loader has filled the rows from `item`: what no row can
    // load (a list); nullptr: nothing.
    void (*loaded)(WindowAdvancedSettings& window, batchObject& item) = nullptr;
};

// Shorthands for the rows' fields.
consteval PageField kAdvanced(const char* name) { return PageFields::advanced(name); }
consteval PageField kGeneralOption(const char* name) { return PageFields::general(name); }

// The pages, by the container's page index 0 to 22 (the window's page
// selector numbers its rows differently; WindowAdvancedSettings maps them).
namespace AdvancedPages {
extern const AdvancedPage kGeneral; // 0
extern const AdvancedPage kQuantizer; // 1
extern const AdvancedPage kMpeg; // 2
extern const AdvancedPage kGop; // 3
extern const AdvancedPage kMotionEstimation; // 4
extern const AdvancedPage kGeneric; // 5
extern const AdvancedPage kX264; // 6
extern const AdvancedPage kX265; // 7
extern const AdvancedPage kWebM; // 8
extern const AdvancedPage kMpegTs; // 9
extern const AdvancedPage kProductionCodecs; // 10
extern const AdvancedPage kAudio; // 11
extern const AdvancedPage kColour; // 12
extern const AdvancedPage kAnimated; // 13
extern const AdvancedPage kSegment; // 14
extern const AdvancedPage kHardware; // 15
extern const AdvancedPage kDash; // 16
extern const AdvancedPage kDecoding; // 17
extern const AdvancedPage kBitstream; // 18
extern const AdvancedPage kAv1; // 19
extern const AdvancedPage kWebP; // 20
extern const AdvancedPage kMov; // 21
extern const AdvancedPage kVVenC; // 22
} // namespace AdvancedPages
