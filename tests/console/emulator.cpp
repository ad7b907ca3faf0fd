/*
 * Drives a libretro core that is loaded at run time, finding its functions by name. The
 * constructor hands over the callbacks, initialises the core and then loads the cartridge; after
 * that, frames run one by one and work RAM can be changed in between. Picture, sound and input end
 * in callbacks that do nothing.
 */
#include "console/emulator.h"

#include <cstddef>

#include "base/error.h"

namespace telvo {
namespace {

// The little of libretro that is needed here.
constexpr unsigned kSystemRam = 2;
constexpr unsigned kGetLogInterface = 27;

// The core reads this as libretro's `retro_game_info`, so the order and types of the fields must
// stay.
struct GameInfo {
    const char* Path;
    const void* Data;
    std::size_t Size;
    const char* Meta;
};

void DropLogLine(int, const char*, ...) {}

/// Without a log of ours the core would print to the test's output.
bool AnswerRequest(unsigned request, void* answer) {
    // False tells the core that a request is not supported.
    if (request != kGetLogInterface) return false;
    *static_cast<decltype(&DropLogLine)*>(answer) = DropLogLine;
    return true;
}

void DropPicture(const void*, unsigned, unsigned, std::size_t) {}
void DropSample(std::int16_t, std::int16_t) {}
std::size_t DropSamples(const std::int16_t*, std::size_t count) {
    // Reports all samples as taken.
    return count;
}
void PollNothing() {}
std::int16_t NoButton(unsigned, unsigned, unsigned, unsigned) {
    return 0;
}

}  // namespace

// The function's type is built from the arguments as passed, so they must already have the exact
// types of the C function.
template <typename Result, typename... Arguments>
Result Emulator::Call(const char* name, Arguments... arguments) {
    const QFunctionPointer function = core_.resolve(name);
    if (!function) throw Error(core_.errorString());
    return reinterpret_cast<Result (*)(Arguments...)>(function)(arguments...);
}

Emulator::Emulator(ByteSpan cartridge) : core_(TELVO_EMULATOR_CORE) {
    Call("retro_set_environment", AnswerRequest);
    Call("retro_set_video_refresh", DropPicture);
    Call("retro_set_audio_sample", DropSample);
    Call("retro_set_audio_sample_batch", DropSamples);
    Call("retro_set_input_poll", PollNothing);
    Call("retro_set_input_state", NoButton);
    Call("retro_init");

    const GameInfo game{"cartridge.smc", cartridge.data(), cartridge.size(), nullptr};
    if (!Call<bool>("retro_load_game", &game)) throw Error("The emulator refuses the cartridge.");
}

Emulator::~Emulator() {
    Call("retro_unload_game");
    Call("retro_deinit");
}

void Emulator::RunFrame() {
    Call("retro_run");
}

std::span<std::uint8_t> Emulator::WorkRam() {
    return {static_cast<std::uint8_t*>(Call<void*>("retro_get_memory_data", kSystemRam)),
            Call<std::size_t>("retro_get_memory_size", kSystemRam)};
}

}  // namespace telvo
