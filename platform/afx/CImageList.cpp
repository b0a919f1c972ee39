/*
 * Owns one HIMAGELIST. Attach destroys any old list, Detach gives the handle up without destroying
 * it, and the destructor destroys what remains. The resource form of Create loads a bitmap strip,
 * sizes a list from it and adds the strip masked. The other calls pass m_hImageList straight to
 * the ImageList_ functions.
 */
#include "platform/afx/CImageList.h"
#include "platform/afx/CBitmap.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CWinApp.h"

CImageList::~CImageList()
{
    DeleteImageList();
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow)
{
    return Attach(ImageList_Create(cx, cy, flags, initial, grow));
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF maskColor)
{
    CBitmap strip;
    if (!strip.LoadBitmap(bitmapId))
        return FALSE;
    SIZE size = strip.GetSize();
    // A width of zero or less is rejected, which also keeps the division below from dividing by
    // zero, and so is a strip narrower than one image.
    if (cx <= 0 || size.cx < cx)
        return FALSE;
    // The initial count is the number of whole images in the strip: 160 px with cx 16 gives 10.
    // The image height is the strip's height.
    if (!Create(cx, size.cy, ILC_COLOR24 | ILC_MASK, size.cx / cx, grow))
        return FALSE;
    // ImageList_AddMasked copies the images, so the local strip may be destroyed on return. A
    // negative index means failure.
    return Add(&strip, maskColor) >= 0;
}

BOOL CImageList::Attach(HIMAGELIST images)
{
    DeleteImageList();
    m_hImageList = images;
    return images != nullptr;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST images = m_hImageList;
    m_hImageList = nullptr;
    return images;
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == nullptr)
        return FALSE;
    BOOL destroyed = ImageList_Destroy(m_hImageList);
    m_hImageList = nullptr;
    return destroyed;
}

int CImageList::Add(CBitmap* bitmap, COLORREF maskColor)
{
    return ImageList_AddMasked(m_hImageList, static_cast<HBITMAP>(bitmap->m_hObject), maskColor);
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask)
{
    return ImageList_Add(m_hImageList, static_cast<HBITMAP>(bitmap->m_hObject),
                         mask != nullptr ? static_cast<HBITMAP>(mask->m_hObject) : nullptr);
}

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT style)
{
    return ImageList_Draw(m_hImageList, image, dc->m_hDC, point.x, point.y, style);
}
