// Dialogs on QDialog: controls placed from the template in dialog units, events routed by id.
#include "Dialog.h"

#include "MessageBox.h"
#include "Picture.h"
#include "qt/DesktopSession.h"
#include "qt/DialogTemplate.h"
#include "qt/ModalOwner.h"
#include "qt/PictureImpl.h"
#include "qt/UiFonts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <qdrawutil.h>

#include <algorithm>
#include <map>

namespace {

// Dialog units from the dialog font, as classic dialogs measure them: a quarter of the
// average character width across, an eighth of the character height down.
struct DialogUnits {
    int baseX = 1, baseY = 1;
    // Adding half the divisor rounds to the nearest pixel: with baseX 7, 10 units give (70 + 2) /
    // 4 = 18.
    int X(int units) const { return (units * baseX + 2) / 4; }
    int Y(int units) const { return (units * baseY + 4) / 8; }
};

// The template's point size at the classic 96 dots per inch, times the zoom boxes are shown at;
// the program's own face stands in for the face the template names.
QFont DialogFont(const DialogTemplate& dialogTemplate, int zoom) {
    QFont font;
    font.setFamilies(UiFontFamilies());
    // Rounded before the zoom, so a zoomed font is an exact multiple: 8 points give 804 / 72 = 11
    // pixels, and 22 at zoom 2.
    font.setPixelSize((dialogTemplate.fontPoints * 96 + 36) / 72 * zoom);
    return font;
}

DialogUnits UnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int extent = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The sample has 52 letters, so extent / 26 is twice the average width, and the rest halves
    // it, rounding up: an extent of 390 gives 15, then 8.
    return {(extent / 26 + 1) / 2, metrics.height()};
}

// Finds a flag written as key=value and gives the part after the sign: for the key bitmap,
// "bitmap=12" gives "12". Without such a flag the result is empty.
QString FlagValue(const DialogControl& control, const QString& key) {
    for (const QString& flag : control.flags)
        if (flag.startsWith(key + u'='))
            return flag.mid(key.size() + 1);
    return {};
}

// Classic radio buttons and check boxes take a click anywhere on their rectangle, not only
// on the mark and the text.
template <typename Button> class WholeAreaButton : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

} // namespace

// Turns Qt's events into calls on the Dialog that owns it. It decides nothing about closing: the
// box ends when the Dialog calls EndDialog.
class DialogWidget : public QDialog {
public:
    DialogWidget(Dialog::Impl& owner, bool framed, QWidget* parent)
        : QDialog(parent), m_owner(owner), m_framed(framed) {}

protected:
    void reject() override;
    void accept() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Dialog::Impl& m_owner;
    bool m_framed;
};

// What a Dialog keeps about its box. The widget owns the controls, timers and button groups as its
// children, and DoModal owns the widget, so the pointers here only borrow and must not be deleted.
struct Dialog::Impl {
    Impl(Dialog& owner, int templateId) : self(owner), templateId(templateId) {}

    bool Build(const DialogTemplate& dialogTemplate, QWidget* parent);
    QWidget* AddControl(const DialogControl& control, const DialogUnits& units);
    QWidget* MakePicture(const DialogControl& control, const DialogUnits& units);
    QWidget* MakeText(const DialogControl& control);
    QWidget* MakeGroup(const DialogControl& control);
    QWidget* MakePushButton(const DialogControl& control);
    QWidget* MakeChoice(const DialogControl& control);
    QWidget* MakeSlider(const DialogControl& control);
    // Null both for an unknown id and for a control of another class, which lets SetText and Text
    // try one class after another.
    template <typename T> T* Control(int id) const {
        const auto found = controls.find(id);
        return found == controls.end() ? nullptr : dynamic_cast<T*>(found->second);
    }

    Dialog& self;
    int templateId;
    DialogWidget* widget = nullptr;
    std::map<int, QWidget*> controls;
    std::map<int, QTimer*> timers;
    // The set that the next radio button joins while the box is being built.
    QButtonGroup* radioGroup = nullptr;
    // Stays invalid until a picture is placed at the origin; Build then uses it as the size of the
    // box.
    QSize pictureSize;
    int zoom = 1;
};

// Qt calls this for Escape and for the window's close button. The base version is not called, so a
// Dialog whose OnCommand ignores IDCANCEL stays open.
void DialogWidget::reject() {
    m_owner.self.OnCommand(IDCANCEL);
}
void DialogWidget::accept() {
    m_owner.self.OnCommand(IDOK);
}

