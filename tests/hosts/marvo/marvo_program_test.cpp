/*
 * Runs the marvo program as a user would, through a shell or at a pseudo-terminal, and checks its
 * exit status, its output and the files it leaves. The fixture gives each test a temporary folder,
 * writes scripts and a two-line drawing into it, and builds command lines that point the program
 * at the test plug-in. Run collects what a command prints; ModelSpaceCount reads a saved drawing
 * back, so that most saves are judged by the number of entities. The last part talks to the
 * interactive shell key by key and has to wait for each prompt before typing on.
 */
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/db/block_table.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/db/text.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = 0;  // the exit status
    std::string output;  // standard output and error together
};

class MarvoProgramTest : public ::testing::Test {
protected:
    // The process number in the folder's name keeps test programs that run at the same time out of
    // each other's files. TearDown removes the folder with all in it, so each test starts with an
    // empty one.
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("marvo_host_test_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The command line of marvo with the test plug-in and an installation folder of the test's own.
    std::string Command(const std::string& args)
    {
        // The two settings stand before the program's name, so the shell gives them to this one
        // command and the test's own environment stays as it is. The arguments are passed to the
        // shell as written, which lets callers add redirections such as "< typed.txt".
        return "MARVO_PLUGIN_DIR=" TEST_PLUGIN_DIR " MARVO_INSTALL_DIR=" + folder.string() + " " MARVO_PROGRAM " " +
               args;
    }
    ProgramRun Marvo(const std::string& args) { return Run(Command(args)); }

    static ProgramRun Run(const std::string& commandLine)
    {
        // Standard error joins standard output at the pipe, so messages and prompts can be
        // searched in one string and in the order they were written.
        const std::string command = commandLine + " 2>&1";
        ProgramRun run;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        // Reads until the command closes its end. Only then is pclose called, which waits for the
        // command and gives its status; closing earlier could break the pipe while the command is
        // still writing.
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.output.append(buffer, n);
        run.status = WEXITSTATUS(pclose(pipe));
        return run;
    }

    std::string Write(const std::string& name, const std::string& text)
    {
        const fs::path path = folder / name;
        // The stream is a temporary that ends with this statement, so the text is on disk before
        // the path reaches a command that reads it.
        std::ofstream(path) << text;
        return path.string();
    }

    // A small drawing with two lines on a layer of its own.
    std::string SmallDrawing()
    {
        ZcDbDatabase db;
        ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(db.modelSpaceId(), ZcDb::kForWrite);
        for (const double y : {0.0, 5.0}) {
            auto* line = new ZcDbLine({0, y, 0}, {10, y, 0});
            // EXPECT and not ASSERT, because ASSERT leaves with a plain return and this function
            // has a string to give back. The line now belongs to the drawing, so it is closed and
            // not deleted.
            EXPECT_EQ(modelSpace->appendZcDbEntity(line), Zcad::eOk);
            line->close();
        }
        // Model space is open for writing until here and is closed before the drawing is written
        // out.
        modelSpace.close();
        const std::string path = (folder / "small.dxf").string();
        EXPECT_FALSE(writeDxfFile(db, path).failed());
        // The path is the same on each call and the file is written afresh, so a test that calls
        // this again gets the two lines back, whatever was saved there since.
        return path;
    }

    fs::path folder;
};

// Returns -1 for a file that cannot be read. No drawing has that count, so a comparison with an
// expected number fails instead of passing by chance.
int ModelSpaceCount(const std::string& path)
{
    const auto loaded = readDxfFile(path);
    if (!loaded.ok())
        return -1;
    ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace((*loaded)->modelSpaceId(), ZcDb::kForRead);
    return static_cast<int>(modelSpace->entityIds().size());
}

TEST_F(MarvoProgramTest, RunSavesTheDrawingOnlyWhenTheScriptRanToItsEnd)
{
    const std::string drawing = SmallDrawing();
    // The script answers the prompts in turn: start 0,0, length 4, direction u for Up. That adds
    // one line to the two of the drawing, hence the 3 counted below.
    const std::string good = Write("good.scr", "LINETEST\n0,0\n4\nu\n");
    const std::string out = (folder / "out.dxf").string();
    const ProgramRun ok = Marvo("run " + good + " -d " + drawing + " -o " + out);
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_NE(ok.output.find("Command: LINETEST\nStart point: 0,0\nLength: 4\nDirection[Right/Up]<Right>: u\n"
                             "Line drawn."),
              std::string::npos)
        << ok.output;
    EXPECT_EQ(ModelSpaceCount(out), 3);

    const std::string failed = (folder / "failed.dxf").string();
    // The bad answer is the third line of the script, after the command and the start point, which
    // is the line the message has to name.
    const std::string bad = Write("bad.scr", "LINETEST\n0,0\n4,x\n");
    const ProgramRun stopped = Marvo("run " + bad + " -d " + drawing + " -o " + failed);
    EXPECT_NE(stopped.status, 0);
    EXPECT_NE(stopped.output.find("line 3: \"4,x\" does not fit the prompt \"Length\""), std::string::npos)
        << stopped.output;
    // A stopped run must leave no file at all, not even the drawing as it was before the script.
    EXPECT_FALSE(fs::exists(failed));
}

// A person types after each prompt, so the prompt ends with its separator and the typing,
// shown by the terminal, is not repeated; a wrong answer is reported and the prompt asked again.
TEST_F(MarvoProgramTest, ShellShowsPromptsReadyForTypingAndAsksAgainAfterAMistake)
{
    const std::string drawing = SmallDrawing();
    const std::string out = (folder / "typed.dxf").string();
    // After the refused 4,x the next typed line, 4, answers the same Length prompt; the save at
    // the end goes to a named file, so the result can be counted.
    const std::string typed = Write("typed.txt", "LINETEST\n0,0\n4,x\n4\nu\nsave " + out + "\n");
    const ProgramRun run = Marvo("shell " + drawing + " < " + typed);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Command: Start point: Length: line 3: \"4,x\" does not fit the "
                              "prompt \"Length\": expected a distance or a point x,y[,z], enter or esc\n"
                              "Length: Direction[Right/Up]<Right>: Line drawn."),
              std::string::npos)
        << run.output;
    EXPECT_EQ(ModelSpaceCount(out), 3);
}

