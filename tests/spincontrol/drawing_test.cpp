#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <string>

#include "spin_recorder.h"
#include "spincontrol/ole_colour.h"
#include "spincontrol/polygon_raster.h"

using spincontrol::ctlTolv_spin;

namespace {

// The picture as rows of letters: L light, S shade, B back, A arrow, F flash, ? other.
std::string Letters(const QImage& image) {
    std::string out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            switch (image.pixel(x, y) & 0xFFFFFF) {
                case 0xFFFFFF: out += 'L'; break;
                case 0x808080: out += 'S'; break;
                case 0xC8C8C8: out += 'B'; break;
                case 0x0000FF: out += 'A'; break;
                case 0xFF0000: out += 'F'; break;
                default: out += '?';
            }
        }
        out += '\n';
    }
    return out;
}

char At(const QImage& image, int x, int y) {
    return Letters(image.copy(x, y, 1, 1))[0];
}

// The program's usual control: 15 x 19 pixels, upright, a 3-D edge of 2.
// Arrows: up (3,7) (11,7) (7,4), down (3,11) (11,11) (7,14). Rows 8 to 10 keep the
// background. The light band ends at (1,16) and meets the shade band in the corners.
const std::string kUpright15x19 =
    "LLLLLLLLLLLLLLL\n"
    "LLLLLLLLLLLLLLS\n"
    "LLBBBBBBBBBBBSS\n"
    "LLBBBBBBBBBBBSS\n"
    "LLBBBBBABBBBBSS\n"
    "LLBBBAAAAABBBSS\n"
    "LLBBAAAAAAABBSS\n"
    "LLBAAAAAAAAABSS\n"
    "LLBBBBBBBBBBBSS\n"
    "LLBBBBBBBBBBBSS\n"
    "LLBBBBBBBBBBBSS\n"
    "LLBAAAAAAAAABSS\n"
    "LLBBAAAAAAABBSS\n"
    "LLBBBBAAABBBBSS\n"
    "LLBBBBBABBBBBSS\n"
    "LLBBBBBBBBBBBSS\n"
    "LLBBBBBBBBBBBSS\n"
    "LSSSSSSSSSSSSSS\n"
    "LSSSSSSSSSSSSSS\n";

// 25 x 15 across, edge 2: down arrow on the left (3,7) (10,3) (10,12), up arrow on the
// right (22,7) (14,3) (14,12). The ground triangles share the arrows' slanted edges and
// tips and are drawn after them, so those pixels take the ground colour. Columns 11 to 13
// keep the background.
const std::string kAcross25x15 =
    "LLLLLLLLLLLLLLLLLLLLLLLLL\n"
    "LLLLLLLLLLLLLLLLLLLLLLLLS\n"
    "LLBBBBBBBBBBBBBBBBBBBBBSS\n"
    "LLBBBBBBBBBBBBBBBBBBBBBSS\n"
    "LLBBBBBBBBABBBAABBBBBBBSS\n"
    "LLBBBBBBAAABBBAAAABBBBBSS\n"
    "LLBBBBAAAAABBBAAAAAABBBSS\n"
    "LLBBAAAAAAABBBAAAAAAAABSS\n"
    "LLBBBBAAAAABBBAAAAAABBBSS\n"
    "LLBBBBBAAAABBBAAAABBBBBSS\n"
    "LLBBBBBBAAABBBAAABBBBBBSS\n"
    "LLBBBBBBBBABBBABBBBBBBBSS\n"
    "LLBBBBBBBBBBBBBBBBBBBBBSS\n"
    "LSSSSSSSSSSSSSSSSSSSSSSSS\n"
    "LSSSSSSSSSSSSSSSSSSSSSSSS\n";

struct PictureFixture : ::testing::Test {
    RecordingSpin upright{15, 19};

    void SetUp() override {
        upright.setTDThickness(2);
        UseTestColours(upright);
    }
};

}  // namespace

TEST_F(PictureFixture, UprightControlMatchesItsPixelMap) {
    const QImage picture = upright.Picture();
    EXPECT_EQ(Letters(picture), kUpright15x19);
    // The listed corners of both bands and both arrows, one by one for a readable failure.
    for (auto [x, y] : {std::pair{0, 18}, {0, 0}, {14, 0}, {12, 1}, {1, 1}, {1, 16}}) {
        EXPECT_EQ(At(picture, x, y), 'L') << x << "," << y;
    }
    for (auto [x, y] : {std::pair{14, 18}, {14, 1}, {13, 2}, {13, 17}, {2, 17}}) {
        EXPECT_EQ(At(picture, x, y), 'S') << x << "," << y;
    }
    for (auto [x, y] : {std::pair{3, 7}, {11, 7}, {7, 4}, {3, 11}, {11, 11}, {7, 14}}) {
        EXPECT_EQ(At(picture, x, y), 'A') << x << "," << y;
    }
}

TEST(Picture, AcrossControlMatchesItsPixelMap) {
    RecordingSpin across(25, 15);
    across.setTDThickness(2);
    across.setSpinOrientation(ctlTolv_spin::Horiz);
    UseTestColours(across);
    EXPECT_EQ(Letters(across.Picture()), kAcross25x15);
}