// Enter presses the push button that has the focus, else the default button, as classic
// dialogs do; a box without a default button takes it as OK.
void DialogWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    auto* pressed = qobject_cast<QPushButton*>(focusWidget());
    if (!pressed) {
        const auto buttons = findChildren<QPushButton*>();
        const auto isDefault = [](QPushButton* b) { return b->isDefault(); };
        const auto found = std::find_if(buttons.begin(), buttons.end(), isDefault);
        pressed = found == buttons.end() ? nullptr : *found;
    }
    // A disabled button still counts as found, so Enter then does nothing instead of being taken
    // as OK.
    if (!pressed)
        accept();
    else if (pressed->isEnabled())
        pressed->click();
}

// The position is in the widget's pixels, not in dialog units. A press on a child that ignores it,
// such as a plain label, arrives here as well.
void DialogWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_owner.self.OnLButtonDown(event->position().toPoint().x(),
                                   event->position().toPoint().y());
    // Still valid if the handler has ended the dialog: done only hides the box, and DoModal
    // destroys it after exec returns.
    QDialog::mousePressEvent(event);
}

void DialogWidget::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!m_framed)
        return;
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

// The picture is shown at its natural size times the zoom, drawn from the set for the device
// pixels that size covers on the dialog's screen.
QWidget* Dialog::Impl::MakePicture(const DialogControl& control, const DialogUnits& units) {
    auto* label = new QLabel(widget);
    Picture picture;
    picture.Load(FlagValue(control, QStringLiteral("bitmap")).toInt());
    const double ratio = widget->devicePixelRatioF();
    QPixmap pixmap;
    if (picture.IsLoaded()) {
        // At zoom 2 on a screen with ratio 1.5 this asks for scale 3; marking the pixmap with 1.5
        // then makes Qt show it at twice its natural size, in sharp device pixels.
        pixmap = QPixmap::fromImage(picture.impl().AtScale(zoom * ratio));
        pixmap.setDevicePixelRatio(ratio);
    }
    label->setPixmap(pixmap);
    // Only the position comes from the template; its width and height are not used for a picture.
    const QSize size = QSize(picture.Width(), picture.Height()) * zoom;
    label->setGeometry(QRect(QPoint(units.X(control.x), units.Y(control.y)), size));
    // A picture in the top left corner is taken as the one that fills the box. If several lie
    // there, the last one sets the size.
    if (control.x == 0 && control.y == 0)
        pictureSize = size;
    return label;
}

QWidget* Dialog::Impl::MakeText(const DialogControl& control) {
    auto* label = new QLabel(control.text, widget);
    const bool centred = control.flags.contains(u"center");
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) |
                        (control.flags.contains(u"vcenter") ? Qt::AlignVCenter : Qt::AlignTop));
    // A left-aligned static text breaks its lines at words, as the classic one does.
    label->setWordWrap(!centred);
    if (control.flags.contains(u"selectable"))
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

QWidget* Dialog::Impl::MakeGroup(const DialogControl& control) {
    auto* group = new QGroupBox(control.text, widget);
    // The frame lies behind the buttons it surrounds and takes none of their clicks.
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Puts the frame below the controls made before it; those made later are stacked above it
    // anyway.
    group->lower();
    return group;
}

QWidget* Dialog::Impl::MakePushButton(const DialogControl& control) {
    auto* button = new QPushButton(control.text, widget);
    // An auto-default button would become the default whenever it gets the focus; turned off, the
    // template's own choice stays.
    button->setAutoDefault(false);
    button->setDefault(control.kind == u"defbutton");
    // With widget as the context, the connection ends when the box is destroyed. The id is copied
    // into the handler.
    QObject::connect(button, &QPushButton::clicked, widget,
                     [this, id = control.id] { self.OnCommand(id); });
    return button;
}

QWidget* Dialog::Impl::MakeChoice(const DialogControl& control) {
    QAbstractButton* button = nullptr;
    if (control.kind == u"radio") {
        button = new WholeAreaButton<QRadioButton>(control.text, widget);
        // The "group" flag starts a new exclusive set: of four radio buttons with the flag on the
        // first and third, the first two form one set and the last two another. Without these sets
        // Qt would let only one of all the box's radio buttons be checked.
        if (!radioGroup || control.flags.contains(u"group"))
            radioGroup = new QButtonGroup(widget);
        radioGroup->addButton(button);
    } else {
        button = new WholeAreaButton<QCheckBox>(control.text, widget);
    }
    // clicked is not sent by setChecked, so Check changes a button without causing a command.
    QObject::connect(button, &QAbstractButton::clicked, widget,
                     [this, id = control.id] { self.OnCommand(id); });
    return button;
}

