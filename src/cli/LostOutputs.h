#pragma once
// The last word of every orbisk-cli command: output that did not arrive is
// never silent. Files that could not be written are named on standard error;
// standard output is flushed and checked (a full disk, a closed pipe,
// /dev/full). Either turns the exit code into 1.

class LostWrites;

int checkedExitCode(int code, const LostWrites& lost);
