/*
 * One static Active user, one timer callback; the static acting flag drops any tick that arrives
 * while Act still runs, such as one inside a modal loop Act opened.
 */
#include "tests/guikit/ScriptedUser.h"

namespace guitest {

ScriptedUser* ScriptedUser::Active = nullptr;

UINT_PTR ScriptedUser::Start(ScriptedUser* user, UINT periodMs)
{
    Active = user;
    return ::SetTimer(nullptr, 0, periodMs, &ScriptedUser::Tick);
}

void ScriptedUser::Stop(UINT_PTR timer)
{
    ::KillTimer(nullptr, timer);
    Active = nullptr;
}

void CALLBACK ScriptedUser::Tick(HWND, UINT, UINT_PTR, DWORD)
{
    static bool acting = false;
    if (Active == nullptr || acting)
        return;
    acting = true;
    Active->Act();
    acting = false;
}

} // namespace guitest
