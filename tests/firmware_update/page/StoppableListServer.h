#pragma once
// A loopback HTTP server of the test's own that can be stopped while the
// program runs, for the route where the server goes away once its list was
// read: it answers the "Firmware" list and 404 for anything else, keeps its
// connections open between requests as a web server does, and once stopped
// listens no more and drops every connection, so that the program's next
// request on the same port finds nobody.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

class StoppableListServer
{
public:
    explicit StoppableListServer(std::string firmwareList);
    ~StoppableListServer();
    StoppableListServer(const StoppableListServer&) = delete;
    StoppableListServer& operator=(const StoppableListServer&) = delete;

    // False when no loopback port could be had.
    bool Started() const { return port_ != 0; }
    // "http://127.0.0.1:PORT/nuvalobluetoothmanager/".
    std::wstring BaseUrl() const;
    // Requests of the list answered so far.
    int ListsServed() const { return listsServed_; }
    // Ends the listening and every connection; returns once they are closed.
    void Stop();

private:
    struct Sockets;
    void Run();

    std::string list_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> listsServed_{0};
    std::unique_ptr<Sockets> sockets_;
    std::thread thread_;
};
