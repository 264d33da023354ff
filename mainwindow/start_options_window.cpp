/*
 * Connects the start options dialog's widgets to its model. Each button runs a model operation
 * inside the binder's Apply, and the binder then shows txt_filename and plays the model's messages
 * through Feedback. OK keeps a fixed order: the model saves and reports the new default, the
 * report is played, and only then is the calibration loaded.
 */
#include "mainwindow/start_options_window.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

#include "ui_start_options_window.h"

namespace mainwindow {

StartOptionsWindow::StartOptionsWindow(StartOptionsModel& model, controls::Feedback& feedback,
                                       controls::FileDialogs& dialogs,
                                       controls::clsFormManipulation& forms,
                                       controls::CustomPointers pointers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::frm_start_options>()),
      model_(model),
      feedback_(feedback),
      dialogs_(dialogs),
      forms_(forms),
      pointers_(std::move(pointers)) {
    ui->setupUi(this);
    // The binder is made after setupUi so that the box it binds already exists; Refresh shows the
    // model's current text before Form_Load fills it.
    binder_ = new controls::FormBinder(*this, model_, feedback_);
    connect(ui->cmd_search, &QPushButton::clicked, this, &StartOptionsWindow::cmd_search_Click);
    connect(ui->cmd_ok, &QPushButton::clicked, this, &StartOptionsWindow::cmd_ok_Click);
    connect(ui->cmd_cancel, &QPushButton::clicked, this, &StartOptionsWindow::cmd_cancel_Click);
    // Escape and the window manager's close are a cancel.
    connect(this, &QDialog::rejected, this, [this] { model_.cmd_cancel_Click(); });
    binder_->Refresh();
}

StartOptionsWindow::~StartOptionsWindow() = default;

void StartOptionsWindow::Form_Load() {
    binder_->Apply([this] { model_.Form_Load(); });
    forms_.SetDefaultCustomCursors(*this, pointers_.normal, pointers_.up, pointers_.down);
}

void StartOptionsWindow::mouseMoveEvent(QMouseEvent* event) {
    // Hands the held buttons, narrowed to 16 bits, to the program-wide helper that moves the
    // window while it is dragged.
    forms_.FormDrag(*this, static_cast<qint16>(event->buttons().toInt()));
}

void StartOptionsWindow::cmd_search_Click() {
    binder_->Apply([this] { model_.SearchResult(dialogs_.Open(model_.SearchRequest())); });
}

void StartOptionsWindow::cmd_ok_Click() {
    binder_->Apply([this] { model_.cmd_ok_Click(); });
    // This runs outside Apply, so the save report has been played before the load can show a
    // message of its own.
    model_.LoadNewDefault();
    // accept, not reject, so the rejected handler's cancel does not run after a save.
    accept();
}

void StartOptionsWindow::cmd_cancel_Click() {
    // reject emits rejected, whose handler runs the model's cancel, which is the same path that
    // Escape takes.
    reject();
}

}  // namespace mainwindow
