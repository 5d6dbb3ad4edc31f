#include "marvo/signals/signals_command.h"

void SignalsCommand()
{
}
