#include "marvo/infotable/infotable_command.h"

void InfoTableCommand()
{
}
