// Fills the result box's text from the two match totals when it opens.
#include "CResultDlg.h"

#include "DialogIds.h"
#include "ResultGrade.h"

CResultDlg::CResultDlg(int playerTotal, int computerTotal)
    : Dialog(IDD_RESULT), m_nPlayerTotal(playerTotal), m_nComputerTotal(computerTotal) {}

std::string CResultDlg::GetPassword() const {
    return PasswordFor(m_nPlayerTotal - m_nComputerTotal);
}

bool CResultDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetText(IDC_RESULT_TEXT, ResultText(m_nPlayerTotal, m_nComputerTotal));
    return true;
}
