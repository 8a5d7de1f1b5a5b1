#pragma once

// Ends the program as its Exit does when it is told to from outside: SIGTERM (a logout, a
// shutdown), SIGHUP (its terminal gone) or SIGINT (Ctrl+C). Its windows close on the window
// thread, between events, so a save under way completes first, and main's own end follows.
// A signal that was ignored when the program started (nohup) stays ignored. Called once the
// application object exists.
void quitOnSignals();
