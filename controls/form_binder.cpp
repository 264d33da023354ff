/*
 * Ties a window's QLineEdits, spin controls, labels and panels to a FormModelBase by the control
 * names the model reports, and keeps both sides in step. User input (typed text, spin signals,
 * arrow keys) becomes a model operation run through Apply. Apply then calls Refresh, which writes
 * the model's texts, limits, colours, captions and visibility back to the widgets, and PlayEvents,
 * which carries out what the model queued. Refresh raises syncing_ so that the textChanged signals
 * emitted by its own setText calls are not taken for user edits. One event filter, installed on
 * every box and on each widget given a focus-bound default button, handles key filtering, arrow
 * steps, Enter, key-up cleaning, select-on-focus and switching the default button.
 */
#include "controls/form_binder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "controls/contrast.h"
#include "controls/ctl_frame_wrap.h"
#include "controls/model_message.h"
#include "controls/named_children.h"
#include "core/key_filter.h"
#include "spincontrol/ctl_tolv_spin.h"
#include "spincontrol/ole_colour.h"

namespace controls {

namespace {

// Stands in for a model limit of 0 or less, so such a box gets the same limit a fresh QLineEdit
// has.
constexpr int kNoLengthLimit = 32767;  // QLineEdit's own default
constexpr int kArrowFlashRed = 255;
constexpr int kSpinTDThickness = 2;
// The fixed size FitNumberBoxesAndSpins gives every spin control.
constexpr int kSpinWidth = 15;
constexpr int kSpinHeight = 19;
// The Delete key types this control character on X11 and Wayland; it edits, like
// Backspace, and is no character for the key filter.
constexpr char32_t kDeleteCharacter = 0x7F;

// Passes the byte count explicitly, so the whole std::string is converted, including any embedded
// null bytes, without relying on a terminator.
QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The main Return key and the keypad Enter both count.
bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

FormBinder::FormBinder(QWidget& window, FormModelBase& model, Feedback& feedback)
    : FormBinder(window, model, feedback, NamedChildren(window)) {}

// The window becomes the QObject parent, so the binder is destroyed with the window. Boxes are
// bound first because boxes_ is indexed like the model's fields, and EditAt, EditOf and the event
// filter all depend on that.
FormBinder::FormBinder(QWidget& window, FormModelBase& model, Feedback& feedback,
                       const NamedChildren& children)
    : QObject(&window), window_(window), model_(model), feedback_(feedback) {
    BindBoxes(children);
    BindSpinControls(children);
    BindLabels(children);
    BindPanels(children);
}

// ---- binding by name ----------------------------------------------------------------------

void FormBinder::BindBoxes(const NamedChildren& children) {
    // One view per model field, at the field's own index, so a lambda's captured index addresses
    // both boxes_ and the model.
    boxes_.resize(model_.FieldCount());
    for (std::size_t index = 0; index < model_.FieldCount(); ++index) {
        const QString name = Text(std::string(model_.FieldNameAt(index)));
        auto* edit = children.Find<QLineEdit>(name);
        Q_ASSERT_X(edit != nullptr, "FormBinder", qPrintable(name));
        boxes_[index].edit = edit;
        // Key and focus events reach eventFilter before the edit sees them, which lets BoxKeyPress
        // swallow refused keys.
        edit->installEventFilter(this);
        // The typed text is recorded in shown before the model runs. If the model keeps the text,
        // ShowBoxes sees no difference and leaves the edit (and its caret) alone; if a rule
        // changes it, the new text is written back.
        connect(edit, &QLineEdit::textChanged, this, [this, index](const QString& text) {
            // Set while Refresh writes into the edits; their textChanged must not go back to the
            // model as a user edit.
            if (syncing_) {
                return;
            }
            const std::string utf8 = text.toStdString();
            boxes_[index].shown = utf8;
            // Capturing utf8 by reference is sound because Apply runs the operation before it
            // returns.
            Apply([this, index, &utf8] { model_.TextChangedAt(index, utf8); });
        });
    }
}

void FormBinder::BindSpinControls(const NamedChildren& children) {
    // Rows with an empty spin name have no spin control, so spins_ holds only the rows that have
    // one and its positions do not match field indices.
    for (std::size_t index = 0; index < model_.FieldCount(); ++index) {
        const std::string_view name = model_.SpinNameAt(index);
        if (name.empty()) {
            continue;
        }
        auto* spin = children.Find<spincontrol::ctlTolv_spin>(Text(std::string(name)));
        Q_ASSERT_X(spin != nullptr, "FormBinder", std::string(name).c_str());
        spin->setMousePointer(spincontrol::ctlTolv_spin::kCustomPointer);
        spin->setArrowFlashColor(kArrowFlashRed);
        spin->setTDThickness(kSpinTDThickness);
        // Each spin half runs through Apply, so a step refreshes the window and plays events just
        // like a typed change.
        connect(spin, &spincontrol::ctlTolv_spin::SpinUP, this,
                [this, index] { Apply([this, index] { model_.StepUpAt(index); }); });
        connect(spin, &spincontrol::ctlTolv_spin::SpinDOWN, this,
                [this, index] { Apply([this, index] { model_.StepDownAt(index); }); });
        spins_.push_back(spin);
    }
}

void FormBinder::BindLabels(const NamedChildren& children) {
    for (const NamedLabel& named : model_.NamedLabels()) {
        auto* widget = children.Find<QWidget>(Text(std::string(named.name)));
        Q_ASSERT_X(widget != nullptr, "FormBinder", std::string(named.name).c_str());
        // An empty shown makes the first ShowLabels write a non-empty caption. A sizedForBytes of
        // 0 marks a label never sized by FitLabelTo, which ShowLabels then never widens.
        labels_.push_back({widget, named.label, {}, 0});
    }
}

void FormBinder::BindPanels(const NamedChildren& children) {
    for (const NamedPanel& named : model_.NamedPanels()) {
        auto* widget = children.Find<QWidget>(Text(std::string(named.name)));
        Q_ASSERT_X(widget != nullptr, "FormBinder", std::string(named.name).c_str());
        // qobject_cast gives null for a plain widget; such a panel only has its visibility
        // followed in ShowPanels.
        panels_.push_back({widget, qobject_cast<ctlFrameWrap*>(widget), named.panel, {}});
    }
}

void FormBinder::FitNumberBoxesAndSpins() {
    const QFontMetrics metrics(window_.font());
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        if (model_.KeyRulesAt(index).filter != KeyFilter::Numeric) {
            continue;
        }
        const int maxLength = model_.BoxAt(index).maxLength;
        // For example, a limit of 10 clamps to 6, giving the width of "888888" plus 12 pixels; a
        // limit of 2 gives three eights; 0 gives five. Boxes whose filter is not Numeric keep
        // their layout width.
        const int characters = maxLength <= 0 ? 5 : std::clamp(maxLength, 3, 6);
        boxes_[index].edit->setFixedWidth(
            metrics.horizontalAdvance(QString(characters, QLatin1Char('8'))) + 12);
    }
    for (spincontrol::ctlTolv_spin* spin : spins_) {
        spin->setFixedSize(kSpinWidth, kSpinHeight);
    }
}

void FormBinder::FitLabelTo(QLabel* label, const QString& widestText) {
    const QMargins margins = label->contentsMargins();
    // The width is the text's advance plus 2 pixels plus the left and right content margins.
    // Fixing the size also fixes the maximum width that ShowLabels later compares against.
    label->setFixedSize(
        label->fontMetrics().horizontalAdvance(widestText) + 2 + margins.left() + margins.right(),
        label->sizeHint().height());
    for (LabelView& view : labels_) {
        if (view.widget == label) {
            // The size is recorded in UTF-8 bytes, because ShowLabels compares it with the
            // std::string caption's byte length.
            view.sizedForBytes = static_cast<std::size_t>(widestText.toUtf8().size());
        }
    }
}

// ---- showing the model --------------------------------------------------------------------

void FormBinder::Refresh() {
    // Restores the previous value rather than false, so a Refresh nested inside another leaves the
    // outer guard raised.
    const bool wasSyncing = std::exchange(syncing_, true);
    ShowBoxes();
    ShowLabels();
    ShowPanels();
    if (windowRefresh_) {
        // The window's own part runs last, still under syncing_, after every model text is already
        // shown.
        windowRefresh_();
    }
    syncing_ = wasSyncing;
}

void FormBinder::ShowBoxes() {
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        BoxView& view = boxes_[index];
        const TextBox& box = model_.BoxAt(index);
        int maxLength = box.maxLength > 0 ? box.maxLength : kNoLengthLimit;
        // The limit stops typing only. A longer text (a computed value, or a typed one
        // that a change of sign has put over a sign-dependent limit) is shown whole:
        // QLineEdit would cut it, and the box would no longer show the model's value.
        if (box.text.size() > static_cast<std::size_t>(maxLength)) {
            // The test counts UTF-8 bytes, but the new limit is the QString length. For example, a
            // limit of 5 and the text "123456.5" give a limit of 8.
            maxLength = std::max(maxLength, static_cast<int>(Text(box.text).size()));
        }
        // Caches the limit so setMaxLength runs only on a change; the initial -1 forces the first
        // set.
        if (view.maxLength != maxLength) {
            view.edit->setMaxLength(maxLength);
            view.maxLength = maxLength;
        }
        if (view.shown != box.text) {
            const QString text = Text(box.text);
            // Checking the edit's own text skips setText when the edit already matches, since
            // setText would move the caret and clear the undo history.
            if (view.edit->text() != text) {
                view.edit->setText(text);
            }
            view.shown = box.text;
        }
        // A view starts at the window background colour, so a box the model never colours keeps
        // the palette it was built with.
        if (view.backColour != box.backColour) {
            ShowBackColour(view, box.backColour);
        }
    }
}

