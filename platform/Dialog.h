// Modal dialogs built from the program's dialog templates, with their controls addressed by id.
#pragma once

#include <memory>
#include <string>

class Dialog {
public:
    // The template is read from the program's resources when the dialog runs.
    explicit Dialog(int templateId);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Runs the dialog's own message loop; gives the result passed to EndDialog, or -1 when
    // the template cannot be read.
    int DoModal();
    void EndDialog(int result);

    struct Impl;
    Impl& impl() { return *m_impl; }

protected:
    // Called once the controls exist and before the dialog shows.
    virtual bool OnInitDialog() { return true; }
    // A push button, radio button or check box was clicked. The default closes the dialog
    // for IDOK and IDCANCEL; Enter and Esc arrive here as IDOK and IDCANCEL, and the close
    // box as IDCANCEL.
    virtual void OnCommand(int controlId);
    // A slider moved to a new position.
    virtual void OnHScroll(int /*controlId*/, int /*position*/) {}
    // The left button was pressed on the dialog, in pixels from its top-left corner.
    virtual void OnLButtonDown(int /*x*/, int /*y*/) {}
    virtual void OnTimer(int /*timerId*/) {}

    void SetTimer(int timerId, int ms);
    void KillTimer(int timerId);

    void EnableControl(int controlId, bool enabled);
    void SetText(int controlId, const std::string& text);
    std::string Text(int controlId) const;
    void Check(int controlId, bool checked);
    bool IsChecked(int controlId) const;
    void SetRange(int controlId, int minimum, int maximum);
    void SetPos(int controlId, int position);
    int Pos(int controlId) const;

private:
    friend class DialogWidget;
    std::unique_ptr<Impl> m_impl;
};
