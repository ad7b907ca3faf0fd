#include <QLabel>

#include "base/files.h"
#include "support/workbench.h"
#include "target.h"
#include "tools/file_comparison.h"

namespace telvo {
namespace {

constexpr int kComparedSize = 4 << 20;

/// The whole command, from reading both files to the 64 MB of the report being on the disk.
void CompareFilesThatDifferEverywhere(benchmark::State& state) {
    Workbench bench;
    WriteFile(bench.ImagePath(), Bytes(kComparedSize, 0x12));
    WriteFile(bench.Path("other.smc"), Bytes(kComparedSize, 0xED));
    QLabel caption;
    QObject::connect(&bench.Doc(), &Document::StatusChanged, &caption, &QLabel::setText);
    caption.show();

    for (auto _ : state) {
        bench.User().WillChoose(bench.Path("other.smc"));
        CompareRomFiles(bench.Doc());
    }
    SetTarget(state, 1000);
}
BENCHMARK(CompareFilesThatDifferEverywhere)->UseRealTime();

}  // namespace
}  // namespace telvo
