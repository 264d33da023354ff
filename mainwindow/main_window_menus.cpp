// The main window's menu bar: built from its table, with the pictures beside the entries,
// and what the entries of this window do (files, options, printing, the about box, the
// maker's web pages, exit). Entries that open windows of their own are connected where
// those windows are made.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <vector>

#include "controls/open_document.h"
#include "controls/pointer_picture.h"
#include "controls/widget_printer.h"
#include "mainwindow/about_box.h"
#include "mainwindow/main_menu_items.h"
#include "mainwindow/main_window.h"
#include "ui_main_window.h"

namespace mainwindow {

namespace {

// The title passed to the print dialog, which also names what is printed.
constexpr const char* kPrintDialogTitle = "Print Form";

// The conversion uses the view's length rather than a terminator, so the view needs no trailing
// zero. Each byte becomes one Latin-1 character.
QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The busy pointer over every window while it lives.
class BusyPointer {
public:
    // Qt stacks override cursors, so each set here is matched by one restore in the destructor.
    // Copying is deleted so that no object restores a cursor twice.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    // The menu open at each depth while the table is read.
    std::vector<QMenu*> menus;
    for (const MenuItem& item : kMainMenuItems) {
        const auto depth = static_cast<std::size_t>(item.depth);
        QMenu* owner = depth == 0 ? nullptr : menus.at(depth - 1);
        switch (item.kind) {
            case MenuItemKind::Menu: {
                auto* menu =
                    new QMenu(Latin(item.caption), owner != nullptr ? static_cast<QWidget*>(owner)
                                                                    : static_cast<QWidget*>(bar));
                menu->setObjectName(Latin(item.name));
                // The menu and the action that opens it share one name, so either can be found by
                // it.
                menu->menuAction()->setObjectName(Latin(item.name));
                if (owner != nullptr) {
                    owner->addMenu(menu);
                } else {
                    bar->addMenu(menu);
                    // The pictures are drawn when a menu first opens, not at every start.
                    connect(menu, &QMenu::aboutToShow, this, &MainWindow::ShowMenuPictures);
                }
                // Resizing drops the menus below this depth, so a later item cannot land under a
                // submenu that has already ended.
                menus.resize(depth + 1);
                menus[depth] = menu;
                break;
            }
            case MenuItemKind::Entry:
                owner->addAction(Latin(item.caption))->setObjectName(Latin(item.name));
                break;
            case MenuItemKind::Separator:
                owner->addSeparator();
                break;
        }
    }
}

// Actions are found by object name. The assert stops debug builds on a name that is not there;
// release builds get a null pointer back.
QAction* MainWindow::MenuAction(std::string_view name) const {
    auto* action = named_->Find<QAction>(Latin(name));
    Q_ASSERT(action != nullptr);
    return action;
}

// This must run after BuildMenus, because every action is looked up by the name the table gave it.
// The print button and the print form entry share one handler.
void MainWindow::ConnectMenus() {
    connect(MenuAction("mnu_load"), &QAction::triggered, this, &MainWindow::cmd_load_Click);
    connect(MenuAction("mnu_save"), &QAction::triggered, this, &MainWindow::cmd_save_Click);
    connect(MenuAction("mnu_print_form"), &QAction::triggered, this,
            [this] { PrintWindowOrGraph(PrintWhat::Window); });
    connect(MenuAction("mnu_print_graph"), &QAction::triggered, this,
            [this] { PrintWindowOrGraph(PrintWhat::Graph); });
    connect(ui->cmd_print, &QPushButton::clicked, this,
            [this] { PrintWindowOrGraph(PrintWhat::Window); });
    connect(MenuAction("mnu_options"), &QAction::triggered, this, &MainWindow::mnu_options_Click);
    connect(MenuAction("mnu_exit"), &QAction::triggered, this, &QWidget::close);
    connect(MenuAction("mnu_load_turbo"), &QAction::triggered, this,
            &MainWindow::mnu_load_turbo_Click);
    connect(MenuAction("mnu_load_cogwise"), &QAction::triggered, this, &MainWindow::PullGearSet);
    connect(MenuAction("mnuDrag"), &QAction::triggered, this, &MainWindow::OpenDragCoefficient);
    connect(MenuAction("mnu_hide_graph"), &QAction::triggered, this, &MainWindow::cmd_graph_click);
    // ShowGraphState emits this only when the button's caption changes, which keeps the menu
    // entry's text the same as the button's.
    connect(this, &MainWindow::graphCaptionChanged, MenuAction("mnu_hide_graph"),
            &QAction::setText);
    connect(MenuAction("mnu_graph_options"), &QAction::triggered, this,
            &MainWindow::OpenGraphOptions);
    connect(MenuAction("mnu_index"), &QAction::triggered, this, &MainWindow::ShowHelpContents);
    connect(MenuAction("mnuHelpSearch"), &QAction::triggered, this, &MainWindow::ShowHelpSearch);
    connect(MenuAction("mnu_about"), &QAction::triggered, this, &MainWindow::mnu_about_Click);
    for (const WebPage& web : kWebPages) {
        connect(MenuAction(web.entry), &QAction::triggered, this,
                [this, page = web.page] { OpenWebPage(page); });
    }
    ConnectCompanions();
}

namespace {

// Whether the file can be read and holds a drawing: what the start checks of each menu
// picture, so that the drawings themselves are read only when a menu first opens. Only a
// file that fails is read as a picture, for the reason to name.
bool HoldsADrawing(const QString& path) {
    // A file that cannot be opened counts as holding no drawing.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Only the first 4096 bytes are searched for "<svg". A drawing whose tag starts later is
    // treated as a non-drawing and goes to the full picture load.
    constexpr qint64 kHeadBytes = 4096;
    return file.read(kHeadBytes).contains("<svg");
}

}  // namespace

// Every cache and flag is reset and the entries' pictures are cleared, so menus show pictures
// again only when one first opens. Each distinct name is checked once, from the main table and the
// edit menu's list. The warnings for failed files are returned to the caller.
QStringList MainWindow::SetMenuPictures(const QString& resourcesFolder) {
    QStringList unreadable;
    menuPictureFolder_ = resourcesFolder;
    menuPictures_.clear();
    unreadablePictures_.clear();
    menuPicturesShown_ = false;
    for (const MenuItem& item : kMainMenuItems) {
        if (!item.picture.empty()) {
            MenuAction(item.name)->setIcon(QIcon());
        }
    }
    QSet<QString> checked;
    const auto check = [&](std::string_view name) {
        const QString key = Latin(name);
        // A name already checked or already marked unreadable is skipped, so a picture shared by
        // two entries gives at most one warning.
        if (unreadablePictures_.contains(key) || checked.contains(key)) {
            return;
        }
        const QString file = MenuPictureFile(key);
        if (!HoldsADrawing(QDir(resourcesFolder).filePath(file))) {
            const controls::LoadedImage loaded = controls::LoadPictureFile(resourcesFolder, file);
            // A file passes if it holds a drawing or loads as some other picture. Only a null
            // image marks the name unreadable, and MenuPicture then answers it with an empty icon.
            if (loaded.image.isNull()) {
                unreadable.append(loaded.warning);
                unreadablePictures_.insert(key);
                return;
            }
        }
        checked.insert(key);
    };
    for (const MenuItem& item : kMainMenuItems) {
        if (!item.picture.empty()) {
            check(item.picture);
        }
    }
    for (std::string_view name : kEditMenuPictures) {
        check(name);
    }
    // cmdChill shows the picture of the Tools menu's wind chill entry from the start.
    const auto chill = std::find_if(std::begin(kMainMenuItems), std::end(kMainMenuItems),
                                    [](const MenuItem& item) { return item.name == "mnu_chill"; });
    // This loads and caches the chill picture now. The button's text is cleared only when an icon
    // was found, so the caption stays whenever the picture is missing.
    if (const QIcon icon = MenuPicture(Latin(chill->picture)); !icon.isNull()) {
        ui->cmdChill->setIcon(icon);
        ui->cmdChill->setText(QString());
    }
    return unreadable;
}

QString MainWindow::MenuPictureFile(const QString& name) {
    return Latin(kMenuPictureFolder) + QLatin1Char('/') + name + Latin(kMenuPictureExtension);
}

// The cache answers first. Before SetMenuPictures the folder is empty, and that case, like an
// unreadable name, gets an empty icon that is not cached.
QIcon MainWindow::MenuPicture(const QString& name) {
    if (const auto held = menuPictures_.constFind(name); held != menuPictures_.cend()) {
        return *held;
    }
    if (menuPictureFolder_.isEmpty() || unreadablePictures_.contains(name)) {
        return QIcon();
    }
    // Drawn from the file at each size asked for, so it stays sharp on any screen.
    const QIcon icon(QDir(menuPictureFolder_).filePath(MenuPictureFile(name)));
    menuPictures_.insert(name, icon);
    return icon;
}

// This runs at most once for each SetMenuPictures, because the flag is set before the loop.
void MainWindow::ShowMenuPictures() {
    if (menuPicturesShown_ || menuPictureFolder_.isEmpty()) {
        return;
    }
    menuPicturesShown_ = true;
    for (const MenuItem& item : kMainMenuItems) {
        if (!item.picture.empty()) {
            MenuAction(item.name)->setIcon(MenuPicture(Latin(item.picture)));
        }
    }
}

void MainWindow::PrintWindowOrGraph(PrintWhat what) {
    // A cancel ends the print silently. A failure is reported with the printer error number.
    // Otherwise the widget is printed.
    const controls::PrintResult where = dialogs_.Print({kPrintDialogTitle});
    std::optional<controls::PrintFailure> failure;
    if (where.outcome == controls::FileDialogOutcome::Cancelled) {
        return;
    }
    if (where.outcome == controls::FileDialogOutcome::Failed) {
        failure = controls::PrintFailure{controls::kPrinterErrorNumber, where.error};
    } else if (QWidget* printed =
                   what == PrintWhat::Window ? static_cast<QWidget*>(this) : PrintableGraph()) {
        // The busy pointer lasts only while the widget prints, and goes away before any error
        // message appears.
        const BusyPointer busy;
        failure = controls::PrintWidget(*printed, where);
    }
    if (failure) {
        feedback_.Message(
            "Error number = " + std::to_string(failure->number) + "\r\n" + failure->description,
            kProgramTitle, controls::FeedbackIcon::None, controls::FeedbackButtons::Ok);
    }
}

void MainWindow::mnu_about_Click() {
    if (!about_) {
        // The about box is made once with this window as parent and is reused by later clicks. It
        // is shown modeless.
        about_ = new AboutBox(pointers_.Hand(), this);
    }
    forms_.ShowFormCentredOnForm(*this, *about_, controls::ShowMode::Modeless,
                                 controls::LoadFirst::Yes);
}

void MainWindow::OpenWebPage(std::string_view page) {
    // The page is appended straight to the site text, with no separator added between them.
    controls::OpenDocument(model_.WebSite() + std::string(page), desktop_, feedback_);
}

}  // namespace mainwindow
