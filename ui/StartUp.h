#pragma once

// The application's start-up and end, shared by main() and the tests.

// Application-wide settings: names, icon, and that closing the last window does
// not end the program by itself (only the main window does, see TForm1).
void SetUpApplication();

// Creates the windows in order: the main window Form1 (whose creation shows the
// about box and evaluates the default expression), the help window Form2, the
// options dialog Form3 and the complex-plane window FormPlane, which follows
// Form1's evaluations from the default expression on. All stay hidden.
void CreateForms();

// Shows again the windows that were open when the program last ended (the
// complex-plane window), each at its saved place. Call after showing Form1.
void ReopenWindows();

// Destroys the windows in reverse order and clears the three globals.
void DestroyForms() noexcept;