void FormBinder::ShowBackColour(BoxView& view, std::uint32_t colour) {
    view.backColour = colour;
    // The desktop's own colours are the starting point, not what an earlier colour left.
    const QPalette desktop = QApplication::palette(view.edit);
    const QColor background = spincontrol::ResolveOleColour(colour, desktop);
    QColor text = desktop.color(QPalette::Active, QPalette::Text);
    if ((colour & spincontrol::kSystemColourFlag) == 0) {
        // A colour of the program's own behind the desktop's text colour: the text keeps
        // standing out (a light text of a dark desktop turns dark on cyan).
        const Rgb readable = ReadableOn({text.red(), text.green(), text.blue()},
                                        {background.red(), background.green(), background.blue()},
                                        kReadableBodyText);
        text = QColor(readable.red, readable.green, readable.blue);
    }
    QPalette palette = view.edit->palette();
    // Only the Active and Inactive groups are set; a disabled box keeps the desktop's colours.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::Text, text);
    }
    view.edit->setPalette(palette);
}

void FormBinder::ShowLabels() {
    for (LabelView& view : labels_) {
        if (view.shown != view.source->caption) {
            const QString caption = Text(view.source->caption);
            if (auto* label = qobject_cast<QLabel*>(view.widget)) {
                label->setText(caption);
            } else if (auto* button = qobject_cast<QAbstractButton*>(view.widget)) {
                button->setText(caption);
            }
            view.shown = view.source->caption;
            // Only labels sized by FitLabelTo grow. A longer caption raises the recorded size, and
            // the label is widened for good only when its size hint exceeds the fixed maximum
            // width; it never shrinks back.
            if (view.sizedForBytes > 0 && view.source->caption.size() > view.sizedForBytes) {
                view.sizedForBytes = view.source->caption.size();
                const int needed = view.widget->sizeHint().width();
                if (needed > view.widget->maximumWidth()) {
                    view.widget->setFixedWidth(needed);
                }
            }
        }
        // isVisibleTo the parent reads the widget's own shown or hidden state, so a window that is
        // not on screen yet does not cause needless setVisible calls.
        if (view.widget->isVisibleTo(view.widget->parentWidget()) != view.source->visible) {
            view.widget->setVisible(view.source->visible);
        }
    }
}