// An empty line is Enter, as at any CAD program's prompt: UNDO then takes back one step.
TEST_F(MarvoProgramTest, ShellTakesAnEmptyLineAsEnter)
{
    const std::string out = (folder / "undone.dxf").string();
    // Two lines are drawn, then UNDO is answered by the empty line, which takes the offered 1. Of
    // 2 + 2 lines one goes, and 3 are saved.
    const std::string typed =
        Write("undo.txt", "LINETEST\n0,0\n4\nu\nLINETEST\n0,0\n5\nu\nUNDO\n\nsave " + out + "\n");
    const ProgramRun run = Marvo("shell " + SmallDrawing() + " < " + typed);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Enter the number of steps to undo <1>: Command: "), std::string::npos) << run.output;
    EXPECT_EQ(ModelSpaceCount(out), 3);
}

TEST_F(MarvoProgramTest, BadInputGetsOneLineAndAFailureStatus)
{
    // Stops after the start point, so the length is still being asked for when the script ends.
    const std::string script = Write("s.scr", "LINETEST\n0,0\n");
    // Breaks off after group code 2, where the section's name should follow.
    const std::string notDxf = Write("broken.dxf", "0\nSECTION\n2\n");
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"run " + script, "the script ended while the prompt \"Length\" was waiting"},
        {"run " + script + " -d " + notDxf, "broken.dxf"},
        {"run " + script + " --lang pl", "libmarvo-pl.so not found"},
        {"run " + (folder / "missing.scr").string(), "cannot read the script"},
        {"studio " + notDxf, "broken.dxf"},
        {"convert " + SmallDrawing() + " -o x.dxf --dxf-version R12",
         "--dxf-version R12: the drawing is AC1027, a version can only be raised"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Marvo(c.args);
        // Status 1 is for input that turns out bad while working, whereas arguments that are wrong
        // in themselves end with 2.
        EXPECT_EQ(run.status, 1) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
    }
}

