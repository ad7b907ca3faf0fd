#pragma once

#include <functional>
#include <vector>

#include <QHash>
#include <QMenu>
#include <QSet>
#include <QWidget>

#include "shell/damage/dice.h"

namespace telvo {

/// Works windows that it knows nothing about: their buttons, menus, lists, bars, boxes and pictures.
class Monkey {
public:
    Monkey(QWidget& main_window, Dice& dice) : dice_(dice), busy_{&main_window} {}

    /// Runs `open` and spends `steps` on the window that it shows, if any. Should one of them close the
    /// window, it is opened again for the rest.
    void Visit(const std::function<void()>& open, int steps);
    /// Spends `steps` on a window or a panel that is on screen. Returns those left when it went away.
    int Work(QWidget& panel, int steps);

    /// The names of the windows that it has been in.
    const QSet<QString>& WindowsSeen() const { return windows_seen_; }

    /// Called for each window after it has opened, before it is touched.
    std::function<void()> OnWindow = [] {};

private:
    /// Returns how many of the steps went into the windows that `action` opened, which are closed again.
    int Do(const std::function<void()>& action, int steps);
    QWidget* NewWindow() const;
    int WorkAndClose(QWidget& window, int steps);

    QObject* NextControl(const QWidget& panel);
    void Use(QObject& control);
    void UsePopUp(QMenu& menu);
    void UseMouseAndKeys(QWidget& picture);
    QPoint SpotOn(const QWidget& widget);
    int ValueBetween(int least, int most);

    Dice& dice_;
    std::vector<QWidget*> busy_;  ///< The windows being worked, the outermost first.
    QHash<QString, int> uses_;
    QSet<QString> windows_seen_;
};

}  // namespace telvo
