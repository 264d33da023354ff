/*
 * Shows the food energy model in a fixed window with a close box, with a two-item menu of
 * exclusive split types and a picture label at the right edge. The constructor builds the form,
 * the menu and the label, then binds them to the model and hands the binder ShowWindowState, which
 * copies the model's split into the menu checks and redraws the picture. Form_Load loads the model
 * and the picture file. PlacePicture sizes the picture from model_.PictureHeightTwips() and the
 * room below the menu, and runs again on each resize. The event filter turns mouse moves on the
 * picture into window drags and a left click on it into the model's img_bun_Click.
 */
#include "calculators/food/food_window.h"

#include <QActionGroup>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "storage/form_placement.h"
#include "ui_food_window.h"

namespace calculators::food {

namespace {

// The picture's width in pixels, fixed at compile time from its width in twips.
constexpr int kPictureWidth = storage::PixelsFromTwips(kPictureWidthTwips);
constexpr int kPictureGap = 8;

}  // namespace

FoodWindow::FoodWindow(FoodModel& model, std::string mainKcalCaption, QString picturePath,
                       controls::Feedback& feedback, controls::clsFormManipulation& forms,
                       controls::CustomPointers pointers, QWidget* parent)
    : controls::CompanionWindow(controls::kFixedFrameWithClose, feedback, forms,
                                std::move(pointers), parent),
      ui(std::make_unique<Ui::frm_food>()),
      model_(model),
      mainKcalCaption_(std::move(mainKcalCaption)),
      picturePath_(std::move(picturePath)) {
    ui->setupUi(this);
    BuildMenu();
    // The picture stands at the right-hand edge, outside the rows of boxes.
    QMargins margins = layout()->contentsMargins();
    // The right margin grows by the picture width plus the gap, so the layout keeps its rows clear
    // of the strip where PlacePicture sets the label.
    margins.setRight(margins.right() + kPictureWidth + kPictureGap);
    layout()->setContentsMargins(margins);
    // The label is created after BuildMenu, so menuBar_ is already set whenever PlacePicture gets
    // past its null check. Mouse tracking lets moves reach the event filter with no button held.
    img_bun = new QLabel(this);
    img_bun->setObjectName(QStringLiteral("img_bun"));
    img_bun->setMouseTracking(true);
    img_bun->installEventFilter(this);

    // Enter calculates in the total's box only, where the total is typed.
    Bind(model_, {.calculate = ui->cmd_calc,
                  .exit = ui->Command1,
                  .showWindowState = [this] { ShowWindowState(); },
                  .enter = controls::EnterKey::LeftToTheBox,
                  .clickableLabels = {img_bun}});
    // A split's grams carry many decimals; the boxes show a good part of them.
    const int boxWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("8888.88888")) + 12;
    // Every line edit in the form gets the same fixed width, measured from the sample text in this
    // window's font plus 12 pixels.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->setFixedWidth(boxWidth);
    }
    // Return in the total's box runs the model's calculation through Apply, the same path the menu
    // items take.
    connect(ui->txt_tot_kcal, &QLineEdit::returnPressed, this,
            [this] { Apply([this] { model_.cmd_calc_Click(); }); });
    Binder().Refresh();
}

FoodWindow::~FoodWindow() = default;

void FoodWindow::BuildMenu() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menu_bar"));
    QMenu* mnuSplit = menuBar_->addMenu(QStringLiteral("Split Types"));
    mnuSplit->setObjectName(QStringLiteral("mnuSplit"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    // Each item is checkable inside an exclusive group, so checking one unchecks the other; its
    // trigger hands its own split type to the model through Apply.
    const auto addItem = [this, mnuSplit, group](const char* name, const QString& caption,
                                                 SplitType type) {
        QAction* action = mnuSplit->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, type] { Apply([this, type] { model_.mnuArray_Click(type); }); });
        return action;
    };
    mnuArray_0 = addItem("mnuArray_0", QStringLiteral("Normal Healthy Adult"),
                         SplitType::NormalHealthyAdult);
    mnuArray_1 =
        addItem("mnuArray_1", QStringLiteral("Endurence Athlete"), SplitType::EndurenceAthlete);
    // The layout puts the menu bar above its rows; PlacePicture measures the picture's room from
    // this bar's bottom.
    layout()->setMenuBar(menuBar_);
}

