// The help window on real widgets, offscreen, over the help file the build compiled: F1
// and the two Help menu commands, the keyword index, the full-text search, the closing at
// exit, and help files that cannot be opened.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <string>
#include <vector>

#include "help/help_browser.h"
#include "help/help_system.h"
#include "help/help_topics.h"
#include "help/help_window.h"
#include "mainwindow/about_box.h"
#include "support/main_window_parts.h"

namespace help {
namespace {

// The compiled help file named by the VANTRIX_HELP_FILE macro; its collection is written to each
// test's temporary settings folder.
const QString kBuiltHelpFile = QStringLiteral(VANTRIX_HELP_FILE);
const QString kSource = QStringLiteral(VANTRIX_SOURCE_FOLDER);
// Indexing and searching run on a worker; a slow machine may take a while.
constexpr int kWorkerTimeoutMs = 60000;

// Turns a page, with or without a "#part", into the qthelp address that the browser shows.
QString Address(std::string_view page) {
    return QString::fromStdString(TopicAddress(page));
}

// Each test starts from a fresh first-start main window, shown and pointed at the built help file,
// with its collection kept in a temporary folder.
class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT in SetUp ends the test if the temporary folder could not be made.
        ASSERT_TRUE(settings.isValid());
        parts.BuildFirstStart();
        // This only names the files; nothing is loaded until help is first asked for.
        UseHelpFile(kBuiltHelpFile);
        parts.window->show();
    }

    void UseHelpFile(const QString& helpFile) {
        // The collection always goes in the settings folder, whatever folder holds the help file.
        parts.window->Help().SetHelpFile(helpFile, settings.filePath("vantrx.qhc"));
    }
    // Null until help is first asked for. Engine() dereferences the engine, so call it only after
    // a help request.
    HelpWindow* Window() const { return parts.window->Help().Window(); }
    QHelpEngine& Engine() const { return *parts.window->Help().Engine(); }
    QString Shown() const { return Window()->Browser().source().toString(); }
    // The index tab's keyword box, found by its object name.
    QLineEdit* Keyword() const { return Window()->findChild<QLineEdit*>("txt_keyword"); }

    // The help window opened on a page, with its text read out of the help file.
    void ExpectOpenOn(std::string_view page, HelpWindow::Tab tab, const char* textOfPage) {
        ASSERT_NE(Window(), nullptr);
        EXPECT_TRUE(Window()->isVisible());
        EXPECT_EQ(Shown(), Address(page));
        EXPECT_EQ(Window()->CurrentTab(), tab);
        EXPECT_TRUE(Window()->Browser().toPlainText().contains(QLatin1String(textOfPage)))
            << textOfPage;
        // No message was raised on the way.
        EXPECT_TRUE(parts.feedback.messages.empty());
    }

    QTemporaryDir settings;
    testsupport::MainWindowParts parts{'.'};
};

TEST_F(HelpWindowTest, NothingOfTheHelpIsLoadedBeforeTheFirstRequest) {
    EXPECT_EQ(parts.window->Help().Engine(), nullptr);
    EXPECT_EQ(Window(), nullptr);
    // Not even the collection file exists yet.
    EXPECT_FALSE(QFile::exists(settings.filePath("vantrx.qhc")));
}

TEST_F(HelpWindowTest, F1InABoxOpensTheMainWindowsPage) {
    QTest::keyClick(parts.Named<QLineEdit>("txt_mph"), Qt::Key_F1);
    ExpectOpenOn("main_window.html", HelpWindow::Tab::Contents, "Bike Classification");
    // The key opened help and typed nothing.
    EXPECT_EQ(parts.Named<QLineEdit>("txt_mph")->text(), "35");
    EXPECT_EQ(parts.feedback.beeps, 0);
}

