#include "marvo/islands/islands_command.h"

#include "marvo/islands/m_ron_wyspy.h"

// The dimensions start from their defaults on every run.
void IslandsCommand()
{
    M_Ron_wyspy dialog;
    dialog.DoModal();
}
