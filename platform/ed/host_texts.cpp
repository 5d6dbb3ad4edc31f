/*
 * Gives the host's messages in English or Polish from one table. The language is asked for at each
 * call, so nothing here has to be refreshed when it changes. The returned pointers are string
 * literals and stay valid for the whole run.
 */
#include "platform/ed/host_texts.h"

#include "platform/sys/resources.h"

namespace {

// Rows are found by id, so their order is free. Both texts of a row need the same placeholders in
// the same order, because the caller's arguments do not depend on the language: 3 and 10 give "3
// found, 10 total" or "Znaleziono: 3, razem: 10".
struct HostTextRow {
    HostText id;
    const char* english;
    const char* polish;
};

// Some rows are pieces of one sentence, so their leading and trailing blanks matter. kDrawingKept
// starts with the full stop that ends the reason before it.
constexpr HostTextRow kRows[] = {
    {HostText::kCommandPrompt, "\nCommand: ", "\nPolecenie: "},
    {HostText::kRegenerating, "\nRegenerating model.", "\nRegenerowanie modelu."},
    {HostText::kSaved, "\nSaved ", "\nZapisano "},
    {HostText::kSecondPoint, "\nSecond point", "\nDrugi punkt"},
    {HostText::kSelectObject, "\nSelect object: ", "\nWybierz obiekt: "},
    {HostText::kSelectObjects, "\nSelect objects: ", "\nWybierz obiekty: "},
    {HostText::kFound, "\n%d found", "\nZnaleziono: %d"},
    {HostText::kFoundOfTotal, "\n%d found, %d total", "\nZnaleziono: %d, razem: %d"},
    {HostText::kOnLockedLayer, "\n%d on a locked layer, not selected", "\nNa zablokowanej warstwie, niewybrane: %d"},
    {HostText::kCancelled, "*Cancel*", "*Anuluj*"},
    {HostText::kUnknownCommand, "\nUnknown command: ", "\nNieznane polecenie: "},
    {HostText::kOutOfReach, "\nValue out of range: ", "\nWartość poza zakresem: "},
    {HostText::kReachRange, " (a drawing holds coordinates, distances and sizes from -1e12 to 1e12).",
     " (rysunek mieści współrzędne, odległości i wymiary od -1e12 do 1e12)."},
    {HostText::kNothingToUndo, "\nNothing to undo.", "\nNie ma nic do cofnięcia."},
    {HostText::kNothingToRedo, "\nNothing to redo.", "\nNie ma nic do ponowienia."},
    {HostText::kUndoCount, "\nEnter the number of steps to undo <1>: ", "\nPodaj liczbę kroków do cofnięcia <1>: "},
    {HostText::kUndoSteps, "\nThe number of steps to undo is a whole number from 1: ",
     "\nLiczba kroków do cofnięcia to liczba całkowita od 1: "},
    {HostText::kCommandFailed, "\nThe command ", "\nPolecenie "},
    {HostText::kFailedBecause, " failed: ", " nie powiodło się: "},
    {HostText::kDrawingKept, ". The drawing is as it was before the command.",
     ". Rysunek jest taki, jak przed poleceniem."},
};

}  // namespace

const char* HostTextOf(HostText text)
{
    // Any language other than "pl" gets English.
    const bool polish = LoadedLanguage() == "pl";
    for (const HostTextRow& row : kRows)
        if (row.id == text)
            return polish ? row.polish : row.english;
    // An id without a row gives an empty text, not null, so the result can be written as it is.
    return "";
}
