#pragma once

#include <functional>

#include <QMenu>

#include "document/document.h"
#include "shell/browser_button.h"

namespace telvo {

/// The heart: filled while the open room is a favourite, and opening the menu of favourites.
class FavoritesButton : public BrowserButton {
public:
    FavoritesButton(Document& document, QWidget* parent);

private:
    bool IsFavorite() const;
    void ShowHeart();
    void ShowMenu();
    QAction* AddItem(const QString& name, const QString& caption, std::function<void()> command);
    void AddFavorite();
    void RemoveFavorite();

    Document& document_;
    QMenu* menu_;
};

}  // namespace telvo
