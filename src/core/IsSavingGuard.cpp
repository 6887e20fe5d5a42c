#include "core/IsSavingGuard.h"

#include "model/Properties.h"

IsSavingGuard::IsSavingGuard()
    : m_acquired(!Properties::isSaving)
{
    if (m_acquired)
        Properties::isSaving = true;
}

IsSavingGuard::~IsSavingGuard()
{
    if (m_acquired)
        Properties::isSaving = false;
}
