// kestrune-leaderboard: the open-world leaderboard server. Usage in README.md beside this file.
#include "kezLeaderboardServer.h"
#include "online/kezScoreScramble.h"

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

void Usage(FILE* out)
{
    fprintf(out,
            "Usage: kestrune-leaderboard [--port N] [--db FILE] [--bind ADDRESS] [--quiet]\n"
            "  --port N        port to listen on (default %d, where the game sends by default; 0: any free port)\n"
            "  --db FILE       SQLite database file, created when missing (default kestrune-leaderboard.db)\n"
            "  --bind ADDRESS  address to listen on (default 127.0.0.1: this machine only)\n"
            "  --quiet         no line per request\n"
            "Stops cleanly on SIGTERM or Ctrl-C.\n",
            kLeaderboardDefaultPort);
}

} // namespace

int main(int argc, char** argv)
{
    int port = kLeaderboardDefaultPort;
    std::string database = "kestrune-leaderboard.db";
    std::string host = "127.0.0.1";
    bool quiet = false;
    // An option that needs a value but comes last has hasValue false and falls through to the
    // usage error with exit code 2. A start failure exits with 1.
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (strcmp(argv[i], "--port") == 0 && hasValue) {
            char* end = nullptr;
            // strtol must consume the whole argument, so "80x" and "70000" are both refused. 0
            // asks for any free port, and the port actually chosen is printed through
            // server.Port().
            const long value = strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 0 || value > 65535) {
                fprintf(stderr, "kestrune-leaderboard: bad port \"%s\"\n", argv[i]);
                return 2;
            }
            port = static_cast<int>(value);
        } else if (strcmp(argv[i], "--db") == 0 && hasValue) {
            database = argv[++i];
        } else if (strcmp(argv[i], "--bind") == 0 && hasValue) {
            host = argv[++i];
        } else if (strcmp(argv[i], "--quiet") == 0) {
            quiet = true;
        } else if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
            Usage(stdout);
            return 0;
        } else {
            Usage(stderr);
            return 2;
        }
    }

    // Signals are taken by one thread with sigwait, so a stop never interrupts a request half done; the
    // mask is set before any other thread exists so they all inherit it.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGUSR1);
    // SIGUSR1 is blocked along with the stop signals so that main itself can wake the stopper's
    // sigwait. Ignoring SIGPIPE keeps a client that hangs up mid-answer from ending the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    kezLeaderboardServer server;
    server.SetVerbose(!quiet);
    std::string why;
    if (!server.Start(host, port, database, why)) {
        fprintf(stderr, "kestrune-leaderboard: %s\n", why.c_str());
        return 1;
    }
    printf("Kestrune leaderboard on http://%s:%d/ (database %s)\n", host.c_str(), server.Port(), database.c_str());
    // Flushed at once because stdout may be a pipe: the executable's test reads the port from this
    // first line while the server keeps running.
    fflush(stdout);

    // server and signals are captured by reference, which holds because the thread is joined
    // before main returns.
    std::thread stopper([&server, &signals] {
        int number = 0;
        sigwait(&signals, &number);
        if (number != SIGUSR1)
            printf("Stopping (%s)\n", strsignal(number));
        // In the signal case, Stop is what makes server.Run below return.
        server.Stop();
    });
    server.Run();
    pthread_kill(stopper.native_handle(), SIGUSR1); // wakes the stopper when the server ended on its own
    stopper.join();
    // The executable's test looks for this exact line.
    printf("Stopped; the database is closed.\n");
    return 0;
}
