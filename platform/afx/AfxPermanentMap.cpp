/*
 * Keeps one process-wide table from window handle to object, guarded by a mutex on every call.
 * Binding a handle again replaces the earlier object. Lookup gives null for a handle that was
 * never bound.
 */
#include "platform/afx/AfxPermanentMap.h"

#include <mutex>
#include <unordered_map>

namespace {

struct PermanentMap
{
    std::mutex lock;
    std::unordered_map<HWND, CWnd*> objects;
};

PermanentMap& Map()
{
    static PermanentMap* map = new PermanentMap; // outlives every static window object
    return *map;
}

} // namespace

void AfxMapPermanent(HWND hwnd, CWnd* wnd)
{
    PermanentMap& map = Map();
    std::lock_guard<std::mutex> guard(map.lock);
    map.objects[hwnd] = wnd;
}

void AfxUnmapPermanent(HWND hwnd, const CWnd* wnd)
{
    PermanentMap& map = Map();
    std::lock_guard<std::mutex> guard(map.lock);
    auto found = map.objects.find(hwnd);
    // A reused handle value may already name a newer object, so an older object's unbind leaves
    // that entry alone.
    if (found != map.objects.end() && found->second == wnd)
        map.objects.erase(found);
}

CWnd* AfxLookupPermanent(HWND hwnd)
{
    PermanentMap& map = Map();
    std::lock_guard<std::mutex> guard(map.lock);
    auto found = map.objects.find(hwnd);
    return found != map.objects.end() ? found->second : nullptr;
}
