#include "platform/ed/host_texts.h"

#include "platform/sys/resources.h"

namespace {

struct HostTextRow {
    HostText id;
    const char* english;
    const char* polish;
};

constexpr HostTextRow kRows[] = {
    {HostText::kCommandPrompt, "\nCommand: ", "\nPolecenie: "},
    {HostText::kRegenerating, "\nRegenerating model.", "\nRegenerowanie modelu."},
    {HostText::kSaved, "\nSaved ", "\nZapisano "},
    {HostText::kSecondPoint, "\nSecond point", "\nDrugi punkt"},
    {HostText::kSelectObject, "\nSelect object: ", "\nWybierz obiekt: "},
    {HostText::kSelectObjects, "\nSelect objects: ", "\nWybierz obiekty: "},
    {HostText::kCancelled, "*Cancel*", "*Anuluj*"},
    {HostText::kBasePoint, "\nSpecify base point: ", "\nWskaż punkt bazowy: "},
    {HostText::kDisplacementPoint, "\nSpecify second point: ", "\nWskaż drugi punkt: "},
    {HostText::kNotMoved, "\nObjects that cannot be moved: ", "\nObiekty, których nie można przesunąć: "},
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
    {HostText::kLineFirstPoint, "\nSpecify first point: ", "\nOkreśl pierwszy punkt: "},
    {HostText::kLineNextPoint, "\nSpecify next point or [Undo]: ", "\nOkreśl następny punkt lub [Cofaj]: "},
    {HostText::kLineNextPointOrClose, "\nSpecify next point or [Close/Undo]: ",
     "\nOkreśl następny punkt lub [Zamknij/Cofaj]: "},
    {HostText::kLineUndoCloseKeywords, "Close Undo", "Zamknij Cofaj"},
    {HostText::kCircleCentre, "\nSpecify center point for circle or [3P/2P]: ",
     "\nOkreśl punkt środkowy okręgu lub [3P/2P]: "},
    {HostText::kCircleRadius, "\nSpecify radius of circle or [Diameter]: ", "\nOkreśl promień okręgu lub [Średnica]: "},
    {HostText::kCircleDiameter, "\nSpecify diameter of circle: ", "\nOkreśl średnicę okręgu: "},
    {HostText::kCircleDiameterKeyword, "Diameter", "Średnica"},
    {HostText::kCircleFirstEnd, "\nSpecify first end point of circle's diameter: ",
     "\nOkreśl pierwszy punkt końcowy średnicy okręgu: "},
    {HostText::kCircleSecondEnd, "\nSpecify second end point of circle's diameter: ",
     "\nOkreśl drugi punkt końcowy średnicy okręgu: "},
    {HostText::kCircleFirstPoint, "\nSpecify first point on circle: ", "\nOkreśl pierwszy punkt na okręgu: "},
    {HostText::kCircleSecondPoint, "\nSpecify second point on circle: ", "\nOkreśl drugi punkt na okręgu: "},
    {HostText::kCircleThirdPoint, "\nSpecify third point on circle: ", "\nOkreśl trzeci punkt na okręgu: "},
    {HostText::kCircleNoRadius, "\nThe radius must be more than zero: no circle is drawn.",
     "\nPromień musi być większy od zera: okrąg nie zostaje narysowany."},
    {HostText::kCircleCollinear, "\nThe three points are on one line: no circle is drawn.",
     "\nTrzy punkty leżą na jednej prostej: okrąg nie zostaje narysowany."},
    {HostText::kPointsCoincide, "\nThe point is the last point again: no line is drawn.",
     "\nPunkt jest tym samym, co poprzedni: linia nie zostaje narysowana."},
};

}  // namespace

const char* HostTextOf(HostText text)
{
    const bool polish = LoadedLanguage() == "pl";
    for (const HostTextRow& row : kRows)
        if (row.id == text)
            return polish ? row.polish : row.english;
    return "";
}
