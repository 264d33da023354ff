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

#include "controls/ctl_frame_wrap.h"
#include "core/key_filter.h"
#include "mainwindow/hover_highlighter.h"
#include "mainwindow/model_message.h"
#include "mainwindow/slope_animation.h"
#include "mainwindow/wind_diagram.h"
#include "spincontrol/ctl_tolv_spin.h"
#include "ui_main_window.h"

namespace mainwindow {

namespace {

// Colours as 0x00BBGGRR.
constexpr std::uint32_t kPureBlue = 0x00FF0000;
constexpr std::uint32_t kYellow = 0x0000FFFF;
constexpr int kArrowFlashRed = 255;
constexpr int kSpinTDThickness = 2;
constexpr int kPointerArrow = 1;
constexpr int kPointerUpArrow = 10;
constexpr int kNoLengthLimit = 32767;  // QLineEdit's own default
// The Delete key types this control character on X11 and Wayland; it edits, like
// Backspace, and is no character for the key filter.
constexpr char32_t kDeleteCharacter = 0x7F;

QColor ColourOf(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

void SetTextColour(QWidget* widget, std::uint32_t bgr) {
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, ColourOf(bgr));
        palette.setColor(group, QPalette::ButtonText, ColourOf(bgr));
    }
    widget->setPalette(palette);
}

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The box that each spin control steps.
struct SpinRow {
    const char* spin;
    Field field;
};
constexpr SpinRow kSpinRows[] = {
    {"spn_CD", Field::txt_CD},
    {"spn_area", Field::txt_area},
    {"spn_weight", Field::txt_vertical_load_kg},
    {"spn_transmission_efficiency", Field::txt_t_efficiency},
    {"spn_mph", Field::txt_mph},
    {"spn_kph", Field::txt_kmh},
    {"spn_dist_miles", Field::txt_dist_miles},
    {"spn_dist_km", Field::txt_dist_km},
    {"spn_gradient", Field::txt_gradient},
    {"spn_tmp", Field::txt_temp},
    {"spn_baro", Field::txt_baro},
    {"spn_humid", Field::txt_humid},
    {"spn_air_density", Field::txt_air_density},
    {"spn_windspeed_mph", Field::txt_windspeed_mph},
    {"spn_windspeed_kmh", Field::txt_windspeed_kmh},
    {"spnWindAngleDegrees", Field::txtWindAngleDegrees},
    {"spn_chainring", Field::txt_chainring},
    {"spn_freewheel", Field::txt_freewheel},
    {"spn_crank_length", Field::txt_crank_length},
    {"spn_tyre_circ", Field::txt_tyre_circ},
};

// A press or release of the left button, told apart from every other event.
enum class LeftButtonEvent { None, Press, Release };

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
bool IsAtmospheric(Field field) {
    switch (field) {
        case Field::txt_temp:
        case Field::txt_farenheight:
        case Field::txt_baro:
        case Field::txt_inch_hg:
        case Field::txt_humid:
            return true;
        default:
            return false;
    }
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

}  // namespace

MainWindow::MainWindow(MainWindowModel& model, controls::Feedback& feedback,
                       controls::clsFormManipulation& forms, controls::FileDialogs& dialogs,
                       QWidget* parent)
    : QMainWindow(parent),
      model_(model),
      feedback_(feedback),
      forms_(forms),
      dialogs_(dialogs),
      ui(new Ui::frm_windcalc) {
    ui->setupUi(this);
    model_.SetHooks(this);

    BindBoxes();
    BindSpinControls();
    BindLabels();
    BindPanels();
    BindButtons();
    SizeResultLabels();

    ui->picWindVectors->setFixedSize(57, 53);  // 855 x 795 twips
    QPalette white = ui->picWindVectors->palette();
    white.setColor(QPalette::Window, Qt::white);
    ui->picWindVectors->setPalette(white);
    ui->pic_slope->setFixedSize(97, 65);
    // The slope picture stays disabled (it takes no clicks); its frames are painted here,
    // so that they are not greyed as a disabled label's picture would be.
    slope_ = std::make_unique<SlopeAnimation>(ui->pic_slope->contentsRect().size());
    ui->pic_slope->installEventFilter(this);
    TimerCadence = new QTimer(this);
    TimerCadence->setObjectName(QStringLiteral("TimerCadence"));
    connect(TimerCadence, &QTimer::timeout, this, &MainWindow::TimerCadence_Timer);
    TimerCadence->start(1000);
    ui->cmbVehicleType->hide();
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
    SetDefaultButton(ui->cmd_calc);
    Refresh();
    hover_ = std::make_unique<HoverHighlighter>(*this, forms_, model_.App());
}

MainWindow::~MainWindow() {
    model_.SetHooks(nullptr);
}

// ---- pointer pictures ----------------------------------------------------------------

void MainWindow::SetPointers(const QString& resourcesFolder) {
    for (const QString& warning : pointers_.SetPointers(*this, resourcesFolder, forms_)) {
        ShowPictureMessage(warning, MessageIcon::Warning);
    }
}

CustomPointers MainWindow::PointersOf(PointerSource source) const {
    const spincontrol::ctlTolv_spin* spin =
        source == PointerSource::spn_CD ? ui->spn_CD : ui->spn_chainring;
    return {pointers_.Hand(), spin->MouseIconUP(), spin->MouseIconDOWN()};
}

// ---- the slope picture and the wind diagram ------------------------------------------

void MainWindow::LoadAnimationFrames(const QString& resourcesFolder) {
    for (const QString& warning : slope_->LoadFrames(resourcesFolder)) {
        ShowPictureMessage(warning, MessageIcon::Warning);
    }
}

const SlopeAnimation& MainWindow::Slope() const {
    return *slope_;
}

void MainWindow::ShowSlope(float gradientPercent) {
    if (model_.slopeRedrawFlag) {
        slope_->MarkForRedraw();
    }
    const DynamoState dynamo = model_.chk_dynamo ? DynamoState::Engaged : DynamoState::Off;
    const RidingMode mode = model_.App().TurboMode ? RidingMode::Turbo : RidingMode::Road;
    slope_->ShowSlope(gradientPercent, dynamo, mode, [this](const QString& message) {
        ShowPictureMessage(message, MessageIcon::Information);
    });
    model_.slopeRedrawFlag = false;
    ui->pic_slope->update();
}

void MainWindow::DrawWindVectorDiagram(const core::ApparentWind& wind) {
    QImage picture(ui->picWindVectors->contentsRect().size(), QImage::Format_RGB32);
    const std::optional<QString> error = mainwindow::DrawWindVectorDiagram(picture, wind);
    ui->picWindVectors->setPixmap(QPixmap::fromImage(picture));
    if (error) {
        feedback_.Beep();
        ShowPictureMessage(*error, MessageIcon::None);
    }
}

void MainWindow::CadenceTimerChanged(int intervalMs, int stillFrame) {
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
    const RidingMode mode =
        model_.cmd_calorie_source.caption == "Turbo" ? RidingMode::Turbo : RidingMode::Road;
    if (slope_->Tick(dynamo, mode)) {
        ui->pic_slope->update();
    }
}

void MainWindow::ShowPictureMessage(const QString& text, MessageIcon icon) {
    ShowMessage({UiEvent::Kind::Message, text.toStdString(), icon, kProgramTitle});
}

// ---- binding -----------------------------------------------------------------------

void MainWindow::BindBoxes() {
    const QFontMetrics metrics(font());
    for (Field field : MainWindowModel::AllFields()) {
        const QString name = Text(std::string(MainWindowModel::FieldName(field)));
        auto* edit = findChild<QLineEdit*>(name);
        Q_ASSERT(edit != nullptr);
        BoxView& view = boxes_[static_cast<std::size_t>(field)];
        view.edit = edit;
        // Wide enough for the box's own number of characters, never narrower than three; a
        // box without a limit (the crank length, 172.5 mm) shows five.
        const int maxLength = model_.Box(field).maxLength;
        const int characters = maxLength <= 0 ? 5 : std::clamp(maxLength, 3, 6);
        edit->setFixedWidth(metrics.horizontalAdvance(QString(characters, QLatin1Char('8'))) + 12);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this,
                [this, field](const QString& text) { BoxTextChanged(field, text); });
    }
}

