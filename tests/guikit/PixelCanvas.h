#pragma once
// Bitmaps whose pixels a test reads or writes directly: 32 bits a pixel
// (0x00RRGGBB), rows from the top.
#include "platform/afx/AfxWinIncludes.h"

namespace guitest {

// A bitmap of this size; *pixels receives its first pixel (null on failure).
HBITMAP CreatePixelBitmap(int width, int height, DWORD** pixels);

// Such a bitmap selected into a memory device context for its lifetime:
// draw or copy into Dc(), then read the pixels back.
class PixelCanvas
{
public:
    PixelCanvas(int width, int height);
    ~PixelCanvas();
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;

    HDC Dc() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // What was drawn so far, row by row (null when the bitmap failed).
    const DWORD* Pixels() const;

private:
    int width_;
    int height_;
    HDC dc_;
    // Before the bitmap, which the constructor makes with it.
    DWORD* pixels_ = nullptr;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

} // namespace guitest
