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
    s.engineRunning = engineRunning;
    return s;
}

namespace {

template <class V> V readLocked(const batchObject& item, V batchObject::*field)
{
    QMutexLocker lock(&item.runLock);
    return item.*field;
}

template <class V> void writeLocked(batchObject& item, V batchObject::*field, const V& value)
{
    QMutexLocker lock(&item.runLock);
    item.*field = value;
}

} // namespace

Integer batchObject::currentStatus() const { return readLocked(*this, &batchObject::status); }
void batchObject::setStatus(Integer value) { writeLocked(*this, &batchObject::status, value); }
Text batchObject::statusText() const { return readLocked(*this, &batchObject::StatusText); }
void batchObject::setStatusText(const Text& text) { writeLocked(*this, &batchObject::StatusText, text); }
bool batchObject::isConverting() const { return readLocked(*this, &batchObject::IsConverting); }
void batchObject::setConverting(bool value) { writeLocked(*this, &batchObject::IsConverting, value); }
Text batchObject::terminalOutput() const { return readLocked(*this, &batchObject::EncodeTerminalOutput); }

void batchObject::appendTerminalOutput(const Text& text)
{
    QMutexLocker lock(&runLock);
    EncodeTerminalOutput += text;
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
