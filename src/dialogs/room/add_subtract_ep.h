#pragma once

#include <optional>

#include <QLayout>
#include <QScrollBar>

#include "widgets/dialog.h"

namespace telvo {

/// Sets how many enemies and PLMs the open state has. Save Room stores the lists.
class AddSubtractEP : public Dialog {
public:
    explicit AddSubtractEP(Document& document, QWidget* parent = nullptr);

private:
    struct Counter {
        QScrollBar* Bar = nullptr;
        int Start = 0;

        /// Nothing while the bar is where it started: the list may be longer than the bar can show.
        std::optional<int> NewCount() const;
    };

    static Counter AddCounter(QLayout* layout, int index, const QString& objects, std::size_t count);
    void SaveChanges();

    Counter enemies_;
    Counter plms_;
};

}  // namespace telvo
