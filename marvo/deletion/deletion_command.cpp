#include "marvo/deletion/deletion_command.h"

void DeletionCommand()
{
}