TEST_F(HelpWindowTest, ContentsOpensTheContentsPageWithTheContentsInView) {
    QTest::keyClick(parts.window.get(), Qt::Key_F1);
    // The search tab is chosen first, so Contents must switch back to the contents tab.
    Window()->ShowTab(HelpWindow::Tab::Search);
    parts.window->ShowHelpContents();
    ExpectOpenOn(kContentsPage, HelpWindow::Tab::Contents, "The windows");
    QHelpContentModel* contents = Engine().contentModel();
    // The contents model is built on a worker; wait until it holds its single root entry.
    QTRY_VERIFY_WITH_TIMEOUT(!contents->isCreatingContents() && contents->rowCount() == 1,
                             kWorkerTimeoutMs);
    EXPECT_EQ(contents->data(contents->index(0, 0), Qt::DisplayRole).toString(), "Vantrix Help");
    // The shown page is marked in the contents.
    EXPECT_EQ(Engine().contentWidget()->currentIndex().data().toString().toStdString(),
              "Vantrix Help");
    // F1 on the main window opens that window's page and moves the current entry to it.
    QTest::keyClick(parts.window.get(), Qt::Key_F1);
    EXPECT_EQ(Engine().contentWidget()->currentIndex().data().toString().toStdString(),
              "The main window");
}

TEST_F(HelpWindowTest, AClickOnAContentsEntryShowsItsPage) {
    parts.window->ShowHelpContents();
    QHelpContentModel* contents = Engine().contentModel();
    QTRY_VERIFY_WITH_TIMEOUT(!contents->isCreatingContents() && contents->rowCount() == 1,
                             kWorkerTimeoutMs);
    QHelpContentWidget* tree = Engine().contentWidget();
    const QModelIndex root = contents->index(0, 0);
    QModelIndex chill;
    // Looks through the root's children for the chill entry by its title.
    for (int row = 0; row < contents->rowCount(root); ++row) {
        if (contents->index(row, 0, root).data().toString() == "The Wind Chill Calculator") {
            chill = contents->index(row, 0, root);
        }
    }
    ASSERT_TRUE(chill.isValid());
    // Scrolled into view so that the row's rectangle lies inside the viewport for the click.
    tree->scrollTo(chill);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(chill).center());
    EXPECT_EQ(Shown(), Address("chill.html"));
    EXPECT_TRUE(Window()->Browser().toPlainText().contains("Siple"));
}

TEST_F(HelpWindowTest, SearchOpensTheIndexWithAnEmptyKeywordToTypeIn) {
    parts.window->ShowHelpSearch();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->CurrentTab(), HelpWindow::Tab::Index);
    QTest::keyClicks(Keyword(), "wind");
    // Leaves the window on another tab, with text in the box and a page shown, so the next search
    // has something to reset.
    Window()->ShowTab(HelpWindow::Tab::Contents);
    QTest::keyClick(parts.window.get(), Qt::Key_F1);

    // A second search starts afresh, whatever the window showed.
    parts.window->ShowHelpSearch();
    EXPECT_EQ(Window()->CurrentTab(), HelpWindow::Tab::Index);
    EXPECT_TRUE(Keyword()->text().isEmpty());
    EXPECT_EQ(Window()->focusWidget(), Keyword());
    // The page that F1 opened stays shown; only the tab and the box are reset.
    EXPECT_EQ(Shown(), Address("main_window.html"));
    EXPECT_TRUE(parts.feedback.messages.empty());
}

TEST_F(HelpWindowTest, AKeywordOfTheIndexLeadsToItsPartOfTheMainWindowsPage) {
    parts.window->ShowHelpSearch();
    QHelpIndexModel* index = Engine().indexModel();
    // The index is built on a worker; wait for it to fill.
    QTRY_VERIFY_WITH_TIMEOUT(!index->isCreatingIndex() && index->rowCount() > 20, kWorkerTimeoutMs);
    // A partly typed keyword, such as "wind ch", still leads to its part once Return is pressed.
    const struct {
        const char* typed;
        const char* page;
    } keywords[] = {
        {"Drag coefficient", "main_window.html#drag"},
        {"wind ch", "main_window.html#chill"},
        {"Must enter a time", "main_window.html#mustentertime"},
        {"default cal", "start_options.html#defaultcalibration"},
    };
    for (const auto& keyword : keywords) {
        // Cleared so each keyword is typed into an empty box.
        Keyword()->clear();
        QTest::keyClicks(Keyword(), keyword.typed);
        QTest::keyClick(Keyword(), Qt::Key_Return);
        EXPECT_EQ(Shown(), Address(keyword.page)) << keyword.typed;
    }
}

