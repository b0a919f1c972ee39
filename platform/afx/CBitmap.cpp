/*
 * Loads or creates bitmaps and hands each new handle to CGdiObject's Attach. FromHandle wraps
 * handles that no object owns in per-thread temporaries.
 */
#include "platform/afx/CBitmap.h"
#include "platform/afx/AfxTempMap.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CWinApp.h"

CBitmap* CBitmap::FromHandle(HBITMAP handle)
{
    return AfxTempMap<CBitmap, HGDIOBJ, &CGdiObject::m_hObject>::FromHandle(handle);
}

BOOL CBitmap::LoadBitmap(UINT resourceId)
{
    return LoadBitmap(MAKEINTRESOURCEW(resourceId));
}

BOOL CBitmap::LoadBitmap(LPCWSTR resourceName)
{
    // The bitmap is looked up in the module that AfxGetResourceHandle returns. If the load fails,
    // Attach receives a null handle.
    return Attach(::LoadBitmapW(AfxGetResourceHandle(), resourceName));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    // Without a DC it returns FALSE before Attach, so the current bitmap is kept.
    if (dc == nullptr)
        return FALSE;
    return Attach(::CreateCompatibleBitmap(dc->GetSafeHdc(), width, height));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

SIZE CBitmap::GetSize() const
{
    BITMAP info = {};
    SIZE size = {0, 0};
    // If GetObject fails, the size also stays (0, 0).
    if (m_hObject != nullptr && GetBitmap(&info) != 0) {
        size.cx = info.bmWidth;
        size.cy = info.bmHeight;
    }
    return size;
}