// R12 cannot hold a lightweight polyline: the save is refused with the option that saves it, and
// with the option the drawing is saved as R2013, which an independent reader audits clean.
TEST_F(MarvoProgramTest, R12DrawingGainingALightweightPolylineIsSavedInTheVersionAsked)
{
    // The smallest R12 drawing that serves here: a header with the version AC1009 and a single
    // line from 0,0 to 5,5.
    const std::string r12 = Write("r12.dxf", "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n"
                                             "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n"
                                             "11\n5\n21\n5\n0\nENDSEC\n0\nEOF\n");
    const std::string script = Write("pline.scr", "PLINETEST\n");
    const std::string out = (folder / "pline.dxf").string();
    const ProgramRun refused = Marvo("run " + script + " -d " + r12 + " -o " + out);
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.output.find("which R12 cannot hold; --dxf-version R2013 saves it as R2013"),
              std::string::npos)
        << refused.output;
    // The refusal comes before the output is made, so no half-written drawing may be left behind.
    EXPECT_FALSE(fs::exists(out));

    const ProgramRun saved = Marvo("run " + script + " -d " + r12 + " -o " + out + " --dxf-version R2013");
    EXPECT_EQ(saved.status, 0) << saved.output;
    const auto loaded = readDxfFile(out);
    ASSERT_TRUE(loaded.ok()) << loaded.error().text();
    EXPECT_EQ((*loaded)->version(), ZcDbDwgVersion::kR2013);
    // The line the drawing came with and the polyline the script adds.
    EXPECT_EQ(ModelSpaceCount(out), 2);
    // Needs ezdxf for the system's Python. If it is not installed, the error text takes the place
    // of "0 errors" and the test fails rather than being skipped.
    const ProgramRun audit = Run("/usr/bin/python3 -c 'import sys, ezdxf; "
                                 "print(len(ezdxf.readfile(sys.argv[1]).audit().errors), \"errors\")' " + out);
    EXPECT_EQ(audit.output, "0 errors\n");
}

TEST_F(MarvoProgramTest, CommandsListsTheLoadedBuildsCommands)
{
    const ProgramRun run = Marvo("commands");
    EXPECT_EQ(run.status, 0);
    // The whole output is compared, so the order counts, and a command added to the test plug-in
    // has to be added here too.
    EXPECT_EQ(run.output, "LINETEST\nPLINETEST\nPICKTEST\n");
}

TEST_F(MarvoProgramTest, InfoShowsVersionCountsLayersAndBlocks)
{
    const ProgramRun run = Marvo("info " + SmallDrawing());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("version: AC1027\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("entities in *Model_Space: LINE 2\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("layers (1): 0\n"), std::string::npos) << run.output;
}

// Reads the drawing back from both files and compares them by the number of entities and the
// handle seed.
TEST_F(MarvoProgramTest, ConvertKeepsTheDrawing)
{
    const std::string out = (folder / "converted.dxf").string();
    const ProgramRun run = Marvo("convert " + SmallDrawing() + " -o " + out);
    EXPECT_EQ(run.status, 0) << run.output;
    const auto before = readDxfFile((folder / "small.dxf").string());
    const auto after = readDxfFile(out);
    ASSERT_TRUE(after.ok()) << after.error().text();
    EXPECT_EQ(ModelSpaceCount(out), 2);
    // The seed is the next free handle. If it is the same after converting, the drawing was
    // written without using up new handles.
    EXPECT_EQ((*after)->handseed().value(), (*before)->handseed().value());
}

