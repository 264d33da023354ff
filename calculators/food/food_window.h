#pragma once

// The food energy window on the screen: binds food_window.ui to the food model, with the
// "Split Types" menu and the picture that stands on the bottom edge at the right, as tall
// as the total (only the part inside the window is drawn). The window, its labels and the
// picture drag it by the mouse; a click on the picture splits the total.

#include <QImage>
#include <memory>
#include <string>

#include "calculators/food/food_model.h"
#include "controls/companion_window.h"
#include "controls/loadable_form.h"

class QAction;
class QLabel;
class QMenuBar;

namespace Ui {
class frm_food;
}

namespace calculators::food {

class FoodWindow : public controls::CompanionWindow, public controls::LoadableForm {
    Q_OBJECT

public:
    // mainKcalCaption is the main window's energy label; the picture is read from
    // picturePath; pointers are the main window's spin control pointers.
    FoodWindow(FoodModel& model, std::string mainKcalCaption, QString picturePath,
               controls::Feedback& feedback, controls::clsFormManipulation& forms,
               controls::CustomPointers pointers, QWidget* parent = nullptr);
    ~FoodWindow() override;

    // Fills the boxes from the main window's energy, reads the picture (a warning names it
    // when it cannot be read) and sizes it.
    void Form_Load() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    void ShowWindowState();
    void PlacePicture();

    std::unique_ptr<Ui::frm_food> ui;
    FoodModel& model_;
    std::string mainKcalCaption_;
    QString picturePath_;
    QMenuBar* menuBar_ = nullptr;
    QAction* mnuArray_0 = nullptr;
    QAction* mnuArray_1 = nullptr;
    QLabel* img_bun = nullptr;
    QImage picture_;
    // The height the picture was last drawn for, and the room it had; redrawn on change.
    double placedHeightTwips_ = -1.0;
    QSize placedRoom_;
};

}  // namespace calculators::food