void MainWindow::BindSpinControls() {
    for (const SpinRow& row : kSpinRows) {
        auto* spin = findChild<spincontrol::ctlTolv_spin*>(QLatin1String(row.spin));
        Q_ASSERT(spin != nullptr);
        spin->setFixedSize(15, 19);
        spin->setMousePointer(spincontrol::ctlTolv_spin::kCustomPointer);
        spin->setArrowFlashColor(kArrowFlashRed);
        spin->setTDThickness(kSpinTDThickness);
        const Field field = row.field;
        connect(spin, &spincontrol::ctlTolv_spin::SpinUP, this,
                [this, field] { Apply([this, field] { model_.StepUp(field); }); });
        connect(spin, &spincontrol::ctlTolv_spin::SpinDOWN, this,
                [this, field] { Apply([this, field] { model_.StepDown(field); }); });
        spins_.push_back(spin);
    }
}

void MainWindow::BindLabels() {
    for (const auto& [name, label] : model_.NamedLabels()) {
        if (name == "cmd_calorie_source") {
            continue;  // a button, shown by ApplyColours' neighbour below
        }
        auto* widget = findChild<QLabel*>(Text(std::string(name)));
        Q_ASSERT(widget != nullptr);
        labels_.push_back({widget, label, {}});
    }
    labels_.push_back({ui->lblFreeWheelingIndicator, &model_.lblFreeWheelingIndicator, {}});
    labels_.push_back({ui->dde_trigger, &model_.dde_trigger, {}});

    // Clicks on labels do what a click on their panel does.
    const std::pair<const char*, ClickAction> clickLabels[] = {
        {"lblfra_lossesLabelArray_0", ClickAction::SwapLossesThrust},
        {"lblfra_lossesLabelArray_1", ClickAction::SwapLossesThrust},
        {"lblfra_lossesLabelArray_2", ClickAction::SwapLossesThrust},
        {"lblfra_lossesLabelArray_3", ClickAction::SwapLossesThrust},
        {"lbl_drag_watts", ClickAction::SwapLossesThrust},
        {"lbl_drag_horsepower", ClickAction::SwapLossesThrust},
        {"lbl_rolling_resistance_watt", ClickAction::SwapLossesThrust},
        {"lbl_rolling_resistance_hp", ClickAction::SwapLossesThrust},
        {"lbl_gravity_watts", ClickAction::SwapLossesThrust},
        {"lbl_gravity_hp", ClickAction::SwapLossesThrust},
        {"lbl_trans_watt", ClickAction::SwapLossesThrust},
        {"lbl_trans_hp", ClickAction::SwapLossesThrust},
        {"lblFraThrustLabelArray_0", ClickAction::SwapLossesThrust},
        {"lblFraThrustLabelArray_1", ClickAction::SwapLossesThrust},
        {"lblFraThrustLabelArray_2", ClickAction::SwapLossesThrust},
        {"lblFraThrustLabelArray_3", ClickAction::SwapLossesThrust},
        {"lblFraThrustLabelArray_4", ClickAction::SwapLossesThrust},
        {"lbl_thrust_title", ClickAction::SwapLossesThrust},
        {"lbl_thrust_kg", ClickAction::SwapLossesThrust},
        {"lbl_thrust_lbs", ClickAction::SwapLossesThrust},
        {"lbl_rpm", ClickAction::SwapLossesThrust},
        {"lblPedalSpeedmetric", ClickAction::SwapLossesThrust},
        {"lblPedalSpeedImp", ClickAction::SwapLossesThrust},
        {"lblFrfra_atmosphericsLabelArray_0", ClickAction::SwapAtmosphericsDynamo},
        {"lblFrfra_atmosphericsLabelArray_1", ClickAction::SwapAtmosphericsDynamo},
        {"lblFrfra_atmosphericsLabelArray_2", ClickAction::SwapAtmosphericsDynamo},
        {"lblFrfra_atmosphericsLabelArray_3", ClickAction::SwapAtmosphericsDynamo},
        {"lblFrfra_atmosphericsLabelArray_4", ClickAction::SwapAtmosphericsDynamo},
        {"lblFrfra_atmosphericsLabelArray_5", ClickAction::SwapAtmosphericsDynamo},
        {"lblFrfra_atmosphericsLabelArray_6", ClickAction::SwapAtmosphericsDynamo},
        {"lbl_humid", ClickAction::SwapAtmosphericsDynamo},
        {"lbl_humid_unit", ClickAction::SwapAtmosphericsDynamo},
        {"lblFraDynamoLabelArray_0", ClickAction::SwapAtmosphericsDynamo},
        {"lblFraDynamoLabelArray_1", ClickAction::SwapAtmosphericsDynamo},
        {"lblFraDynamoLabelArray_2", ClickAction::SwapAtmosphericsDynamo},
        {"lbl_dynamo_watts", ClickAction::SwapAtmosphericsDynamo},
        {"lbl_dynamo_hp", ClickAction::SwapAtmosphericsDynamo},
        {"lblFraRoadSpeedAndTimeLabelArray_0", ClickAction::CycleComputed},
        {"lblFraRoadSpeedAndTimeLabelArray_1", ClickAction::CycleComputed},
        {"lblFraRoadSpeedAndTimeLabelArray_2", ClickAction::CycleComputed},
        {"lblFraRoadSpeedAndTimeLabelArray_3", ClickAction::CycleComputed},
        {"lblFraRoadSpeedAndTimeLabelArray_4", ClickAction::CycleComputed},
        {"lbl_dist_miles", ClickAction::CycleComputed},
        {"lbl_dist_km", ClickAction::CycleComputed},
        {"lbl_kcal", ClickAction::CycleComputed},
        {"lbl_kjoule", ClickAction::CycleComputed},
        {"lblPedalSpeedTitle", ClickAction::PedalUnits},
        {"lblRPMPedals", ClickAction::PedalUnits},
    };
    for (const auto& [name, action] : clickLabels) {
        auto* label = findChild<QLabel*>(QLatin1String(name));
        Q_ASSERT(label != nullptr);
        label->installEventFilter(this);
        clickables_.emplace_back(label, action);
    }
    // The thrust panel is a plain frame: its clicks are watched like a label's.
    ui->fra_thrust->installEventFilter(this);
    clickables_.emplace_back(ui->fra_thrust, ClickAction::SwapLossesThrust);
}

