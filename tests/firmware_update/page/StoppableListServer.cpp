/*
 * Runs a small HTTP server on a loopback port the system picks, on its own thread, which answers
 * GET requests for the firmware list path with the stored list and every other path with 404. The
 * constructor binds, listens and starts Run; Run polls the listener and every open client with
 * select, collects bytes per client until a header block ends and sends one answer per block. Stop
 * sets an atomic flag that Run checks between polls, then joins the thread. Run closes every
 * socket itself once it sees the flag.
 */
#include "tests/firmware_update/page/StoppableListServer.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <vector>

namespace {

// How long one wait for socket events lasts before the stop flag is looked at again.
constexpr long POLL_US = 50000;

// Only a request whose path is exactly this text counts as the list; anything added, such as a
// query, gets 404.
constexpr char LIST_PATH[] = "/nuvalobluetoothmanager/Firmware";

// The path is the text between the first and second spaces; with fewer than two spaces it is empty
// and the answer is 404. For "GET /nuvalobluetoothmanager/Firmware HTTP/1.1" the first space is at
// 3 and the second at 36, so the path is the 32 characters between them.
std::string Answer(const std::string& request, const std::string& list, bool* wasList)
{
    // "GET <path> HTTP/1.1"
    const size_t start = request.find(' ');
    const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    const std::string path = end == std::string::npos ? std::string() : request.substr(start + 1, end - start - 1);
    *wasList = path == LIST_PATH;
    const std::string status = *wasList ? "200 OK" : "404 Not Found";
    const std::string body = *wasList ? list : std::string();
    // Content-Length always equals the body's size, zero for 404, so a client that keeps the
    // connection open can tell where each answer ends.
    return "HTTP/1.1 " + status + "\r\nContent-Type: application/octet-stream\r\nContent-Length: "
        + std::to_string(body.size()) + "\r\nConnection: keep-alive\r\n\r\n" + body;
}

} // namespace

// Held behind a pointer so the header needs no Winsock types; once the thread has started, only
// Run uses it.
struct StoppableListServer::Sockets
{
    SOCKET Listener = INVALID_SOCKET;
    struct Client
    {
        SOCKET Socket;
        // Bytes received that do not yet end in a blank line; a request split over several recv
        // calls is answered only once its headers are complete.
        std::string Pending;
    };
    std::vector<Client> Clients;
};

StoppableListServer::StoppableListServer(std::string firmwareList)
    : list_(std::move(firmwareList)), sockets_(std::make_unique<Sockets>())
{
    // If WSAStartup fails the constructor returns with port_ still 0 and no thread, so Started()
    // reports false.
    WSADATA data;
    if (::WSAStartup(MAKEWORD(2, 2), &data) != 0)
        return;
    SOCKET listener = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then writes the chosen one back into
    // address.
    address.sin_port = 0;
    int length = sizeof address;
    if (listener == INVALID_SOCKET || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener, 8) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listener != INVALID_SOCKET)
            ::closesocket(listener);
        return;
    }
    sockets_->Listener = listener;
    port_ = ntohs(address.sin_port);
    // The thread starts last, after Listener and port_ are set, so Run never sees a half-built
    // server.
    thread_ = std::thread([this] { Run(); });
}

StoppableListServer::~StoppableListServer()
{
    Stop();
    ::WSACleanup();
}

std::wstring StoppableListServer::BaseUrl() const
{
    return L"http://127.0.0.1:" + std::to_wstring(port_) + L"/nuvalobluetoothmanager/";
}

void StoppableListServer::Stop()
{
    // Run checks the flag at least once every POLL_US, so join returns about 50 ms later, after
    // any answers in progress; a second call finds nothing joinable and returns at once.
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
}

void StoppableListServer::Run()
{
    Sockets& s = *sockets_;
    while (!stopping_) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(s.Listener, &readable);
        for (const Sockets::Client& client : s.Clients)
            FD_SET(client.Socket, &readable);
        timeval wait = {0, POLL_US};
        // Winsock ignores select's first argument. A timeout or an error just goes back to the
        // flag check.
        if (::select(0, &readable, nullptr, nullptr, &wait) <= 0)
            continue;
        if (FD_ISSET(s.Listener, &readable)) {
            // The new client was not in this pass's set, so the loop below skips it until the next
            // select.
            const SOCKET accepted = ::accept(s.Listener, nullptr, nullptr);
            if (accepted != INVALID_SOCKET)
                s.Clients.push_back({accepted, std::string()});
        }
        for (size_t i = 0; i < s.Clients.size();) {
            Sockets::Client& client = s.Clients[i];
            if (!FD_ISSET(client.Socket, &readable)) {
                ++i;
                continue;
            }
            char buffer[2048];
            const int got = ::recv(client.Socket, buffer, sizeof buffer, 0);
            // Zero means the peer closed and a negative value means an error; either way the
            // client is dropped, and i stays the same because erase moves the next client into
            // slot i.
            if (got <= 0) {
                ::closesocket(client.Socket);
                s.Clients.erase(s.Clients.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            client.Pending.append(buffer, got);
            size_t headersEnd;
            // Each complete header block is answered in order, so several requests that arrive
            // together get several answers on the same connection.
            while ((headersEnd = client.Pending.find("\r\n\r\n")) != std::string::npos) {
                bool wasList = false;
                const std::string answer = Answer(client.Pending.substr(0, headersEnd), list_, &wasList);
                client.Pending.erase(0, headersEnd + 4);
                ::send(client.Socket, answer.data(), static_cast<int>(answer.size()), 0);
                if (wasList)
                    ++listsServed_;
            }
            ++i;
        }
    }
    // Once stopping, every connection and the listener are closed, so a later request to this port
    // finds nobody.
    for (const Sockets::Client& client : s.Clients)
        ::closesocket(client.Socket);
    s.Clients.clear();
    ::closesocket(s.Listener);
    s.Listener = INVALID_SOCKET;
}
