#include "forms/tools/ToolWindowOpeners.h"

#include "core/TextRules.h"
#include "forms/kit/WindowOpeners.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/tools/FFmpegInstaller.h"
#include "forms/tools/WindowAddFFmpeg.h"
#include "forms/tools/WindowColorAdjustments.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowDelogo.h"
#include "forms/tools/WindowEditMetadata.h"
#include "forms/tools/WindowFFmpegPlayer.h"
#include "forms/tools/WindowIntroduction.h"
#include "forms/tools/WindowOverlay.h"
#include "forms/tools/WindowPreferences.h"
#include "forms/tools/WindowPreview.h"
#include "forms/tools/WindowTrimmingNew.h"

#include <memory>

namespace ToolWindowOpeners {

namespace {

    template <class W> void closeIfShown()
    {
        if (FormWindow::hasInstance<W>() && FormWindow::instance<W>().shown())
            FormWindow::instance<W>().close();
    }

    void openColourEditor(const BatchItem& item)
    {
        if (item->ColorAdjustmentWindow.isAbsent())
            item->ColorAdjustmentWindow = ObjectRef::adopt(new WindowColorAdjustments);
        auto* window = item->ColorAdjustmentWindow.as<WindowColorAdjustments>();
        window->show();
        window->Initialise();
    }

    void openOverlayEditor(const QString& caption)
    {
        auto& window = FormWindow::instance<WindowOverlay>();
        if (!caption.isEmpty())
            window.LabelTitle.setText(caption);
        window.show();
        window.Initialise();
    }

    void openDelogoEditor()
    {
        auto& window = FormWindow::instance<WindowDelogo>();
        window.show();
        window.Initialise();
    }

    // The sidebar's filter rows: the editors have windows of their own, every
    // other filter a page of the filter window.
    void editFilter(Integer item, Integer filter, const QString& caption)
    {
        Functions::Load_WindowFilterOptions(item, filter);
        if (TextRules::contains(caption, u"cropping")) {
            auto& window = FormWindow::instance<WindowCropping>();
            window.getMovieImage();
            window.show();
            window.updateDisplay(true);
        } else if (TextRules::contains(caption, u"imagefx")) {
            if (const BatchItem selected = Functions::selectedItem())
                openColourEditor(selected);
        } else if (TextRules::contains(caption, u"overlay")) {
            openOverlayEditor(QString());
        } else if (TextRules::contains(caption, u"delogo")) {
            openDelogoEditor();
        } else {
            Functions::showWindowFilter(caption);
            FormWindow::instance<WindowFilterSettings>().show();
        }
    }

    void openCropEditor(bool added)
    {
        auto& window = FormWindow::instance<WindowCropping>();
        if (added) {
            window.updateDisplay(true);
            window.show();
            return;
        }
        window.show();
        window.getMovieImage();
        window.updateDisplay(true);
    }

    void runIntroduction(std::function<void()> afterwards)
    {
        WindowIntroduction& wizard = FormWindow::instance<WindowIntroduction>();
        wizard.PagePanelIntroduction.setPanelIndex(0);
        auto id = std::make_shared<int>(0);
        *id = wizard.addObserver([&wizard, id, afterwards = std::move(afterwards)](FormWindowChange change) {
            if (change != FormWindowChange::Shown || wizard.shown())
                return;
            wizard.removeObserver(*id);
            afterwards();
        });
        wizard.show();
    }

    void closeEditorWindows()
    {
        closeIfShown<WindowCropping>();
        // The colour window belongs to its item.
        if (const BatchItem item = Functions::selectedItem()) {
            if (auto* colours = item->ColorAdjustmentWindow.as<WindowColorAdjustments>(); colours && colours->shown())
                colours->close();
        }
        closeIfShown<WindowOverlay>();
        closeIfShown<WindowDelogo>();
        closeIfShown<WindowPreview>();
    }

} // namespace

void install()
{
    using namespace WindowOpeners;
    // The preferences load brings about what the preferences window's
    // popups do when they change.
    WindowPreferences::installHooks();
    WindowOpeners::editFilter = editFilter;
    editTrimming = [] {
        auto& window = FormWindow::instance<WindowTrimmingNew>();
        if (!window.shown()) {
            window.show();
            window.initiate();
        }
    };
    editChapterList = [](Integer item) { WindowEditMetadata::EditChapters(item); };
    WindowOpeners::openCropEditor = openCropEditor;
    showCropEditor = [] { FormWindow::instance<WindowCropping>().show(); };
    WindowOpeners::openOverlayEditor = openOverlayEditor;
    WindowOpeners::openDelogoEditor = openDelogoEditor;
    WindowOpeners::openColourEditor = openColourEditor;
    showInstallFFmpegPage = WindowIntroduction::showInstallFFmpegPage;
    WindowOpeners::runIntroduction = runIntroduction;
    addFFmpegBinary = [] { FFmpegInstaller::AddFFmpegBinary(); };
    showAddFFmpeg = [] { FormWindow::instance<WindowAddFFmpeg>().show(); };
    previewShown
        = [] { return FormWindow::hasInstance<WindowPreview>() && FormWindow::instance<WindowPreview>().shown(); };
    stopPreviewPlayer = [] {
        if (FormWindow::hasInstance<WindowFFmpegPlayer>())
            FormWindow::instance<WindowFFmpegPlayer>().StopPreview();
    };
    WindowOpeners::closeEditorWindows = closeEditorWindows;
}

} // namespace ToolWindowOpeners
