#pragma once

#include <cstdint>

#include <QLabel>

#include "base/prompter.h"

namespace telvo {

/// Shows a bank that hackers can change, and tells where when it is clicked.
class BankLabel : public QLabel {
public:
    /// `places` are the offsets of the bank's byte in the game's code.
    BankLabel(const QString& name, const QString& places, Icon sign, Prompter& prompter);

    void SetBank(std::uint8_t bank);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Prompt notice_;
    Prompter& prompter_;
};

}  // namespace telvo
