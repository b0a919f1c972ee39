#include "tests/guikit/WindowPicture.h"

#include "tests/guikit/GuiTestKit.h"

#include <cstdio>
#include <cstdlib>

namespace guitest {

namespace {

long WriteBmp(const std::string& path, const BITMAPINFOHEADER& header, const void* bits, DWORD imageSize)
{
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + imageSize;
    long written = 0;
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(&file, sizeof(file), 1, out);
        std::fwrite(&header, sizeof(header), 1, out);
        std::fwrite(bits, imageSize, 1, out);
        written = std::ftell(out);
        std::fclose(out);
    }
    return written;
}

} // namespace

long SaveWindowPicture(HWND window, const std::string& name)
{
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpPending();
    const char* binary = std::getenv("VELACOR_BINARY_DIR");
    const std::string folder = std::string(binary != nullptr ? binary : ".") + "/screens";
    ::CreateDirectoryA(folder.c_str(), nullptr);

    RECT rect;
    ::GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HDC screen = ::GetWindowDC(window);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    long written = 0;
    if (bitmap != nullptr) {
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        ::BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
        ::SelectObject(memory, old);
        ::GdiFlush();
        const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
        written = WriteBmp(folder + "/" + name, info.bmiHeader, bits, stride * static_cast<DWORD>(height));
        ::DeleteObject(bitmap);
    }
    ::DeleteDC(memory);
    ::ReleaseDC(window, screen);
    return written;
}

} // namespace guitest
