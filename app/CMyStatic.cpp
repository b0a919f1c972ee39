#include "app/CMyStatic.h"

void CMyStatic::OnPaint()
{
    HBITMAP image = reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP, 0));
    if (image == nullptr) {
        // Nothing to draw over: paint like a plain static control.
        Default();
        return;
    }
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    HDC memory = ::CreateCompatibleDC(dc);
    HGDIOBJ original = nullptr;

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
    if (original == nullptr)
        original = previous;
    const COLORREF transparent = ::GetPixel(memory, 0, 0);
    ::TransparentBlt(dc, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, info.bmWidth, info.bmHeight, transparent);

    ::SelectObject(memory, original);
    ::DeleteDC(memory);
    ::EndPaint(m_hWnd, &paint);
}
