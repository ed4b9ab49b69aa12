// The state folder follows the base directory rules: XDG_STATE_HOME, else under HOME.
#include "System.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or unsets a variable of the environment for one scope.
class EnvironmentVariable {
public:
    // A null value unsets the variable, while an empty string sets it to empty.
    EnvironmentVariable(const char* name, const char* value) : m_name(name) {
        // Copied into a string before the change, since setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name))
            m_saved = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty m_saved means the variable did not exist, which differs from existing with an empty
    // value.
    ~EnvironmentVariable() {
        if (m_saved)
            setenv(m_name, m_saved->c_str(), 1);
        else
            unsetenv(m_name);
    }
    // A copy would restore the variable a second time.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a literal does.
    const char* m_name;
    std::optional<std::string> m_saved;
};

// Null stands for an unset variable.
struct StateCase {
    const char* name;
    const char* stateHome;
    const char* home;
    const char* folder;
};

} // namespace

TEST(System, TheStateFolderIsUnderXdgStateHomeElseUnderHome) {
    const StateCase cases[] = {
        {"both set", "/var/st", "/home/ann", "/var/st/kazuro"},
        {"state home unset", nullptr, "/home/ann", "/home/ann/.local/state/kazuro"},
        {"state home empty", "", "/home/ann", "/home/ann/.local/state/kazuro"},
        {"state home relative", "st", "/home/ann", "/home/ann/.local/state/kazuro"},
        {"neither", nullptr, nullptr, ""},
        {"home relative", nullptr, "ann", ""},
    };
    for (const StateCase& c : cases) {
        // Both guards end with the iteration, so no case sees another's values.
        const EnvironmentVariable state("XDG_STATE_HOME", c.stateHome);
        const EnvironmentVariable home("HOME", c.home);
        EXPECT_EQ(System::StateFolder(), c.folder) << c.name;
    }
}
