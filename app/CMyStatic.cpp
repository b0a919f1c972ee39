/*
 * Paints the picture control itself. With no bitmap it fills the client area with the parent's
 * static-control brush. Otherwise it first copies BackgroundBitmap at the control's origin, if the
 * owner filled it. It then draws the control's bitmap over it with TransparentBlt, leaving out
 * every pixel of the colour of the bitmap's top-left pixel. A single memory DC holds each bitmap
 * in turn, and its first bitmap is restored before deletion.
 */
#include "app/CMyStatic.h"

void CMyStatic::OnPaint()
{
    // STM_GETIMAGE returns the bitmap last set with STM_SETIMAGE, or null.
    HBITMAP image = reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP, 0));
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    if (image == nullptr) {
        // Nothing to draw: the ground a plain static control shows. (A
        // picture control without its picture would paint nothing at all and
        // leave the last picture on the screen.)
        PaintGround(dc);
        ::EndPaint(m_hWnd, &paint);
        return;
    }
    HDC memory = ::CreateCompatibleDC(dc);
    HGDIOBJ original = nullptr;

    // GetSafeHandle is null while the owner has not filled the bitmap.
    HBITMAP background = static_cast<HBITMAP>(BackgroundBitmap.GetSafeHandle());
    if (background != nullptr) {
        BITMAP info = {};
        ::GetObjectW(background, sizeof(info), &info);
        original = ::SelectObject(memory, background);
        ::BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
    }

    BITMAP info = {};
    ::GetObjectW(image, sizeof(info), &info);
    HGDIOBJ previous = ::SelectObject(memory, image);
    // original has to be the memory DC's first bitmap, so when no background was selected it is
    // the one this SelectObject returned.
    if (original == nullptr)
        original = previous;
    // For example, a picture with a white top-left pixel has all of its white pixels left out.
    const COLORREF transparent = ::GetPixel(memory, 0, 0);
    ::TransparentBlt(dc, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, info.bmWidth, info.bmHeight, transparent);

    ::SelectObject(memory, original);
    ::DeleteDC(memory);
    ::EndPaint(m_hWnd, &paint);
}

void CMyStatic::PaintGround(HDC dc)
{
    HWND parent = ::GetParent(m_hWnd);
    // The parent's answer to WM_CTLCOLORSTATIC is the brush it gives its static controls. A null
    // answer falls back to the stock white brush.
    HBRUSH ground = reinterpret_cast<HBRUSH>(
        ::SendMessageW(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(m_hWnd)));
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    ::FillRect(dc, &client, ground != nullptr ? ground : static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
}