void MainWindow::BindPanels() {
    const std::pair<controls::ctlFrameWrap*, const Panel*> frames[] = {
        {ui->fra_1, &model_.fra_1},
        {ui->fra_speed, &model_.fra_speed},
        {ui->fra_distance, &model_.fra_distance},
        {ui->fra_energy, &model_.fra_energy},
        {ui->fra_time, &model_.fra_time},
        {ui->fra_power, &model_.fra_power},
        {ui->fra_turbo, &model_.fra_turbo},
        {ui->fra_losses, &model_.fra_losses},
        {ui->fra_atmospherics, &model_.fra_atmospherics},
        {ui->fra_dynamo, &model_.fra_dynamo},
    };
    QFont captionFont = font();
    captionFont.setBold(true);
    captionFont.setUnderline(true);
    for (const auto& [frame, panel] : frames) {
        frame->setProperty("Font", captionFont);
        frame->setForeColor(frame == ui->fra_turbo ? kYellow : kPureBlue);
        const bool clickable = frame != ui->fra_1 && frame != ui->fra_power &&
                               frame != ui->fra_turbo && frame != ui->fra_energy;
        if (frame != ui->fra_energy) {
            frame->setMousePointer(clickable ? kPointerUpArrow : kPointerArrow);
        }
        panels_.push_back({frame, frame, panel, {}});
    }
    panels_.push_back({nullptr, ui->fra_thrust, &model_.fra_thrust, {}});

    auto onClick = [this](controls::ctlFrameWrap* frame, ClickAction action) {
        connect(frame, &controls::ctlFrameWrap::Click, this,
                [this, action] { RunClickAction(action); });
    };
    onClick(ui->fra_losses, ClickAction::SwapLossesThrust);
    onClick(ui->fra_atmospherics, ClickAction::SwapAtmosphericsDynamo);
    onClick(ui->fra_dynamo, ClickAction::SwapAtmosphericsDynamo);
    onClick(ui->fra_speed, ClickAction::CycleComputed);
    onClick(ui->fra_distance, ClickAction::CycleComputed);
    onClick(ui->fra_time, ClickAction::CycleComputed);
    for (QWidget* panel :
         {static_cast<QWidget*>(ui->fra_speed), static_cast<QWidget*>(ui->fra_distance),
          static_cast<QWidget*>(ui->fra_time)}) {
        panel->installEventFilter(this);
    }
}

