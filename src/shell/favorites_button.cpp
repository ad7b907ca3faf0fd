/*
 * Shows with a heart whether the open room is among the favourites, and builds the menu that adds,
 * removes and opens them. The list lives in the document's preferences and is read from there each
 * time, so the button keeps no copy that could go stale. Edits go through `EditPreferences`, and
 * the heart follows the document's signals, not the edits themselves.
 */
#include "shell/favorites_button.h"

#include <algorithm>
#include <utility>

#include "shell/navigation.h"
#include "widgets/controls.h"

namespace telvo {

FavoritesButton::FavoritesButton(Document& document, QWidget* parent)
    : BrowserButton("BrowserButtons1_1", "Favorites", parent),
      document_(document),
      menu_(Named<QMenu>("mnuFavorites", "Favorites", this)) {
    ShowHeart();
    EndHoverWithMenu(*this, *menu_);
    connect(&document, &Document::RoomLoaded, this, &FavoritesButton::ShowHeart);
    connect(&document, &Document::PreferencesChanged, this, &FavoritesButton::ShowHeart);
    connect(this, &QAbstractButton::clicked, this, &FavoritesButton::ShowMenu);
}

bool FavoritesButton::IsFavorite() const {
    return std::ranges::count(document_.Preferences().FavoriteList, document_.CurrentRoom().Id,
                              &FavoriteRecord::Room) > 0;
}

void FavoritesButton::ShowHeart() {
    setIcon(QIcon(IsFavorite() ? ":/ui/heart_full.png" : ":/ui/heart_empty.png"));
}

void FavoritesButton::ShowMenu() {
    // Built anew on each click, so that it matches the list and the open room of that moment.
    // Clearing also deletes the old actions, which the menu owns.
    menu_->clear();
    QAction* toggle = IsFavorite()
                          ? AddItem("mnuToggleFavorite_1", "Remove Favorite", [this] { RemoveFavorite(); })
                          : AddItem("mnuToggleFavorite_0", "Add Favorite", [this] { AddFavorite(); });
    toggle->setEnabled(document_.CurrentRoom().Id != 0);
    menu_->addSeparator()->setObjectName("mnuSpacerFavorite");

    int index = 0;
    for (const FavoriteRecord& favorite : document_.Preferences().FavoriteList) {
        // A single ampersand would mark a shortcut letter, so "Fire & Ice" goes in as "Fire &&
        // Ice". The room is captured by value, because `favorite` refers to an entry that a later
        // edit may move or erase.
        AddItem(ElementName("mnuFavoriteList", index++), QString(favorite.Name).replace('&', "&&"),
                [this, room = favorite.Room] { OpenListedRoom(document_, room); });
    }
    menu_->popup(mapToGlobal(QPoint(0, height())));
}

QAction* FavoritesButton::AddItem(const QString& name, const QString& caption,
                                  std::function<void()> command) {
    QAction* item = menu_->addAction(caption);
    item->setObjectName(name);
    connect(item, &QAction::triggered, this,
            [this, command = std::move(command)] { RunCommand(document_.User(), command); });
    return item;
}

void FavoritesButton::AddFavorite() {
    const RoomId room = document_.CurrentRoom().Id;
    const QString name =
        document_.User().AskText("Name this favorite.", "New Favorite", RoomIdText(room)).value_or("");
    // No answer and an empty name end alike, with nothing added.
    if (name.isEmpty()) return;
    document_.EditPreferences([&](Settings& settings) { settings.FavoriteList.push_back({room, name}); });
}

void FavoritesButton::RemoveFavorite() {
    const RoomId room = document_.CurrentRoom().Id;
    document_.EditPreferences([&](Settings& settings) {
        // Goes by the room alone, so several entries for one room, whatever their names, are
        // removed together.
        std::erase_if(settings.FavoriteList, [&](const FavoriteRecord& each) { return each.Room == room; });
    });
}

}  // namespace telvo
