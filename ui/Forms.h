#pragma once

class TForm1;
class TForm2;
class TForm3;
class TFormPlane;

// The three windows that live from start-up to the end of the program, created
// by main() in this order: the main window, the help window, the options dialog.
extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
// The complex-plane window, created after them; it follows Form1's evaluations.
extern TFormPlane* FormPlane;
