// Sets the New Game box from the view's settings and writes every change of a control back.
#include "CNewGameDlg.h"

#include "DialogIds.h"
#include "MatchLimits.h"
#include "StringIds.h"
#include "StringTable.h"

#include <string>

// Edits the caller's four settings in place: OnInitDialog sets the controls from them, and
// OnHScroll and OnCommand write each change through the pointers at once, before the box closes.
// The pointers must therefore stay valid while the box is open. The level is spread over the
// opponent buttons, the Master box and the slider, and ChosenLevel joins the last two into one
// number.
CNewGameDlg::CNewGameDlg(int* pLevel, int* pRounds, int* pUndo, int* pNavi)
    : Dialog(IDD_NEW_GAME), m_pLevel(pLevel), m_pRounds(pRounds), m_pUndo(pUndo), m_pNavi(pNavi) {}

bool CNewGameDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetRange(IDC_ROUNDS_SLIDER, kMinRounds, kMaxRounds);
    SetPos(IDC_ROUNDS_SLIDER, *m_pRounds);
    SetText(IDC_ROUNDS_NUMBER, std::to_string(*m_pRounds));

    SetRange(IDC_LEVEL_SLIDER, kMinLevel, kMaxLevel);
    const bool twoPersons = *m_pLevel == kTwoPersons;
    const bool master = *m_pLevel == kMasterLevel;
    // Between two persons the level slider rests at the lowest level, greyed; Master follows
    // the slider's top level.
    const int level = twoPersons ? kMinLevel : master ? kMaxLevel : *m_pLevel;
    Check(twoPersons ? IDC_VS_MAN : IDC_VS_COMPUTER, true);
    SetPos(IDC_LEVEL_SLIDER, level);
    Check(IDC_LEVEL_MASTER, master);
    // This and the next call read the controls back, so slider and Master box are set first: a
    // stored level 5 rests the slider at 4 with Master checked, and ChosenLevel gives 5 again.
    ShowLevel();
    EnableLevelControls(!twoPersons);

    Check(*m_pUndo != 0 ? IDC_UNDO_ON : IDC_UNDO_OFF, true);
    Check(*m_pNavi != 0 ? IDC_NAVI_ON : IDC_NAVI_OFF, true);
    return true;
}

void CNewGameDlg::OnHScroll(int controlId, int position) {
    if (controlId == IDC_ROUNDS_SLIDER) {
        *m_pRounds = position;
        SetText(IDC_ROUNDS_NUMBER, std::to_string(position));
    } else if (controlId == IDC_LEVEL_SLIDER) {
        *m_pLevel = position;
        ShowLevel();
    }
}

void CNewGameDlg::OnCommand(int controlId) {
    switch (controlId) {
    case IDC_VS_COMPUTER:
        // Choosing two persons overwrote the level with 0, so it is recovered from the controls: a
        // slider left at 3 gives 3 again.
        EnableLevelControls(true);
        *m_pLevel = ChosenLevel();
        break;
    case IDC_VS_MAN:
        // The greyed number keeps showing the level the controls stand at.
        EnableLevelControls(false);
        *m_pLevel = kTwoPersons;
        break;
    case IDC_LEVEL_MASTER:
        *m_pLevel = ChosenLevel();
        ShowLevel();
        // Run again for the slider's sake, which greys when Master is checked and wakes when it is
        // cleared.
        EnableLevelControls(true);
        break;
    case IDC_UNDO_ON:
    case IDC_UNDO_OFF:
        *m_pUndo = controlId == IDC_UNDO_ON ? 1 : 0;
        break;
    case IDC_NAVI_ON:
    case IDC_NAVI_OFF:
        *m_pNavi = controlId == IDC_NAVI_ON ? 1 : 0;
        break;
    default:
        Dialog::OnCommand(controlId);
        break;
    }
}

int CNewGameDlg::ChosenLevel() const {
    // The slider ends at kMaxLevel, so kMasterLevel can come only from the box.
    return IsChecked(IDC_LEVEL_MASTER) ? kMasterLevel : Pos(IDC_LEVEL_SLIDER);
}

void CNewGameDlg::ShowLevel() {
    const int level = ChosenLevel();
    const bool master = level == kMasterLevel;
    // One of the two texts is emptied each time, so a number and the Master name never show
    // together.
    SetText(IDC_LEVEL_NUMBER, master ? std::string() : std::to_string(level));
    SetText(IDC_LEVEL_NAME, master ? LoadString(IDS_LEVEL_MASTER) : std::string());
}

void CNewGameDlg::EnableLevelControls(bool enabled) {
    EnableControl(IDC_LEVEL_CAPTION, enabled);
    EnableControl(IDC_LEVEL_NUMBER, enabled);
    EnableControl(IDC_LEVEL_NAME, enabled);
    EnableControl(IDC_LEVEL_MASTER, enabled);
    EnableControl(IDC_LEVEL_SLIDER, enabled && !IsChecked(IDC_LEVEL_MASTER));
}
