#include "marvo/kilometrage/kilometrage_command.h"

void KilometrageCommand()
{
}
