#include "forms/tools/editors/EditorFrames.h"

bool EditorFrames::request(const QString& program, double seconds, const QString& filters)
{
    const EditorTarget::Ticket ticket = m_target.ticket();
    if (!ticket.item || ticket.item->sourcePath.isAbsent())
        return false;
    m_request.request({ program, ticket.item->sourcePath.path(), seconds, filters },
        [this, ticket](const FrameRequest::Frame& frame) {
            if (!frame.image.isNull())
                ticket.item->CropImage = QVariant::fromValue(frame.image);
            if (m_target.isCurrent(ticket) && m_shown)
                m_shown(frame.image, frame.error);
        });
    return true;
}
