// Fills the result box's text from the two match totals when it opens.
#include "CResultDlg.h"

#include "ResultGrade.h"

namespace {

constexpr int kResultTemplate = 203;
constexpr int IDC_RESULT_TEXT = 1014;

} // namespace

CResultDlg::CResultDlg(int playerTotal, int computerTotal)
    : Dialog(kResultTemplate), m_nPlayerTotal(playerTotal), m_nComputerTotal(computerTotal) {}

void CResultDlg::Run(int playerTotal, int computerTotal) {
    CResultDlg(playerTotal, computerTotal).DoModal();
}

std::string CResultDlg::GetPassword() const {
    return PasswordFor(m_nPlayerTotal - m_nComputerTotal);
}

bool CResultDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetText(IDC_RESULT_TEXT, ResultText(m_nPlayerTotal, m_nComputerTotal));
    return true;
}
