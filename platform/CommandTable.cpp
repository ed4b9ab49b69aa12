// Looks up a command's handler and asks its state handler for its state.
#include "CommandTable.h"

// Keeps actions and state handlers in two separate maps under the same ids, so either can be
// registered alone.
void CommandTable::OnCommand(int id, Handler handler) {
    m_handlers[id] = std::move(handler);
}

void CommandTable::OnUpdateCommandUI(int id, StateHandler handler) {
    m_stateHandlers[id] = std::move(handler);
}

bool CommandTable::Execute(int id) const {
    const auto found = m_handlers.find(id);
    if (found == m_handlers.end())
        return false;
    found->second();
    return true;
}

CCmdUI CommandTable::State(int id) const {
    CCmdUI state(id);
    // Set before the state handler runs, so that the handler has the last word.
    state.Enable(m_handlers.contains(id));
    const auto found = m_stateHandlers.find(id);
    if (found != m_stateHandlers.end())
        found->second(state);
    return state;
}
