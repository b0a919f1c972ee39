/*
 * Copies a window's whole area, frame included, through a memory bitmap into 24-bit pixel rows and
 * writes them out as a BMP file.
 */
#include "app/WindowPicture.h"

#include <cstdio>
#include <vector>

namespace {

bool WriteBitmapFile(const CString& path, const BITMAPINFOHEADER& info, const std::vector<BYTE>& pixels)
{
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42; // "BM"
    // The pixels follow the two headers directly, so the offset is their combined size.
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = static_cast<DWORD>(file.bfOffBits + pixels.size());
    FILE* out = _wfopen(path.GetString(), L"wb");
    if (out == nullptr)
        return false;
    const bool written = fwrite(&file, sizeof(file), 1, out) == 1 && fwrite(&info, sizeof(info), 1, out) == 1
        && fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
    // The file is closed even after a failed write; true needs every write and the close to
    // succeed.
    return fclose(out) == 0 && written;
}

} // namespace

bool SaveWindowPicture(HWND window, const CString& path)
{
    RECT rect;
    if (!::IsWindow(window) || !::GetWindowRect(window, &rect))
        return false;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return false;
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);

    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height; // bottom-up, as BMP files keep rows
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    // Rows are padded to a multiple of 4 bytes: a width of 10 gives 30 bytes, rounded up to 32.
    const int stride = (width * 3 + 3) & ~3;
    std::vector<BYTE> pixels(static_cast<size_t>(stride) * height);

    HDC windowDc = ::GetWindowDC(window);
    HDC memoryDc = ::CreateCompatibleDC(windowDc);
    HBITMAP bitmap = ::CreateCompatibleBitmap(windowDc, width, height);
    HGDIOBJ old = ::SelectObject(memoryDc, bitmap);
    const BOOL copied = ::BitBlt(memoryDc, 0, 0, width, height, windowDc, 0, 0, SRCCOPY);
    ::SelectObject(memoryDc, old);
    // The bitmap is deselected first because GetDIBits needs a bitmap that is not selected into
    // any DC. It returns the number of rows copied, which must equal the height.
    const int rows =
        ::GetDIBits(memoryDc, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    ::DeleteObject(bitmap);
    ::DeleteDC(memoryDc);
    ::ReleaseDC(window, windowDc);
    return copied && rows == height && WriteBitmapFile(path, info, pixels);
}
