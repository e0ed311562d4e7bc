#pragma once
// The entry routine: the program's folders, the user folders on first use,
// the main window, the companion check, then the event loop.

int Main(int argc, char** argv);
