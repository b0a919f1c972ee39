// A GDI bitmap: loaded from the resources or made compatible with a DC.
#pragma once

#include "platform/afx/CGdiObject.h"

class CDC;

class CBitmap : public CGdiObject
{
public:
    static CBitmap* FromHandle(HBITMAP handle);

    BOOL LoadBitmap(UINT resourceId);
    BOOL LoadBitmap(LPCWSTR resourceName);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    int GetBitmap(BITMAP* info) const { return GetObject(sizeof(BITMAP), info); }
    // Width and height in pixels; (0, 0) when empty.
    SIZE GetSize() const;
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};