QWidget* Dialog::Impl::MakeSlider(const DialogControl& control) {
    auto* slider = new QSlider(Qt::Horizontal, widget);
    slider->setTickPosition(control.flags.contains(u"ticks") ? QSlider::TicksAbove
                                                             : QSlider::NoTicks);
    slider->setTickInterval(1);
    // A page key moves the slider by one position, not by Qt's default of ten.
    slider->setPageStep(1);
    // valueChanged comes from the program's changes as well as the user's, which is why SetRange
    // and SetPos block signals.
    QObject::connect(slider, &QSlider::valueChanged, widget,
                     [this, id = control.id](int position) { self.OnHScroll(id, position); });
    return slider;
}

QWidget* Dialog::Impl::AddControl(const DialogControl& control, const DialogUnits& units) {
    const QString& kind = control.kind;
    // Returns early because a picture sets its own geometry, which the common placing below would
    // overwrite.
    if (kind == u"picture")
        return MakePicture(control, units);
    // Stays null for an unknown kind, which makes Build fail and DoModal return -1.
    QWidget* created = nullptr;
    if (kind == u"text")
        created = MakeText(control);
    else if (kind == u"group")
        created = MakeGroup(control);
    else if (kind == u"button" || kind == u"defbutton")
        created = MakePushButton(control);
    else if (kind == u"radio" || kind == u"check")
        created = MakeChoice(control);
    else if (kind == u"slider")
        created = MakeSlider(control);
    if (created)
        created->setGeometry(units.X(control.x), units.Y(control.y), units.X(control.width),
                             units.Y(control.height));
    return created;
}

bool Dialog::Impl::Build(const DialogTemplate& dialogTemplate, QWidget* parent) {
    const bool popup = dialogTemplate.style != u"caption";
    // Only "modalframe" gets the drawn panel; any other style except "caption" is a frameless
    // window without it.
    widget = new DialogWidget(*this, dialogTemplate.style == u"modalframe", parent);
    if (popup)
        widget->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    else
        // A dialog offers no minimise or maximise button; the hint must be customised to say so.
        widget->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    KeepBoxShown(*widget);
    widget->setWindowTitle(dialogTemplate.caption);
    // Must be known before the font is made and the controls are added: the dialog units are
    // measured from the zoomed font, so positions and sizes grow with it, and MakePicture reads it
    // directly.
    zoom = BoxZoom();
    const QFont font = DialogFont(dialogTemplate, zoom);
    widget->setFont(font);
    const DialogUnits units = UnitsOf(font);
    for (const DialogControl& control : dialogTemplate.controls) {
        QWidget* created = AddControl(control, units);
        if (!created)
            return false;
        // An id of -1 marks a control that the program cannot reach by id. If an id occurs twice,
        // the later control is the one found.
        if (control.id != -1)
            controls[control.id] = created;
    }
    // A picture that fills the box gives the box its natural size.
    const QSize size = pictureSize.isValid()
                           ? pictureSize
                           : QSize(units.X(dialogTemplate.width), units.Y(dialogTemplate.height));
    widget->setFixedSize(size);
    return true;
}

Dialog::Dialog(int templateId) : m_impl(std::make_unique<Impl>(*this, templateId)) {}
Dialog::~Dialog() = default;

// Builds the box afresh from its template, runs it and returns the value given to EndDialog, or -1
// when the template cannot be loaded or built.
int Dialog::DoModal() {
    const auto dialogTemplate = LoadDialogTemplate(m_impl->templateId);
    if (!dialogTemplate)
        return -1;
    const ModalOwner owner;
    std::unique_ptr<DialogWidget> widget;
    const bool built = m_impl->Build(*dialogTemplate, owner.Window());
    // Taken over before the result is looked at, so a half-built box is deleted too. Declared
    // after owner, the box is also destroyed before it.
    widget.reset(m_impl->widget);
    if (!built)
        return -1;
    // The controls exist by now but the box is not yet shown, so they can be filled in here
    // without the user seeing them change.
    OnInitDialog();
    owner.Centre(*widget);
    const int result = widget->exec();
    // The timer objects go with the widget; stopping them and emptying the maps leaves no pointer
    // to a deleted child.
    for (auto& [id, timer] : m_impl->timers)
        timer->stop();
    m_impl->timers.clear();
    m_impl->controls.clear();
    m_impl->radioGroup = nullptr;
    // From here on EndDialog and SetTimer do nothing, and the control functions find no control,
    // until DoModal builds the box again.
    m_impl->widget = nullptr;
    return result;
}