// A window of the program as the user meets it: its object name, the title its title bar
// shows, and the page that tells of it.
struct ShownWindow {
    QString name;
    QString title;
    QString page;
};

// Every window the program's .ui files build, titled as its title bar reads (the start-up
// window's title is set as it loads), and the help window itself.
std::vector<ShownWindow> WindowsOfTheProgram(const QString& helpWindowTitle) {
    // Compiled once for all calls. The first widget tag of a .ui file is taken as its window.
    static const QRegularExpression topWidget(
        QStringLiteral("<widget class=\"\\w+\" name=\"(\\w+)\""));
    // The first windowTitle property in the file.
    static const QRegularExpression title(
        QStringLiteral("<property name=\"windowTitle\">\\s*<string>([^<]*)</string>"));
    std::vector<ShownWindow> windows;
    for (const char* folder : {"mainwindow", "graph", "calculators"}) {
        QDirIterator uiFiles(kSource + QLatin1Char('/') + QLatin1String(folder),
                             {QStringLiteral("*.ui")}, QDir::Files, QDirIterator::Subdirectories);
        while (uiFiles.hasNext()) {
            QFile file(uiFiles.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const QString ui = QString::fromUtf8(file.readAll());
            ShownWindow window;
            window.name = topWidget.match(ui).captured(1);
            window.title = title.match(ui).captured(1).trimmed();
            // frm_about takes its title from StartUpTitle rather than from its .ui file.
            if (window.name == QLatin1String("frm_about")) {
                window.title = mainwindow::AboutBox::StartUpTitle();
            }
            // Kept as a full address without a part, to compare with the browser's source.
            window.page = Address(PageOfWindow(window.name.toStdString()));
            windows.push_back(window);
        }
    }
    // The help window is listed under the title it is shown with and leads to index.html.
    windows.push_back({QStringLiteral("help"), helpWindowTitle, Address("index.html")});
    return windows;
}

// Every page the contents lead to, without the part of the page.
QStringList PagesInTheContents(QHelpContentModel& contents, const QModelIndex& parent) {
    QStringList pages;
    for (int row = 0; row < contents.rowCount(parent); ++row) {
        const QModelIndex entry = contents.index(row, 0, parent);
        pages << contents.contentItemAt(entry)->url().toString(QUrl::RemoveFragment);
        // Recurses into each entry's children, so nested entries count too.
        pages << PagesInTheContents(contents, entry);
    }
    return pages;
}

// The help window finds every window by the title it shows: typed into the index, it opens
// the window's own page; the window's page is in the contents; and a full-text search for
// the words of its title finds that page.
TEST_F(HelpWindowTest, EveryWindowIsFoundByItsTitleInTheIndexTheContentsAndTheSearch) {
    parts.window->ShowHelpSearch();
    ASSERT_NE(Window(), nullptr);
    const std::vector<ShownWindow> windows = WindowsOfTheProgram(Window()->windowTitle());
    // More than 18, so a folder scan that found too few .ui files fails here.
    ASSERT_GT(windows.size(), 18u);

    QHelpIndexModel* index = Engine().indexModel();
    QTRY_VERIFY_WITH_TIMEOUT(!index->isCreatingIndex() && index->rowCount() > 20, kWorkerTimeoutMs);
    QHelpContentModel* contents = Engine().contentModel();
    QTRY_VERIFY_WITH_TIMEOUT(!contents->isCreatingContents() && contents->rowCount() == 1,
                             kWorkerTimeoutMs);
    const QStringList contentsPages = PagesInTheContents(*contents, QModelIndex());

    QHelpSearchEngine* search = Engine().searchEngine();
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    // The full-text index is rebuilt and awaited before any search, so every search sees every
    // page.
    search->reindexDocumentation();
    QTRY_VERIFY_WITH_TIMEOUT(indexed.count() > 0, kWorkerTimeoutMs);

    for (const ShownWindow& window : windows) {
        const std::string name = window.name.toStdString();
        ASSERT_FALSE(window.title.isEmpty()) << name;
        // Only the help window may lead to the contents page.
        if (window.name != QLatin1String("help")) {
            EXPECT_NE(window.page, Address(kContentsPage)) << name << " has no page of its own";
        }

        // The index tab is shown on each pass before the title is typed into its box.
        Window()->ShowTab(HelpWindow::Tab::Index);
        Keyword()->clear();
        QTest::keyClicks(Keyword(), window.title);
        QTest::keyClick(Keyword(), Qt::Key_Return);
        // Only the page is compared, since a keyword may lead to a part of it.
        EXPECT_EQ(Window()->Browser().source().toString(QUrl::RemoveFragment), window.page)
            << name << ": " << window.title.toStdString();

        EXPECT_TRUE(contentsPages.contains(window.page)) << name;

        // The words of the title, without its figures and signs.
        QStringList words;
        // Splits on anything but letters, digits and dots, then drops any word holding a digit:
        // "Speed for 250 W" becomes "Speed for W".
        for (const QString& word : window.title.split(
                 QRegularExpression(QStringLiteral("[^A-Za-z0-9.]+")), Qt::SkipEmptyParts)) {
            if (!word.contains(QRegularExpression(QStringLiteral("[0-9]")))) {
                words << word;
            }
        }
        // A fresh spy for each search, so an earlier finish is not counted.
        QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
        search->search(words.join(QLatin1Char(' ')));
        QTRY_VERIFY_WITH_TIMEOUT(searched.count() > 0, kWorkerTimeoutMs);
        QStringList found;
        for (const QHelpSearchResult& result :
             search->searchResults(0, search->searchResultCount())) {
            found << result.url().toString(QUrl::RemoveFragment);
        }
        EXPECT_TRUE(found.contains(window.page)) << name << ": " << words.join(' ').toStdString();
    }
    EXPECT_TRUE(parts.feedback.messages.empty());
}

TEST_F(HelpWindowTest, FullTextSearchFindsAWordOfTheMainWindowsPage) {
    parts.window->ShowHelpContents();
    QHelpSearchEngine* search = Engine().searchEngine();
    // Both spies exist before the request, so neither signal can be missed.
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
    // Asked for at once, the search waits for the pages to be indexed.
    Window()->ShowTab(HelpWindow::Tab::Search);
    search->queryWidget()->setSearchInput(QStringLiteral("crouch"));
    // Emitting the query widget's search signal acts as pressing its search button.
    emit search->queryWidget()->search();
    QTRY_VERIFY_WITH_TIMEOUT(indexed.count() > 0 && searched.count() > 0, kWorkerTimeoutMs);

    ASSERT_GT(search->searchResultCount(), 0);
    const QList<QHelpSearchResult> results = search->searchResults(0, search->searchResultCount());
    // Exactly one page holds the word.
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.front().url().toString(QUrl::RemoveFragment), Address("main_window.html"));
}

