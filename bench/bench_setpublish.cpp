// Publishing a device set of four 36-window layouts against four single publishes of the same layouts in the same
// run, into the same folder, replacing the packages of the repetition before. Both go to the disk in full (each
// single publish flushes its package and its folder; the set flushes its four packages at once), so the figures
// are wall time. A set must cost at most 1.2 times the four single publishes; the ratio printed at the end is
// the figure that matters.

#include "core/layout/Presets.h"
#include "core/publish/DevicePath.h"
#include "core/publish/PackageName.h"
#include "core/publish/UpgradePackage.h"
#include "core/set/DeviceSet.h"
#include "core/set/SetPublish.h"
#include "support/Ratio.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

using namespace tessera;

namespace {

// Four different full layouts: the 36-window preset at both scales, and each with another name.
DeviceSet fullSet()
{
    DeviceSet set;
    set.name = QStringLiteral("bench");
    set.projectNumber = QStringLiteral("0001");
    for (int slot = 0; slot < kSlotCount; ++slot) {
        LayoutBlock block;
        fillNewLayout(block, NewLayoutChoice{QStringLiteral("layout %1").arg(slot), 36, slot % 2 == 0});
        set.putLayout(slot, block);
    }
    return set;
}

void BM_FourSinglePublishes(benchmark::State& state)
{
    const DeviceSet set = fullSet();
    QTemporaryDir dir;
    for (auto _ : state) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const QString path = QDir(dir.path()).filePath(setPackageFileName(QStringLiteral("bench.splitset"), slot));
            const PackageWriteResult written =
                WriteUpgradePackage(path, set.projectNumber, devicePathForSlot(slot), set.slots[size_t(slot)]->layout);
            if (!written.ok())
                state.SkipWithError("a single publish failed");
        }
    }
}

void BM_SetPublish(benchmark::State& state)
{
    const DeviceSet set = fullSet();
    QTemporaryDir dir;
    for (auto _ : state) {
        const SetPublishResult published = publishDeviceSet(set, dir.path(), QStringLiteral("bench.splitset"));
        if (!published.ok() || published.packages.size() != kSlotCount)
            state.SkipWithError("the set's publish failed");
    }
}

void wallTimeRepetitions(benchmark::internal::Benchmark* b)
{
    bench::tenRepetitions(b);
    b->UseRealTime();
}

} // namespace

BENCHMARK(BM_FourSinglePublishes)->Apply(wallTimeRepetitions);
BENCHMARK(BM_SetPublish)->Apply(wallTimeRepetitions);

int main(int argc, char** argv)
{
    bench::RatioReporter reporter(true);
    bench::runInterleaved(argc, argv, reporter);
    const double single = reporter.fastest("BM_FourSinglePublishes");
    const double set = reporter.fastest("BM_SetPublish");
    if (single > 0)
        std::printf("set publish / four single publishes: %.2f (goal: at most 1.2)\n", set / single);
    return 0;
}
