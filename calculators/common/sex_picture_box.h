#pragma once

// The picture box beside a body calculator's sex button: it keeps the symbol drawn into it
// and acts as the button when clicked.

#include <QColor>
#include <QLabel>
#include <string_view>

class QMouseEvent;

namespace calculators::common {

class SexPictureBox : public QLabel {
    Q_OBJECT

public:
    explicit SexPictureBox(QWidget* parent = nullptr);

    // The pen the last symbol was drawn with; a text that is neither sex draws with it.
    QColor PenColour() const { return pen_; }
    void SetPenColour(const QColor& pen) { pen_ = pen; }
    // The program's hand pointer over the picture; a null picture leaves the pointer.
    void SetHandPointer(const QPixmap& hand);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor pen_ = Qt::black;
};

// Clears the picture to the button face and draws the symbol of that sex over its whole
// client area, with a one-pixel pen; the circle is filled with the button face.
void drawSexPicture(std::string_view sex, SexPictureBox& picture);

}  // namespace calculators::common