void MainWindow::BindButtons() {
    connect(ui->cmd_calc, &QPushButton::clicked, this, &MainWindow::Calculate);
    connect(ui->cmd_calc_density, &QPushButton::clicked, this,
            [this] { Apply([this] { model_.cmd_calc_density_Click(); }); });
    connect(ui->cmd_calorie_source, &QPushButton::clicked, this,
            [this] { Apply([this] { model_.cmd_calorie_source_Click(); }); });
    connect(ui->cmd_exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->cmd_load, &QPushButton::clicked, this, &MainWindow::cmd_load_Click);
    connect(ui->cmd_save, &QPushButton::clicked, this, &MainWindow::cmd_save_Click);

    const std::pair<QRadioButton*, int> methods[] = {{ui->opt_method_0, 0}, {ui->opt_method_1, 1}};
    for (const auto& [option, index] : methods) {
        option->installEventFilter(this);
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
    ui->picWindVectors->installEventFilter(this);
}

void MainWindow::SizeResultLabels() {
    for (const WidestText& widest : kWidestTexts) {
        auto* label = findChild<QLabel*>(QLatin1String(widest.label));
        Q_ASSERT(label != nullptr);
        // A fixed size also spares the window a new layout whenever the text changes.
        const QString text = QString::fromUtf8(widest.text);
        label->setFixedSize(label->fontMetrics().horizontalAdvance(text) + 2,
                            label->sizeHint().height());
        for (LabelView& view : labels_) {
            if (view.label == label) {
                view.sizedForBytes = text.toUtf8().size();
            }
        }
    }
}

// ---- showing the model -------------------------------------------------------------

void MainWindow::Refresh() {
    const bool wasSyncing = std::exchange(syncing_, true);
    for (Field field : MainWindowModel::AllFields()) {
        BoxView& view = boxes_[static_cast<std::size_t>(field)];
        const TextBox& box = model_.Box(field);
        int maxLength = box.maxLength > 0 ? box.maxLength : kNoLengthLimit;
        // The limit stops typing only. A longer text (a computed value, or a typed one
        // that a change of sign has put over the gradient's limit) is shown whole:
        // QLineEdit would cut it, and the box would no longer show the model's value.
        if (box.text.size() > static_cast<std::size_t>(maxLength)) {
            maxLength = std::max(maxLength, static_cast<int>(Text(box.text).size()));
        }
        if (view.maxLength != maxLength) {
            view.edit->setMaxLength(maxLength);
            view.maxLength = maxLength;
        }
        if (view.shown != box.text) {
            const QString text = Text(box.text);
            if (view.edit->text() != text) {
                view.edit->setText(text);
            }
            view.shown = box.text;
        }
    }
    for (LabelView& view : labels_) {
        if (view.shown != view.source->caption) {
            view.label->setText(Text(view.source->caption));
            view.shown = view.source->caption;
            // Widths fit every likely figure; a rarer, longer one widens its label for good.
            if (view.source->caption.size() > view.sizedForBytes) {
                view.sizedForBytes = view.source->caption.size();
                const int needed = view.label->sizeHint().width();
                if (needed > view.label->maximumWidth()) {
                    view.label->setFixedWidth(needed);
                }
            }
        }
        if (view.label->isVisibleTo(view.label->parentWidget()) != view.source->visible) {
            view.label->setVisible(view.source->visible);
        }
    }
    for (PanelView& view : panels_) {
        if (view.frame != nullptr) {
            if (view.shown != view.source->caption) {
                view.frame->setCaption(Text(view.source->caption));
                view.shown = view.source->caption;
            }
            if (view.frame->Enabled() != view.source->enabled) {
                view.frame->setEnabledProperty(view.source->enabled);
            }
        }
        if (view.widget->isVisibleTo(view.widget->parentWidget()) != view.source->visible) {
            view.widget->setVisible(view.source->visible);
        }
    }

    // Rows that come and go with a method.
    const bool humidity = model_.txt_humid.visible;
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->txt_humid), static_cast<QWidget*>(ui->spn_humid),
          static_cast<QWidget*>(ui->lbl_humid), static_cast<QWidget*>(ui->lbl_humid_unit)}) {
        widget->setVisible(humidity);
    }
    const bool calorific = model_.txt_cal_efficiency.visible;
    for (QWidget* widget : {static_cast<QWidget*>(ui->txt_cal_efficiency),
                            static_cast<QWidget*>(ui->lbl_cal_efficiency),
                            static_cast<QWidget*>(ui->lbl_cal_symbol)}) {
        widget->setVisible(calorific);
    }

    if (ui->opt_method_0->isChecked() != model_.opt_method_0) {
        (model_.opt_method_0 ? ui->opt_method_0 : ui->opt_method_1)->setChecked(true);
    }
    if (ui->opt_calorie_0->isChecked() != model_.opt_calorie_0) {
        (model_.opt_calorie_0 ? ui->opt_calorie_0 : ui->opt_calorie_1)->setChecked(true);
    }
    ui->chk_dynamo->setChecked(model_.chk_dynamo);
    const QString mode = Text(model_.cmd_calorie_source.caption);
    if (ui->cmd_calorie_source->text() != mode) {
        ui->cmd_calorie_source->setText(mode);
    }
    ApplyColours();
    syncing_ = wasSyncing;
}

