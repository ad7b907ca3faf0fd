/*
 * Measures the repaints and the processor time of the main window while nobody touches it. The
 * constructor of `IdleCost` does the whole measurement and leaves the results in two public
 * fields, of which each benchmark reports one.
 */
#include <ctime>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "shell/telvo.h"
#include "support/driver.h"
#include "support/workbench.h"
#include "target.h"

namespace telvo {
namespace {

constexpr int kSettlingMilliseconds = 500;
constexpr int kIdleMilliseconds = 3000;

/// What the program costs while a room is open, the buddy is away and the mouse rests on the room.
class IdleCost : public QObject {
public:
    IdleCost() {
        Workbench bench;
        Telvo window(bench.Doc());
        window.Start();
        Show(window);
        MoveMouse(Find(window, "Picture2"), {100, 100});
        // Lets the work of starting and showing die down before anything is counted.
        Wait(kSettlingMilliseconds);

        // A filter on the application sees the events of all its widgets, not just the main
        // window's.
        qApp->installEventFilter(this);
        const std::clock_t start = std::clock();
        Wait(kIdleMilliseconds);
        // `std::clock` counts processor time, not time passed: 30 ms of work in the 3000 ms make 1
        // percent.
        const double busy_milliseconds = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
        PercentOfCore = 100 * busy_milliseconds / kIdleMilliseconds;
        qApp->removeEventFilter(this);
    }

    int Repaints = 0;
    double PercentOfCore = 0;

private:
    static void Wait(int milliseconds) {
        QEventLoop loop;
        // The loop keeps handling events, as a sleep would not. Qt's default timer may be 5
        // percent off, 150 ms in 3000.
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Repaints;
        return false;
    }
};

void RepaintsWhileIdle(benchmark::State& state) {
    for (auto _ : state) SetFigure(state, IdleCost().Repaints, 0, "paints");
}
BENCHMARK(RepaintsWhileIdle)->Iterations(1);

void ProcessorUseWhileIdle(benchmark::State& state) {
    for (auto _ : state) SetFigure(state, IdleCost().PercentOfCore, 1, "%");
}
BENCHMARK(ProcessorUseWhileIdle)->Iterations(1);

}  // namespace
}  // namespace telvo
