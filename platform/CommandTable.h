// Commands by id shared by menu and toolbar, with their handlers and menu-state handlers.
#pragma once

#include <functional>
#include <map>

// The state of one command as its state handler sets it.
class CCmdUI {
public:
    explicit CCmdUI(int id) : m_nID(id) {}

    void Enable(bool on = true) { m_bEnabled = on; }
    // 0 clears the check mark, anything else sets it.
    void SetCheck(int check = 1) { m_bChecked = check != 0; }

    int Id() const { return m_nID; }
    bool IsEnabled() const { return m_bEnabled; }
    bool IsChecked() const { return m_bChecked; }

private:
    int m_nID;
    bool m_bEnabled = true;
    bool m_bChecked = false;
};

class CommandTable {
public:
    using Handler = std::function<void()>;
    using StateHandler = std::function<void(CCmdUI&)>;

    // A later registration for the same id replaces the earlier one.
    void OnCommand(int id, Handler handler);
    void OnUpdateCommandUI(int id, StateHandler handler);

    // Runs the command's handler; false when it has none.
    bool Execute(int id) const;
    // The command's state: disabled when it has no handler, else enabled and unchecked unless
    // its state handler says otherwise.
    CCmdUI State(int id) const;

private:
    std::map<int, Handler> m_handlers;
    std::map<int, StateHandler> m_stateHandlers;
};