void MainWindow::ApplyColours() {
    if (shownModeColour_ != model_.modeColour) {
        shownModeColour_ = model_.modeColour;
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

template <class Operation>
void MainWindow::Apply(Operation&& operation) {
    operation();
    Refresh();
    PlayEvents();
}

void MainWindow::Calculate() {
    Apply([this] { model_.cmd_calc_Click(); });
}

void MainWindow::PlayEvents() {
    for (const UiEvent& event : model_.TakeEvents()) {
        switch (event.kind) {
            case UiEvent::Kind::Beep:
                feedback_.Beep();
                break;
            case UiEvent::Kind::Message:
                ShowMessage(event);
                break;
            case UiEvent::Kind::Focus:
                if (QLineEdit* edit = EditOf(event.text)) {
                    edit->setFocus(Qt::OtherFocusReason);
                }
                break;
            case UiEvent::Kind::SelectAll:
                if (QLineEdit* edit = EditOf(event.text)) {
                    edit->selectAll();
                }
                break;
        }
    }
}

void MainWindow::ShowMessage(const UiEvent& event) {
    // A message box ends a held spin button, and no cycle starts while it is open.
    StopAllSpinning();
    const bool wasRunning = model_.SetCalculationGuard(true);
    ShowModelMessage(feedback_, event);
    model_.SetCalculationGuard(wasRunning);
}

void MainWindow::StopAllSpinning() {
    for (spincontrol::ctlTolv_spin* spin : spins_) {
        spin->StopSpinning();
    }
}

QLineEdit* MainWindow::EditOf(const std::string& name) const {
    const std::optional<Field> field = MainWindowModel::FindField(name);
    return field ? boxes_[static_cast<std::size_t>(*field)].edit : nullptr;
}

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
        case ClickAction::None:
            break;
    }
}

