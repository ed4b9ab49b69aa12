// The program's application object: the message loop, its title and its main window.
#pragma once

#include <memory>
#include <string>
#include <vector>

class Application {
public:
    // The title captions the main window and every message box.
    Application(int& argc, char** argv, const std::string& title);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The arguments after the program's name that Qt left, once it took its own options
    // (-platform, -display and the like) out of the command line.
    std::vector<std::string> Arguments() const;
    // The application's title, which captions message boxes.
    static std::string Title();
    // Runs the message loop until the main window closes; gives the exit code.
    int Run();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
