#pragma once

// How the program and its print helper talk. The program starts the helper with the job's name
// as its one argument. The helper tells what it has reached, a line each on its standard output,
// as it reaches it; once it has named the printer, it waits for the page on its standard input:
// its length in bytes on a line of its own, then the PDF itself.
namespace PrintHelperProtocol {

// The helper's file, beside the program's.
inline constexpr char kProgram[] = "tenframe-print";

// "paper iso_a5_148x210mm": the paper the user saved for the printer, else its own, where either
// is named. The name ends in its size, unless it is one the helper could not make out.
inline constexpr char kPaper[] = "paper";
// "found B": the printer the page goes to, which now waits for the page.
inline constexpr char kFound[] = "found";
// The page begins to go: the job is asked for, with the page to follow. From here on the page
// may come out, and the helper is left to finish: asked to stop (SIGTERM), it goes on. Before
// it, it stops at once, with kStoppedExitCode.
inline constexpr char kSending[] = "sending";
// The print server made the job, and the page goes to it.
inline constexpr char kJobMade[] = "job";
// The whole page has gone to the print server, which has yet to say whether it took it.
inline constexpr char kPageSent[] = "sent";
// After the print server answered a step of the job with an error: the job was cancelled, as lp
// cancels it, so nothing of it comes out.
inline constexpr char kCancelled[] = "cancelled";
// The print server took the whole page.
inline constexpr char kTaken[] = "taken";
// "failed 1286 200 The printer is not accepting jobs.": the print system's own verdict where it
// did not go on: its status number, the last HTTP status of the connection (-1 where the
// connection itself failed), and its words.
inline constexpr char kFailed[] = "failed";
// Where it failed because the server wants an encrypted connection, and none could be made.
inline constexpr char kNoEncryption[] = "no-encryption";
// Where the settings ask for an encrypted connection, and the server did not make one.
inline constexpr char kNotEncrypting[] = "not-encrypting";
// What is known as soon as the server has answered the question for the default printer: it
// named none. The helper goes on to ask why, and tells one of the two below, or a failure.
inline constexpr char kNoneNamed[] = "none-named";
// Where no default printer was found: the server has printers, but none is its default, and
// nothing here chooses one; the server has no printer at all.
inline constexpr char kNoDefault[] = "no-default";
inline constexpr char kNoPrinter[] = "no-printer";
// Something answers where the print server should be, but not as a print server: it has no
// such place as a print server's questions are sent to (HTTP 404).
inline constexpr char kNotAPrintServer[] = "not-a-print-server";
// "no-host printserver.example": the server is named, as the settings write it, by a name that
// no computer has here.
inline constexpr char kNoHost[] = "no-host";
// No print server answers where the settings say it is, or where the print system looks by
// itself.
inline constexpr char kNotRunning[] = "not-running";

// The verdicts the program tells apart: IPP's status numbers, and those of the print system's
// own library for what it could not do.
enum class PrintStatus : int {
    NotAuthenticated = 0x0402,
    NotAuthorized = 0x0403,
    NotFound = 0x0406, // of a default printer: one chosen that the server does not have
    NotAcceptingJobs = 0x0506,
    AuthenticationCanceled = 0x1000, // a password was wanted, and none given
    Pki = 0x1001,                    // no encrypted connection could be made
    UpgradeRequired = 0x1002,
};

inline constexpr int kStoppedExitCode = 3;

// How long the helper goes on at most, page and all, so that a page still going when the
// program stopped waiting can come out, and a server that never finishes taking it keeps
// nothing running for ever.
inline constexpr unsigned kLongestSeconds = 120;

} // namespace PrintHelperProtocol
