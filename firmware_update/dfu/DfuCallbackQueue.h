#pragma once
// The DFU library's callbacks, queued on the library's thread and taken one at
// a time on the UI thread: each queued record posts one WM_DFU_CALLBACK to
// the update page, and the page takes exactly one record per message, in
// arrival order. The lock is held only for the list operation.
#include "platform/dfu/DFUEngine.h"

#include <functional>
#include <list>
#include <memory>
#include <mutex>

// Posted to the update page once per queued callback; wParam and lParam 0.
constexpr unsigned WM_DFU_CALLBACK = 0x0400 + 1; // WM_USER + 1

enum DfuCallbackKind { CALLBACK_STATUS = 0, CALLBACK_PROGRESS = 1, CALLBACK_COMPLETE = 2 };

// One queued callback: its kind, its first argument unchanged and a copy of its status.
class CCallbackData
{
public:
    CCallbackData(int kind, int value, const DFUEngine::Status& status) : Kind(kind), Value(value), Status(status) {}
    int Kind;
    int Value;
    DFUEngine::Status Status;
};

template <class T> using SmartPtr = std::shared_ptr<T>;

class DfuCallbackQueue
{
public:
    // post tells the page that one more record waits (it runs on the library's thread).
    explicit DfuCallbackQueue(std::function<void()> post) : Post(std::move(post)) {}

    // Appends a record (a missing status is taken as an empty one), then posts.
    void QueueCallbackData(int kind, int value, const DFUEngine::Status* status);
    // A progress report is queued only while nothing waits, so the queue
    // cannot grow with them; returns whether it was queued.
    bool QueueProgressIfIdle(int value, const DFUEngine::Status& status);
    // The head record, removed; NULL when the queue is empty.
    SmartPtr<CCallbackData> TakeHead();
    bool IsEmpty();
    void Clear();

private:
    std::function<void()> Post;
    std::mutex CallbackLock;
    std::list<SmartPtr<CCallbackData>> CallbackQueue;
};
