// The title box: a timer closes the splash, a click closes the About box.
#include "CTitleDlg.h"

#include "DialogIds.h"
#include "MessageBox.h"

CTitleDlg::CTitleDlg(int mode) : Dialog(IDD_TITLE), m_nMode(mode) {}

bool CTitleDlg::OnInitDialog() {
    if (m_nMode == kSplashMode)
        SetTimer(kSplashTimer, kSplashMs);
    return true;
}

void CTitleDlg::OnTimer(int timerId) {
    KillTimer(timerId);
    EndDialog(IDOK);
}

void CTitleDlg::OnLButtonDown(int, int) {
    if (m_nMode == kAboutMode)
        EndDialog(IDOK);
}
