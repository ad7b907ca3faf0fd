#pragma once

#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "document/document.h"
#include "editing/editor_requests.h"

namespace telvo {

/// `Picture3`: explains the three kinds of scrolls, and has the button that saves each.
class ScrollEditorPanel : public QWidget {
public:
    ScrollEditorPanel(Document& document, EditorRequests& requests, QSize size, QWidget* parent);

private:
    void ShowKind(int kind);
    void SaveScrollPLM();

    Document& document_;
    EditorRequests& requests_;
    QButtonGroup* kinds_ = new QButtonGroup(this);
    QPlainTextEdit* help_;
    QPushButton* save_normal_;
    QPushButton* save_plm_;
};

}  // namespace telvo
