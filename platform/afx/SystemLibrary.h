// A DLL of the Windows system folder, loaded when a feature first needs it
// rather than by the loader at start-up, and its functions looked up by name.
// Only the system folder is searched: a DLL of the same name in the program's
// folder or the current folder is never loaded. Windows build only.
#pragma once

#include <windows.h>

class SystemLibrary
{
public:
    // Loads fileName (a bare name such as L"hid.dll") from the system folder.
    // The library stays loaded for the rest of the process.
    explicit SystemLibrary(const wchar_t* fileName);

    bool IsLoaded() const { return Module != nullptr; }

    // Points slot at the export called name; false, with slot null, when the
    // library or the export is missing.
    template <class Function> bool Bind(Function*& slot, const char* name) const
    {
        // Through void (*)(): the one function type that converts to every
        // other without a warning.
        slot = reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(Find(name)));
        return slot != nullptr;
    }

    // Bind for each (slot, name) pair in turn; false at the first that is missing.
    bool BindAll() const { return true; }
    template <class Function, class... Rest> bool BindAll(Function*& slot, const char* name, Rest&&... rest) const
    {
        return Bind(slot, name) && BindAll(rest...);
    }

private:
    FARPROC Find(const char* name) const;

    HMODULE Module = nullptr;
};