// A plan on a sheet at a scale: the page is the sheet, and a label far too small for a screen
// picture is still text in the PDF.
TEST_F(MarvoProgramTest, RenderPutsThePlanOnASheetAtAScaleWithEveryText)
{
    ZcDbDatabase db;  // in metres, as a new drawing is
    ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(db.modelSpaceId(), ZcDb::kForWrite);
    // 150 m at 1:500 is 300 mm and fits the 420 mm width of an A3 sheet lying on its side. The
    // label's 0.2 m becomes 0.4 mm on paper.
    auto* line = new ZcDbLine({0, 0, 0}, {150, 0, 0});
    ASSERT_EQ(modelSpace->appendZcDbEntity(line), Zcad::eOk);
    line->close();
    auto* label = new ZcDbText({10, 1, 0}, "P-4 Destination 99.27", 0.2);
    ASSERT_EQ(modelSpace->appendZcDbEntity(label), Zcad::eOk);
    label->close();
    modelSpace.close();
    const std::string plan = (folder / "road.dxf").string();
    ASSERT_FALSE(writeDxfFile(db, plan).failed());
    const std::string sheet = (folder / "sheet.pdf").string();
    const ProgramRun run = Marvo("render " + plan + " -o " + sheet + " --paper A3 --scale 1:500");
    ASSERT_EQ(run.status, 0) << run.output;
    // 1190.55 points at 72 to the inch are 420 mm and 841.89 are 297 mm. This check and the next
    // one need the tools pdfinfo and pdftotext.
    EXPECT_NE(Run("pdfinfo " + sheet).output.find("1190.55 x 841.89 pts (A3)"), std::string::npos);
    EXPECT_NE(Run("pdftotext " + sheet + " -").output.find("P-4 Destination 99.27"), std::string::npos);

    // Each row is wrong in its options alone, since the plan has just been rendered; the status
    // must therefore be 2, as for other wrong arguments.
    const struct {
        const char* options;
        const char* error;
    } refused[] = {
        {"--paper B5", "--paper B5: expected A4, A3, A2, A1 or A0"},
        {"--scale 1:0", "--scale 1:0: expected a scale 1:N with N above 0"},
        {"--paper A4 --centre 75,0", "--centre needs a sheet (--paper) and a scale (--scale)"},
        {"--paper A4 --size 100x100", "--paper and --size: the sheet gives the size, choose one"},
    };
    for (const auto& r : refused) {
        const ProgramRun bad = Marvo("render " + plan + " -o " + sheet + " " + r.options);
        EXPECT_EQ(bad.status, 2) << r.options;
        EXPECT_NE(bad.output.find(r.error), std::string::npos) << bad.output;
    }
}

// What the disk cannot take is a failure on one line, never "Wrote …".
TEST_F(MarvoProgramTest, AnOutputTheDiskCannotTakeFailsOnOneLine)
{
    const std::string plan = SmallDrawing();
    const struct {
        std::string command, name;
    } outputs[] = {{"render", "full.png"}, {"render", "full.svg"}, {"render", "full.pdf"},
                   {"convert", "full.dxf"}};
    for (const auto& [command, name] : outputs) {
        const fs::path out = folder / name;
        // On Linux every write to /dev/full fails as if the disk had no room. The link gives the
        // device a name with an extension, so each output format can be tried. Removing the folder
        // later removes the link, not the device.
        fs::create_symlink("/dev/full", out);
        const ProgramRun run = Marvo(command + " " + plan + " -o " + out.string());
        EXPECT_NE(run.status, 0) << name;
        EXPECT_NE(run.output.find("No space left on device\n"), std::string::npos) << run.output;
        // With the message known to end in a newline, a count of one means that nothing else was
        // printed before or after it.
        EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
    }
}

TEST_F(MarvoProgramTest, AReadOnlyOutputIsRefusedAndKept)
{
    const std::string plan = SmallDrawing();
    const std::string out = Write("kept.dxf", "the old plan\n");
    // Leaves the owner the right to read and nobody any other. The folder can still be removed
    // afterwards, because deleting a file depends on the rights of its folder.
    fs::permissions(out, fs::perms::owner_read);
    const ProgramRun run = Marvo("convert " + plan + " -o " + out);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.output, "marvo: " + out + ": cannot save: the file is read-only\n");
    // The old contents must be intact, which would not hold if the file were emptied before the
    // check for read-only.
    std::ifstream kept(out);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the old plan\n");
}

