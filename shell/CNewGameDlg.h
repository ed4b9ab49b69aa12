// The New Game box: chooses the kind of match, level, rounds, undo and navigation, writing the
// view's settings at once.
#pragma once

#include "Dialog.h"

class CNewGameDlg : public Dialog {
public:
    // The four settings belong to the view; every change in a control is written into them.
    CNewGameDlg(int* pLevel, int* pRounds, int* pUndo, int* pNavi);

protected:
    bool OnInitDialog() override;
    void OnCommand(int controlId) override;
    void OnHScroll(int controlId, int position) override;

private:
    void EnableLevelControls(bool enabled);
    // The level the controls choose against the computer: Master when it is checked, else the
    // slider's; shown beside the slider, which Master greys.
    int ChosenLevel() const;
    void ShowLevel();

    int* m_pLevel;
    int* m_pRounds;
    int* m_pUndo;
    int* m_pNavi;
};
