#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace spincontrol {

class ctlTolv_spin;

// A few number fields, each stepped by a spin control beside it, to look at by hand.
class DemoWindow : public QWidget {
    Q_OBJECT
public:
    explicit DemoWindow(QWidget* parent = nullptr);

private:
    struct Field {
        QLineEdit* box;
        double step;
        double low;
        double high;
        int decimals;
    };
    ctlTolv_spin* AddField(const QString& caption, const QString& objectName, double value,
                           Field field);
    void Step(const Field& field, double direction);
    void OpenProperties();

    ctlTolv_spin* lastPressed = nullptr;
    QLabel* status;
    int steps = 0;
};

}  // namespace spincontrol
