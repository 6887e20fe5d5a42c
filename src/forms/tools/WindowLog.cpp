#include "forms/tools/WindowLog.h"

#include "core/ApplicationLog.h"
#include "core/AtomicFile.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/TextPrinter.h"
#include "model/Properties.h"

WindowLog::WindowLog()
    : FormWindow(QStringLiteral("WindowLog"))
{
    setTitle(QStringLiteral("Kivoset Log"));
    ResizeWindow(kWidth, kHeight);
    TextAreaLog.setReadOnly(true);
    PushButtonSave.setChangeHandler([this] { PushButtonSave_Action(); });
    PushButtonPrint.setChangeHandler([this] { PushButtonPrint_Action(); });
    PushButtonClear.setChangeHandler([this] { PushButtonClear_Action(); });
}

void WindowLog::PushButtonSave_Action()
{
    FileChooserRequest request;
    request.kind = FileChooserKind::SaveFile;
    const QString path = DialogService::chooseFile(request);
    if (path.isEmpty())
        return;
    // The file is replaced only once the whole text is written.
    if (!AtomicFile::write(path, Properties::KivosetLog.toUtf8()))
        DialogService::message(QStringLiteral("The log file could not be created."));
}

void WindowLog::PrintText() { TextPrinter::print(TextAreaLog.text()); }

void WindowLog::PushButtonClear_Action()
{
    Properties::KivosetLog.clear();
    TextAreaLog.setText(QString());
    ApplicationLog::Log_Save();
}
