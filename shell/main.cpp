// The program kazuro: the board game in one fixed-size window.
#include "Application.h"
#include "CKazuroApp.h"
#include "StringIds.h"
#include "StringTable.h"

int main(int argc, char** argv) {
    Application application(argc, argv, LoadString(IDS_APP_TITLE));
    CKazuroApp app(DefaultAppServices());
    if (!app.InitInstance())
        return 1;
    return application.Run();
}
