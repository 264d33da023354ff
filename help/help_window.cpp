/*
 * Builds the help window around the engine's own contents, index and search widgets, placed in
 * tabs to the left of a HelpBrowser. Every way of opening a page ends in ShowPage, which sets the
 * browser's source. The browser's history then enables Back and Forward, and its sourceChanged
 * signal selects the page in the contents. A search asked for while the engine is indexing is held
 * by isSearchWaiting_ and runs when indexing finishes. The Tab values rely on the three tabs being
 * added in the order Contents, Index, Search.
 */
#include "help/help_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "help/help_browser.h"
#include "help/help_topics.h"

namespace help {

namespace {

// The contents page as a qthelp address, built by TopicAddress.
QUrl ContentsPage() {
    return QUrl(QString::fromStdString(TopicAddress(kContentsPage)));
}

// The parent must not be null, since its style supplies the icon.
QToolButton* NavigationButton(const QString& text, QStyle::StandardPixmap icon, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(QHelpEngine& engine, QWidget* parent)
    : QWidget(parent, Qt::Window), engine_(engine) {
    setObjectName(QStringLiteral("frm_help"));
    setWindowTitle(QStringLiteral("Vantrix Help"));

    // Made before the tabs, because the contents handlers read browser_.
    browser_ = new HelpBrowser(engine_, this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("help_tabs"));
    // This order fixes the tab indexes that ShowTab and CurrentTab cast to and from Tab.
    BuildContentsTab();
    BuildIndexTab();
    BuildSearchTab();

    back_ = NavigationButton(QStringLiteral("Back"), QStyle::SP_ArrowBack, this);
    forward_ = NavigationButton(QStringLiteral("Forward"), QStyle::SP_ArrowForward, this);
    auto* home = NavigationButton(QStringLiteral("Contents"), QStyle::SP_DirHomeIcon, this);
    // Both stay disabled until the browser reports some history through backwardAvailable or
    // forwardAvailable.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(home, &QToolButton::clicked, this, [this] {
        ShowPage(ContentsPage());
        ShowTab(Tab::Contents);
    });
    // Whatever opened the page, its entry in the contents is selected when it has one.
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::MarkPageInContents);

    auto* navigation = new QHBoxLayout;
    navigation->addWidget(back_);
    navigation->addWidget(forward_);
    navigation->addWidget(home);
    navigation->addStretch();

    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    // The browser (widget 1) takes any extra width when the window is resized.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(navigation);
    layout->addWidget(splitter, 1);
    resize(920, 680);

    // A tab brought forward takes the typing: the keyword, or the words to search for.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        // keyword_ is already set here, because BuildIndexTab ran above.
        if (tab == static_cast<int>(Tab::Index)) {
            keyword_->setFocus(Qt::TabFocusReason);
        } else if (tab == static_cast<int>(Tab::Search)) {
            engine_.searchEngine()->queryWidget()->setFocus(Qt::TabFocusReason);
        }
    });

    // Escape anywhere in the window closes it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::BuildContentsTab() {
    QHelpContentWidget* contents = engine_.contentWidget();
    contents->setObjectName(QStringLiteral("help_contents"));
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::ShowPage);
    // A single click reads an entry, as the contents page tells, in every widget style.
    connect(contents, &QAbstractItemView::clicked, this, [this](const QModelIndex& entry) {
        // An index with no content item opens nothing.
        if (const QHelpContentItem* item = engine_.contentModel()->contentItemAt(entry)) {
            ShowPage(item->url());
        }
    });
    // The contents arrive from a worker after the window is built.
    connect(engine_.contentModel(), &QHelpContentModel::contentsCreated, this, [this, contents] {
        // Only the top level is expanded, and the current page is marked again because it may have
        // been shown before the contents existed.
        contents->expandToDepth(0);
        MarkPageInContents(browser_->source());
    });
    tabs_->addTab(contents, QStringLiteral("Contents"));
}

