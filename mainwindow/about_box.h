#pragma once

// The start-up window, which is also the Help menu's about box: the program's name,
// version and picture, and an "OK" that hides it.

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <memory>

#include "controls/loadable_form.h"

namespace Ui {
class frm_about;
}

namespace mainwindow {

// The program's picture, a bicycle riding into the wind, drawn at the given size.
QPixmap DrawProgramPicture(int widthPx, int heightPx);

class AboutBox : public QDialog, public controls::LoadableForm {
    Q_OBJECT

public:
    // handPointer is the OK button's pointer; a null picture leaves the standard one.
    explicit AboutBox(const QPixmap& handPointer, QWidget* parent = nullptr);
    ~AboutBox() override;

    // "Vantrix (32 bit) v" and the version the program was built as, major.minor.revision.
    static QString StartUpTitle();

    // Sets the title and centres the window on its screen.
    void Form_Load() override;

public slots:
    // Closing the window or pressing Escape is the same as OK: the program goes on.
    void reject() override;

private:
    void CentreOnScreen();

    std::unique_ptr<Ui::frm_about> ui;
};

}  // namespace mainwindow
