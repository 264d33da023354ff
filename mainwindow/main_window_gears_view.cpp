// The gear link on the screen: the button and the menu entry that fetch the gear set, the
// exchange window's topic as a peer reaches it, and the triggers put back when the window
// becomes the active one.

#include <QEvent>

#include "gearlink/absent_peer.h"
#include "mainwindow/main_window.h"

namespace mainwindow {

void MainWindow::SetGearCalculator(std::unique_ptr<gearlink::TopicClient> gearCalculator) {
    gearCalculator_ = std::move(gearCalculator);
}

void MainWindow::PullGearSet() {
    if (!gearCalculator_) {
        gearCalculator_ = std::make_unique<gearlink::AbsentPeer>();
    }
    Apply([this] { model_.PullGearSet(*gearCalculator_); });
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        Apply([this] { model_.Form_Activate(); });
    }
    return QMainWindow::event(event);
}

std::optional<std::string> MainWindow::ServedExchange::Request(std::string_view item) const {
    const gearlink::ExchangeBuffer* buffer = window_.model_.frm_dde_buffer();
    return buffer != nullptr ? buffer->Request(item) : std::nullopt;
}

bool MainWindow::ServedExchange::Poke(std::string_view item, std::string_view value) {
    gearlink::ExchangeBuffer* buffer = window_.model_.frm_dde_buffer();
    if (buffer == nullptr) {
        return false;
    }
    bool isTaken = false;
    window_.Apply([&] { isTaken = buffer->Poke(item, value); });
    return isTaken;
}

}  // namespace mainwindow
