#include "ui/TForm2.h"

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    setObjectName("Form2");
    setWindowTitle("ZORV Brevanto -------- Help ");
}
