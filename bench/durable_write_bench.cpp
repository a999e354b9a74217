// The durable write of 4 KB with its syncs counted, not done, beside the
// write it replaced (a temporary through an ofstream, flushed and renamed),
// into the same folder in the same run. The folder is in memory (/dev/shm)
// when the machine has one, so that the disk's write-back, which a rename
// over a freshly written file sets off, does not drown the layer's own cost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/files.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBytes = 4096;

struct Folder {
    fs::path dir;
    platform::Bytes data;
    Folder() : data(kBytes) {
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm")
                                                                                            : fs::temp_directory_path();
        dir = base / ("qv_durable_bench_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        for (std::size_t i = 0; i < kBytes; ++i) data[i] = std::uint8_t(i * 31 + 7);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Folder& folder() {
    static Folder f;
    return f;
}

// The write as it was before it became durable.
bool landedWrite(const fs::path& path, const void* data, std::size_t size) {
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(static_cast<const char*>(data), std::streamsize(size));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    return !ec;
}

void BM_LandedWrite(benchmark::State& state) {
    auto& f = folder();
    const fs::path target = f.dir / "landed.bin";
    for (auto _ : state) {
        if (!landedWrite(target, f.data.data(), f.data.size())) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kBytes));
}
BENCHMARK(BM_LandedWrite);

void BM_DurableWriteSyncsCounted(benchmark::State& state) {
    auto& f = folder();
    const fs::path target = f.dir / "durable.bin";
    platform::FileHook::setSyncMode(platform::SyncMode::Count);
    std::size_t syncs = platform::FileHook::syncCount();
    for (auto _ : state) {
        if (!platform::Files::writeFile(target, f.data)) state.SkipWithError("write failed");
    }
    state.counters["syncs/write"] =
        double(platform::FileHook::syncCount() - syncs) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    platform::FileHook::setSyncMode(platform::SyncMode::Real);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kBytes));
}
BENCHMARK(BM_DurableWriteSyncsCounted);

}  // namespace
