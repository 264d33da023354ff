/*
 * Builds the about box from its form: the program title, a "Version" label, a picture painted at
 * run time and an OK button whose click accepts the dialog. The version text comes from the
 * VANTRIX_VERSION_MAJOR, _MINOR and _PATCH macros, which the build must define, and StartUpTitle
 * joins the same text to the title. Escape and the close box accept as well. The window is sized
 * to its contents and then centred in its screen's free area, once when it is built and again in
 * Form_Load.
 */
#include "mainwindow/about_box.h"

#include <QCursor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <numbers>

#include "mainwindow/main_window_model.h"  // kProgramTitle
#include "ui_about_box.h"

#ifndef VANTRIX_VERSION_MAJOR
#error "VANTRIX_VERSION_MAJOR, _MINOR and _PATCH come from the project's version"
#endif

namespace mainwindow {

namespace {

// Joins the three version numbers with dots; 2, 4 and 1 give "2.4.1".
QString VersionText() {
    return QStringLiteral("%1.%2.%3")
        .arg(VANTRIX_VERSION_MAJOR)
        .arg(VANTRIX_VERSION_MINOR)
        .arg(VANTRIX_VERSION_PATCH);
}

// A tyre as a thick dark ring, its pen 12% of the radius (2.4 for a radius of 20), and twelve
// spokes from the centre, one every pi/6 radians, that is 30 degrees.
void DrawWheel(QPainter& painter, QPointF centre, qreal radius) {
    painter.setPen(QPen(QColor(30, 30, 30), radius * 0.12));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(QColor(120, 120, 120), 1.0));
    for (int spoke = 0; spoke < 12; ++spoke) {
        const double angle = spoke * std::numbers::pi / 6.0;
        painter.drawLine(centre, centre + QPointF(std::cos(angle), std::sin(angle)) * radius);
    }
}

}  // namespace

QPixmap DrawProgramPicture(int widthPx, int heightPx) {
    QPixmap picture(widthPx, heightPx);
    // Starts transparent, so what lies behind the picture shows past the sky's rounded corners.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything is drawn on a 160 x 110 plan and scaled to the size asked for.
    painter.scale(widthPx / 160.0, heightPx / 110.0);

    QLinearGradient sky(0, 0, 0, 110);
    sky.setColorAt(0.0, QColor(170, 210, 245));
    sky.setColorAt(1.0, QColor(235, 245, 255));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawRoundedRect(QRectF(0, 0, 160, 110), 10, 10);
    painter.setBrush(QColor(110, 160, 90));
    painter.drawRect(QRectF(0, 96, 160, 14));
    painter.setBrush(Qt::NoBrush);

    // The wind, blowing against the rider.
    painter.setPen(QPen(QColor(40, 90, 170), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Each gust runs leftwards from x 150 to x 114, bending 7 above and 7 below its line, so that
    // it blows towards the rider.
    for (const qreal y : {28.0, 46.0, 64.0}) {
        QPainterPath gust(QPointF(150, y));
        gust.cubicTo(QPointF(138, y - 7), QPointF(128, y + 7), QPointF(114, y));
        painter.drawPath(gust);
    }

    const QPointF rear(38, 76);
    const QPointF front(102, 76);
    DrawWheel(painter, rear, 20);
    DrawWheel(painter, front, 20);

    // Frame: seat tube, top tube, down tube, stays and fork.
    const QPointF crank(64, 78);
    const QPointF seatTop(58, 46);
    const QPointF headTop(94, 44);
    const QPointF headBottom(96, 54);
    painter.setPen(QPen(QColor(200, 30, 40), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The rear triangle: chain stay to the crank, seat tube up to the seat, seat stay back to the
    // rear hub.
    painter.drawPolyline(QPolygonF({rear, crank, seatTop, rear}));
    painter.drawPolyline(QPolygonF({seatTop, headTop, headBottom, crank}));
    painter.drawLine(headBottom, front);

    painter.setPen(QPen(QColor(30, 30, 30), 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(seatTop, seatTop + QPointF(-3, -6));         // seat post
    painter.drawLine(QPointF(48, 39), QPointF(62, 39));           // saddle
    painter.drawLine(headTop, headTop + QPointF(6, -4));          // stem
    // Qt gives arc angles in sixteenths of a degree; this arc starts at the top (90 degrees) and
    // sweeps 200 degrees clockwise.
    painter.drawArc(QRectF(96, 36, 12, 14), 90 * 16, -200 * 16);  // drop bar
    painter.setBrush(QColor(60, 60, 60));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(crank, 5, 5);
    painter.end();
    return picture;
}

AboutBox::AboutBox(const QPixmap& handPointer, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frm_about>()) {
    ui->setupUi(this);
    ui->lblTitle->setText(QString::fromUtf8(kProgramTitle));
    ui->lblVersion->setText(QStringLiteral("Version ") + VersionText());
    ui->picIcon->setPixmap(DrawProgramPicture(160, 110));
    // A cursor is made only from a real picture; otherwise the button keeps the standard pointer.
    if (!handPointer.isNull()) {
        ui->cmdOK->setCursor(QCursor(handPointer));
    }
    connect(ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    setWindowTitle(StartUpTitle());
    // Sized before centring, so that the centring works from the final frame size.
    adjustSize();
    CentreOnScreen();
}

AboutBox::~AboutBox() = default;

QString AboutBox::StartUpTitle() {
    return QString::fromUtf8(kProgramTitle) + QStringLiteral(" (32 bit) v") + VersionText();
}

void AboutBox::Form_Load() {
    setWindowTitle(StartUpTitle());
    CentreOnScreen();
}

// Every way of rejecting becomes acceptance, so the dialog always ends as accepted.
void AboutBox::reject() {
    accept();
}

void AboutBox::CentreOnScreen() {
    const QScreen* shownOn = screen();
    if (shownOn == nullptr) {
        return;
    }
    const QRect area = shownOn->availableGeometry();
    const QRect own = frameGeometry();
    // With a free area at 0,0 of 1920 x 1040 and a frame of 400 x 300, the window goes to 760,370.
    move(area.x() + (area.width() - own.width()) / 2,
         area.y() + (area.height() - own.height()) / 2);
}

}  // namespace mainwindow
