// The program kazuro: the board game in one fixed-size window.
#include "Application.h"
#include "CKazuroApp.h"
#include "CommandLineReader.h"
#include "StringIds.h"
#include "StringTable.h"

#include <csignal>
#include <iostream>

namespace {

bool EndsTheRun(const CommandLineRequest& request) {
    return request.action != CommandLineRequest::Action::Run;
}

bool AsksForText(const CommandLineRequest& request) {
    return request.action == CommandLineRequest::Action::ShowHelp ||
           request.action == CommandLineRequest::Action::ShowVersion;
}

// Help, the version or a refusal, which ends the run.
int Answer(const CommandLineRequest& request) {
    // A reader that has gone makes the write fail, which is reported as any other failure.
    std::signal(SIGPIPE, SIG_IGN);
    return CommandLineReader::Answer(request, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) {
    // Help or the version asked for alone is answered before the window system starts, so
    // that it needs no display; with more arguments Qt takes its own options out first.
    if (argc == 2) {
        const CommandLineRequest request = CommandLineReader({argv[1]}).Read();
        if (AsksForText(request))
            return Answer(request);
    }
    Application application(argc, argv, LoadString(IDS_APP_TITLE));
    const CommandLineRequest request = CommandLineReader(application.Arguments()).Read();
    if (EndsTheRun(request))
        return Answer(request);
    CKazuroApp app(DefaultAppServices(), request.options);
    if (!app.InitInstance())
        return 1;
    return application.Run();
}
