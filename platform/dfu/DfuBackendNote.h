#pragma once
// Notes a library call to the backend in force, if any (see DfuBackend::NoteCall).

#include "platform/dfu/DfuBackend.h"

#include <string>

inline void NoteDfuCall(const std::string& operation, const std::wstring& device = std::wstring(),
                        const std::string& detail = std::string())
{
    if (DfuBackend* backend = DfuBackend::Current())
        backend->NoteCall(operation, device, detail);
}
