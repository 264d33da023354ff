#include "help/qt_help_viewer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QScreen>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "controls/view_event.h"
#include "help/help_browser.h"
#include "help/help_topics.h"
#include "help/help_window.h"

namespace help {

namespace {

QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QUrl AddressOf(std::string_view page) {
    return QUrl(QString::fromStdString(TopicAddress(page)));
}

}  // namespace

QtHelpViewer::QtHelpViewer(controls::Feedback& feedback, QWidget& owner)
    : feedback_(feedback),
      owner_(owner),
      helpFile_(QDir(QCoreApplication::applicationDirPath()).filePath(Latin(kHelpFileName))) {}

QtHelpViewer::~QtHelpViewer() = default;

void QtHelpViewer::SetHelpFile(const QString& helpFile, const QString& collectionFile) {
    if (helpFile == helpFile_ && collectionFile == collectionFile_) {
        return;
    }
    // The next request opens the new file.
    window_.reset();
    engine_.reset();
    helpFile_ = helpFile;
    collectionFile_ = collectionFile;
}

void QtHelpViewer::ShowHelpContents() {
    if (!Open()) {
        return;
    }
    window_->ShowPage(AddressOf(kContentsPage));
    window_->ShowTab(HelpWindow::Tab::Contents);
    ShowWindow();
}

void QtHelpViewer::ShowHelpSearch() {
    if (!Open()) {
        return;
    }
    if (window_->Browser().source().isEmpty()) {
        window_->ShowPage(AddressOf(kContentsPage));
    }
    ShowWindow();
    window_->StartKeywordSearch();
}

void QtHelpViewer::ShowWindowHelp(std::string_view windowName) {
    if (!Open()) {
        return;
    }
    window_->ShowPage(AddressOf(PageOfWindow(windowName)));
    window_->ShowTab(HelpWindow::Tab::Contents);
    ShowWindow();
}

void QtHelpViewer::ShowPage(std::string_view page) {
    if (!Open()) {
        return;
    }
    window_->ShowPage(AddressOf(page));
    window_->ShowTab(HelpWindow::Tab::Contents);
    ShowWindow();
}

void QtHelpViewer::Close() {
    if (window_) {
        window_->close();
    }
}

bool QtHelpViewer::Open() {
    if (window_) {
        return true;
    }
    const QString shownPath = QDir::toNativeSeparators(helpFile_);
    const QFileInfo helpFile(helpFile_);
    if (!helpFile.isFile() || !helpFile.isReadable()) {
        Report(QStringLiteral("The help file %1 cannot be found.").arg(shownPath));
        return false;
    }
    if (QHelpEngineCore::namespaceName(helpFile_) != Latin(kHelpNamespace)) {
        Report(QStringLiteral("The file %1 is not the help file of Vantrix.").arg(shownPath));
        return false;
    }

    QString error;
    if (!collectionFile_.isEmpty()) {
        engine_ = Register(collectionFile_, error);
    }
    if (!engine_) {
        // The collection in the settings folder cannot be written (or none was given): this
        // run keeps its own.
        temporaryFolder_ = std::make_unique<QTemporaryDir>();
        QString temporaryError = temporaryFolder_->errorString();
        if (temporaryFolder_->isValid()) {
            engine_ =
                Register(temporaryFolder_->filePath(Latin(kCollectionFileName)), temporaryError);
        }
        if (error.isEmpty()) {
            error = temporaryError;
        }
    }
    if (!engine_) {
        Report(QStringLiteral("The help file %1 cannot be opened: %2").arg(shownPath, error));
        return false;
    }
    window_ = std::make_unique<HelpWindow>(*engine_);
    return true;
}

std::unique_ptr<QHelpEngine> QtHelpViewer::Register(const QString& collectionFile,
                                                    QString& error) const {
    QDir().mkpath(QFileInfo(collectionFile).absolutePath());
    auto engine = std::make_unique<QHelpEngine>(collectionFile);
    // The collection is written: the help file is registered in it at the first use.
    engine->setReadOnly(false);
    engine->setUsesFilterEngine(true);
    // Made before the set-up, whose end starts the indexing for the full-text search.
    engine->searchEngine();
    // Registered afresh at every start, so that the collection never names an older help
    // file or one in another place.
    const QString helpNamespace = Latin(kHelpNamespace);
    const bool isRegistered = engine->setupData() &&
                              (!engine->registeredDocumentations().contains(helpNamespace) ||
                               engine->unregisterDocumentation(helpNamespace)) &&
                              engine->registerDocumentation(helpFile_) && engine->setupData();
    if (!isRegistered) {
        error = engine->error();
        return nullptr;
    }
    return engine;
}

void QtHelpViewer::ShowWindow() {
    if (!window_->isVisible()) {
        // Centred over the owner, but kept on its screen, title bar and all.
        QRect place = window_->frameGeometry();
        place.moveCenter(owner_.frameGeometry().center());
        if (const QScreen* screen = owner_.screen()) {
            const QRect available = screen->availableGeometry();
            place.moveLeft(
                std::clamp(place.left(), available.left(),
                           std::max(available.left(), available.right() - place.width())));
            place.moveTop(
                std::clamp(place.top(), available.top(),
                           std::max(available.top(), available.bottom() - place.height())));
        }
        window_->move(place.topLeft());
    }
    window_->show();
    // A modal window blocks every window but its own: help asked for from one is shown as
    // its transient, so that it takes input beside it; otherwise it is a window of its own.
    const QWidget* modal = QApplication::activeModalWidget();
    window_->windowHandle()->setTransientParent(modal != nullptr ? modal->windowHandle() : nullptr);
    window_->raise();
    window_->activateWindow();
}

void QtHelpViewer::Report(const QString& description) {
    feedback_.Message(description.toStdString(), controls::kProgramTitle,
                      controls::FeedbackIcon::None, controls::FeedbackButtons::Ok);
}

}  // namespace help