void FormBinder::ShowPanels() {
    for (PanelView& view : panels_) {
        // Only a ctlFrameWrap carries a caption and an enabled state.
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
}

// ---- playing the events -------------------------------------------------------------------

void FormBinder::PlayEvents() {
    // Taking the queue again after each batch also plays the events that answers and messages
    // queued while the batch ran, in the same call.
    for (UiEvents events = model_.TakeEvents(); !events.empty(); events = model_.TakeEvents()) {
        for (const UiEvent& event : events) {
            switch (event.kind) {
                case UiEvent::Kind::Beep:
                    feedback_.Beep();
                    break;
                case UiEvent::Kind::Message:
                    ShowMessage(event);
                    break;
                case UiEvent::Kind::Question: {
                    const FeedbackAnswer answer = ShowMessage(event);
                    // A question without onAnswer is shown and its answer dropped. With one, the
                    // answer's effects are shown at once; any events it queued wait for the next
                    // pass of the outer loop.
                    if (event.onAnswer) {
                        event.onAnswer(answer);
                        Refresh();
                    }
                    break;
                }
                case UiEvent::Kind::Focus:
                    // A name that is not a field gives null, and the event is ignored.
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
}

FeedbackAnswer FormBinder::ShowMessage(const UiEvent& event) {
    // A message box ends a held spin button, and no calculation starts while it is open.
    StopAllSpinning();
    // Restoring the old state rather than false keeps a guard held by an enclosing calculation in
    // place.
    const bool wasRunning = model_.SetCalculationGuard(true);
    const FeedbackAnswer answer = ShowModelMessage(feedback_, event);
    model_.SetCalculationGuard(wasRunning);
    return answer;
}

void FormBinder::StopAllSpinning() {
    for (spincontrol::ctlTolv_spin* spin : spins_) {
        spin->StopSpinning();
    }
}

QLineEdit* FormBinder::EditOf(std::string_view name) const {
    const std::optional<std::size_t> index = model_.IndexOf(name);
    // boxes_ has one entry per model field, so an index IndexOf returns addresses a bound edit.
    return index ? boxes_[*index].edit : nullptr;
}

// ---- the default button -------------------------------------------------------------------

void FormBinder::SetDefaultButton(QPushButton* button) {
    // The first button ever set becomes the window's own default, the one FocusMoved returns to
    // when a focus-bound widget loses the focus.
    if (windowDefaultButton_ == nullptr) {
        windowDefaultButton_ = button;
    }
    if (defaultButton_ == button) {
        return;
    }
    if (defaultButton_ != nullptr) {
        // Only one button shows as the default at a time.
        defaultButton_->setDefault(false);
    }
    defaultButton_ = button;
    defaultButton_->setDefault(true);
}

void FormBinder::UseDefaultButtonWhileFocused(QWidget* widget, QPushButton* button) {
    focusButtons_.emplace_back(widget, button);
    // Boxes already carry this filter from BindBoxes, and their focus events already reach
    // FocusMoved; any other widget gets the filter here.
    if (qobject_cast<QLineEdit*>(widget) == nullptr ||
        std::none_of(boxes_.begin(), boxes_.end(),
                     [widget](const BoxView& view) { return view.edit == widget; })) {
        widget->installEventFilter(this);
    }
}

void FormBinder::PressDefaultButton() {
    if (defaultButton_ != nullptr) {
        defaultButton_->click();
    }
}

void FormBinder::FocusMoved(QObject* watched, QEvent* event) {
    // If a widget is registered twice, the first pair found wins. Focus in switches to its button;
    // focus out returns to the window's default, if there is one.
    const auto entry = std::find_if(focusButtons_.begin(), focusButtons_.end(),
                                    [watched](const auto& pair) { return pair.first == watched; });
    if (entry == focusButtons_.end()) {
        return;
    }
    if (event->type() == QEvent::FocusIn) {
        SetDefaultButton(entry->second);
    } else if (event->type() == QEvent::FocusOut && windowDefaultButton_ != nullptr) {
        SetDefaultButton(windowDefaultButton_);
    }
}

// ---- box events ---------------------------------------------------------------------------

bool FormBinder::BoxKeyPress(std::size_t index, QLineEdit* edit, QKeyEvent* event) {
    // Order matters: arrow steps, then Enter, then shortcuts, then the key filter. Enter is taken
    // only while a default button exists; otherwise it reaches the edit.
    const KeyRules rules = model_.KeyRulesAt(index);
    // In a number box the arrow keys step; in a text box they move the caret.
    const bool isNumberBox = rules.filter == KeyFilter::Numeric;
    if (event->key() == Qt::Key_Up && isNumberBox) {
        Apply([this, index] { model_.StepUpAt(index); });
        return true;
    }
    if (event->key() == Qt::Key_Down && isNumberBox) {
        Apply([this, index] { model_.StepDownAt(index); });
        return true;
    }
    if (IsEnter(event) && defaultButton_ != nullptr) {
        PressDefaultButton();
        return true;
    }
    // Shortcuts (copy, paste, undo, select all) and keys that type nothing pass.
    if (rules.filter == KeyFilter::Free ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    // A key that types nothing, or a composed input that types several characters at once, passes
    // unfiltered.
    const QList<uint> typed = event->text().toUcs4();
    if (typed.size() != 1) {
        return false;
    }
    const char32_t key = typed.front();
    // Control characters other than Backspace, and Delete, reach the edit untouched to do their
    // editing; Backspace goes to the filter.
    if ((key < 32 && key != core::kBackspaceKey) || key == kDeleteCharacter) {
        return false;
    }
    const std::string text = edit->text().toStdString();
    // The filter sees the current text, the model's limit and the number of selected characters
    // (code points, not UTF-16 units), so it can judge what the key would replace.
    const core::BoxState state{text, model_.BoxAt(index).maxLength,
                               static_cast<std::size_t>(edit->selectedText().toUcs4().size())};
    if (core::FilterNumericKey(key, state, model_.DecimalSeparator(), rules.decimal, rules.minus) ==
        core::KeyVerdict::Pass) {
        return false;
    }
    feedback_.Beep();
    if (edit->hasSelectedText()) {
        edit->del();  // the refused key still replaces the selection, with nothing
    }
    // Returning true swallows the refused key, so the edit never inserts it.
    return true;
}

void FormBinder::BoxKeyRelease(std::size_t index, QLineEdit* edit, QKeyEvent* event) {
    // Runs only for rows with the key-up clean. Auto-repeat releases are skipped, so a held key is
    // cleaned once, on its real release.
    if (model_.KeyRulesAt(index).strip != StripOnKeyUp::Yes || event->isAutoRepeat()) {
        return;
    }
    const QList<uint> typed = event->text().toUcs4();
    // A release that carries no single character passes 0 as the key.
    const char32_t key = typed.size() == 1 ? typed.front() : 0;
    const QString shown = edit->text();
    // cursorPosition counts UTF-16 units; converting the text left of it to UCS-4 gives the caret
    // as a count of characters.
    const std::size_t caret =
        static_cast<std::size_t>(shown.left(edit->cursorPosition()).toUcs4().size());
    const core::StrippedText stripped =
        core::StripInvalidChars(key, shown.toStdString(), caret, model_.DecimalSeparator());
    // No beep means the text is left exactly as typed, caret included.
    if (stripped.beeps == 0) {
        return;
    }
    // This setText runs outside syncing_, so its textChanged sends the cleaned text to the model
    // through the handler in BindBoxes.
    edit->setText(Text(stripped.text));
    edit->setCursorPosition(static_cast<int>(stripped.caret));
    for (int i = 0; i < stripped.beeps; ++i) {
        feedback_.Beep();
    }
}

void FormBinder::BoxFocusIn(QLineEdit* edit, QFocusEvent* event) {
    // Select the whole text so that typing replaces the value. A click would put the
    // caret down after the focus arrives, so then select once the click is done.
    if (event->reason() == Qt::MouseFocusReason) {
        // With the edit as context, the queued call is dropped if the edit is destroyed before the
        // mouse press finishes.
        QTimer::singleShot(0, edit, [edit] {
            if (!edit->text().isEmpty()) {
                edit->selectAll();
            }
        });
    } else if (!edit->text().isEmpty()) {
        edit->selectAll();
    }
}

bool FormBinder::eventFilter(QObject* watched, QEvent* event) {
    // Focus events go to FocusMoved before the box checks, so a box bound to its own default
    // button both switches the button and selects its text.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        FocusMoved(watched, event);
    }
    const auto box = std::find_if(boxes_.begin(), boxes_.end(),
                                  [watched](const BoxView& view) { return view.edit == watched; });
    if (box == boxes_.end()) {
        // Widgets watched only for their default button pass every event through unchanged.
        return QObject::eventFilter(watched, event);
    }
    const auto index = static_cast<std::size_t>(box - boxes_.begin());
    switch (event->type()) {
        case QEvent::KeyPress:
            // Only key presses can be swallowed; releases and focus events always reach the edit
            // afterwards.
            return BoxKeyPress(index, box->edit, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            BoxKeyRelease(index, box->edit, static_cast<QKeyEvent*>(event));
            break;
        case QEvent::FocusIn:
            BoxFocusIn(box->edit, static_cast<QFocusEvent*>(event));
            break;
        default:
            break;
    }
    return false;
}

}  // namespace controls
