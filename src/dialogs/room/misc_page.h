#pragma once

#include <QWidget>

#include "document/document.h"

namespace telvo {

/// A page of `MiscForm1`. This plain one has nothing to show or to save.
class MiscPage : public QWidget {
public:
    /// Throws `Error`, and then the window stays open.
    virtual void Save(Document&) {}
};

}  // namespace telvo
