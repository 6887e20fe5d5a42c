#include "model/batchObject.h"

KIVOSET_FIELD_TABLE(batchObject, KIVOSET_BATCHOBJECT_FIELDS)

#define KIVOSET_BATCHOBJECT_NAME_(name, other) #name,

const std::vector<const char*>& batchObject::referenceNames()
{
    static const std::vector<const char*> names { KIVOSET_BATCHOBJECT_REFERENCES(KIVOSET_BATCHOBJECT_NAME_) };
    return names;
}

const std::vector<const char*>& batchObject::sectionNames()
{
    static const std::vector<const char*> names { KIVOSET_BATCHOBJECT_SECTIONS(KIVOSET_BATCHOBJECT_NAME_) };
    return names;
}

batchObject::RunSnapshot batchObject::runSnapshot() const
{
    QMutexLocker lock(&runLock);
    RunSnapshot s;
    s.status = status;
    s.StatusText = StatusText;
    s.Encoding_Progress = Encoding_Progress;
    s.Encoding_FPS = Encoding_FPS;
    s.Encoding_BITRATE = Encoding_BITRATE;
    s.EncodedFileSize = EncodedFileSize;
    s.EncodeElapsedTime = EncodeElapsedTime;
    s.EncodeRemainingTime = EncodeRemainingTime;
    s.qValue = qValue;
    s.IsConverting = IsConverting;
    s.IsConverted = IsConverted;
    return s;
}

Integer batchObject::currentStatus() const
{
    QMutexLocker lock(&runLock);
    return status;
}

void batchObject::setStatus(Integer value)
{
    QMutexLocker lock(&runLock);
    status = value;
}

void batchObject::setStatusText(const Text& text)
{
    QMutexLocker lock(&runLock);
    StatusText = text;
}

Text batchObject::statusText() const
{
    QMutexLocker lock(&runLock);
    return StatusText;
}

bool batchObject::isConverting() const
{
    QMutexLocker lock(&runLock);
    return IsConverting;
}

void batchObject::setConverting(bool value)
{
    QMutexLocker lock(&runLock);
    IsConverting = value;
}

void batchObject::appendTerminalOutput(const Text& text)
{
    QMutexLocker lock(&runLock);
    EncodeTerminalOutput += text;
}

Text batchObject::terminalOutput() const
{
    QMutexLocker lock(&runLock);
    return EncodeTerminalOutput;
}

bool batchObject::requestStop()
{
    // Test and change in one step, so a runner that starts the job meanwhile
    // cannot slip between them and leave a stopped item encoding.
    QMutexLocker lock(&runLock);
    if (status == kStatusQueued) {
        status = kStatusIdle;
        return true;
    }
    if (status == kStatusEncoding) {
        status = kStatusStopRequested;
        StatusText = QStringLiteral("Canceling..");
        return true;
    }
    return false;
}
