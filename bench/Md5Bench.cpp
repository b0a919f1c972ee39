// MD5 of 16 MiB, and the host's md5sum on the same bytes, measured in one run.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "device/model/Md5.h"

namespace {

// 16,777,216 bytes; Md5Update takes the length as unsigned, and this size fits in 32 bits.
constexpr std::size_t DATA_SIZE = 16u * 1024 * 1024;

// Deterministic bytes (xorshift32).
const std::vector<unsigned char>& Data()
{
    // Built once, on the first call; both benchmarks and OurDigest hash these same bytes.
    static const std::vector<unsigned char> data = [] {
        std::vector<unsigned char> bytes(DATA_SIZE);
        // The xorshift state must not be zero, since a zero state stays zero forever.
        std::uint32_t x = 0x9E3779B9u;
        for (unsigned char& b : bytes) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            // Takes the top byte of the 32-bit state.
            b = static_cast<unsigned char>(x >> 24);
        }
        return bytes;
    }();
    return data;
}

// Lowercase hex, as md5sum prints it, so the two digests compare as plain strings.
std::string Hex(const unsigned char digest[16])
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        // High nibble first: byte 0x3c becomes "3c".
        text += digits[digest[i] >> 4];
        text += digits[digest[i] & 15];
    }
    return text;
}

// Hashes the data outside any timed loop; it is used only to check md5sum's answer.
std::string OurDigest()
{
    Md5Context ctx;
    Md5Init(&ctx);
    Md5Update(&ctx, Data().data(), static_cast<unsigned>(Data().size()));
    unsigned char digest[16];
    Md5Final(digest, &ctx);
    return Hex(digest);
}

// The data as a file for md5sum, removed when the program ends.
class DataFile
{
public:
    DataFile()
    {
        char path[] = "/tmp/velacor-md5-bench-XXXXXX";
        // mkstemp rewrites the XXXXXX in the array in place and opens the new file, so the path
        // must be a writable array rather than a literal.
        const int fd = mkstemp(path);
        if (fd < 0)
            return;
        // The data goes out in a single write; a short write removes the file and leaves m_path
        // empty.
        const ssize_t written = write(fd, Data().data(), Data().size());
        close(fd);
        if (written == static_cast<ssize_t>(Data().size()))
            m_path = path;
        else
            unlink(path);
    }
    // The file is removed when the static object is destroyed at program end.
    ~DataFile()
    {
        if (!m_path.empty())
            unlink(m_path.c_str());
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

const DataFile& SharedFile()
{
    // Built on first use, so the 16 MiB file is written only when the md5sum benchmark runs.
    static const DataFile file;
    return file;
}

void BM_Md5_16MiB(benchmark::State& state)
{
    const std::vector<unsigned char>& data = Data();
    unsigned char digest[16];
    // The digest is overwritten on each iteration; the label shows the last one.
    for (auto _ : state) {
        Md5Context ctx;
        Md5Init(&ctx);
        Md5Update(&ctx, data.data(), static_cast<unsigned>(data.size()));
        Md5Final(digest, &ctx);
        // Keeps the hash from being optimised away, since its result is otherwise unused inside
        // the loop.
        benchmark::DoNotOptimize(digest);
    }
    // Iterations times 16 MiB gives the benchmark's throughput figure.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(data.size()));
    state.SetLabel(Hex(digest));
}
// Wall-clock time with at least one second of runs.
BENCHMARK(BM_Md5_16MiB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// md5sum reads the file from the page cache; its process start is included,
// which is well under a millisecond against tens of milliseconds of hashing.
void BM_HostMd5sum_16MiB(benchmark::State& state)
{
    const std::string& path = SharedFile().Path();
    if (path.empty()) {
        state.SkipWithError("cannot write the data file");
        return;
    }
    const std::string command = "md5sum " + path;
    std::string digest;
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        char line[128] = {};
        // md5sum's line begins with the 32 hex digits of the digest, followed by the file name.
        const bool read = pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr;
        // A nonzero status from pclose means md5sum itself failed.
        const int status = pipe != nullptr ? pclose(pipe) : -1;
        if (!read || status != 0) {
            state.SkipWithError("md5sum failed");
            return;
        }
        // Keeps only the 32 digest characters and drops the file name.
        digest.assign(line, 32);
    }
    // Checked once after timing, so the extra hash costs nothing in the measured loop.
    if (digest != OurDigest()) {
        state.SkipWithError("md5sum and our MD5 disagree");
        return;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(DATA_SIZE));
    state.SetLabel(digest);
}
BENCHMARK(BM_HostMd5sum_16MiB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