TEST_F(MarvoProgramTest, HelpAndVersionAnswerOnStandardOutput)
{
    const struct {
        const char* args;
        const char* shows;
    } cases[] = {
        {"--help", "Usage: marvo [OPTIONS] SUBCOMMAND"},
        {"-h", "quantities"},
        {"help", "render"},
        {"--version", "marvo 0.1\n"},
        {"run --help", "--keep-going"},
        {"help run", "SCRIPT TEXT REQUIRED"},
        {"render -h", "--paper SHEET"},
    };
    for (const auto& c : cases) {
        // Calls the program without going through Command, so the test sets neither the plug-in
        // folder nor the installation folder: help and version have to answer without them.
        const ProgramRun run = Run(std::string(MARVO_PROGRAM " ") + c.args + " 2>/dev/null");
        EXPECT_EQ(run.status, 0) << c.args;
        EXPECT_NE(run.output.find(c.shows), std::string::npos) << c.args << "\n" << run.output;
    }
}

// Wrong arguments get one status, whatever is wrong and wherever it is found.
TEST_F(MarvoProgramTest, UsageErrorsNameTheFaultAndExitWithTwo)
{
    const std::string plan = SmallDrawing();
    const std::string script = Write("u.scr", "LINETEST\n");
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"", "Usage: marvo"},
        {"draw", "marvo: no subcommand is named \"draw\""},
        {"run", "marvo run: SCRIPT is required"},
        {"run " + script + " --fast", "marvo run: The following argument was not expected: --fast"},
        {"run " + script + " --lang=de", "--lang: de not in {en,pl}"},
        {"run - -d -", "the script and the drawing cannot both come from standard input"},
        {"convert " + plan + " -o x.dxf --dxf-version=R14",
         "--dxf-version: R14: expected one of R12, R2000, R2004, R2007, R2010, R2013, R2018"},
        {"convert " + plan, "marvo convert: --output is required"},
        {"settings " + plan + " --set unitFactor=2", "--set needs -o OUT.dxf"},
        {"quantities " + plan + " -o bill.txt", "the bill must be a .csv, .md or .pdf file"},
        {"shell -", "the drawing cannot come from standard input"},
        {"studio --lang de", "--lang: de not in {en,pl}"},
        {"help draw", "no subcommand is named \"draw\""},
    };
    for (const auto& c : cases) {
        // The empty input keeps a case that gets as far as reading from waiting for someone to
        // type; it meets the end at once.
        const ProgramRun run = Marvo(c.args + " < /dev/null");
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
    }
}

TEST_F(MarvoProgramTest, ADashIsStandardInputOrOutput)
{
    const std::string drawing = SmallDrawing();
    const std::string script = Write("line.scr", "LINETEST\n0,0\n4\nu\n");
    const std::string fromScript = (folder / "from_script.dxf").string();
    // The script comes through standard input, and the output is given in the form with an equals
    // sign, so both spellings of the option are tried in this test.
    const ProgramRun scriptIn = Marvo("run - -d " + drawing + " --output=" + fromScript + " < " + script);
    EXPECT_EQ(scriptIn.status, 0) << scriptIn.output;
    EXPECT_EQ(ModelSpaceCount(fromScript), 3);

    // The drawing on standard output leaves the command window to standard error.
    const std::string piped = (folder / "piped.dxf").string();
    const std::string window = (folder / "window.txt").string();
    // The redirections inside the parentheses part the two streams before Run joins what is left,
    // so the drawing and the command window land in separate files.
    const ProgramRun drawingThrough =
        Run("(" + Command("run " + script + " -d - -o - < " + drawing) + " > " + piped + " 2> " + window + ")");
    EXPECT_EQ(drawingThrough.status, 0);
    // A count of 3 also shows that no prompt or message got in among the drawing's lines, as the
    // reader would then refuse the file.
    EXPECT_EQ(ModelSpaceCount(piped), 3);
    std::ifstream windowText(window);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(windowText), {}).find("Line drawn."), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "-"));
}

