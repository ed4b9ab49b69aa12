// kazuro-engine: reads protocol lines from standard input and answers on standard output.
#include "EngineSession.h"

int main() {
    std::ios::sync_with_stdio(false);
    RunEngineSession(std::cin, std::cout);
    return 0;
}
