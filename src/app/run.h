// The library entry: assembles the application shell and runs it on the
// calling (main) thread until the process ends.
#pragma once

namespace sevanto {

// Answers the process exit status.
int run(int argc, char** argv);

}  // namespace sevanto