void HelpWindow::BuildIndexTab() {
    auto* page = new QWidget(tabs_);
    auto* label = new QLabel(QStringLiteral("&Type the first letters of a word:"), page);
    keyword_ = new QLineEdit(page);
    keyword_->setObjectName(QStringLiteral("txt_keyword"));
    keyword_->setClearButtonEnabled(true);
    // The label's mnemonic moves the focus to the keyword box.
    label->setBuddy(keyword_);
    QHelpIndexWidget* index = engine_.indexWidget();
    index->setObjectName(QStringLiteral("help_index"));

    // Each change to the text filters the index to the entries matching what has been typed so
    // far.
    connect(keyword_, &QLineEdit::textChanged, index,
            [index](const QString& text) { index->filterIndices(text); });
    // Enter opens the index's current entry.
    connect(keyword_, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    // The index may be built after typing has begun, so the typed filter is applied again.
    connect(engine_.indexModel(), &QHelpIndexModel::indexCreated, this,
            [this, index] { index->filterIndices(keyword_->text()); });
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& document) { ShowDocuments({document}); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& documents) { ShowDocuments(documents); });
    keyword_->installEventFilter(this);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(label);
    layout->addWidget(keyword_);
    layout->addWidget(index, 1);
    tabs_->addTab(page, QStringLiteral("Index"));
}

void HelpWindow::BuildSearchTab() {
    QHelpSearchEngine* search = engine_.searchEngine();
    auto* page = new QWidget(tabs_);
    QHelpSearchQueryWidget* query = search->queryWidget();
    QHelpSearchResultWidget* results = search->resultWidget();
    query->setObjectName(QStringLiteral("help_search_query"));
    results->setObjectName(QStringLiteral("help_search_results"));
    connect(query, &QHelpSearchQueryWidget::search, this, &HelpWindow::RunSearch);
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::ShowPage);
    // Searches asked for from now on wait until indexing finishes.
    connect(search, &QHelpSearchEngine::indexingStarted, this, [this] { isIndexed_ = false; });
    connect(search, &QHelpSearchEngine::indexingFinished, this, [this] {
        isIndexed_ = true;
        // A held search runs with the query as it stands when indexing ends.
        if (isSearchWaiting_) {
            RunSearch();
        }
    });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(query);
    layout->addWidget(results, 1);
    tabs_->addTab(page, QStringLiteral("Search"));
}

void HelpWindow::ShowPage(const QUrl& page) {
    // setSource feeds the Back and Forward history and emits sourceChanged.
    browser_->setSource(page);
}

void HelpWindow::ShowTab(Tab tab) {
    tabs_->setCurrentIndex(static_cast<int>(tab));
}

HelpWindow::Tab HelpWindow::CurrentTab() const {
    // Relies on the tab indexes matching the Tab values.
    return static_cast<Tab>(tabs_->currentIndex());
}

void HelpWindow::StartKeywordSearch() {
    ShowTab(Tab::Index);
    // Clearing the box emits textChanged when there was text, so the index filter is reset to an
    // empty keyword.
    keyword_->clear();
    keyword_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::ShowDocuments(const QList<QHelpLink>& documents) {
    // An empty list opens nothing; when there are several links, the first one is shown.
    if (!documents.isEmpty()) {
        ShowPage(documents.front().url);
    }
}

void HelpWindow::MarkPageInContents(const QUrl& page) {
    QHelpContentWidget* contents = engine_.contentWidget();
    const QModelIndex shown = contents->indexOf(page);
    // A page with no contents entry leaves the current selection as it is.
    if (shown.isValid()) {
        contents->setCurrentIndex(shown);
    }
}

void HelpWindow::RunSearch() {
    // A search made before the pages are indexed would find nothing.
    isSearchWaiting_ = !isIndexed_;
    if (!isSearchWaiting_) {
        QHelpSearchEngine* search = engine_.searchEngine();
        // The query text is read when the search runs, not when it was first asked for.
        search->search(search->queryWidget()->searchInput());
    }
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The keys that move through a list move through the index while the keyword is typed.
    if (watched == keyword_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // The key moves the index's current entry, and returning true keeps it from the
                // line edit.
                QApplication::sendEvent(engine_.indexWidget(), event);
                return true;
            default:
                break;
        }
    }
    // Every other event takes the base class's handling.
    return QWidget::eventFilter(watched, event);
}

}  // namespace help
