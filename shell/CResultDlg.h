// The result box after a won or drawn match against the strongest computer: score, rank, password.
#pragma once

#include "Dialog.h"

#include <string>

class CResultDlg : public Dialog {
public:
    // The person's match total (side 0) and the computer's (side 1); the first is never smaller.
    CResultDlg(int playerTotal, int computerTotal);

    std::string GetPassword() const;

protected:
    bool OnInitDialog() override;

private:
    int m_nPlayerTotal;
    int m_nComputerTotal;
};
