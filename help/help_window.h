#pragma once

// The help window: the contents, the keyword index and the full-text search of the help
// file on the left, the page on the right, with Back, Forward and Contents above.

#include <QUrl>
#include <QWidget>

class QHelpEngine;
class QHelpLink;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace help {

class HelpBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    enum class Tab { Contents, Index, Search };

    // The engine must be set up with the help file registered; it outlives the window.
    explicit HelpWindow(QHelpEngine& engine, QWidget* parent = nullptr);

    void ShowPage(const QUrl& page);
    void ShowTab(Tab tab);
    // The index with an empty keyword box that has the focus, ready for typing.
    void StartKeywordSearch();

    Tab CurrentTab() const;
    HelpBrowser& Browser() const { return *browser_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildContentsTab();
    void BuildIndexTab();
    void BuildSearchTab();
    void ShowDocuments(const QList<QHelpLink>& documents);
    // The browser tells of a new page before its source() names it.
    void MarkPageInContents(const QUrl& page);
    // Runs the query of the search tab, once the pages are indexed.
    void RunSearch();

    QHelpEngine& engine_;
    QTabWidget* tabs_ = nullptr;
    HelpBrowser* browser_ = nullptr;
    QLineEdit* keyword_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    // The engine indexes the pages for the full-text search once it is set up, which is
    // before the window is made.
    bool isIndexed_ = false;
    bool isSearchWaiting_ = false;
};

}  // namespace help
