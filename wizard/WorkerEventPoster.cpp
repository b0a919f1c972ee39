/*
 * Posting queues the event without blocking; a null or destroyed target gives false.
 */
#include "wizard/WorkerEventPoster.h"

bool WorkerEventPoster::Post(WPARAM event, LPARAM detail) const
{
    return Target != nullptr && ::PostMessageW(Target, WM_WIZARD_WORKER_EVENT, event, detail) != FALSE;
}
