// The title picture: the splash that closes itself after two seconds, or the About box.
#pragma once

#include "Dialog.h"

class CTitleDlg : public Dialog {
public:
    static constexpr int kAboutMode = 0;
    static constexpr int kSplashMode = 1;
    static constexpr int kSplashTimer = 1;
    static constexpr int kSplashMs = 2000;

    explicit CTitleDlg(int mode);

protected:
    bool OnInitDialog() override;
    void OnTimer(int timerId) override;
    void OnLButtonDown(int x, int y) override;

private:
    int m_nMode;
};
