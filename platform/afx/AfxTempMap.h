// Temporary wrapper objects for handles that no C++ object owns (what
// CWnd::FromHandle, CDC::FromHandle and CFont::FromHandle hand out). They
// never own the handle. There is one per handle value, and they are deleted
// only when the application's own message loop (CWinApp::Run) idles or a
// caller asks with AfxDeleteTempObjects: a dialog program may keep such a
// pointer for the whole run, as the framework's dialog programs always could.
// Their number is bounded by the handle values the system hands out again.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

// Deletes every temporary wrapper of this thread.
void AfxDeleteTempObjects();

namespace afx_detail {
using TempCleanup = void (*)();
void RegisterTempCleanup(TempCleanup cleanup);
} // namespace afx_detail

// T: wrapper class, H: handle type, Member: the handle member of T (or of a base).
template <class T, class H, auto Member> class AfxTempMap
{
public:
    static T* FromHandle(H handle)
    {
        if (handle == nullptr)
            return nullptr;
        auto& map = Map();
        auto found = map.find(handle);
        if (found != map.end())
            return found->second;
        if (map.empty())
            afx_detail::RegisterTempCleanup(&DeleteAll);
        T* wrapper = new T;
        wrapper->*Member = handle;
        map.emplace(handle, wrapper);
        return wrapper;
    }

    static void DeleteAll()
    {
        auto& map = Map();
        for (auto& entry : map) {
            // Drop the handle first: a temporary never destroys what it wraps.
            entry.second->*Member = nullptr;
            delete entry.second;
        }
        map.clear();
    }

private:
    static std::unordered_map<H, T*>& Map()
    {
        thread_local std::unordered_map<H, T*> map;
        return map;
    }
};
