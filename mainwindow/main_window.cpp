/*
 * The main window's view, built from the generated form. The constructor ties every button, radio
 * option, clickable label and panel to a model operation run through Apply, and the binder calls
 * ShowWindowState after each refresh so that visibility, checks and colours follow the model. The
 * slope animation's frames are painted onto the disabled pic_slope from its paint event, driven by
 * TimerCadence, whose pace the model sets through CadenceTimerChanged. Mouse presses and releases
 * reach eventFilter, which runs a click only when the left button goes down and comes up on the
 * same control.
 */
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "calculators/ramp_test/ramp_window.h"
#include "controls/clock.h"
#include "controls/colours.h"
#include "controls/ctl_frame_wrap.h"
#include "controls/dbus_screen_saver.h"
#include "controls/lazy_sound_player.h"
#include "controls/text_colour.h"
#include "core/key_filter.h"
#include "help/help_system.h"
#include "mainwindow/hover_highlighter.h"
#include "mainwindow/slope_animation.h"
#include "mainwindow/wind_diagram.h"
#include "spincontrol/ctl_tolv_spin.h"
#include "ui_main_window.h"

namespace mainwindow {

namespace {

using controls::SetTextColour;
using controls::colours::kBlue;
using controls::colours::kYellow;
// Numbers passed to ctlFrameWrap::setMousePointer: every caption frame but fra_energy gets the
// first, and each clickable ctlFrameWrap panel then gets the second in its place.
constexpr int kPointerArrow = 1;
constexpr int kPointerUpArrow = 10;

// A press or release of the left button, told apart from every other event.
enum class LeftButtonEvent { None, Press, Release };

// The mouse cast below is made only after the type check, so other events are never read as mouse
// events. A double click has its own event type and gives None, as does a right-button press.
LeftButtonEvent LeftButtonEventOf(const QEvent* event) {
    const bool isPress = event->type() == QEvent::MouseButtonPress;
    if (!isPress && event->type() != QEvent::MouseButtonRelease) {
        return LeftButtonEvent::None;
    }
    if (static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton) {
        return LeftButtonEvent::None;
    }
    return isPress ? LeftButtonEvent::Press : LeftButtonEvent::Release;
}

// Boxes whose focus makes "Air Density ->" the default button.
constexpr const char* kAtmosphericBoxes[] = {"txt_temp", "txt_farenheight", "txt_baro",
                                             "txt_inch_hg", "txt_humid"};

// The size is passed explicitly, so the view needs no terminating null.
QString Latin(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The widest text each result label can show, so that no text is ever cut.
struct WidestText {
    const char* label;
    const char* text;
};
constexpr WidestText kWidestTexts[] = {
    {"lbl_rolling_resistance_watt", "00000.0 watts"},
    {"lbl_rolling_resistance_hp", "00.0000 hp"},
    {"lbl_gravity_watts", "-00000.0 watts"},
    {"lbl_gravity_hp", "-00.000 hp"},
    {"lbl_drag_watts", "00000.0 watts"},
    {"lbl_drag_horsepower", "00.000 hp"},
    {"lbl_trans_watt", "00000.0 watts"},
    {"lbl_trans_hp", "00.000 hp"},
    {"lbl_dynamo_watts", "0000.00 watts"},
    {"lbl_dynamo_hp", "00.0000 hp"},
    {"lbl_r_wheel_watts", "-00000.0 watts"},
    {"lbl_r_wheel_hp", "-00.000 hp"},
    {"lbl_pedals_watts", "00000.0 watts"},
    {"lbl_pedals_hp", "00.000 hp"},
    {"lbl_watts_per_kg", "000.00 W/kg"},
    {"lbl_turbo_watts", "Out of range"},
    {"lbl_turbo_hp", "Out of range"},
    {"lbl_kcal_per_min", "000.0 kcal/min"},
    {"lbl_kj_per_min", "0000.0 kJ/min"},
    {"lbl_kcal_per_mile", "ERROR kcal/mile"},
    {"lbl_kj_per_km", "ERROR kJ/km"},
    {"lbl_kcal", "000000.0 Kcal"},
    {"lbl_kjoule", "0000000.0 kJ"},
    {"lbl_rpm", "0000 rpm"},
    {"lblRPMPedals", "0000 rpm"},
    {"lbl_thrust_kg", "0000.00 Kg"},
    {"lbl_thrust_lbs", "0000.00 lbs"},
    {"lblPedalSpeedmetric", "000.00 metres/min"},
    {"lblPedalSpeedImp", "0000.00 feet/min"},
    {"lblBikeAirSpeed", "Apparent wind angle = 180.00.deg"},
    {"lblCorrectedWindSpeed", "Apparent Wind Speed = 000.0mph (000.00kmh)"},
    {"lblChill", "-000\u00B0C"},
};

// Fills result labels with the colour their parent paints beneath them (a group box, a
// plain panel), where that is one plain colour, so that a new figure repaints the label
// alone and not the parent under it. Measured afresh, once the events at hand are done,
// whenever the parent or a label changes its size or place, or the parent its palette or
// style.
class PlainBackgroundFill : public QObject {
public:
    // Parented to the watched widget, so it is deleted with it; the one filter watches the parent
    // and every label.
    PlainBackgroundFill(QWidget& parent, std::vector<QLabel*> labels)
        : QObject(&parent), parent_(parent), labels_(std::move(labels)) {
        parent_.installEventFilter(this);
        for (QLabel* label : labels_) {
            label->installEventFilter(this);
        }
    }

protected:
    // A label's own palette or show events are ignored, so the setPalette calls in Match do not
    // queue a further Match. The pending_ flag folds a burst of moves and resizes into one queued
    // measure. Returning false lets each event go on as normal.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool placed = type == QEvent::Move || type == QEvent::Resize;
        const bool restyled =
            type == QEvent::Show || type == QEvent::PaletteChange || type == QEvent::StyleChange;
        if (!pending_ && (placed || (restyled && watched == &parent_))) {
            pending_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    Match();
                    pending_ = false;
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    // An empty parent has nothing to measure, and its labels keep their current fill.
    void Match() {
        if (parent_.size().isEmpty()) {
            return;
        }
        // Pixels that render leaves untouched stay fully transparent, and PlainColourOf rejects
        // any part that holds one.
        QImage beneath(parent_.size(), QImage::Format_ARGB32_Premultiplied);
        beneath.fill(Qt::transparent);
        // Only what lies beneath the labels is drawn.
        QRegion underLabels;
        for (const QLabel* label : labels_) {
            underLabels += label->geometry();
        }
        // The region's top left corner is drawn at the offset given, so it goes where it is.
        parent_.render(&beneath, underLabels.boundingRect().topLeft(), underLabels,
                       QWidget::DrawWindowBackground);
        for (QLabel* label : labels_) {
            const std::optional<QColor> plain = PlainColourOf(beneath, label->geometry());
            if (plain) {
                QPalette colours = label->palette();
                for (QPalette::ColorGroup group :
                     {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                    colours.setColor(group, QPalette::Window, *plain);
                }
                label->setPalette(colours);
            }
            // A label over a mixed background stops filling and shows its parent through again.
            label->setAutoFillBackground(plain.has_value());
        }
    }
    // The one opaque colour of a part of the picture; none where it holds more than one.
    static std::optional<QColor> PlainColourOf(const QImage& picture, const QRect& part) {
        // A part reaching beyond the picture gives no colour. For example, a label partly outside
        // its parent's rectangle is left unfilled.
        const QRect inside = part.intersected(picture.rect());
        if (inside.isEmpty() || inside != part) {
            return std::nullopt;
        }
        const QRgb first = picture.pixel(inside.topLeft());
        // Only an opaque colour can stand in for the background; a transparent first pixel ends
        // the search at once.
        if (qAlpha(first) != 255) {
            return std::nullopt;
        }
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            // Each scan line is read as QRgb, which fits the 32-bit format. For opaque pixels the
            // premultiplied and plain values are the same, so fromRgb gives the true colour.
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            if (!std::all_of(row + inside.left(), row + inside.right() + 1,
                             [first](QRgb pixel) { return pixel == first; })) {
                return std::nullopt;
            }
        }
        return QColor::fromRgb(first);
    }

    QWidget& parent_;
    std::vector<QLabel*> labels_;
    // A measure is due once the events at hand are done.
    bool pending_ = false;
};

}  // namespace

MainWindow::MainWindow(MainWindowModel& model, controls::Feedback& feedback,
                       controls::clsFormManipulation& forms, controls::FileDialogs& dialogs,
                       controls::Desktop& desktop, QWidget* parent)
    : QMainWindow(parent),
      model_(model),
      feedback_(feedback),
      forms_(forms),
      dialogs_(dialogs),
      desktop_(desktop),
      ui(new Ui::frm_windcalc) {
    // The order matters: the named-children table is built after the form and the menus exist. The
    // binder needs that table, and the model's hooks are set before any binding.
    ui->setupUi(this);
    BuildMenus();
    named_ = std::make_unique<controls::NamedChildren>(*this);
    model_.SetHooks(this);
    binder_ = new controls::FormBinder(*this, model_, feedback_, *named_);
    // Runs after each binder refresh, so the window's state follows the model.
    binder_->SetWindowRefresh([this] { ShowWindowState(); });

    // Layout sizing happens before the clickables and labels are bound.
    binder_->FitNumberBoxesAndSpins();
    BindClickables();
    BindButtons();
    ConnectMenus();
    SizeResultLabels();

    ui->picWindVectors->setFixedSize(57, 53);  // 855 x 795 twips
    // The wind diagram's label shows white around and beneath its picture.
    QPalette white = ui->picWindVectors->palette();
    white.setColor(QPalette::Window, Qt::white);
    ui->picWindVectors->setPalette(white);
    ui->pic_slope->setFixedSize(97, 65);
    // The slope picture stays disabled (it takes no clicks); its frames are painted here,
    // so that they are not greyed as a disabled label's picture would be.
    slope_ = std::make_unique<SlopeAnimation>(ui->pic_slope->contentsRect().size());
    ui->pic_slope->installEventFilter(this);
    // It ticks once a second until the model sets a new pace through CadenceTimerChanged.
    TimerCadence = new QTimer(this);
    TimerCadence->setObjectName(QStringLiteral("TimerCadence"));
    connect(TimerCadence, &QTimer::timeout, this, &MainWindow::TimerCadence_Timer);
    TimerCadence->start(1000);
    // Both controls are hidden from the start.
    ui->cmbVehicleType->hide();
    ui->gearLinkLabels->hide();
    ui->lblFreeWheelingIndicator->setAlignment(Qt::AlignCenter);
    // "Coasting" comes and goes with the power; its place stays, so that the frames below
    // it (the wind diagram among them) never move under the pointer.
    QSizePolicy coasting = ui->lblFreeWheelingIndicator->sizePolicy();
    coasting.setRetainSizeWhenHidden(true);
    ui->lblFreeWheelingIndicator->setSizePolicy(coasting);

    // The two pairs that share one place keep that place's size whichever is shown.
    for (QWidget* shared :
         {static_cast<QWidget*>(ui->fra_losses), static_cast<QWidget*>(ui->fra_thrust),
          static_cast<QWidget*>(ui->fra_atmospherics), static_cast<QWidget*>(ui->fra_dynamo)}) {
        QSizePolicy policy = shared->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        shared->setSizePolicy(policy);
    }
    // Enter on a focused button presses that button; elsewhere it presses the default one.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(true);
    }
    // Enter presses "Calculate" unless an atmospheric box or a method option has focus; then it
    // presses "Air Density ->".
    binder_->SetDefaultButton(ui->cmd_calc);
    for (const char* name : kAtmosphericBoxes) {
        binder_->UseDefaultButtonWhileFocused(binder_->EditOf(name), ui->cmd_calc_density);
    }
    binder_->UseDefaultButtonWhileFocused(ui->opt_method_0, ui->cmd_calc_density);
    binder_->UseDefaultButtonWhileFocused(ui->opt_method_1, ui->cmd_calc_density);
    Refresh();
    // Built last, once Refresh has brought the controls in line with the model.
    hover_ = std::make_unique<HoverHighlighter>(*this, *named_, forms_, model_);
    help_ = std::make_unique<help::HelpSystem>(feedback_, *this);
}

MainWindow::~MainWindow() {
    // The ramp test window runs on seams this window owns: it goes first.
    delete ramp_;
    model_.SetHooks(nullptr);
}

// ---- the window's pictures ----------------------------------------------------------

void MainWindow::LoadPictures(const QString& resourcesFolder) {
    // Every loader reports its unreadable files, and they are gathered so that a single message
    // names them all.
    QStringList unreadable = SetPointers(resourcesFolder);
    unreadable += LoadAnimationFrames(resourcesFolder);
    unreadable += SetMenuPictures(resourcesFolder);
    if (!unreadable.isEmpty()) {
        ShowPictureMessage(controls::UnreadablePicturesMessage(unreadable), MessageIcon::Warning);
    }
}

QStringList MainWindow::SetPointers(const QString& resourcesFolder) {
    return pointers_.SetPointers(*this, resourcesFolder, forms_);
}

// The hand comes from the window's pointer set. The up and down icons come from spn_CD when that
// is the source asked for, and from spn_chainring for any other source.
CustomPointers MainWindow::PointersOf(PointerSource source) const {
    const spincontrol::ctlTolv_spin* spin =
        source == PointerSource::spn_CD ? ui->spn_CD : ui->spn_chainring;
    return {pointers_.Hand(), spin->MouseIconUP(), spin->MouseIconDOWN()};
}

// ---- the slope picture and the wind diagram ------------------------------------------

QStringList MainWindow::LoadAnimationFrames(const QString& resourcesFolder) {
    return slope_->LoadFrames(resourcesFolder);
}

const SlopeAnimation& MainWindow::Slope() const {
    return *slope_;
}

void MainWindow::ShowSlope(float gradientPercent) {
    // The model's redraw request is passed on once and then cleared after the slope has been
    // shown.
    if (model_.slopeRedrawFlag) {
        slope_->MarkForRedraw();
    }
    const DynamoState dynamo = model_.chk_dynamo ? DynamoState::Engaged : DynamoState::Off;
    const RidingMode mode = model_.isTurbo() ? RidingMode::Turbo : RidingMode::Road;
    // The picture changes only when its frames are built afresh; a cycle that keeps the
    // slope keeps the picture and repaints nothing.
    const bool rebuilt =
        slope_->isRedrawPending() ||
        !slope_->isSetBuilt(SlopeAnimation::BaseFrame(dynamo, mode) / kFramesPerSet);
    slope_->ShowSlope(gradientPercent, dynamo, mode, [this](const QString& message) {
        ShowPictureMessage(message, MessageIcon::Information);
    });
    model_.slopeRedrawFlag = false;
    if (rebuilt) {
        ui->pic_slope->update();
    }
}

void MainWindow::DrawWindVectorDiagram(const core::ApparentWind& wind) {
    // A fresh picture fills the label's contents each call. It is shown even when drawing reports
    // an error, and the error then beeps and goes to a message.
    QImage picture(ui->picWindVectors->contentsRect().size(), QImage::Format_RGB32);
    const std::optional<QString> error = mainwindow::DrawWindVectorDiagram(picture, wind);
    ui->picWindVectors->setPixmap(QPixmap::fromImage(picture));
    if (error) {
        feedback_.Beep();
        ShowPictureMessage(*error, MessageIcon::None);
    }
}

void MainWindow::CadenceTimerChanged(int intervalMs, int stillFrame) {
    // A positive interval animates; zero or less stops the timer and shows the still frame given.
    if (intervalMs > 0) {
        // Restarting at every cycle would hold the animation still while a spin repeats.
        if (!TimerCadence->isActive() || TimerCadence->interval() != intervalMs) {
            TimerCadence->start(intervalMs);
        }
        return;
    }
    TimerCadence->stop();
    slope_->ShowStillFrame(stillFrame);
    ui->pic_slope->update();
}

void MainWindow::TimerCadence_Timer() {
    // The repaint is queued, so the tick runs no events of its own and cannot start a
    // calculation or close the window beneath itself.
    if (model_.isCalculating()) {
        return;
    }
    const DynamoState dynamo = model_.chk_dynamo ? DynamoState::Engaged : DynamoState::Off;
    const RidingMode mode = model_.isTurbo() ? RidingMode::Turbo : RidingMode::Road;
    if (slope_->Tick(dynamo, mode)) {
        ui->pic_slope->update();
    }
}

void MainWindow::ShowPictureMessage(const QString& text, MessageIcon icon) {
    // Picture messages go through the binder like any other UI message, under the program title.
    binder_->ShowMessage({UiEvent::Kind::Message, text.toStdString(), icon, kProgramTitle, {}, {}});
}

// ---- binding -----------------------------------------------------------------------

void MainWindow::BindClickables() {
    for (const ClickableLabel& clickable : kClickableLabels) {
        // In debug builds a missing name stops at the assert; each label is then filtered, and its
        // action is found again in clickables_ when its clicks arrive.
        auto* label = named_->Find<QLabel>(Latin(clickable.name));
        Q_ASSERT(label != nullptr);
        label->installEventFilter(this);
        clickables_.emplace_back(label, clickable.action);
    }

    QFont captionFont = font();
    captionFont.setBold(true);
    captionFont.setUnderline(true);
    for (controls::ctlFrameWrap* frame :
         {ui->fra_1, ui->fra_speed, ui->fra_distance, ui->fra_energy, ui->fra_time, ui->fra_power,
          ui->fra_turbo, ui->fra_losses, ui->fra_atmospherics, ui->fra_dynamo}) {
        // The caption font is set through the frame's "Font" property.
        frame->setProperty("Font", captionFont);
        // fra_turbo starts yellow and the rest blue; ApplyColours later repaints four of them with
        // the mode colour.
        frame->setForeColor(frame == ui->fra_turbo ? kYellow : kBlue);
        if (frame != ui->fra_energy) {
            frame->setMousePointer(kPointerArrow);
        }
    }
    // A ctlFrameWrap panel gives its own Click signal. Any other widget is filtered and added to
    // clickables_ like a label.
    auto onClick = [this](const ClickablePanel& panel) {
        QWidget* widget = named_->Find<QWidget>(Latin(panel.name));
        Q_ASSERT(widget != nullptr);
        const ClickAction action = panel.action;
        if (auto* frame = qobject_cast<controls::ctlFrameWrap*>(widget)) {
            frame->setMousePointer(kPointerUpArrow);
            connect(frame, &controls::ctlFrameWrap::Click, this,
                    [this, action] { RunClickAction(action); });
        } else {
            // A plain frame: its clicks are watched like a label's.
            widget->installEventFilter(this);
            clickables_.emplace_back(widget, action);
        }
    };
    for (const ClickablePanel& panel : kThrustPlacePanels) {
        onClick(panel);
    }
    for (const ClickablePanel& panel : kSwappingPanels) {
        onClick(panel);
    }
    for (const ClickablePanel& panel : kComputedPanels) {
        onClick(panel);
        // A greyed (computed) panel still takes a click, so that clicking it makes it an
        // input again.
        named_->Find<QWidget>(Latin(panel.name))->installEventFilter(this);
    }
}

void MainWindow::BindButtons() {
    connect(ui->cmd_calc, &QPushButton::clicked, this, &MainWindow::Calculate);
    // Each button and option runs its model operation through Apply.
    connect(ui->cmd_calc_density, &QPushButton::clicked, this,
            [this] { Apply([this] { model_.cmd_calc_density_Click(); }); });
    connect(ui->cmd_calorie_source, &QPushButton::clicked, this,
            [this] { Apply([this] { model_.cmd_calorie_source_Click(); }); });
    connect(ui->cmd_exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->cmd_load, &QPushButton::clicked, this, &MainWindow::cmd_load_Click);
    connect(ui->cmd_save, &QPushButton::clicked, this, &MainWindow::cmd_save_Click);
    connect(ui->cmd_graph, &QPushButton::clicked, this, &MainWindow::cmd_graph_click);
    connect(ui->cmd_gearset, &QPushButton::clicked, this, &MainWindow::PullGearSet);
    connect(ui->cmd_Drag, &QPushButton::clicked, this, &MainWindow::OpenDragCoefficient);

    const std::pair<QRadioButton*, int> methods[] = {{ui->opt_method_0, 0}, {ui->opt_method_1, 1}};
    for (const auto& [option, index] : methods) {
        // The index is captured by its own init-capture, since a structured binding cannot be
        // captured directly before C++20.
        connect(option, &QRadioButton::clicked, this, [this, index = index] {
            Apply([this, index] { model_.opt_method_Click(index); });
        });
    }
    const std::pair<QRadioButton*, int> calories[] = {{ui->opt_calorie_0, 0},
                                                      {ui->opt_calorie_1, 1}};
    for (const auto& [option, index] : calories) {
        connect(option, &QRadioButton::clicked, this, [this, index = index] {
            Apply([this, index] { model_.opt_calorie_Click(index); });
        });
    }
    connect(ui->chk_dynamo, &QCheckBox::clicked, this,
            [this](bool checked) { Apply([this, checked] { model_.chk_dynamo_Click(checked); }); });
    // Presses on the wind diagram are handled in eventFilter, which passes the point and the
    // picture's size to the model.
    ui->picWindVectors->installEventFilter(this);
}

void MainWindow::SizeResultLabels() {
    // Each figure paints its own background, in its panel's colour, so that a new figure
    // repaints the label alone: in a frame the frame gives the colour, elsewhere it is
    // measured.
    std::vector<std::pair<QWidget*, std::vector<QLabel*>>> measured;
    for (const WidestText& widest : kWidestTexts) {
        auto* label = named_->Find<QLabel>(QLatin1String(widest.label));
        Q_ASSERT(label != nullptr);
        binder_->FitLabelTo(label, QString::fromUtf8(widest.text));
        QWidget* parent = label->parentWidget();
        // A frame paints its own background colour, so a filled label takes that colour and needs
        // no measuring.
        if (qobject_cast<controls::ctlFrameWrap*>(parent) != nullptr) {
            label->setAutoFillBackground(true);
            continue;
        }
        // Labels are grouped by parent, so there is one PlainBackgroundFill per parent, covering
        // all of that parent's labels.
        auto group = std::find_if(measured.begin(), measured.end(),
                                  [parent](const auto& entry) { return entry.first == parent; });
        if (group == measured.end()) {
            group = measured.insert(measured.end(), {parent, {}});
        }
        group->second.push_back(label);
    }
    for (auto& [parent, labels] : measured) {
        // Owned by the parent it watches, as a QObject child.
        new PlainBackgroundFill(*parent, std::move(labels));
    }
    // The power panel keeps its height while no power is needed and the label is hidden.
    QSizePolicy keepsItsPlace = ui->lbl_watts_per_kg->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    ui->lbl_watts_per_kg->setSizePolicy(keepsItsPlace);
}

// ---- showing the model -------------------------------------------------------------

void MainWindow::Refresh() {
    binder_->Refresh();
}

void MainWindow::ShowWindowState() {
    // Rows that come and go with a method.
    const bool humidity = model_.Box(Field::txt_humid).visible;
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->txt_humid), static_cast<QWidget*>(ui->spn_humid),
          static_cast<QWidget*>(ui->lbl_humid), static_cast<QWidget*>(ui->lbl_humid_unit)}) {
        widget->setVisible(humidity);
    }
    const bool calorific = model_.Box(Field::txt_cal_efficiency).visible;
    for (QWidget* widget : {static_cast<QWidget*>(ui->txt_cal_efficiency),
                            static_cast<QWidget*>(ui->lbl_cal_efficiency),
                            static_cast<QWidget*>(ui->lbl_cal_symbol)}) {
        widget->setVisible(calorific);
    }

    // A check is changed only where it differs from the model; the model's choice decides which
    // option of the pair is checked.
    if (ui->opt_method_0->isChecked() != model_.opt_method_0) {
        (model_.opt_method_0 ? ui->opt_method_0 : ui->opt_method_1)->setChecked(true);
    }
    if (ui->opt_calorie_0->isChecked() != model_.opt_calorie_0) {
        (model_.opt_calorie_0 ? ui->opt_calorie_0 : ui->opt_calorie_1)->setChecked(true);
    }
    ui->chk_dynamo->setChecked(model_.chk_dynamo);
    ApplyColours();
    ShowGraphState();
}

