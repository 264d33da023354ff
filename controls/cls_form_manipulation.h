#pragma once

#include <QPixmap>
#include <QtGlobal>

class QWidget;

namespace controls {

enum class ShowMode { Modal, Modeless };
enum class LoadFirst { Yes, No };

// The window operations every window of the program shares: dragging a window by any part
// of its surface, showing one window centred over another, giving the clickable controls
// of a window the program's pointer pictures, and closing every other window at the end.
// It keeps nothing between calls; the program owns one instance and passes it on.
class clsFormManipulation {
public:
    virtual ~clsFormManipulation() = default;

    // Called with the button state of a mouse move: with the left button alone held, the
    // window manager moves TheForm's window with the pointer until the button is released.
    void FormDrag(QWidget& TheForm, qint16 Button);

    // Runs the child's load handler first if asked (see LoadableForm), centres the child's
    // outer frame over the parent's at the size the child is shown at (its layout's size
    // when nobody sized it), then shows it. Modal returns when the child is hidden or
    // destroyed; modeless returns at once.
    void ShowFormCentredOnForm(QWidget& parentForm, QWidget& childForm, ShowMode mode,
                               LoadFirst load);

    // Gives the push buttons, option buttons, check boxes, scroll bars and folder and file
    // lists of the window the pointer curNormal, and every spin control the custom pointer
    // with all three pictures. Other controls keep their pointers; a null picture leaves
    // the controls that would take it as they are.
    void SetDefaultCustomCursors(QWidget& window, const QPixmap& curNormal, const QPixmap& curUP,
                                 const QPixmap& curDOWN);

    // Closes every window of the application whose name differs from meForm's, shown or
    // hidden, each through its own close handling; a window that refuses stays.
    void CloseAllFormsExceptMe(QWidget& meForm);

protected:
    // Hands the window to the window manager's interactive move; false when the platform
    // cannot.
    virtual bool StartSystemMove(QWidget& form);
};

}  // namespace controls
