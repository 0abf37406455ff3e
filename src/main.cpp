/*
 * Hands the process arguments to run() and returns its result as exit code.
 */
#include "app/run.h"

int main(int argc, char** argv) { return sevanto::run(argc, argv); }
