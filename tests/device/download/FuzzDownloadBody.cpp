// The body and length logic of downloads: a body of any length (up to a few
// MiB, made by repeating the input), handed over in reads of any size, cut or
// broken off anywhere, with or without an announced length that may be wrong.
// Whatever comes, a success must be exactly the whole announced body, the
// memory buffer zero-terminated and within its limit, and a failure must leave
// no buffer. A run stays cheap on a body of megabytes: the reads have the
// plan's odd size only near the places where the checks decide (start, end,
// break, announced length, memory limit) and are whole chunks in between, and
// bytes are compared a piece of the pattern at a time.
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
    // Most plans send bodies of a few buffer steps, which are cheap; one in
    // eight (bits 2-4 of byte 3 set) sends up to three times the memory
    // limit, whose buffer growth alone copies megabytes.
    const bool large = (data[3] >> 2) % 8 == 7;
    plan->length = Field(data, 0, 3) % (large ? limit : 4LL * DOWNLOAD_BUFFER_STEP);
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

// True when size bytes at data are the body's bytes from offset on.
bool MatchesBody(const Plan& plan, long long offset, const char* data, long long size)
{
    const long long period = static_cast<long long>(plan.pattern.size());
    while (size > 0) {
        const long long at = offset % period;
        const long long n = std::min(size, period - at);
        if (std::memcmp(data, plan.pattern.data() + at, static_cast<size_t>(n)) != 0)
            return false;
        data += n;
        offset += n;
        size -= n;
    }
    return true;
}

// Reads keep the plan's step within this distance of a deciding place.
constexpr long long EDGE = 4 * DOWNLOAD_CHUNK_SIZE;

bool NearEdge(const Plan& plan, long long offset)
{
    const long long edges[] = {0, plan.length, plan.breakAt, plan.announced, DOWNLOAD_MEMORY_LIMIT};
    for (long long edge : edges) {
        if (edge >= 0 && offset + EDGE >= edge && offset <= edge + EDGE)
            return true;
    }
    return false;
}

DownloadReader ReaderFor(const Plan& plan, long long* offset)
{
    return [&plan, offset](char* chunk, int room) -> int {
        const long long step = NearEdge(plan, *offset) ? plan.step : room;
        if (plan.breakAt >= 0 && *offset + std::min<long long>(room, step) >= plan.breakAt && *offset < plan.length)
            return -1;
        long long n = std::min<long long>({room, step, plan.length - *offset});
        // A misbehaving reader may also claim more than it had room for.
        if (plan.step > DOWNLOAD_CHUNK_SIZE + 4 && n > 0)
            return room + 1;
        const long long period = static_cast<long long>(plan.pattern.size());
        for (long long done = 0; done < n;) {
            const long long at = (*offset + done) % period;
            const long long piece = std::min(n - done, period - at);
            std::memcpy(chunk + done, plan.pattern.data() + at, static_cast<size_t>(piece));
            done += piece;
        }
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
    if (!MatchesBody(plan, 0, buffer, result))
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
        mismatch |= !MatchesBody(plan, written, chunk, size);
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
