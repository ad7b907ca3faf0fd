#pragma once

#include <functional>

#include <QAbstractButton>
#include <QDialog>
#include <QMenu>
#include <QPushButton>

#include "document/document.h"

namespace telvo {

/// What every editor window starts from. Its constructor reads what it shows and may throw `Error`, so
/// a window whose data cannot be read never opens.
class Dialog : public QDialog {
public:
    void reject() override;

protected:
    Dialog(Document& document, const QString& name, const QString& title, QWidget* parent);

    Document& Doc() const { return document_; }
    const RomFile& Rom() const { return document_.Rom(); }
    Prompter& User() const { return document_.User(); }

    /// Lays the window out, at exactly the size that its contents need.
    void SetContents(QLayout* contents);
    /// Leaves the window's own buttons as the only way out.
    void RemoveCloseBox();

    /// An `Error` must never leave a slot, so whatever can throw one goes through these.
    bool Run(const std::function<void()>& command) { return RunCommand(User(), command); }
    QPushButton* CommandButton(const QString& name, const QString& caption, std::function<void()> command);
    void AddCommand(QMenu* menu, const QString& name, const QString& caption, std::function<void()> command);

    template <typename Sender, typename Signal>
    void On(const Sender* sender, Signal signal, std::function<void()> command) {
        connect(sender, signal, this, [this, command = std::move(command)] { Run(command); });
    }

private:
    Document& document_;
    bool has_close_box_ = true;
};

}  // namespace telvo