TEST_F(HelpWindowTest, ClosingTheMainWindowClosesTheHelpWindow) {
    QTest::keyClick(parts.window.get(), Qt::Key_F1);
    ASSERT_NE(Window(), nullptr);
    ASSERT_TRUE(Window()->isVisible());
    parts.window->close();
    // The help window object remains after the close, so its visibility can still be asked.
    EXPECT_FALSE(Window()->isVisible());
}

TEST_F(HelpWindowTest, HelpIsWrittenBesideTheSettingsAndNothingBesideTheHelpFile) {
    // The program's folder may be one the user cannot write.
    QTemporaryDir programFolder;
    const QString helpFile = programFolder.filePath("vantrx.qch");
    ASSERT_TRUE(QFile::copy(kBuiltHelpFile, helpFile));
    UseHelpFile(helpFile);
    parts.window->ShowHelpContents();
    QSignalSpy indexed(Engine().searchEngine(), &QHelpSearchEngine::indexingFinished);
    // Waiting for indexing means everything the engine writes has been written before the folder
    // is listed.
    ASSERT_TRUE(indexed.wait(kWorkerTimeoutMs));

    // Hidden entries are included, so no stray file beside the help file goes unnoticed.
    EXPECT_EQ(QDir(programFolder.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"vantrx.qch"});
    EXPECT_TRUE(QFile::exists(settings.filePath("vantrx.qhc")));
    EXPECT_EQ(Engine().collectionFile(), settings.filePath("vantrx.qhc"));
}

