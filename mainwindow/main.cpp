// Starts the desktop calculator: finds the user's decimal separator, fills the main
// window with its first-start values, runs the first calculation and shows the window.

#include <QApplication>
#include <QLocale>

#include "controls/cls_form_manipulation.h"
#include "controls/qt_feedback.h"
#include "controls/qt_file_dialogs.h"
#include "core/app_state.h"
#include "core/decimal_separator.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_model.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantrx"));

    controls::QtFeedback feedback;
    const core::DecimalSeparatorChoice separator =
        core::GetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    core::SetDecimalSeparator(separator.separator);
    if (separator.warning) {
        feedback.Message(*separator.warning, mainwindow::kProgramTitle,
                         controls::FeedbackIcon::Warning, controls::FeedbackButtons::Ok);
    }

    core::AppState app;
    mainwindow::MainWindowModel model(app);
    controls::clsFormManipulation forms;
    controls::QtFileDialogs dialogs;
    mainwindow::MainWindow window(model, feedback, forms, dialogs);
    feedback.setParentWindow(&window);
    dialogs.setParentWindow(&window);
    model.ApplyStartValues(mainwindow::StartValues{});
    window.Calculate();
    window.show();
    return QApplication::exec();
}
