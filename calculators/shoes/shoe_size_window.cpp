/*
 * Builds the shoe size window on screen. It gives the form a window-coloured background and adds
 * an Exit menu in code. It sizes the tall spin control from twips and connects its two halves to
 * the model's steps. Exit rejects the dialog, and Form_Load puts the window at the place the model
 * reads.
 */
#include "calculators/shoes/shoe_size_window.h"

#include <QAction>
#include <QLayout>
#include <QMenuBar>
#include <utility>

#include "spincontrol/ctl_tolv_spin.h"
#include "spincontrol/ole_colour.h"
#include "storage/form_placement.h"
#include "ui_shoe_size_window.h"

namespace calculators::shoes {

namespace {
// The spin control's size, in twips: as tall as the table's two rows.
constexpr int kSpinWidthTwips = 495;
constexpr int kSpinHeightTwips = 1575;
}  // namespace

ShoeSizeWindow::ShoeSizeWindow(ShoeSizeModel& model, controls::Feedback& feedback,
                               controls::clsFormManipulation& forms,
                               controls::CustomPointers pointers, QWidget* parent)
    : controls::CompanionWindow(controls::kToolFrame, feedback, forms, std::move(pointers), parent),
      ui(std::make_unique<Ui::frmShoesize>()),
      model_(model) {
    ui->setupUi(this);
    // The window's own palette is changed to the resolved background colour. autoFillBackground is
    // set so the colour is actually painted.
    QPalette white = palette();
    white.setColor(QPalette::Window,
                   spincontrol::ResolveOleColour(controls::colours::kWindowBackground, palette()));
    setPalette(white);
    setAutoFillBackground(true);

    auto* menu = new QMenuBar(this);
    QAction* exit = menu->addAction(QStringLiteral("E&xit"));
    // The action's object name matches the name that ShoeSizeScript::Click accepts for Exit.
    exit->setObjectName(QStringLiteral("mnu_exit"));
    layout()->setMenuBar(menu);
    // Exit closes the window by rejecting the dialog, the same way Esc does.
    connect(exit, &QAction::triggered, this, &QDialog::reject);

    Bind(model_,
         {.boxSizes = controls::NumberBoxSizes::AsDesigned, .drag = controls::WindowDrag::None});
    ui->Spin1->setFixedSize(storage::PixelsFromTwips(kSpinWidthTwips),
                            storage::PixelsFromTwips(kSpinHeightTwips));
    connect(ui->Spin1, &spincontrol::ctlTolv_spin::SpinUP, this,
            [this] { Apply([this] { model_.Spin1_SpinUP(); }); });
    connect(ui->Spin1, &spincontrol::ctlTolv_spin::SpinDOWN, this,
            [this] { Apply([this] { model_.Spin1_SpinDOWN(); }); });
    // The labels are filled by a refresh, since the model's steps are only connected here and have
    // not yet run.
    Binder().Refresh();
}

ShoeSizeWindow::~ShoeSizeWindow() = default;

void ShoeSizeWindow::Form_Load() {
    LoadAtPlace([this] { return model_.Form_Load(); });
}

}  // namespace calculators::shoes
