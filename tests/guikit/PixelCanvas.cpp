/*
 * Creates top-down 32-bit DIB sections and keeps one selected into a memory DC. old_ holds the
 * DC's original bitmap, which is put back before the bitmap and the DC are deleted.
 */
#include "tests/guikit/PixelCanvas.h"

namespace guitest {

HBITMAP CreatePixelBitmap(int width, int height, DWORD** pixels)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes rows run from the top: pixel (x, y) is at index y * width + x.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    *pixels = static_cast<DWORD*>(bits);
    return bitmap;
}

PixelCanvas::PixelCanvas(int width, int height)
    : width_(width), height_(height), dc_(::CreateCompatibleDC(nullptr)), pixels_(nullptr),
      bitmap_(CreatePixelBitmap(width, height, &pixels_)), old_(::SelectObject(dc_, bitmap_))
{
}

PixelCanvas::~PixelCanvas()
{
    ::SelectObject(dc_, old_);
    ::DeleteObject(bitmap_);
    ::DeleteDC(dc_);
}

const DWORD* PixelCanvas::Pixels() const
{
    ::GdiFlush();
    return pixels_;
}

} // namespace guitest
