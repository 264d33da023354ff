/*
 * Checks the spin control's drag and drop: Qt drag events reaching the control are reported to the
 * host through the OLEDragOver and OLEDragDrop signals, whose reference arguments the host writes
 * back to decide the outcome, and a drag the control starts asks the host for data through
 * OLEStartDrag and reports its end through OLECompleteDrag. The last test covers SpinDragData on
 * its own, where a promised format is filled by a request handler on first use.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>

#include "spin_recorder.h"
#include "spincontrol/spin_drag_data.h"

using spincontrol::ctlTolv_spin;

TEST(DragAndDrop, DropModeDecidesWhetherTheControlAcceptsDrops) {
    RecordingSpin spin;
    EXPECT_FALSE(spin.acceptDrops());
    // Drop mode 1 turns acceptDrops on and 0 turns it back off.
    spin.setOLEDropMode(1);
    EXPECT_TRUE(spin.acceptDrops());
    spin.setOLEDropMode(0);
    EXPECT_FALSE(spin.acceptDrops());
}

TEST(DragAndDrop, TheHostsEffectDecidesTheDrop) {
    RecordingSpin spin;
    spin.setOLEDropMode(1);
    QMimeData data;
    data.setText(QStringLiteral("42"));
    std::vector<std::string> seen;
    // The host's answer uses 0 for refused, 1 for copy and 2 for move; both lambdas write it into
    // the effect, so changing answer between events changes the result.
    qint32 answer = 1;  // copy
    QObject::connect(&spin, &ctlTolv_spin::OLEDragOver,
                     [&](const QMimeData* d, qint32& effect, qint16& button, qint16&, float& x,
                         float& y, qint16& state) {
                         seen.push_back("over state " + std::to_string(state) + " effect " +
                                        std::to_string(effect) + " button " +
                                        std::to_string(button) + " at " + std::to_string(int(x)) +
                                        "," + std::to_string(int(y)) +
                                        (d == &data ? " same data" : " other data"));
                         effect = answer;
                     });
    QObject::connect(&spin, &ctlTolv_spin::OLEDragDrop,
                     [&](const QMimeData* d, qint32& effect, qint16&, qint16&, float&, float&) {
                         seen.push_back("drop " + d->text().toStdString());
                         effect = answer;
                     });

    // The enter is reported as an over with state 0, offered effect 3 (copy and move), button 1
    // and position 7,5; the answer 1 makes it accepted as a copy.
    QDragEnterEvent enter(QPoint(7, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&spin, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);

    // With the host answering 0 the move is reported with state 2 and then refused.
    answer = 0;  // refused at this spot
    QDragMoveEvent move(QPoint(7, 15), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&spin, &move);
    EXPECT_FALSE(move.isAccepted());

    answer = 2;  // move
    // The drop goes to OLEDragDrop only, not to OLEDragOver, and the host's answer 2 becomes
    // Qt::MoveAction.
    QDropEvent drop(QPointF(7, 15), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&spin, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::MoveAction);

    // Both over reports see the very QMimeData sent with the event, and the drop sees its text 42.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "over state 0 effect 3 button 1 at 7,5 same data",
                        "over state 2 effect 3 button 1 at 7,15 same data", "drop 42"}));
}

TEST(DragAndDrop, DragWithoutDataEndsAtOnce) {
    RecordingSpin spin;
    std::vector<qint32> completed;
    // The host allows copy but puts nothing into the data, so OLEDrag ends without a drag and
    // reports effect 0 exactly once.
    QObject::connect(&spin, &ctlTolv_spin::OLEStartDrag,
                     [](QMimeData*, qint32& allowed) { allowed = 1; });
    QObject::connect(&spin, &ctlTolv_spin::OLECompleteDrag,
                     [&](qint32& effect) { completed.push_back(effect); });
    spin.OLEDrag();
    EXPECT_EQ(completed, std::vector<qint32>{0});
}

TEST(DragAndDrop, APromisedFormatIsFilledWhenAsked) {
    spincontrol::SpinDragData data;
    data.promiseFormat(QStringLiteral("text/plain"));
    int requests = 0;
    // The handler runs when a promised format is first asked for; text/plain is format number 1.
    data.setRequestHandler([&](spincontrol::SpinDragData& d, const QString& mimeType) {
        ++requests;
        EXPECT_EQ(spincontrol::SpinDragData::FormatNumber(mimeType), 1);
        d.setText(QStringLiteral("filled"));
    });
    EXPECT_TRUE(data.hasFormat(QStringLiteral("text/plain")));
    EXPECT_EQ(data.text(), "filled");
    EXPECT_EQ(data.text(), "filled");
    // hasFormat answered true before anything was filled, and two reads of the text needed only
    // one request, so the filled text is kept.
    EXPECT_EQ(requests, 1);
}
