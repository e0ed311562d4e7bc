#pragma once
// What a termination signal (SIGTERM, SIGINT) does to the program: a running
// window stops its batch and closes through its normal closing path (the
// settings, then the exit script); before the window runs, a start-up prompt
// that waits for an answer is closed. Either way the event loops end.

class Form1;

void CloseForSignal(Form1* runningWindow);
