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
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::frmShoesize>()),
      model_(model),
      forms_(forms),
      pointers_(std::move(pointers)) {
    ui->setupUi(this);
    QPalette white = palette();
    white.setColor(QPalette::Window,
                   spincontrol::ResolveOleColour(controls::colours::kWindowBackground, palette()));
    setPalette(white);
    setAutoFillBackground(true);

    auto* menu = new QMenuBar(this);
    QAction* exit = menu->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnu_exit"));
    layout()->setMenuBar(menu);
    connect(exit, &QAction::triggered, this, &QDialog::reject);

    binder_ = new controls::FormBinder(*this, model_, feedback);
    ui->Spin1->setFixedSize(storage::PixelsFromTwips(kSpinWidthTwips),
                            storage::PixelsFromTwips(kSpinHeightTwips));
    connect(ui->Spin1, &spincontrol::ctlTolv_spin::SpinUP, this,
            [this] { binder_->Apply([this] { model_.Spin1_SpinUP(); }); });
    connect(ui->Spin1, &spincontrol::ctlTolv_spin::SpinDOWN, this,
            [this] { binder_->Apply([this] { model_.Spin1_SpinDOWN(); }); });
    binder_->Refresh();
}

ShoeSizeWindow::~ShoeSizeWindow() = default;

void ShoeSizeWindow::Form_Load() {
    storage::FormPlacement placement;
    binder_->Apply([this, &placement] { placement = model_.Form_Load(); });
    move(storage::PixelsFromTwips(placement.leftTwips),
         storage::PixelsFromTwips(placement.topTwips));
    forms_.SetDefaultCustomCursors(*this, pointers_.normal, pointers_.up, pointers_.down);
}

void ShoeSizeWindow::done(int result) {
    const QPoint topLeft = pos();
    model_.Form_Unload(
        {storage::TwipsFromPixels(topLeft.y()), storage::TwipsFromPixels(topLeft.x())});
    QDialog::done(result);
}

}  // namespace calculators::shoes
