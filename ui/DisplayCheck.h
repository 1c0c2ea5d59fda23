#pragma once

#include <string>

// Start-up without a usable display. The desktop program cannot do anything
// without one, and Qt's own reaction is an abort (exit status 134) with a long
// text about platform plugins; the program says in one line what is missing and
// that brevanto-cli evaluates expressions without a display, and exits with
// status 1.

// The line for standard error, ending in a line break, naming the problem as the
// environment shows it: the platform asked for in QT_QPA_PLATFORM (or with
// -platform), else the X display in DISPLAY, else the Wayland display in
// WAYLAND_DISPLAY, else that none is set.
std::string NoDisplayLine(int argc, char** argv);

// True when the environment names no display and no platform at all, so that
// creating the application object would fail for certain.
bool NoDisplayNamed(int argc, char** argv);

// Wraps the creation of the application object: between Begin and End, a fatal
// message of Qt (the platform cannot start) prints NoDisplayLine and ends the
// program with status 1; other messages are held back and passed on at End, so
// that a failure gives exactly one line.
void BeginWatchingPlatformStart(int argc, char** argv);
void EndWatchingPlatformStart();
