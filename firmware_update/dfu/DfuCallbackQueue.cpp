/*
 * Implements the queue's list operations, each under CallbackLock.
 */
#include "firmware_update/dfu/DfuCallbackQueue.h"

void DfuCallbackQueue::QueueCallbackData(int kind, int value, const DFUEngine::Status* status)
{
    {
        // The inner scope ends before Post runs, so the lock is not held while the page is told.
        std::lock_guard<std::mutex> lock(CallbackLock);
        CallbackQueue.push_back(
            std::make_shared<CCallbackData>(kind, value, status != nullptr ? *status : DFUEngine::Status()));
    }
    if (Post)
        Post();
}

bool DfuCallbackQueue::QueueProgressIfIdle(int value, const DFUEngine::Status& status)
{
    // The emptiness check and the append take the lock separately, so a record queued between them
    // can still leave two records waiting.
    if (!IsEmpty())
        return false;
    QueueCallbackData(CALLBACK_PROGRESS, value, &status);
    return true;
}

SmartPtr<CCallbackData> DfuCallbackQueue::TakeHead()
{
    std::lock_guard<std::mutex> lock(CallbackLock);
    // An empty queue yields null, as for a message posted before Clear emptied it; callers must
    // check.
    if (CallbackQueue.empty())
        return nullptr;
    SmartPtr<CCallbackData> head = CallbackQueue.front();
    CallbackQueue.pop_front();
    return head;
}

bool DfuCallbackQueue::IsEmpty()
{
    std::lock_guard<std::mutex> lock(CallbackLock);
    return CallbackQueue.empty();
}

void DfuCallbackQueue::Clear()
{
    std::lock_guard<std::mutex> lock(CallbackLock);
    CallbackQueue.clear();
}
