// The benchmarks' full level: 50 servers with 10 files each, 20 objectives, 21 messages and both map
// pictures, written into the working folder as the mod "Bench".
#include "support/kezBenchLevel.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The path is relative, so the mod is written under whatever the working folder is; the caller
// must chdir first.
const char* const kLevel = "kez-gamemods/Bench/level-full/";

// Missing parent folders are created first. The temporary stream is flushed and closed when the
// statement ends.
void Write(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

void WritePng(const std::string& path, int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    // Every map picture is one opaque colour; only its size matters.
    SDL_FillRect(surface, nullptr, 0x203040ff);
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

// Index 0 is the localhost; for example, 7 gives server7.bench.net.
std::string ServerName(int i)
{
    return i == 0 ? "localhost" : "server" + std::to_string(i) + ".bench.net";
}

} // namespace

void WriteBenchMod()
{
    Write("kez-gamemods/Bench.mod", "Bench\n1\nlevel-full\nFull level\n");
    std::filesystem::create_directories(kLevel);
    WritePng(std::string(kLevel) + "targetmap-0.png", 512, 512);
    WritePng(std::string(kLevel) + "targetmap-1-512.png", 1024, 512);
    // The server list is a count followed by the names in index order, the same order the folders
    // are written in.
    std::string list = "50\n";
    for (int i = 0; i < 50; ++i) {
        const std::string name = ServerName(i);
        list += name + "\n";
        const std::string folder = std::string(kLevel) + name + "/";
        // Positions grow with the index: server 10 sits at 400 200. The second value alternates by
        // parity, and i % 6 cycles through 0 to 5.
        Write(folder + "info", std::to_string(40 * i) + " " + std::to_string(20 * i) + " // position\n" + "1\n" +
                                   (i % 2 ? "1" : "0") + "\n1\n10\n" + std::to_string(i % 6) + "\n2\n0\n0\n0\n" +
                                   std::to_string(100 * i) +
                                   "\n1 0\nPower\n3 1\nAlarm\n0 0\nN/A\nvoice\nretina\nkey\n");
        std::string files = "10\n";
        for (int f = 0; f < 10; ++f)
            files += "file" + std::to_string(f) + ".txt\n";
        Write(folder + "filelist", files);
    }
    Write(std::string(kLevel) + "serverlist", list);

    // There are 20 types, one per objective. The objectives fall on the odd servers 1, 3, … 39.
    const int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 101, 2, 3, 6, 8, 10, 12, 2};
    std::string objectives = "20\n";
    for (int i = 0; i < 20; ++i) {
        const std::string server = ServerName(1 + i * 2);
        const int type = types[i];
        std::string params = server + " file3.txt";
        // Parameters depend on the type. Types 1, 4, 5 and 11 take a number, 8 and 9 take a server
        // and 2, and 10 takes a number and a server. All other types take a server and file3.txt.
        if (type == 1 || type == 4 || type == 5 || type == 11)
            params = "100000";
        else if (type == 8 || type == 9)
            params = server + " 2";
        else if (type == 10)
            params = "99999 " + server;
        objectives += std::to_string(type) + " " + params + "\nObjective " + std::to_string(i) + "\nDetail\n";
    }
    Write(std::string(kLevel) + "objectives", objectives);

    const int conditions[] = {2, 3, 4, 5, 6, 7, 8, 9};
    std::string messages = "21\n";
    // Conditions cycle 2 to 9, and i % 3 adds 0, 40 or 80. For i = 1 this gives condition 3 and
    // type 43; for i = 2, condition 4 and type 84. The servers are the even ones, from server2 up
    // to server42.
    for (int i = 0; i < 21; ++i) {
        const int condition = conditions[i % 8];
        const std::string server = ServerName(2 + i * 2);
        const int type = condition + (i % 3 == 1 ? 40 : 0) + (i % 3 == 2 ? 80 : 0);
        std::string params = server + " missing.txt -";
        if (condition == 3)
            params = "99999999 - -";
        else if (condition == 4)
            params = "missing.txt - -";
        else if (condition == 5 || condition == 7)
            params = server + " 3 -";
        messages += std::to_string(type) + " " + params + "\nmessage" + std::to_string(i) + ".txt\n";
        // Each message entry gets its own text file under data_messages.
        Write(std::string(kLevel) + "data_messages/message" + std::to_string(i) + ".txt", "Subject\nBody\n");
    }
    Write(std::string(kLevel) + "messages", messages);
    Write(std::string(kLevel) + "ai", "-1\n-1\n1\n1\n1\n");
}
