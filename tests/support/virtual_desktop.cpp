/*
 * Runs the built editor on an X server of its own and watches it through the server's screen file,
 * which is mapped into memory. The constructor fills the program folder, then starts the server
 * and after it the window manager, which needs the display number that the server prints. Launch
 * starts the processes that keep running, while RunProgram blocks until a short command ends.
 * WaitFor polls for what other processes bring about.
 */
#include "support/virtual_desktop.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <QDeadlineTimer>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#include <sys/resource.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

#include "support/paths.h"

namespace telvo {
namespace {

constexpr int kPatienceMilliseconds = 60'000;

/// The server keeps its screen as an XWD file: a header of big-endian words, a colour table, the pixels.
QImage XwdPicture(const uchar* file) {
    // Indexes count words of four bytes, so word(4) is read at byte 16.
    const auto word = [&](int index) { return qFromBigEndian<qint32>(file + 4 * index); };
    const int header_size = word(0), width = word(4), height = word(5), line_size = word(12),
              colors = word(19);
    // Each colour entry takes 12 bytes: after a header of 160 bytes and 256 colours, the pixels
    // begin at 160 + 3072 = 3232. QImage does not copy them, so the file must stay mapped as long
    // as the picture is in use.
    return {file + header_size + 12 * colors, width, height, line_size, QImage::Format_RGB32};
}

}  // namespace

void WaitFor(const char* what, const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(kPatienceMilliseconds);
    // The condition is asked at least once. No events are handled between two tries, so it must
    // not depend on this thread's event loop.
    while (!condition()) {
        if (deadline.hasExpired()) throw std::runtime_error(std::string("Waited in vain for ") + what);
        QThread::msleep(2);
    }
}

QString RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The wait also fails for a program that cannot start. One that overruns is killed when the
    // QProcess is destroyed.
    if (!process.waitForFinished(kPatienceMilliseconds) || process.exitCode() != 0) {
        throw std::runtime_error((arguments.join(' ') + ": " + process.readAllStandardError()).toStdString());
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool VirtualDesktop::IsAvailable() {
    return std::ranges::none_of(QStringList{"Xvfb", "openbox", "xdotool", "xclip"}, [](const QString& tool) {
        return QStandardPaths::findExecutable(tool).isEmpty();
    });
}

VirtualDesktop::VirtualDesktop() {
    QFile::copy(BuildPath("bin/telvo"), Path("telvo"));
    std::filesystem::copy(QDir(SourcePath("files")).filesystemPath(), QDir(Path("files")).filesystemPath(),
                          std::filesystem::copy_options::recursive);
    // After -c and its command, bash takes the next arguments as $0, $1 and $2: here the script,
    // the program folder and the sample image.
    RunProgram("bash", {"-c", R"(source "$0" && offer_sample "$1" "$2")", SourcePath("scripts/common.sh"),
                        folder_.Path(), SampleImagePath()});
    StartDisplay();
}

VirtualDesktop::~VirtualDesktop() {
    // The server goes last because the other two are its clients.
    for (QProcess* process : {&editor_, &window_manager_, &server_}) {
        process->terminate();
        process->waitForFinished();
    }
}

void VirtualDesktop::Launch(QProcess& process, const QString& program, const QStringList& arguments,
                            std::function<void()> in_child) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // Both point into the temporary folder, which keeps the user's own settings out of the test
    // and the test's out of theirs.
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"}) environment.insert(name, folder_.Path());
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) environment.remove(name);
    // The X libraries keep memory until the end. The tests without a display look for leaks.
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    process.setProcessEnvironment(environment);
#ifdef Q_OS_LINUX
    process.setChildProcessModifier([in_child] {
        // The kernel ends the child when the thread that started it dies, so a crashed test leaves
        // no server or editor behind. The setting outlasts the exec that follows.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        in_child();
    });
#else
    process.setChildProcessModifier(in_child);
#endif
    process.start(program, arguments);
}

void VirtualDesktop::StartDisplay() {
    // The server finds a free display and prints its number once it takes clients.
    Launch(server_, "Xvfb",
           {"-displayfd", "1", "-noreset", "-dpi", "96", "-screen", "0", "1280x800x24", "-fbdir",
            folder_.Path()});
    // The number may arrive in pieces, and only the line's end shows that it is complete.
    WaitFor("the display", [&] { return server_.waitForReadyRead(100) && server_.canReadLine(); });
    display_ = ":" + server_.readLine().trimmed();

    frame_buffer_.setFileName(Path("Xvfb_screen0"));
    if (!frame_buffer_.open(QIODevice::ReadOnly)) throw std::runtime_error("The display has no frame buffer");
    // `screen_` reads the mapping directly, so it shows each change without being loaded again. It
    // is declared after `frame_buffer_` and therefore destroyed before it.
    screen_ = XwdPicture(frame_buffer_.map(0, frame_buffer_.size()));

    // The startup command creates a file as the sign that the window manager runs. The inner
    // quotes are needed because the temporary folder has a blank in its name.
    Launch(window_manager_, "openbox", {"--sm-disable", "--startup", "touch '" + Path("managed") + "'"});
    WaitFor("the window manager", [&] { return QFile::exists(Path("managed")); });
}

QProcess& VirtualDesktop::StartEditor(std::optional<qint64> file_size_limit) {
    editor_.setProcessChannelMode(QProcess::ForwardedChannels);
    Launch(editor_, Path("telvo"), {}, [file_size_limit] {
        if (!file_size_limit) return;
        // Soft and hard limit are the same, and both last through the exec, so they bind the
        // editor and not the test. The lambda runs in the child and holds its own copy of the
        // number.
        const rlimit limit{rlim_t(*file_size_limit), rlim_t(*file_size_limit)};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Whatever this process does with the signal, the editor starts with the system's default.
        std::signal(SIGXFSZ, SIG_DFL);
    });
    return editor_;
}

bool VirtualDesktop::ShowsRoom() const {
    // The bare desktop and an empty view are of one colour each.
    QSet<QRgb> colors;
    // This samples every third pixel of a square of 240 by 240, which makes 80 x 80 = 6400 points.
    for (int y = 40; y < 280; y += 3) {
        for (int x = 8; x < 248; x += 3) colors.insert(screen_.pixel(x, y));
    }
    return colors.size() > 8;
}

void VirtualDesktop::WaitForRoom() const {
    WaitFor("a room on the screen", [&] { return ShowsRoom(); });
}

int VirtualDesktop::WaitForEnd() {
    // The wait is also false for a process already seen to end, so call this once for each start
    // of the editor.
    if (!editor_.waitForFinished(kPatienceMilliseconds)) throw std::runtime_error("The editor did not end");
    // The process can be gone before the server has cleared its window from the screen.
    WaitFor("the window to go", [&] { return !ShowsRoom(); });
    // A crash gives -1, as its exit code would mean nothing.
    return editor_.exitStatus() == QProcess::NormalExit ? editor_.exitCode() : -1;
}

QString VirtualDesktop::Input(const QString& commands) const {
    // Every blank separates, and quotes have no effect. An argument with a blank in it has to go
    // through Run.
    return Run("xdotool", commands.split(' '));
}

QString VirtualDesktop::Run(const QString& program, const QStringList& arguments) const {
    // RunProgram passes on the test's own environment, so env sets the display for this one
    // command.
    return RunProgram("env", QStringList{"DISPLAY=" + display_, program} + arguments);
}

QImage VirtualDesktop::Picture(QRect area) const {
    // The copy has pixels of its own and stays as it is when the screen changes. A null rectangle
    // copies the whole screen.
    return screen_.copy(area);
}

}  // namespace telvo