TEST_F(HelpWindowTest, ACollectionThatCannotBeWrittenGivesWayToATemporaryOne) {
    // The collection's folder would lie inside a plain file.
    QFile blocker(settings.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The collection's path runs through a plain file, so its folder cannot be made.
    parts.window->Help().SetHelpFile(kBuiltHelpFile, settings.filePath("file/vantrx.qhc"));
    parts.window->ShowHelpContents();
    ExpectOpenOn(kContentsPage, HelpWindow::Tab::Contents, "The windows");
    // Help opens all the same, on some other collection file.
    EXPECT_NE(Engine().collectionFile(), settings.filePath("file/vantrx.qhc"));
}

TEST_F(HelpWindowTest, ACollectionMadeForAHelpFileElsewhereShowsTheOneGivenNow) {
    QTemporaryDir firstFolder;
    QTemporaryDir secondFolder;
    const QString firstFile = firstFolder.filePath("vantrx.qch");
    const QString secondFile = secondFolder.filePath("vantrx.qch");
    ASSERT_TRUE(QFile::copy(kBuiltHelpFile, firstFile));
    ASSERT_TRUE(QFile::copy(kBuiltHelpFile, secondFile));
    UseHelpFile(firstFile);
    parts.window->ShowHelpContents();
    // The collection records where the first help file lies.
    ASSERT_EQ(Engine().documentationFileName(QString::fromLatin1(kHelpNamespace.data())),
              firstFile);

    // Another copy of the program, whose help file lies elsewhere, uses the same collection.
    UseHelpFile(secondFile);
    QTest::keyClick(parts.window.get(), Qt::Key_F1);
    ExpectOpenOn("main_window.html", HelpWindow::Tab::Contents, "Bike Classification");
    EXPECT_EQ(Engine().collectionFile(), settings.filePath("vantrx.qhc"));
    // The collection now names the second file.
    EXPECT_EQ(Engine().documentationFileName(QString::fromLatin1(kHelpNamespace.data())),
              secondFile);
}

// A help file that cannot be opened is one message with its reason; no window opens, and
// the main window goes on.
TEST_F(HelpWindowTest, AHelpFileThatCannotBeOpenedIsReportedNotShown) {
    QTemporaryDir folder;
    const struct {
        const char* name;
        QByteArray content;
        bool isWritten;
        const char* reason;
    } cases[] = {
        {"missing.qch", {}, false, "cannot be found"},
        {"empty.qch", {}, true, "is not the help file"},
        {"text.qch", "Vantrix 1.1\r\n1\r\n", true, "is not the help file"},
    };
    for (const auto& helpCase : cases) {
        const QString helpFile = folder.filePath(QLatin1String(helpCase.name));
        if (helpCase.isWritten) {
            QFile file(helpFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(helpCase.content);
        }
        // Cleared so each case counts only its own messages.
        parts.feedback.Clear();
        UseHelpFile(helpFile);
        QTest::keyClick(parts.window.get(), Qt::Key_F1);
        parts.window->ShowHelpContents();
        parts.window->ShowHelpSearch();

        // Each of the three help requests reports the failure once, hence three messages.
        ASSERT_EQ(parts.feedback.messages.size(), 3u) << helpCase.name;
        const testsupport::RecordedMessage& message = parts.feedback.messages.front();
        EXPECT_NE(message.text.find(helpFile.toStdString()), std::string::npos) << message.text;
        EXPECT_NE(message.text.find(helpCase.reason), std::string::npos) << message.text;
        EXPECT_EQ(message.title, "Vantrix");
        EXPECT_EQ(message.buttons, controls::FeedbackButtons::Ok);
        EXPECT_EQ(Window(), nullptr);
    }
    // Calculate still runs and adds no message, so the main window goes on working.
    parts.window->Calculate();
    EXPECT_EQ(parts.feedback.messages.size(), 3u);
}

}  // namespace
}  // namespace help
