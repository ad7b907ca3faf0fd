#pragma once

#include <memory>
#include <random>

#include <QAction>
#include <QDir>

#include "base/files.h"
#include "dialogs/graphics/graphic_editor.h"
#include "support/driver.h"
#include "support/sample_rooms.h"
#include "support/workbench.h"

namespace telvo {

// The blocks of graphic set 1, which `sample::kSmallRoom` uses.
inline constexpr PcOffset kCREGraphics = 0x1C8000;
inline constexpr PcOffset kCRETable = 0x1CA09D;
inline constexpr PcOffset kSceneryGraphics = 0x1D4629;
inline constexpr PcOffset kSceneryTable = 0x20B6F6;
inline constexpr PcOffset kPalette = 0x212D7C;

/// A point inside a cell of 16 pixels.
inline QPoint Cell(int column, int row) {
    return {column * 16 + 5, row * 16 + 5};
}

/// Bytes that do not compress.
inline Bytes Noise(int count) {
    std::mt19937 random(1);
    Bytes bytes(count);
    for (std::uint8_t& byte : bytes) byte = std::uint8_t(random());
    return bytes;
}

/// The fixture of the tests of one window that edits compressed blocks.
template <typename Window>
class GraphicsTest : public EditorTest {
protected:
    void Open(auto... arguments) {
        window_ = std::make_unique<Window>(Doc(), arguments...);
        Show(*window_);
    }

    Window& Editor() { return *window_; }
    QWidget& Control(const QString& name) { return Find(*window_, name); }
    QRgb PixelOf(const QString& name, QPoint point) { return Control(name).grab().toImage().pixel(point); }
    void Menu(const QString& item) { Find<QAction>(*window_, item).trigger(); }

    /// Runs a menu item that asks for a file, and gives it one.
    void Import(const QString& item, ByteSpan content, const QString& name = "import") {
        WriteScratchFile(Path(name), content);
        User().WillChoose(Path(name));
        Menu(item);
    }

    QString ShownPath(const QString& name) const { return QDir::toNativeSeparators(Path(name)); }
    Bytes Unpacked(PcOffset block) const { return Image().Decompress(block).Data; }
    QString Unpacked(PcOffset block, int position, int count) const {
        return HexText(DecodeArray<std::uint8_t>(Unpacked(block), position, count));
    }
    /// Puts a neighbour right behind a stream.
    void LeaveNoRoom(PcOffset block) { Patch(block + Image().Decompress(block).StreamSize, "00"); }

private:
    std::unique_ptr<Window> window_;
};

class GraphicEditorTest : public GraphicsTest<GraphicEditor> {
protected:
    GraphicEditorTest() { Doc().OpenRoom(sample::kSmallRoom); }
};

}  // namespace telvo