// done hides the box and makes exec return result, which DoModal passes on.
void Dialog::EndDialog(int result) {
    if (m_impl->widget)
        m_impl->widget->done(result);
}

// OK and Cancel close the box with their own id as the result; other ids have no effect here.
void Dialog::OnCommand(int controlId) {
    if (controlId == IDOK || controlId == IDCANCEL)
        EndDialog(controlId);
}

void Dialog::SetTimer(int timerId, int ms) {
    if (!m_impl->widget)
        return;
    // A new id gets a null entry, filled in below. A known id keeps its timer, so setting it again
    // restarts it with the new interval instead of adding a second one.
    QTimer*& timer = m_impl->timers[timerId];
    if (!timer) {
        timer = new QTimer(m_impl->widget);
        timer->setObjectName(QStringLiteral("timer%1").arg(timerId));
        // A coarse timer may fire a twentieth of its interval early or late.
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, m_impl->widget,
                         [this, timerId] { OnTimer(timerId); });
    }
    timer->start(ms);
}

// The stopped timer stays in the map, where a later SetTimer with this id finds it and starts it
// again.
void Dialog::KillTimer(int timerId) {
    const auto found = m_impl->timers.find(timerId);
    if (found != m_impl->timers.end())
        found->second->stop();
}

void Dialog::EnableControl(int controlId, bool enabled) {
    if (auto* control = m_impl->Control<QWidget>(controlId))
        control->setEnabled(enabled);
}

// Sets a label's text, a button's caption or a group's title; a slider or an unknown id is left
// alone.
void Dialog::SetText(int controlId, const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (auto* label = m_impl->Control<QLabel>(controlId))
        label->setText(value);
    else if (auto* button = m_impl->Control<QAbstractButton>(controlId))
        button->setText(value);
    else if (auto* group = m_impl->Control<QGroupBox>(controlId))
        group->setTitle(value);
}

std::string Dialog::Text(int controlId) const {
    if (auto* label = m_impl->Control<QLabel>(controlId))
        return label->text().toStdString();
    if (auto* button = m_impl->Control<QAbstractButton>(controlId))
        return button->text().toStdString();
    if (auto* group = m_impl->Control<QGroupBox>(controlId))
        return group->title().toStdString();
    return {};
}

void Dialog::Check(int controlId, bool checked) {
    if (auto* button = m_impl->Control<QAbstractButton>(controlId)) {
        // A push button is not checkable at first, and setChecked would have no effect on it. The
        // checked radio button of a set cannot be unchecked this way; check another one of the set
        // instead.
        button->setCheckable(true);
        button->setChecked(checked);
    }
}

bool Dialog::IsChecked(int controlId) const {
    const auto* button = m_impl->Control<QAbstractButton>(controlId);
    return button && button->isChecked();
}

// Setting a slider from the program sends no scroll notification, as on the classic trackbar.
void Dialog::SetRange(int controlId, int minimum, int maximum) {
    if (auto* slider = m_impl->Control<QSlider>(controlId)) {
        const QSignalBlocker quiet(slider);
        // Moves a position outside the new range to its nearest end, also silently: position 0
        // becomes 1 under a range of 1 to 5.
        slider->setRange(minimum, maximum);
    }
}

void Dialog::SetPos(int controlId, int position) {
    if (auto* slider = m_impl->Control<QSlider>(controlId)) {
        const QSignalBlocker quiet(slider);
        // The value is held within the current range, so SetRange must come first: under Qt's
        // default of 0 to 99, a position of 150 would end as 99.
        slider->setValue(position);
    }
}

int Dialog::Pos(int controlId) const {
    const auto* slider = m_impl->Control<QSlider>(controlId);
    // 0 can be a real position or mean that the id names no slider.
    return slider ? slider->value() : 0;
}
