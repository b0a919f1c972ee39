// The short threads a drop-down starts when its pop-up opens: each waits
// 200 ms, looks whether the mouse button is still held on the drop button and,
// when its pressed state changed, asks the list (by a posted message) to
// redraw the button. The drop-down owns them: when it goes, every watch is
// told to stop and is waited for (bounded), so none outlives its cell.
#pragma once

#include "platform/afx/AfxWinIncludes.h"

#include <memory>
#include <vector>

class CWinThread;

class DropButtonWatch
{
public:
    DropButtonWatch() = default;
    ~DropButtonWatch();
    DropButtonWatch(const DropButtonWatch&) = delete;
    DropButtonWatch& operator=(const DropButtonWatch&) = delete;

    // point: the click in list coordinates; button: the drop button rectangle.
    void Start(POINT point, const RECT& button, HWND list);
    // Stops every watch and waits for each (bounded).
    void StopAll();
    // Watches of this drop-down still running.
    int RunningCount();
    // Watch threads of every drop-down whose function has not returned yet.
    static int LiveThreadCount();

    struct Record;

private:
    struct Running
    {
        CWinThread* thread;
        std::shared_ptr<Record> record;
    };
    void ForgetFinished();

    std::vector<Running> m_running;
};

// Read and written by the UI thread and the watch threads, each time under DropButtonLock.
int GetDropButtonPressed();
void SetDropButtonPressed(int pressed);
