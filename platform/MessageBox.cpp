// Message boxes on QMessageBox, captioned with the application's title.
#include "MessageBox.h"

#include "Application.h"
#include "qt/DesktopSession.h"
#include "qt/ModalOwner.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon ToQIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

int MessageBox(const std::string& text, MessageButtons buttons, MessageIcon icon) {
    const ModalOwner owner;
    QMessageBox box(ToQIcon(icon), QString::fromStdString(Application::Title()),
                    QString::fromStdString(text),
                    buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                        : QMessageBox::Ok,
                    owner.Window());
    box.setEscapeButton(buttons == MessageButtons::OkCancel ? QMessageBox::Cancel
                                                            : QMessageBox::Ok);
    // The text holds names from outside, a file's among them, which are shown as they are:
    // never read as markup that could restyle the message or offer a link.
    box.setTextFormat(Qt::PlainText);
    // The text grows with the main window's zoom; the layout grows around it.
    QFont font = box.font();
    font.setPointSizeF(font.pointSizeF() * BoxZoom());
    box.setFont(font);
    KeepBoxShown(box);
    owner.Centre(box);
    return box.exec() == QMessageBox::Ok ? IDOK : IDCANCEL;
}
