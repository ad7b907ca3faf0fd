#pragma once

#include <type_traits>

#include <QObject>

#include "base/prompter.h"

namespace telvo {

/// Makes a signal run a command for as long as `owner` lives, and show the `Error` that stops it. The
/// command takes all of the signal's arguments, or none.
template <typename Sender, typename... Arguments, typename Command>
void ConnectCommand(const std::type_identity_t<Sender>* sender, void (Sender::*signal)(Arguments...),
                    const QObject* owner, Prompter& user, Command command) {
    QObject::connect(sender, signal, owner, [&user, command](Arguments... arguments) {
        if constexpr (std::is_invocable_v<Command>) {
            RunCommand(user, command);
        } else {
            RunCommand(user, [&] { command(arguments...); });
        }
    });
}

}  // namespace telvo
