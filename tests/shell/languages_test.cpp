/*
 * Covers language files from parsing to the captions on screen. A file is a list of items matched
 * to captions by position: the first is the language's name, and the others fill menu titles and
 * entries. The parser and the shipped files are tested on their own, then the window is started
 * again with files removed, replaced or cut short.
 */
#include <QApplication>
#include <QMenu>

#include "base/files.h"
#include "shell/language_file.h"
#include "shell/shell_test.h"
#include "support/paths.h"
#include "widgets/controls.h"

namespace telvo {
namespace {

TEST(LanguageFileTest, SplitsItems) {
    // An empty file has no items, but an empty line or an empty pair of quotes counts as one,
    // while the last line break adds none. Quotes keep commas and outer blanks, and a quote left
    // open ends with its line. The last two cases give the same letter from UTF-8 behind a byte
    // order mark and from the single byte E7, which is not valid UTF-8 there.
    const std::pair<const char*, QStringList> cases[] = {
        {"", {}},
        {"a,  b c\r\nd\ne", {"a", "b c", "d", "e"}},
        {"\" a, b \" , \"c\"\r\n", {" a, b ", "c"}},
        {"a\r\n\r\n\"\",b\r\n", {"a", "", "", "b"}},
        {"\"open, quote\r\nb", {"open, quote", "b"}},
        {"\xEF\xBB\xBF\"\xC3\xA7\"", {"ç"}},
        {"\xE7,\xE4", {"ç", "ä"}},
    };
    for (const auto& [file, items] : cases) EXPECT_EQ(ParseLanguageFile(ToBytes(file)), items) << file;
}

TEST(LanguageFileTest, EachShippedLanguageHasAllItsCaptionsTranslated) {
    // Names, and words that these languages share with English.
    const QStringList same_everywhere = {"TELVO",     "FX1",        "BTS",         "PLM",
                                         "XXL (4x3)", "XXXL (5x4)", "XXXXL (6x5)", "Standard (2x1)",
                                         "Options",   "Contact",    "Type",        "Species"};
    const QStringList english = ParseLanguageFile(ReadFile(SourcePath("files/languages/English.txt")));
    // The loop below indexes this list by the positions of the others, so the test stops if either
    // length is wrong.
    ASSERT_EQ(english.size(), 102);
    for (const char* language : {"Suomi", "Français", "Latin"}) {
        const QStringList items =
            ParseLanguageFile(ReadFile(SourcePath(QString("files/languages/%1.txt").arg(language))));
        ASSERT_EQ(items.size(), 102) << language;
        for (qsizetype i = 0; i < items.size(); ++i) {
            // The mnemonic mark is taken out first, or a caption that differs from the English one
            // only by its ampersand would pass as translated.
            const QString caption = QString(items[i]).remove('&');
            EXPECT_FALSE(caption.isEmpty()) << language << " " << i + 1;
            if (!same_everywhere.contains(caption)) {
                EXPECT_NE(caption, QString(english[i]).remove('&')) << language << " " << i + 1;
            }
        }
    }
}

class LanguagesTest : public ShellTest {
protected:
    QString CustomPath() { return Folder().File("languages/Custom.txt"); }

    // Collects the titles and entries in the order of the window's children, so two lists can be
    // compared position by position.
    QStringList Captions() {
        QStringList captions;
        for (const QMenu* menu : Window().findChildren<QMenu*>()) {
            captions << menu->title();
            for (const QAction* item : menu->actions()) captions << item->text();
        }
        return captions;
    }
};

TEST_F(LanguagesTest, TheEnglishFileMatchesTheMenusItemForItem) {
    const QStringList english = Captions();
    // Without the file the window falls back on its built-in captions, which must equal those read
    // from it.
    StartAgain([&] { QFile::remove(Folder().File("languages/English.txt")); });
    EXPECT_EQ(Captions(), english);
}

TEST_F(LanguagesTest, EveryItemOfACustomFileFindsItsCaption) {
    QStringList items = {"Esperanto"};
    // The numbered items make each position recognisable: item 25 has to turn up at mnuEditSpecial
    // and item 55 at mnuViewPLM.
    for (int number = 2; number <= 102; ++number) items << QString("#%1").arg(number);
    StartAgain([&] { WriteScratchFile(CustomPath(), ToBytes(items.join(',').toUtf8())); });
    EXPECT_EQ(Item("mnuLanguage_5").text(), "Esperanto");

    ClickMenu("mnuLanguage_5");
    EXPECT_EQ(Status(), "Esperanto");
    const QStringList captions = Captions();
    for (const QString& item : items) EXPECT_TRUE(captions.contains(item)) << item.toStdString();
    EXPECT_EQ(Item("mnuEditSpecial").text(), "#25");
    EXPECT_EQ(Item("mnuViewPLM").text(), "#55");

    // The custom language is still selected after the restart. Its two items cover the name and
    // the first title, and the other captions stay English.
    StartAgain([&] { WriteScratchFile(CustomPath(), ToBytes("Kurz,&Datei")); });
    EXPECT_EQ(TextOf(Window(), "MenuLabel_0"), "&Datei");
    EXPECT_EQ(Item("mnuOpen").text(), "&Open New ROM");

    // Writing no bytes removes the file. The selected language is then gone, and the first entry
    // has to take over.
    StartAgain([&] { WriteScratchFile(CustomPath(), {}); });
    EXPECT_FALSE(QFile::exists(CustomPath()));
    EXPECT_FALSE(Item("mnuLanguage_5").isVisible());
    EXPECT_TRUE(Item("mnuLanguage_0").isChecked());
}

TEST_F(LanguagesTest, TheMenuBarHasRoomForEachLanguage) {
    const QStringList file_titles = {"&File", "&Tiedosto", "&Fichier"};
    for (int language = 0; language < kLanguageSeparator; ++language) {
        ClickMenu(ElementName("mnuLanguage", language));
        // Lets the new captions be laid out before the labels are measured.
        QApplication::processEvents();
        if (language < file_titles.size()) {
            EXPECT_EQ(TextOf(Window(), "MenuLabel_0"), file_titles[language]);
        }
        // Right edge of the label before, so that each label must start at or after the end of its
        // neighbour.
        int right = 0;
        for (int index = 0; index < 5; ++index) {
            const auto& label = Find<QLabel>(Window(), ElementName("MenuLabel", index));
            EXPECT_GE(label.x(), right);
            // Measured with the mnemonic flag, so that the ampersand, which is not drawn as a
            // letter, adds no width.
            EXPECT_GT(label.width(), label.fontMetrics().size(Qt::TextShowMnemonic, label.text()).width());
            right = label.x() + label.width();
        }
        EXPECT_LT(right, Find(Window(), "BrowserButtons1_1").x()) << language;
    }
}

}  // namespace
}  // namespace telvo