void MainWindow::ApplyColours() {
    // The shown colours are cached, so that a refresh with an unchanged colour touches no control.
    if (shownModeColour_ != model_.ModeColour()) {
        shownModeColour_ = model_.ModeColour();
        for (controls::ctlFrameWrap* frame :
             {ui->fra_energy, ui->fra_time, ui->fra_distance, ui->fra_speed}) {
            frame->setForeColor(shownModeColour_);
        }
        for (QWidget* label : {static_cast<QWidget*>(ui->lblFraThrustLabelArray_4),
                               static_cast<QWidget*>(ui->lbl_thrust_title),
                               static_cast<QWidget*>(ui->lblPedalSpeedTitle),
                               static_cast<QWidget*>(ui->lblRPMPedals)}) {
            SetTextColour(label, shownModeColour_);
        }
    }
    if (shownRpmColour_ != model_.rpmColour) {
        shownRpmColour_ = model_.rpmColour;
        SetTextColour(ui->lbl_rpm, shownRpmColour_);
    }
}

// ---- running operations -------------------------------------------------------------

void MainWindow::Calculate() {
    Apply([this] { model_.cmd_calc_Click(); });
}

// Every panel click action runs through Apply like a button, the swaps passing the two model
// frames to exchange.
void MainWindow::RunClickAction(ClickAction action) {
    switch (action) {
        case ClickAction::SwapLossesThrust:
            Apply([this] { model_.swap_frames(model_.fra_thrust, model_.fra_losses); });
            break;
        case ClickAction::SwapAtmosphericsDynamo:
            Apply([this] { model_.swap_frames(model_.fra_atmospherics, model_.fra_dynamo); });
            break;
        case ClickAction::CycleComputed:
            Apply([this] { model_.CycleComputedQuantity(); });
            break;
        case ClickAction::PedalUnits:
            Apply([this] { model_.lblPedalSpeedTitle_Click(); });
            break;
    }
}

