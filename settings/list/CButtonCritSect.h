// The lock of the drop buttons' pressed state, shared by the UI thread and
// the press-watch threads.
#pragma once

#include "platform/afx/CCriticalSection.h"

class CButtonCritSect : public CCriticalSection
{};
