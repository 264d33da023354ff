// The pointer pictures: the shipped files, and the pointers the main window's controls get.

#include <gtest/gtest.h>

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "core/app_state.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_model.h"
#include "mainwindow/pointer_pictures.h"
#include "mainwindow/slope_animation.h"
#include "spincontrol/ctl_tolv_spin.h"
#include "support/main_window_parts.h"
#include "support/recording_feedback.h"
#include "support/recording_file_dialogs.h"

namespace mainwindow {
namespace {

// Every expected picture comes from this folder through the same loader the window uses, so the
// tests compare the window against the loader's output rather than against a separate reading of
// the files.
const QString kShippedFolder = QStringLiteral(VANTRIX_SOURCE_RESOURCES);

// A file that fails to load yields a null picture here, which converts to a null image.
QImage Picture(const char* fileName) {
    return LoadPointerPicture(kShippedFolder, QLatin1String(fileName)).picture.toImage();
}

// The null check matters: without it, a control showing nothing would match any expected file that
// also failed to load, since two null images compare equal.
bool SamePicture(const QPixmap& shown, const char* fileName) {
    return !shown.isNull() && shown.toImage() == Picture(fileName);
}

// Qt sets WA_SetCursor only when a cursor was given to this widget itself; without the attribute,
// cursor() reports the one inherited from a parent.
bool ShowsPicture(const QWidget* control, const char* fileName) {
    return control->testAttribute(Qt::WA_SetCursor) &&
           SamePicture(control->cursor().pixmap(), fileName);
}

// Which neighbour of the tip, at the picture's centre, lies beyond the tip.
struct ShippedPointer {
    const char* file;
    QPoint beyondTip;
};

class ShippedPointers : public ::testing::TestWithParam<ShippedPointer> {};

// The tip pixel must be opaque and the pixel one step beyond it transparent, so the picture's
// centre really is the point of the arrow or finger; the corner must be transparent too.
TEST_P(ShippedPointers, LoadAsA32PixelPictureWhoseTipIsTheCentreAndTheFilesHotSpot) {
    const LoadedPicture loaded = LoadPointerPicture(kShippedFolder, QLatin1String(GetParam().file));
    ASSERT_TRUE(loaded.warning.isEmpty()) << loaded.warning.toStdString();
    const QImage image = loaded.picture.toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    // A cursor made from the picture alone points with its centre.
    const QPoint tip(16, 16);
    EXPECT_EQ(qAlpha(image.pixel(tip)), 255);
    EXPECT_EQ(qAlpha(image.pixel(tip + GetParam().beyondTip)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);

    // The hot spot the file itself names, for readers that keep it.
    QFile file(QDir(kShippedFolder).filePath(QLatin1String(GetParam().file)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A cursor file begins with a 6-byte header (reserved, type, count) and then the first entry:
    // width, height, colour count and a reserved byte at offsets 6 to 9, then the little-endian
    // hot spot x at 10–11 and y at 12–13.
    const QByteArray head = file.read(14);
    ASSERT_EQ(head.size(), 14);
    // Type 1 would mark an icon file, which carries no hot spot.
    EXPECT_EQ(head[2], 2) << "a cursor file";
    EXPECT_EQ(head[10] | (head[11] << 8), 16);
    EXPECT_EQ(head[12] | (head[13] << 8), 16);
}

// Upward pointers have an empty pixel above the tip (offset 0,-1); the two down arrows point
// downward, so the empty neighbour is below (0,1).
INSTANTIATE_TEST_SUITE_P(Files, ShippedPointers,
                         ::testing::Values(ShippedPointer{"HAND.cur", {0, -1}},
                                           ShippedPointer{"finger.cur", {0, -1}},
                                           ShippedPointer{"spinup.cur", {0, -1}},
                                           ShippedPointer{"spindown.cur", {0, 1}},
                                           ShippedPointer{"spinup2.cur", {0, -1}},
                                           ShippedPointer{"spindown2.cur", {0, 1}}));

// The later tests tell the two arrow pairs apart only by their pictures, so they must differ, as
// must the up and down arrows of a pair.
TEST(ShippedPointerPairs, TheSecondPairLooksDifferentFromTheFirst) {
    EXPECT_NE(Picture("spinup.cur"), Picture("spinup2.cur"));
    EXPECT_NE(Picture("spindown.cur"), Picture("spindown2.cur"));
    EXPECT_NE(Picture("spinup.cur"), Picture("spindown.cur"));
}

// The unreadable case checks only the end of the warning and that a non-empty reason comes before
// ': "', so the wording of the reason is free.
TEST(PointerFile, AMissingOrUnreadableFileGivesAWarningNamingTheFileAndTheReason) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const LoadedPicture missing = LoadPointerPicture(folder.path(), QStringLiteral("HAND.cur"));
    EXPECT_TRUE(missing.picture.isNull());
    EXPECT_EQ(missing.warning,
              QStringLiteral("File not found: \"%1\"").arg(folder.filePath("HAND.cur")));

    QFile broken(folder.filePath(QStringLiteral("finger.cur")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    const LoadedPicture unreadable =
        LoadPointerPicture(folder.path(), QStringLiteral("finger.cur"));
    EXPECT_TRUE(unreadable.picture.isNull());
    EXPECT_TRUE(unreadable.warning.endsWith(QStringLiteral(": \"%1\"").arg(broken.fileName())))
        << unreadable.warning.toStdString();
    EXPECT_GT(unreadable.warning.indexOf(QStringLiteral(": \"")), 0);
}

// The fixture builds the window for a first start with "." as decimal separator; window, feedback
// and Named come from the shared parts.
class WindowPointers : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    WindowPointers() : MainWindowParts('.') { BuildFirstStart(); }

    spincontrol::ctlTolv_spin* Spin(const char* name) const {
        return Named<spincontrol::ctlTolv_spin>(name);
    }
    // A copy of the shipped pictures without one of them.
    QString FolderWithout(const char* missing) {
        for (const char* file : {"HAND.cur", "finger.cur", "spinup.cur", "spindown.cur",
                                 "spinup2.cur", "spindown2.cur"}) {
            if (std::string(file) != missing) {
                EXPECT_TRUE(QFile::copy(QDir(kShippedFolder).filePath(QLatin1String(file)),
                                        folder.filePath(QLatin1String(file))));
            }
        }
        return folder.path();
    }

    QTemporaryDir folder;
};

TEST_F(WindowPointers, EachControlGetsThePicturesOfItsRow) {
    // An empty list means every picture loaded and nothing needs reporting.
    EXPECT_TRUE(window->SetPointers(kShippedFolder).isEmpty());

    for (const char* name :
         {"cmd_calc", "cmd_calorie_source", "opt_method_1", "opt_calorie_0", "chk_dynamo",
          "picWindVectors", "lblPedalSpeedTitle", "lblRPMPedals"}) {
        EXPECT_TRUE(ShowsPicture(Named(name), "HAND.cur")) << name;
    }
    EXPECT_TRUE(ShowsPicture(Named("cmd_exit"), "finger.cur"));
    // Text boxes and other labels keep their own pointers.
    EXPECT_EQ(Named("txt_mph")->cursor().shape(), Qt::IBeamCursor);
    for (const char* name : {"lbl_pedals_watts", "lbl_rpm"}) {
        EXPECT_FALSE(Named(name)->testAttribute(Qt::WA_SetCursor)) << name;
    }

    // The first four spin controls take the first arrow pair and the last three the second; every
    // one of them also takes the hand as its normal picture.
    struct SpinRow {
        const char* spin;
        const char* up;
        const char* down;
    };
    for (const SpinRow& row : {SpinRow{"spn_CD", "spinup.cur", "spindown.cur"},
                               SpinRow{"spn_area", "spinup.cur", "spindown.cur"},
                               SpinRow{"spn_air_density", "spinup.cur", "spindown.cur"},
                               SpinRow{"spn_humid", "spinup.cur", "spindown.cur"},
                               SpinRow{"spn_chainring", "spinup2.cur", "spindown2.cur"},
                               SpinRow{"spn_mph", "spinup2.cur", "spindown2.cur"},
                               SpinRow{"spnWindAngleDegrees", "spinup2.cur", "spindown2.cur"}}) {
        const spincontrol::ctlTolv_spin* spin = Spin(row.spin);
        // kCustomPointer makes the control show the hand and arrows set below rather than a
        // standard pointer.
        EXPECT_EQ(spin->MousePointer(), spincontrol::ctlTolv_spin::kCustomPointer) << row.spin;
        EXPECT_TRUE(SamePicture(spin->MouseIcon(), "HAND.cur")) << row.spin;
        EXPECT_TRUE(SamePicture(spin->MouseIconUP(), row.up)) << row.spin;
        EXPECT_TRUE(SamePicture(spin->MouseIconDOWN(), row.down)) << row.spin;
    }

    // Other windows take their pointers from spn_CD or spn_chainring.
    const CustomPointers fromCD = window->PointersOf(PointerSource::spn_CD);
    EXPECT_TRUE(SamePicture(fromCD.normal, "HAND.cur"));
    EXPECT_TRUE(SamePicture(fromCD.up, "spinup.cur"));
    EXPECT_TRUE(SamePicture(fromCD.down, "spindown.cur"));
    const CustomPointers fromChainring = window->PointersOf(PointerSource::spn_chainring);
    EXPECT_TRUE(SamePicture(fromChainring.up, "spinup2.cur"));
    EXPECT_TRUE(SamePicture(fromChainring.down, "spindown2.cur"));
}

TEST_F(WindowPointers, AMissingSpinPictureGivesOneWarningAndTheOtherStepsStillRun) {
    // Only spinup.cur is absent, so spindown.cur is still present in this folder.
    const QString resources = FolderWithout("spinup.cur");
    // The warnings come back to the start, which names every missing picture in one message.
    const QStringList warnings = window->SetPointers(resources);
    // SetPointers itself shows nothing; it only returns its warnings to the caller.
    EXPECT_TRUE(feedback.messages.empty());

    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings.front(),
              QStringLiteral("File not found: \"%1\"").arg(QDir(resources).filePath("spinup.cur")));

    EXPECT_TRUE(ShowsPicture(Named("cmd_calc"), "HAND.cur"));
    EXPECT_TRUE(ShowsPicture(Named("cmd_exit"), "finger.cur"));
    EXPECT_TRUE(SamePicture(Spin("spn_chainring")->MouseIconUP(), "spinup2.cur"));
    // spn_CD and its followers keep the arrows the window-wide step gave them.
    EXPECT_TRUE(SamePicture(Spin("spn_CD")->MouseIconUP(), "spinup2.cur"));
    EXPECT_TRUE(SamePicture(Spin("spn_area")->MouseIconDOWN(), "spindown2.cur"));
}

TEST_F(WindowPointers, AMissingSecondArrowStillGivesEveryButtonAndOptionTheHand) {
    // The warnings come back to the start, which names every missing picture in one message.
    const QStringList warnings = window->SetPointers(FolderWithout("spinup2.cur"));

    // Exactly one warning: the missing file is reported once although several controls would have
    // used it.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("spinup2.cur")));
    for (const char* name : {"cmd_calc", "cmd_calorie_source", "opt_method_1", "chk_dynamo"}) {
        EXPECT_TRUE(ShowsPicture(Named(name), "HAND.cur")) << name;
    }
    // The spin controls take the hand; those of spn_CD's row their own arrows too.
    EXPECT_TRUE(SamePicture(Spin("spn_mph")->MouseIcon(), "HAND.cur"));
    EXPECT_EQ(Spin("spn_mph")->MousePointer(), spincontrol::ctlTolv_spin::kCustomPointer);
    // spinup2.cur being absent does not stop spn_CD's row from getting the first pair.
    EXPECT_TRUE(SamePicture(Spin("spn_area")->MouseIconUP(), "spinup.cur"));
    EXPECT_TRUE(ShowsPicture(Named("cmd_exit"), "finger.cur"));
}

TEST_F(WindowPointers, AMissingHandLeavesStandardPointersWhereItWouldGo) {
    // The warnings come back to the start, which names every missing picture in one message.
    const QStringList warnings = window->SetPointers(FolderWithout("HAND.cur"));

    // Again one warning, though the hand would have gone to many controls.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("HAND.cur")));
    for (const char* name : {"cmd_calc", "opt_method_1", "lblPedalSpeedTitle"}) {
        EXPECT_FALSE(Named(name)->testAttribute(Qt::WA_SetCursor)) << name;
    }
    // spinup.cur is present, yet spn_CD gets no up arrow, so the spin arrows are set only together
    // with the hand.
    EXPECT_TRUE(Spin("spn_CD")->MouseIconUP().isNull());
    // The finger is loaded on its own and survives the missing hand.
    EXPECT_TRUE(ShowsPicture(Named("cmd_exit"), "finger.cur"));
}

// Every picture the window reads at the start, in the order it reads them, as paths under
// the resources folder.
QStringList PictureFiles() {
    // Six pointers, then nine animation frames (bikeani0 to bikeani8), then 32 menu pictures: 47
    // files, so the start-up message for a missing folder has 48 lines with its heading.
    QStringList files = {"HAND.cur",   "spindown2.cur", "spinup2.cur",
                         "finger.cur", "spindown.cur",  "spinup.cur"};
    for (int i = 0; i < 9; ++i) {
        files << QStringLiteral("AniBike/bikeani%1.GIF").arg(i);
    }
    // Then the menu pictures, each once, in the order of the menus, and the tyre table's.
    for (const char* picture :
         {"imgOpen",    "imgSave",       "imgPrint",      "imgForm",   "imgGraph", "imgExit",
          "imgCogwise", "imgTyre",       "imgRamp",       "imgOxygen", "imgCloud", "imgScales",
          "imgPercent", "imgHam",        "imgBanana",     "imgShoe",   "imgCrank", "imgIce",
          "imgHelp",    "imgBinoculars", "imgHelpAbout",  "imgWorld",  "imgHome",  "picBike",
          "imgBug",     "imgBin",        "imgComplaints", "imgUndo",   "imgCut",   "imgCopy",
          "imgPaste",   "imgDelete"}) {
        files << QStringLiteral("menus/%1.svg").arg(QLatin1String(picture));
    }
    return files;
}

TEST_F(WindowPointers, AStartWithoutItsPicturesShowsOneMessageNamingEveryMissingFile) {
    // The folder is never created, so every one of the 47 files reads as "File not found".
    const QString resources = folder.filePath(QStringLiteral("resources"));  // never made
    window->LoadPictures(resources);

    // All failures are gathered into a single warning box with only an Ok button, not one box per
    // file.
    ASSERT_EQ(feedback.messages.size(), 1U);
    const testsupport::RecordedMessage& message = feedback.messages.front();
    EXPECT_EQ(message.title, kProgramTitle);
    EXPECT_EQ(message.icon, controls::FeedbackIcon::Warning);
    EXPECT_EQ(message.buttons, controls::FeedbackButtons::Ok);
    const QStringList lines = QString::fromStdString(message.text).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 1 + PictureFiles().size()) << message.text;
    EXPECT_EQ(lines.front().toStdString(),
              "These pictures could not be read; the program goes on without them:");
    // One line per file, in the order they are read, each with the reason and the path.
    for (qsizetype i = 0; i < PictureFiles().size(); ++i) {
        EXPECT_EQ(lines[i + 1].toStdString(),
                  "File not found: \"" + QDir(resources).filePath(PictureFiles()[i]).toStdString() +
                      "\"");
    }
    // With the hand missing, no control gets a custom pointer, and the first animation frame stays
    // empty.
    EXPECT_FALSE(Named("cmd_calc")->testAttribute(Qt::WA_SetCursor));
    EXPECT_TRUE(window->Slope().Frame(0).isNull());
}

TEST_F(WindowPointers, AStartNamesOnlyThePicturesThatAreMissing) {
    const QString resources = FolderWithout("finger.cur");
    // QFile::copy does not create folders, so the two subfolders must exist before the frames and
    // menus are copied in.
    ASSERT_TRUE(QDir(resources).mkpath(QStringLiteral("AniBike")));
    // The menu pictures are all there, so that only the two missing files are named.
    ASSERT_TRUE(QDir(resources).mkpath(QStringLiteral("menus")));
    for (const QString& file : PictureFiles()) {
        const bool isFrameOrMenu =
            file.startsWith(QStringLiteral("AniBike")) || file.startsWith(QStringLiteral("menus"));
        // The "5.GIF" test skips only bikeani5.GIF, because the menu pictures all end in .svg.
        if (isFrameOrMenu && !file.endsWith(QStringLiteral("5.GIF"))) {
            ASSERT_TRUE(
                QFile::copy(QDir(kShippedFolder).filePath(file), QDir(resources).filePath(file)));
        }
    }
    window->LoadPictures(resources);
    ASSERT_EQ(feedback.messages.size(), 1U);
    const QStringList lines =
        QString::fromStdString(feedback.messages.front().text).split(QLatin1Char('\n'));
    // A heading plus two lines: finger.cur comes first because the pointers are read before the
    // frames.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("/finger.cur\""))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("/AniBike/bikeani5.GIF\"")))
        << lines[2].toStdString();

    // Clearing matters: otherwise the earlier message would still be counted and the last check
    // could not pass.
    feedback.Clear();
    // From the shipped folder every picture loads, so no message should be recorded.
    window->LoadPictures(kShippedFolder);
    EXPECT_TRUE(feedback.messages.empty());
}

}  // namespace
}  // namespace mainwindow