// ---- mouse events ------------------------------------------------------------------

bool MainWindow::WatchClick(QObject* watched, QEvent* event, ClickAction action) {
    // Every left press and release on a watched control is consumed. A click runs only when the
    // press and the release hit the same control and the release lies inside it. For example,
    // pressing on one label and releasing on another runs nothing.
    const LeftButtonEvent left = LeftButtonEventOf(event);
    if (left == LeftButtonEvent::Press) {
        pressedClickable_ = watched;
        return true;
    }
    if (left != LeftButtonEvent::Release) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool inside =
        static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    const bool clicked = pressedClickable_ == watched && inside;
    // Cleared on every release, so a later release without a fresh press never counts.
    pressedClickable_ = nullptr;
    if (clicked) {
        RunClickAction(action);
    }
    return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The graph is placed again whenever the central widget changes size, and the resize still
    // goes on.
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        PlaceGraph();
        return false;
    }
    if (watched == ui->pic_slope && event->type() == QEvent::Paint) {
        // Nothing is drawn before the first frame exists; the frame is placed at the label's
        // contents corner, inside its border.
        if (const QImage* shown = slope_->Shown()) {
            QPainter painter(ui->pic_slope);
            painter.drawImage(ui->pic_slope->contentsRect().topLeft(), *shown);
        }
        return false;  // the label then draws its sunken border
    }
    if (watched == ui->picWindVectors && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = mouse->position();
        Apply([this, at] {
            model_.picWindVectors_MouseDown(at.x(), at.y(), ui->picWindVectors->width(),
                                            ui->picWindVectors->height());
        });
        return true;
    }
    const bool isComputedPanel =
        watched == ui->fra_speed || watched == ui->fra_distance || watched == ui->fra_time;
    if (isComputedPanel) {
        // An enabled computed panel lets its events pass on. A disabled one turns a left click
        // into the next computed quantity.
        return !static_cast<QWidget*>(watched)->isEnabled() &&
               WatchClick(watched, event, ClickAction::CycleComputed);
    }
    const auto clickable =
        std::find_if(clickables_.begin(), clickables_.end(),
                     [watched](const auto& entry) { return entry.first == watched; });
    // Events that WatchClick does not take, such as moves, go on to the base filter.
    if (clickable != clickables_.end() && WatchClick(watched, event, clickable->second)) {
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere in the window presses the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter is taken here and goes no further, whichever control has focus.
        binder_->PressDefaultButton();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        // F1 asks for the help page keyed by the window's object name.
        ShowWindowHelp(objectName().toStdString());
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::ShowWindowHelp(std::string_view windowName) {
    // The help calls forward to the help system made in the constructor.
    help_->ShowWindowHelp(windowName);
}

void MainWindow::ShowHelpContents() {
    help_->ShowHelpContents();
}

void MainWindow::ShowHelpSearch() {
    help_->ShowHelpSearch();
}

}  // namespace mainwindow
