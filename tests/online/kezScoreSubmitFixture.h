// Shared set-up of the web submission tests: a scratch folder with logs and settings that point the game at
// a server on 127.0.0.1, and small local servers (an HTTP one with handlers the test sets, and a raw socket
// one that answers with fixed bytes or not at all).
#pragma once

#include "persist/kezGameSettings.h"
#include "support/kezTestSupport.h"
#include "system/kezSystem.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

class kezScoreSubmitTest : public testing::Test {
protected:
    void SetUp() override
    {
        sysInit();
        g_Settings.Reset();
    }
    void TearDown() override
    {
        g_Settings.Reset();
        sysCloseLogs();
    }
    // autosubmit as the option's value, or a negative number for no such line.
    void UseSettings(int autosubmit, int port)
    {
        std::string text = "game_ow_name kezPlayer\n";
        if (autosubmit >= 0)
            text += "game_autosubmit " + std::to_string(autosubmit) + "\n";
        if (port > 0)
            text += "game_leaderboard_url http://127.0.0.1:" + std::to_string(port) + "/\n";
        kezWriteFile("sys-kez-appdata/settings.ini", text);
        g_Settings.Reset();
        g_Settings.Load("sys-kez-appdata/settings.ini");
    }

    kezScratchDir m_Dir;
};

// An HTTP server on 127.0.0.1 and any free port, serving in its own thread until destroyed.
class kezFakeLeaderboard {
public:
    kezFakeLeaderboard() { m_Port = m_Http.bind_to_any_port("127.0.0.1"); }
    ~kezFakeLeaderboard()
    {
        m_Http.stop();
        if (m_Thread.joinable())
            m_Thread.join();
    }
    httplib::Server& Http() { return m_Http; }
    // Call after the handlers are set.
    void Start()
    {
        m_Thread = std::thread([this] { m_Http.listen_after_bind(); });
        while (!m_Http.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int Port() const { return m_Port; }

private:
    httplib::Server m_Http;
    std::thread m_Thread;
    int m_Port = 0;
};

// A listening socket on 127.0.0.1. With an answer, the first connection gets it once the request has been
// read, and is closed; without one nothing is ever accepted, so a client connects (the kernel finishes the
// handshake) and then waits for an answer that never comes.
class kezRawServer {
public:
    explicit kezRawServer(std::string answer = "", bool answers = false)
    {
        m_Socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(m_Socket, 4) != 0 ||
            getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            ADD_FAILURE() << "no local socket";
        m_Port = ntohs(address.sin_port);
        if (answers)
            m_Thread = std::thread([this, answer] {
                const int client = accept(m_Socket, nullptr, nullptr);
                if (client < 0)
                    return;
                char request[4096];
                std::string seen;
                while (seen.find("\r\n\r\n") == std::string::npos) {
                    const ssize_t n = recv(client, request, sizeof request, 0);
                    if (n <= 0)
                        break;
                    seen.append(request, static_cast<size_t>(n));
                }
                (void)!send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
                close(client);
            });
    }
    ~kezRawServer()
    {
        shutdown(m_Socket, SHUT_RDWR);
        close(m_Socket);
        if (m_Thread.joinable())
            m_Thread.join();
    }
    int Port() const { return m_Port; }

private:
    int m_Socket = -1;
    int m_Port = 0;
    std::thread m_Thread;
};

// A port on 127.0.0.1 where nothing listens: bound once to learn a free one, then released.
inline int kezClosedPort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}
