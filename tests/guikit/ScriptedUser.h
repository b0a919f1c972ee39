#pragma once
// A user who answers the windows the program shows: Act() runs from a thread
// timer, so it also runs inside the program's modal loops, and never inside
// itself (an answer may run a modal loop of its own).
#include "platform/afx/AfxWinIncludes.h"

namespace guitest {

class ScriptedUser
{
public:
    virtual ~ScriptedUser() = default;

    // Makes `user` the one who acts, every periodMs; returns the timer for Stop.
    static UINT_PTR Start(ScriptedUser* user, UINT periodMs);
    // Ends the timer; nobody acts any more.
    static void Stop(UINT_PTR timer);
    // The user who acts on each tick (null: nobody, for a pause).
    static ScriptedUser* Active;

protected:
    // What the user does on one tick.
    virtual void Act() = 0;

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
};

} // namespace guitest
