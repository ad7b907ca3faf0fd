#pragma once

#include <cstdint>
#include <span>

#include <QLibrary>

#include "base/bytes.h"

namespace telvo {

/// A console without picture, sound or joypads, on a libretro core. There can be only one at a time.
class Emulator {
public:
    /// Switches on with a cartridge. Throws `Error` when the core is missing or refuses it.
    explicit Emulator(ByteSpan cartridge);
    ~Emulator();

    void RunFrame();

    /// Banks $7E and $7F. A test may change them between frames.
    std::span<std::uint8_t> WorkRam();

private:
    template <typename Result = void, typename... Arguments>
    Result Call(const char* name, Arguments... arguments);

    QLibrary core_;
};

}  // namespace telvo
