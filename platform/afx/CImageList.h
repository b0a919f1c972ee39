// An image list (common control), typically made from one bitmap strip with a mask colour.
#pragma once

#include "platform/afx/AfxWinIncludes.h"

class CBitmap;
class CDC;

class CImageList
{
public:
    CImageList() = default;
    virtual ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // Images of width cx cut from bitmap resource bitmapId; pixels of maskColor are transparent.
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF maskColor);
    BOOL Attach(HIMAGELIST images);
    HIMAGELIST Detach();
    BOOL DeleteImageList();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }

    int Add(CBitmap* bitmap, COLORREF maskColor);
    int Add(CBitmap* bitmap, CBitmap* mask);
    int Add(HICON icon) { return ImageList_AddIcon(m_hImageList, icon); }
    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    BOOL GetIconSize(int& cx, int& cy) const { return ImageList_GetIconSize(m_hImageList, &cx, &cy); }
    COLORREF SetBkColor(COLORREF color) { return ImageList_SetBkColor(m_hImageList, color); }
    // style: ILD_NORMAL, ILD_TRANSPARENT, ...
    BOOL Draw(CDC* dc, int image, POINT point, UINT style);

    HIMAGELIST m_hImageList = nullptr;
};
