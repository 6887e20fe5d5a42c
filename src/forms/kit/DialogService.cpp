#include "forms/kit/DialogService.h"

#include "core/ApplicationLog.h"
#include "core/UnattendedRun.h"

#include <QDebug>

namespace {

// Used while nothing else is installed: a program without a screen must not
// block on a question nobody can answer, so every question is cancelled.
class FallbackDialogService final : public DialogService {
public:
    void showMessage(const QString& text) override { qInfo().noquote() << "Message:" << text; }
    DialogButton showDialog(const MessageDialogRequest& request) override
    {
        qInfo().noquote() << "Dialog:" << request.message << request.explanation;
        return request.cancelVisible ? DialogButton::Cancel : DialogButton::Action;
    }
    QStringList chooseFiles(const FileChooserRequest&) override { return {}; }
};

FallbackDialogService& fallback()
{
    static FallbackDialogService service;
    return service;
}

// Used while an unattended run goes on (core/UnattendedRun.h): nobody is
// there to answer, so nothing waits; what would have been said is logged.
class UnattendedDialogService final : public DialogService {
public:
    void showMessage(const QString& text) override
    {
        ApplicationLog::addEntry(QStringLiteral("Message (no window while working unattended) : ") + text);
    }
    DialogButton showDialog(const MessageDialogRequest& request) override
    {
        showMessage(request.explanation.isEmpty() ? request.message
                                                  : request.message + QStringLiteral("\n") + request.explanation);
        return request.cancelVisible ? DialogButton::Cancel : DialogButton::Action;
    }
    QStringList chooseFiles(const FileChooserRequest&) override { return {}; }
};

UnattendedDialogService& unattended()
{
    static UnattendedDialogService service;
    return service;
}

DialogService* installed = nullptr;

} // namespace

DialogService::~DialogService()
{
    if (installed == this)
        installed = nullptr;
}

DialogService& DialogService::current()
{
    if (UnattendedRun::active())
        return unattended();
    return installed ? *installed : fallback();
}

DialogService* DialogService::install(DialogService* service)
{
    DialogService* previous = installed;
    installed = service;
    return previous;
}

bool DialogService::question(
    const QString& message, const QString& explanation, const QString& actionCaption, const QString& cancelCaption)
{
    MessageDialogRequest request;
    request.icon = DialogIcon::Caution;
    request.message = message;
    request.explanation = explanation;
    request.actionCaption = actionCaption;
    request.cancelVisible = true;
    request.cancelCaption = cancelCaption;
    return current().showDialog(request) == DialogButton::Action;
}

QString DialogService::chooseFile(const FileChooserRequest& request)
{
    const QStringList chosen = current().chooseFiles(request);
    return chosen.isEmpty() ? QString() : chosen.first();
}