// An error a command reports on the command line ends the run with status 4 and the script
// line; the drawing is saved only when told to keep going.
TEST_F(MarvoProgramTest, ACommandsErrorEndsTheRunWithItsOwnStatus)
{
    const std::string script = Write("pick.scr", "PICKTEST\npick 5,5\nLINETEST\n0,0\n4\nu\n");
    const std::string out = (folder / "picked.dxf").string();
    const struct {
        std::string options;
        int status;
        std::vector<std::string> said;
        int entitiesSaved;  // -1: nothing saved
    } cases[] = {
        {"-o " + out, 4,
         {"Error selecting the entity!", "pick.scr: line 2: Error selecting the entity!\n",
          out + " was not written (--keep-going saves it anyway)"},
         -1},
        {"-o " + out + " --keep-going", 4, {"pick.scr: line 2: Error selecting the entity!\n", "Line drawn."}, 1},
        {"", 4, {"line 2: Error selecting the entity!"}, -1},
    };
    for (const auto& c : cases) {
        // Clears away what an earlier row saved, so that a file found below comes from this run.
        fs::remove(out);
        const ProgramRun run = Marvo("run " + script + " " + c.options);
        EXPECT_EQ(run.status, c.status) << c.options << "\n" << run.output;
        for (const std::string& text : c.said)
            EXPECT_NE(run.output.find(text), std::string::npos) << c.options << "\n" << run.output;
        // The file's presence is asked first, so a run that saved nothing gives the -1 of its row.
        EXPECT_EQ(fs::exists(out) ? ModelSpaceCount(out) : -1, c.entitiesSaved) << c.options;
    }
    // The counterpart without an error: a run that was not told where to save only says so and
    // still ends with status 0.
    const ProgramRun unsaved = Marvo("run " + Write("ok.scr", "LINETEST\n0,0\n4\nu\n"));
    EXPECT_EQ(unsaved.status, 0);
    EXPECT_NE(unsaved.output.find("marvo run: the drawing was not saved (no -o OUT.dxf)"), std::string::npos)
        << unsaved.output;
}

// A plain "save" writes the drawing the shell opened; the end of typed input with changes
// unsaved says so.
TEST_F(MarvoProgramTest, ShellSavesToItsDrawingAndSaysWhenChangesAreLost)
{
    // The same typing with and without a plain save: the file holds 3 entities after it, or the
    // old 2 together with the warning.
    const struct {
        const char* typed;
        int entitiesAfter;
        bool warned;
    } cases[] = {
        {"LINETEST\n0,0\n4\nu\nsave\n", 3, false},
        {"LINETEST\n0,0\n4\nu\n", 2, true},
    };
    for (const auto& c : cases) {
        // Written anew for each row; otherwise the second row would start from the three lines the
        // first one saved.
        const std::string drawing = SmallDrawing();
        const ProgramRun run = Marvo("shell " + drawing + " < " + Write("typed.txt", c.typed));
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("save [FILE] saves the drawing"), std::string::npos) << run.output;
        EXPECT_EQ(ModelSpaceCount(drawing), c.entitiesAfter) << c.typed;
        EXPECT_EQ(run.output.find("the changes to the drawing were not saved") != std::string::npos, c.warned)
            << run.output;
    }
}

// What a terminal shows until the program ends or a text appears, or after half a minute of
// quiet: it returns as soon as the text is there, and a busy machine (or a sanitizer build) can
// take seconds to start the program.
std::string ReadTerminal(int terminal, const std::string& until)
{
    std::string shown;
    char buffer[1024];
    pollfd ready{terminal, POLLIN, 0};
    // The half minute is counted anew for each read, so a slow program is fine as long as it keeps
    // printing. A read may bring more than the text waited for, and what came after it is then
    // already taken from the terminal; callers who need it must look in the returned string.
    while (shown.find(until) == std::string::npos && poll(&ready, 1, 30000) > 0) {
        const ssize_t n = read(terminal, buffer, sizeof buffer);
        // The terminal has closed or the read failed, as happens once the program has ended; what
        // came so far is returned.
        if (n <= 0)
            break;
        shown.append(buffer, static_cast<std::size_t>(n));
    }
    return shown;
}

