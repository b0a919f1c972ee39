#pragma once
// A firmware-download engine object for HID devices on the Threadable base.
// The program holds one, built at start-up and destroyed at exit, and makes no
// other use of it: the HID families update on their own worker threads. What
// it fixes is its shape, its thread discipline and its table of error texts.
#include "platform/thread/Threadable.h"

#include <cstddef>
#include <map>
#include <string>

class CHidDfuEngine : public Threadable
{
public:
    CHidDfuEngine();
    // Stops the thread first, so that no body runs on members being torn down.
    ~CHidDfuEngine() override;

    // Calls the stored member function on the adjusted object (nothing when none is stored).
    void ThreadBody() override;

    // The text of an error code, or "Unknown error code"; valid until the next lookup.
    const char* ErrorText(int code);
    // While the thread runs: the busy text, and the device handle stays open.
    // Otherwise closes the device handle (when one is open) and returns nullptr.
    const char* Close();

    static constexpr int BUSY_CODE = -14;

    // The critical sections the engine's members use.
    static CRITICAL_SECTION* CreateLock();
    static void EnterLock(CRITICAL_SECTION* lock);
    static void LeaveLock(CRITICAL_SECTION* lock);
    static void FreeLock(CRITICAL_SECTION* lock);

protected:
    HANDLE DeviceHandle = INVALID_HANDLE_VALUE;
    int Spare0 = 0;
    std::map<int, std::string> ErrorTexts;
    std::string ErrorTextBuffer;
    CRITICAL_SECTION* ErrorLock;
    void (CHidDfuEngine::*Body)() = nullptr;
    std::ptrdiff_t BodyAdjustment = 0;
    std::string TextBuffer;
    CRITICAL_SECTION* TextLock;
    int Spare[2] = {0, 0};
};

// Holds one handle, closed at destruction when set.
class HidDfuHandleHolder : private NoCopy
{
public:
    HidDfuHandleHolder() = default;
    ~HidDfuHandleHolder();
    HANDLE Handle = nullptr;
};
