#include <algorithm>
#include <limits>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>

#include "shell/telvo.h"
#include "support/driver.h"
#include "support/sample_rooms.h"
#include "support/virtual_desktop.h"
#include "support/workbench.h"
#include "target.h"

namespace telvo {
namespace {

/// The real program on a real display, from the start of its process until the room is on the screen.
void StartToFirstRoom(benchmark::State& state) {
    if (!VirtualDesktop::IsAvailable()) return state.SkipWithError("Needs Xvfb, openbox and xdotool");
    VirtualDesktop desktop;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess& editor = desktop.StartEditor();
        desktop.WaitForRoom();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        editor.kill();
        desktop.WaitForEnd();
    }
    SetTarget(state, 300);
}
BENCHMARK(StartToFirstRoom)->UseManualTime()->Iterations(10);

/// From the choice in the room list until the window is painted, for the room that takes longest.
void ChooseSlowestRoom(benchmark::State& state) {
    Workbench bench;
    Telvo window(bench.Doc());
    window.Start();
    Show(window);
    auto& list = Find<QComboBox>(window, "mdbCombo");

    // Each room counts with the best of its rounds, so that the figure is not that of a stray delay.
    std::vector<qint64> nanoseconds(list.count(), std::numeric_limits<qint64>::max());
    for (auto _ : state) {
        for (int index = 0; index < list.count(); ++index) {
            QElapsedTimer timer;
            timer.start();
            list.setCurrentIndex(index);
            emit list.activated(index);
            QApplication::processEvents();
            nanoseconds[index] = std::min(nanoseconds[index], timer.nsecsElapsed());
        }
    }
    SetFigure(state, std::ranges::max(nanoseconds) / 1e6, 16, "ms");
}
BENCHMARK(ChooseSlowestRoom)->Iterations(3);

/// The most memory that the real program has had after showing every room at tile size 32.
void PeakMemoryAfterEveryRoom(benchmark::State& state) {
    if (!VirtualDesktop::IsAvailable()) return state.SkipWithError("Needs Xvfb, openbox and xdotool");
    VirtualDesktop desktop;
    const SettingsFile file(desktop.Path("TELVO.ini"));
    Settings settings = file.LoadSettings();
    settings.View.TileSize = kLargestTileSize;
    file.SaveSettings(settings);
    const QProcess& editor = desktop.StartEditor();
    desktop.WaitForRoom();

    for (auto _ : state) {
        // The keys step through the room list, and the save at the end shows that all steps are done.
        const auto last_saved = [&] { return QFileInfo(settings.RomPath).lastModified(); };
        const QDateTime before = last_saved();
        desktop.Input("mousemove 660 15 click 1 key Return");
        desktop.Input("key --delay 30" + QString(" Down").repeated(sample::kRoomCount - 1));
        desktop.Input("mousemove 755 40 click 1 mousemove 645 98 click 5 key ctrl+s");
        WaitFor("the last room", [&] { return last_saved() != before; });
    }
    const QString status = RunProgram("cat", {QString("/proc/%1/status").arg(editor.processId())});
    const double kilobytes = QRegularExpression(R"(VmHWM:\s*(\d+))").match(status).captured(1).toDouble();
    SetFigure(state, kilobytes / 1024, 100, "MB");
}
BENCHMARK(PeakMemoryAfterEveryRoom)->Iterations(1);

}  // namespace
}  // namespace telvo