// Waits until the shell's line editing has the terminal. The prompt is shown before that, and a
// Ctrl-D typed in between goes to the terminal's own line discipline, which loses it.
void WaitForLineEditing(int terminal)
{
    // Looks every 10 ms for up to 30 s. Line editing takes the keys one by one and so switches off
    // the terminal's line-by-line mode, ICANON, which is the sign waited for. If it never comes,
    // the function just returns, and the caller's next check has to show the failure.
    for (int waited = 0; waited < 30000; waited += 10) {
        termios modes{};
        if (tcgetattr(terminal, &modes) == 0 && (modes.c_lflag & ICANON) == 0)
            return;
        usleep(10000);
    }
}

// At a terminal, Ctrl-D with changes unsaved asks first: Enter goes back to typing, yes saves.
TEST_F(MarvoProgramTest, ShellAsksBeforeCtrlDThrowsChangesAway)
{
    const std::string drawing = SmallDrawing();
    int terminal = -1;
    // The program must believe it is used by a person, so it gets a pseudo-terminal instead of a
    // pipe. The call returns twice: 0 in the child, and in the test the child's process number,
    // with terminal as its end of the line.
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No shell starts the program here, so the two settings that Command writes on the command
        // line are made in the child's own environment.
        setenv("MARVO_PLUGIN_DIR", TEST_PLUGIN_DIR, 1);
        setenv("MARVO_INSTALL_DIR", folder.c_str(), 1);
        execl(MARVO_PROGRAM, MARVO_PROGRAM, "shell", drawing.c_str(), static_cast<char*>(nullptr));
        // Reached only if the program could not be started. _exit ends the child at once, without
        // running the exit handlers of the test program it is a copy of; 127 is the status a shell
        // gives for a command not found.
        _exit(127);
    }
    // Sends keys as a keyboard would, which is why Enter is \r in the strings below and not \n.
    const auto type = [&](const std::string& keys) { ASSERT_EQ(write(terminal, keys.data(), keys.size()), static_cast<ssize_t>(keys.size())); };
    ReadTerminal(terminal, "Command: ");
    type("LINETEST\r0,0\r4\ru\r");
    // The prompt after the command, then its line editing.
    const std::string drawn = ReadTerminal(terminal, "Line drawn.");
    // The prompt may have come in the same read as "Line drawn.". Waiting for it again would then
    // take the full half minute, so the terminal is read only if the prompt is not there yet.
    if (drawn.find("Command: ", drawn.find("Line drawn.")) == std::string::npos)
        ReadTerminal(terminal, "Command: ");
    WaitForLineEditing(terminal);
    type("\x04");
    const std::string question = "Save the changes to " + drawing + "? [y]es, [n]o, Enter goes back: ";
    EXPECT_NE(ReadTerminal(terminal, question).find(question), std::string::npos);
    type("\r");
    ReadTerminal(terminal, "Command: ");
    // Enter at the question goes back to the prompt and must not have saved, so the file still has
    // its two lines.
    EXPECT_EQ(ModelSpaceCount(drawing), 2);
    // Answering the question brought a new prompt, so line editing has to take over the terminal
    // again before the second Ctrl-D.
    WaitForLineEditing(terminal);
    type("\x04");
    ReadTerminal(terminal, question);
    type("y\r");
    EXPECT_NE(ReadTerminal(terminal, "Saved " + drawing).find("Saved " + drawing), std::string::npos);
    int status = -1;
    // Waits for the child to end, so that its status is known and its save is complete before the
    // drawing is counted.
    waitpid(child, &status, 0);
    close(terminal);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ModelSpaceCount(drawing), 3);
}

TEST_F(MarvoProgramTest, TheManualPageIsMadeFromTheHelp)
{
#ifdef MARVO_MANUAL
    // MARVO_MANUAL is the path of the page and is defined by the build; without it the test is
    // skipped instead of failing.
    std::ifstream manual(MARVO_MANUAL);
    const std::string page(std::istreambuf_iterator<char>(manual), {});
    EXPECT_NE(page.find(".TH MARVO \"1\""), std::string::npos) << page.substr(0, 200);
    // A subcommand's name in the page shows that the text of the help was taken over, not just the
    // page's heading.
    EXPECT_NE(page.find("quantities"), std::string::npos);
#else
    GTEST_SKIP() << "help2man is not installed";
#endif
}

}  // namespace
