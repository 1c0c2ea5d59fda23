/*
 * Holds the global window pointers, which start null until assigned.
 */
#include "ui/Forms.h"

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TFormPlane* FormPlane = nullptr;
