/*
 * Plays commands from standard input against one harness; exceptions that get this far go to
 * standard error, with exit status 1.
 */
#include <iostream>

#include "playtest/Playtest.h"

int main(int argc, char** argv) {
    using namespace mirrowen;
    try {
        Harness harness(parsePlaytestOptions({argv + 1, argv + argc}, SystemInfo::fromEnvironment()));
        runPlaytest(harness, std::cin, std::cout);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "mirrowen-playtest: " << error.what() << '\n';
        return 1;
    }
}