TEST_F(PictureFixture, TickFlashesThePressedHalfAndAlternatesItsLook) {
    upright.Press({7, 5}, Qt::LeftButton, Qt::LeftButton);
    // First step: lit look, arrow in the flash colour, ground corners in the arrow colour.
    QImage lit = upright.Picture();
    EXPECT_EQ(At(lit, 7, 6), 'F');
    EXPECT_EQ(At(lit, 7, 4), 'F');
    for (auto [x, y] : {std::pair{2, 2}, {2, 7}, {7, 2}, {12, 2}, {12, 7}}) {
        EXPECT_EQ(At(lit, x, y), 'A') << "ground " << x << "," << y;
    }
    // The other half stays plain; the background between the halves is untouched.
    EXPECT_EQ(Letters(lit.copy(0, 8, 15, 11)), kUpright15x19.substr(8 * 16));

    upright.Tick();  // plain look
    EXPECT_EQ(Letters(upright.Picture()), kUpright15x19);
    upright.Tick();  // lit again
    EXPECT_EQ(At(upright.Picture(), 7, 6), 'F');
    EXPECT_EQ(At(upright.Picture(), 2, 2), 'A');

    upright.ReleaseAt({7, 5}, Qt::LeftButton);
    EXPECT_EQ(Letters(upright.Picture()), kUpright15x19);
}

TEST_F(PictureFixture, FlashPhaseRunsOnFromPressToPress) {
    // One step leaves the phase at "plain next"; the next press's first step still shows
    // the flash arrow, but on the plain ground.
    upright.Press({7, 15}, Qt::LeftButton, Qt::LeftButton);
    upright.ReleaseAt({7, 15}, Qt::LeftButton);
    upright.Press({7, 15}, Qt::LeftButton, Qt::LeftButton);
    const QImage picture = upright.Picture();
    EXPECT_EQ(At(picture, 7, 12), 'F');
    EXPECT_EQ(At(picture, 2, 16), 'B');
    EXPECT_EQ(At(picture, 12, 11), 'B');
}

TEST_F(PictureFixture, ThicknessAndFlashColourShowOnlyAtTheNextRedraw) {
    upright.setTDThickness(4);
    upright.setArrowFlashColor(0x0000FF00);
    EXPECT_EQ(Letters(upright.Picture()), kUpright15x19);
    upright.setArrowColor(kArrow);  // a redrawing setter
    EXPECT_NE(Letters(upright.Picture()), kUpright15x19);
    EXPECT_EQ(At(upright.Picture(), 3, 3), 'L');
}

TEST(Picture, EdgeOfZeroOrLessDrawsNoBands) {
    for (int thickness : {0, -3}) {
        RecordingSpin spin(15, 19);
        spin.setTDThickness(thickness);
        UseTestColours(spin);
        const std::string letters = Letters(spin.Picture());
        EXPECT_EQ(letters.find('L'), std::string::npos) << thickness;
        EXPECT_EQ(letters.find('S'), std::string::npos) << thickness;
        EXPECT_NE(letters.find('A'), std::string::npos) << thickness;
    }
}

TEST(Picture, SystemColoursComeFromThePalette) {
    RecordingSpin spin(15, 19);
    spin.setTDThickness(2);
    QPalette palette = spin.palette();
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::Light, QColor(250, 240, 230));
    palette.setColor(QPalette::Dark, QColor(90, 80, 70));
    palette.setColor(QPalette::WindowText, QColor(1, 2, 3));
    spin.setPalette(palette);  // the defaults are all system colours
    const QImage picture = spin.Picture();
    EXPECT_EQ(QColor(picture.pixel(7, 9)), QColor(10, 20, 30));
    EXPECT_EQ(QColor(picture.pixel(0, 0)), QColor(250, 240, 230));
    EXPECT_EQ(QColor(picture.pixel(14, 18)), QColor(90, 80, 70));
    EXPECT_EQ(QColor(picture.pixel(7, 6)), QColor(1, 2, 3));
}

TEST(OleColour, PlainValuesAreBlueGreenRed) {
    const QPalette palette;
    EXPECT_EQ(spincontrol::ResolveOleColour(0x00332211, palette), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(spincontrol::ResolveOleColour(255, palette), QColor(255, 0, 0));
    EXPECT_EQ(spincontrol::ResolveOleColour(0x800000FF, palette), QColor(Qt::black));
}

TEST(Picture, FarOutThicknessesAndTinySizesDrawWithoutFault) {
    for (auto [w, h, t] : {std::tuple{15, 19, 32767}, {15, 19, -32768}, {0, 0, 2}, {1, 1, 2},
                           {2, 3, 1}, {400, 300, 32767}}) {
        RecordingSpin spin(w, h);
        spin.setTDThickness(t);
        spin.setBackColor(kBack);  // redraws with the new thickness
        spin.Press({w / 2.0, h / 2.0}, Qt::LeftButton, Qt::LeftButton);
        spin.ReleaseAt({w / 2.0, h / 2.0}, Qt::LeftButton);
        EXPECT_EQ(spin.Picture().size(), QSize(w, h));
    }
}

TEST(Raster, OutlineTiesLightTheUpperOrLeftPixel) {
    struct Case {
        spincontrol::PixelPolygon polygon;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        // A shallow edge through (1, 0.5): the upper pixel of column 1.
        {{{0, 0}, {2, 1}}, {"XX.", "..X"}},
        // A steep edge through (0.5, 1): the left pixel of row 1.
        {{{0, 0}, {1, 2}}, {"X.", "X.", ".X"}},
        // A filled triangle with a vertex outside the surface.
        {{{0, 0}, {5, 0}, {0, 3}}, {"XXXX", "XXXX", "XXX."}},
    };
    for (const Case& c : cases) {
        const int width = static_cast<int>(c.rows[0].size());
        const int height = static_cast<int>(c.rows.size());
        std::vector<std::string> got(height, std::string(width, '.'));
        spincontrol::RasterizePolygon(c.polygon, width, height, [&](int y, int from, int to) {
            for (int x = from; x <= to; ++x) got[y][x] = 'X';
        });
        EXPECT_EQ(got, c.rows);
    }
}