void MainWindow::SetDefaultButton(QPushButton* button) {
    if (defaultButton_ == button) {
        return;
    }
    if (defaultButton_ != nullptr) {
        defaultButton_->setDefault(false);
    }
    defaultButton_ = button;
    defaultButton_->setDefault(true);
}

// ---- box events --------------------------------------------------------------------

void MainWindow::BoxTextChanged(Field field, const QString& text) {
    if (syncing_) {
        return;
    }
    const std::string utf8 = text.toStdString();
    boxes_[static_cast<std::size_t>(field)].shown = utf8;
    Apply([this, field, &utf8] { model_.TextChanged(field, utf8); });
}

bool MainWindow::BoxKeyPress(Field field, QLineEdit* edit, QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            Apply([this, field] { model_.StepUp(field); });
            return true;
        case Qt::Key_Down:
            Apply([this, field] { model_.StepDown(field); });
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            defaultButton_->click();
            return true;
        default:
            break;
    }
    // Shortcuts (copy, paste, undo, select all) and keys that type nothing pass.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QList<uint> typed = event->text().toUcs4();
    if (typed.size() != 1) {
        return false;
    }
    const char32_t key = typed.front();
    if ((key < 32 && key != core::kBackspaceKey) || key == kDeleteCharacter) {
        return false;
    }
    const KeyRules rules = MainWindowModel::KeyRulesOf(field);
    const std::string text = edit->text().toStdString();
    const core::BoxState state{text, model_.Box(field).maxLength,
                               static_cast<std::size_t>(edit->selectedText().toUcs4().size())};
    if (core::FilterNumericKey(key, state, model_.App().DecimalSeparator, rules.decimal,
                               rules.minus) == core::KeyVerdict::Pass) {
        return false;
    }
    feedback_.Beep();
    if (edit->hasSelectedText()) {
        edit->del();  // the refused key still replaces the selection, with nothing
    }
    return true;
}

