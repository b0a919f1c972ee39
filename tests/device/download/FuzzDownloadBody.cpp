// The body and length logic of downloads: a body of any length (up to a few
// MiB, made by repeating the input), handed over in reads of any size, cut or
// broken off anywhere, with or without an announced length that may be wrong.
// Whatever comes, a success must be exactly the whole announced body, the
// memory buffer zero-terminated and within its limit, and a failure must leave
// no buffer.
#include "device/download/DownloadBody.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Plan
{
    long long announced; // -1: none
    long long length; // bytes the server sends
    long long breakAt; // the read that reaches this offset fails; -1: never
    int step; // bytes per read
    std::string pattern; // repeated to make the body
};

long long Field(const uint8_t* data, size_t at, int bytes)
{
    long long value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | data[at + i];
    return value;
}

bool MakePlan(const uint8_t* data, size_t size, Plan* plan)
{
    if (size < 9)
        return false;
    const long long limit = 3LL * DOWNLOAD_MEMORY_LIMIT;
    plan->length = Field(data, 0, 3) % limit;
    switch (data[3] % 4) {
    case 0: plan->announced = -1; break;
    case 1: plan->announced = plan->length; break;
    default: plan->announced = Field(data, 4, 3) % limit; break;
    }
    plan->breakAt = data[7] % 3 == 0 ? Field(data, 4, 3) % (plan->length + 1) : -1;
    plan->step = 1 + data[8] % (DOWNLOAD_CHUNK_SIZE + 8);
    plan->pattern.assign(reinterpret_cast<const char*>(data) + 9, size - 9);
    if (plan->pattern.empty())
        plan->pattern = "x";
    return true;
}

char BodyByte(const Plan& plan, long long offset)
{
    return plan.pattern[static_cast<size_t>(offset % static_cast<long long>(plan.pattern.size()))];
}

DownloadReader ReaderFor(const Plan& plan, long long* offset)
{
    return [&plan, offset](char* chunk, int room) -> int {
        if (plan.breakAt >= 0 && *offset + std::min(room, plan.step) >= plan.breakAt && *offset < plan.length)
            return -1;
        long long n = std::min<long long>({room, plan.step, plan.length - *offset});
        // A misbehaving reader may also claim more than it had room for.
        if (plan.step > DOWNLOAD_CHUNK_SIZE + 4 && n > 0)
            return room + 1;
        for (long long i = 0; i < n; ++i)
            chunk[i] = BodyByte(plan, *offset + i);
        *offset += n;
        return static_cast<int>(n);
    };
}

void CheckMemory(const Plan& plan)
{
    long long offset = 0;
    char* buffer = reinterpret_cast<char*>(1);
    int result = ReadBodyIntoMemory(ReaderFor(plan, &offset), plan.announced, &buffer);
    if (result < 0) {
        if (buffer != nullptr)
            std::abort();
        return;
    }
    if (buffer == nullptr || result != plan.length || result > DOWNLOAD_MEMORY_LIMIT)
        std::abort();
    if (plan.announced >= 0 && plan.announced != result)
        std::abort();
    for (int i = 0; i < result; ++i)
        if (buffer[i] != BodyByte(plan, i))
            std::abort();
    if (buffer[result] != 0)
        std::abort();
    FreeDownloadBuffer(buffer);
}

void CheckFile(const Plan& plan)
{
    long long offset = 0;
    long long written = 0;
    bool mismatch = false;
    DownloadWriter write = [&](const char* chunk, int size) {
        for (int i = 0; i < size; ++i)
            mismatch |= chunk[i] != BodyByte(plan, written + i);
        written += size;
        return true;
    };
    DownloadProgress progress;
    int result = ReadBodyIntoFile(ReaderFor(plan, &offset), plan.announced, write, &progress);
    if (plan.announced >= 0 && written > plan.announced)
        std::abort(); // never more than announced reaches the file
    if (mismatch)
        std::abort();
    if (result < 0)
        return;
    if (plan.announced < 0 || result != plan.announced || written != result || plan.length != result)
        std::abort();
    if (progress.DownloadTotal.load() != result || progress.DownloadDone.load() != result)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Plan plan;
    if (!MakePlan(data, size, &plan))
        return 0;
    CheckMemory(plan);
    CheckFile(plan);
    return 0;
}
