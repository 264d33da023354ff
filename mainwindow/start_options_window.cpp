#include "mainwindow/start_options_window.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

#include "mainwindow/model_message.h"
#include "ui_start_options_window.h"

namespace mainwindow {

StartOptionsWindow::StartOptionsWindow(StartOptionsModel& model, controls::Feedback& feedback,
                                       controls::FileDialogs& dialogs,
                                       controls::clsFormManipulation& forms,
                                       CustomPointers pointers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::frm_start_options>()),
      model_(model),
      feedback_(feedback),
      dialogs_(dialogs),
      forms_(forms),
      pointers_(std::move(pointers)) {
    ui->setupUi(this);
    connect(ui->txt_filename, &QLineEdit::textChanged, this,
            [this](const QString& text) { model_.txt_filename = text.toStdString(); });
    connect(ui->cmd_search, &QPushButton::clicked, this, &StartOptionsWindow::cmd_search_Click);
    connect(ui->cmd_ok, &QPushButton::clicked, this, &StartOptionsWindow::cmd_ok_Click);
    connect(ui->cmd_cancel, &QPushButton::clicked, this, &StartOptionsWindow::cmd_cancel_Click);
    // Escape and the window manager's close are a cancel.
    connect(this, &QDialog::rejected, this, [this] { model_.cmd_cancel_Click(); });
    ShowModel();
}

StartOptionsWindow::~StartOptionsWindow() = default;

void StartOptionsWindow::Form_Load() {
    model_.Form_Load();
    ShowModel();
    forms_.SetDefaultCustomCursors(*this, pointers_.normal, pointers_.up, pointers_.down);
}

void StartOptionsWindow::mouseMoveEvent(QMouseEvent* event) {
    forms_.FormDrag(*this, static_cast<qint16>(event->buttons().toInt()));
}

void StartOptionsWindow::cmd_search_Click() {
    model_.SearchResult(dialogs_.Open(model_.SearchRequest()));
    ShowModel();
    PlayEvents();
}

void StartOptionsWindow::cmd_ok_Click() {
    model_.cmd_ok_Click();
    PlayEvents();
    model_.LoadNewDefault();
    accept();
}

void StartOptionsWindow::cmd_cancel_Click() {
    reject();
}

void StartOptionsWindow::ShowModel() {
    const QString text = QString::fromStdString(model_.txt_filename);
    if (ui->txt_filename->text() != text) {
        ui->txt_filename->setText(text);
    }
}

void StartOptionsWindow::PlayEvents() {
    for (const UiEvent& event : model_.TakeEvents()) {
        switch (event.kind) {
            case UiEvent::Kind::Beep:
                feedback_.Beep();
                break;
            case UiEvent::Kind::Message:
                ShowModelMessage(feedback_, event);
                break;
            case UiEvent::Kind::Focus:
            case UiEvent::Kind::SelectAll:
                break;  // the model moves no focus
        }
    }
}

}  // namespace mainwindow