void MainWindow::BoxKeyRelease(Field field, QLineEdit* edit, QKeyEvent* event) {
    if (!MainWindowModel::KeyRulesOf(field).stripOnKeyUp || event->isAutoRepeat()) {
        return;
    }
    const QList<uint> typed = event->text().toUcs4();
    const char32_t key = typed.size() == 1 ? typed.front() : 0;
    const QString shown = edit->text();
    const std::size_t caret =
        static_cast<std::size_t>(shown.left(edit->cursorPosition()).toUcs4().size());
    const core::StrippedText stripped =
        core::StripInvalidChars(key, shown.toStdString(), caret, model_.App().DecimalSeparator);
    if (stripped.beeps == 0) {
        return;
    }
    edit->setText(Text(stripped.text));
    edit->setCursorPosition(static_cast<int>(stripped.caret));
    for (int i = 0; i < stripped.beeps; ++i) {
        feedback_.Beep();
    }
}

void MainWindow::BoxFocusIn(Field field, QLineEdit* edit, QFocusEvent* event) {
    if (IsAtmospheric(field)) {
        SetDefaultButton(ui->cmd_calc_density);
    }
    // Select the whole text so that typing replaces the value. A click would put the
    // caret down after the focus arrives, so then select once the click is done.
    if (event->reason() == Qt::MouseFocusReason) {
        QTimer::singleShot(0, edit, [edit] {
            if (!edit->text().isEmpty()) {
                edit->selectAll();
            }
        });
    } else if (!edit->text().isEmpty()) {
        edit->selectAll();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto box = std::find_if(boxes_.begin(), boxes_.end(),
                                  [watched](const BoxView& view) { return view.edit == watched; });
    if (box != boxes_.end()) {
        QLineEdit* edit = box->edit;
        const std::optional<Field> field =
            static_cast<Field>(static_cast<int>(box - boxes_.begin()));
        {
            switch (event->type()) {
                case QEvent::KeyPress:
                    return BoxKeyPress(*field, edit, static_cast<QKeyEvent*>(event));
                case QEvent::KeyRelease:
                    BoxKeyRelease(*field, edit, static_cast<QKeyEvent*>(event));
                    break;
                case QEvent::FocusIn:
                    BoxFocusIn(*field, edit, static_cast<QFocusEvent*>(event));
                    break;
                case QEvent::FocusOut:
                    if (IsAtmospheric(*field)) {
                        SetDefaultButton(ui->cmd_calc);
                    }
                    break;
                default:
                    break;
            }
        }
        return false;
    }
    if (watched == ui->pic_slope && event->type() == QEvent::Paint) {
        if (const QImage* shown = slope_->Shown()) {
            QPainter painter(ui->pic_slope);
            painter.drawImage(ui->pic_slope->contentsRect().topLeft(), *shown);
        }
        return false;  // the label then draws its sunken border
    }
    if (watched == ui->opt_method_0 || watched == ui->opt_method_1) {
        if (event->type() == QEvent::FocusIn) {
            SetDefaultButton(ui->cmd_calc_density);
        } else if (event->type() == QEvent::FocusOut) {
            SetDefaultButton(ui->cmd_calc);
        }
        return false;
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
    // A greyed (computed) panel of time, speed and distance still takes a click, so that
    // clicking it makes it an input again.
    const bool isComputedPanel =
        watched == ui->fra_speed || watched == ui->fra_distance || watched == ui->fra_time;
    if (isComputedPanel && !static_cast<QWidget*>(watched)->isEnabled()) {
        const LeftButtonEvent left = LeftButtonEventOf(event);
        if (left == LeftButtonEvent::Press) {
            pressedClickable_ = watched;
            return true;
        }
        if (left == LeftButtonEvent::Release) {
            const bool clicked = pressedClickable_ == watched;
            pressedClickable_ = nullptr;
            if (clicked) {
                RunClickAction(ClickAction::CycleComputed);
            }
            return true;
        }
        return false;
    }
    // Labels and the thrust panel: a left click (press and release on the same control).
    const auto clickable =
        std::find_if(clickables_.begin(), clickables_.end(),
                     [watched](const auto& entry) { return entry.first == watched; });
    if (clickable != clickables_.end()) {
        const LeftButtonEvent left = LeftButtonEventOf(event);
        if (left == LeftButtonEvent::Press) {
            pressedClickable_ = watched;
            return true;
        }
        if (left == LeftButtonEvent::Release) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool inside =
                static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
            const bool clicked = pressedClickable_ == watched && inside;
            pressedClickable_ = nullptr;
            if (clicked) {
                RunClickAction(clickable->second);
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere in the window presses the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        defaultButton_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace mainwindow
