#pragma once
// A BCCMD connection to one device: persistent-store reads and writes.
// Lengths are in bytes; the store's 16-bit words are least significant byte first.

#include "platform/dfu/DFUEngine.h"

#include <string>

class DFUTransportCOM
{
public:
    DFUEngine::Result BCCMDGetPS(int key, unsigned char* buffer, int length, int* actualLength);
    DFUEngine::Result BCCMDSetPS(int key, const unsigned char* buffer, int length);

    bool IsConnected() const { return !path_.empty(); }
    const std::wstring& Path() const { return path_; }

private:
    friend class DFURequestsUSB;
    std::wstring path_;
};
