#pragma once
// The persistent-store trace of one emulated library device as text, one line
// per library operation: "connect", "get KEY LENGTH" or "set KEY LENGTH".
#include "emulator/EmulatedDfuDevice.h"

#include <cstdio>
#include <string>

inline std::string DfuTraceText(const EmulatedDfuDevice& device)
{
    std::string text;
    for (const DfuTraceEntry& e : device.Trace()) {
        char line[64];
        const char* kind = e.Operation == DfuTraceEntry::Connect ? "connect"
            : e.Operation == DfuTraceEntry::GetPS                ? "get"
            : e.Operation == DfuTraceEntry::SetPS                ? "set"
                                                                 : "other";
        if (e.Operation == DfuTraceEntry::Connect)
            std::snprintf(line, sizeof(line), "%s\n", kind);
        else
            std::snprintf(line, sizeof(line), "%s %04X %d\n", kind, e.Key, e.Length);
        text += line;
    }
    return text;
}