void FoodWindow::Form_Load() {
    // The model loads first, so its picture height is current when PlacePicture runs below.
    Apply([this] { model_.Form_Load(mainKcalCaption_); });
    const controls::LoadedImage loaded = controls::LoadPictureFile(QString(), picturePath_);
    picture_ = loaded.image;
    // A picture that cannot be read only warns; PlacePicture clears the label whenever picture_ is
    // null.
    if (!loaded.warning.isEmpty()) {
        UserFeedback().Message(loaded.warning.toStdString(), controls::kProgramTitle,
                               controls::FeedbackIcon::Warning);
    }
    PlacePicture();
    ShowPointers();
    ShowHandPointer(*img_bun);
}

void FoodWindow::ShowWindowState() {
    // Both checks follow the model's split, so a split the model chose itself also shows in the
    // menu.
    mnuArray_0->setChecked(model_.CheckedSplit() == SplitType::NormalHealthyAdult);
    mnuArray_1->setChecked(model_.CheckedSplit() == SplitType::EndurenceAthlete);
    PlacePicture();
}

// The picture is 3 twips tall per kcal and stands on the bottom edge; what lies above the
// client area (below the menu) is cut off, so a huge total costs no more than the window.
void FoodWindow::PlacePicture() {
    // Calls made before the constructor has created the label return here.
    if (img_bun == nullptr) {
        return;
    }
    // The room runs from just below the menu bar to the window's bottom and is never negative.
    const int roomTop = menuBar_->geometry().bottom() + 1;
    const QSize room(kPictureWidth, std::max(0, height() - roomTop));
    const double heightTwips = model_.PictureHeightTwips();
    // Nothing is redrawn while the height and the room match the last draw; the stored values
    // start at -1 and an empty size, so the first call normally draws.
    if (heightTwips == placedHeightTwips_ && room == placedRoom_) {
        return;
    }
    placedHeightTwips_ = heightTwips;
    placedRoom_ = room;
    const double fullHeight = heightTwips / storage::kTwipsPerPixel;
    const int shownHeight =
        static_cast<int>(std::min<double>(std::round(fullHeight), room.height()));
    // The label's bottom sits on the window's bottom at the right edge; at zero height it takes no
    // space.
    img_bun->setGeometry(width() - kPictureWidth, height() - shownHeight, kPictureWidth,
                         shownHeight);
    // Returning here also keeps the division below away from zero, because a positive shown height
    // implies a positive full height.
    if (picture_.isNull() || shownHeight <= 0) {
        img_bun->clear();
        return;
    }
    // The bottom part of the picture that the shown height holds, stretched to it.
    const double shownShare = shownHeight / fullHeight;
    // At least one source row is taken, so even a tiny share still gives an image to scale.
    const int sourceHeight =
        std::max(1, static_cast<int>(std::round(picture_.height() * shownShare)));
    const QImage shown =
        picture_.copy(0, picture_.height() - sourceHeight, picture_.width(), sourceHeight);
    img_bun->setPixmap(QPixmap::fromImage(
        shown.scaled(kPictureWidth, shownHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void FoodWindow::resizeEvent(QResizeEvent* event) {
    CompanionWindow::resizeEvent(event);
    // The room depends on the window's height, so any resize may change the drawn part.
    PlacePicture();
}

bool FoodWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the picture's events are handled here; everything else goes to the base filter.
    if (watched == img_bun) {
        // Every move over the picture is handed to DragBy and consumed.
        if (event->type() == QEvent::MouseMove) {
            DragBy(*static_cast<QMouseEvent*>(event));
            return true;
        }
        // A release counts as a click only for the left button and only inside the label, so a
        // press that ends off the picture does not split the total.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            img_bun->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            Apply([this] { model_.img_bun_Click(); });
            return true;
        }
    }
    return CompanionWindow::eventFilter(watched, event);
}

}  // namespace calculators::food
