// The socket component's two lookups against the bare reentrant glibc calls
// they rest on, over every host of an nss_wrapper hosts file: its address and
// canonical name per line. The file is the one NSS_WRAPPER_HOSTS names, so the
// process must run with nss_wrapper preloaded (bench/run does that, inside a
// network namespace with loopback only).

#include "vcl/IpSocket.h"

#include <arpa/inet.h>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <netdb.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Host {
    std::string address;
    std::string name;
    in_addr binary {};
};

std::vector<Host>& hosts()
{
    static std::vector<Host> list;
    return list;
}

std::vector<Host> readHosts(const char* path)
{
    std::ifstream file(path);
    std::vector<Host> list;
    std::string line;
    while (std::getline(file, line)) {
        Host host;
        std::istringstream(line) >> host.address >> host.name;
        if (host.name.empty() || inet_aton(host.address.c_str(), &host.binary) == 0)
            continue;
        list.push_back(host);
    }
    return list;
}

// The same buffer size the system resolver starts with.
using Buffer = std::array<char, 1024>;

bool bareByName(const std::string& name, Buffer& buffer)
{
    hostent entry {};
    hostent* result = nullptr;
    int error = 0;
    gethostbyname_r(name.c_str(), &entry, buffer.data(), buffer.size(), &result, &error);
    return result != nullptr;
}

bool bareByAddress(const in_addr& address, Buffer& buffer)
{
    hostent entry {};
    hostent* result = nullptr;
    int error = 0;
    gethostbyaddr_r(
        &address, sizeof address, AF_INET, &entry, buffer.data(), buffer.size(), &result, &error);
    return result != nullptr;
}

void BM_lookupHostAddr_ours(benchmark::State& state)
{
    const vcl::TTcpServer socket;
    for (auto _ : state) {
        for (const Host& host : hosts())
            benchmark::DoNotOptimize(socket.lookupHostAddr(host.name));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hosts().size()));
}

void BM_gethostbyname_r_glibc(benchmark::State& state)
{
    Buffer buffer;
    for (auto _ : state) {
        for (const Host& host : hosts())
            benchmark::DoNotOptimize(bareByName(host.name, buffer));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hosts().size()));
}

void BM_lookupHostName_ours(benchmark::State& state)
{
    const vcl::TTcpServer socket;
    for (auto _ : state) {
        for (const Host& host : hosts())
            benchmark::DoNotOptimize(socket.lookupHostName(host.address));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hosts().size()));
}

void BM_gethostbyaddr_r_glibc(benchmark::State& state)
{
    Buffer buffer;
    for (auto _ : state) {
        for (const Host& host : hosts())
            benchmark::DoNotOptimize(bareByAddress(host.binary, buffer));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hosts().size()));
}

BENCHMARK(BM_lookupHostAddr_ours);
BENCHMARK(BM_gethostbyname_r_glibc);
BENCHMARK(BM_lookupHostName_ours);
BENCHMARK(BM_gethostbyaddr_r_glibc);

// Timing lookups that fail would measure the wrong thing: every host must
// resolve both ways, through both paths, to what the file says.
bool hostsResolve()
{
    const vcl::TTcpServer socket;
    Buffer buffer;
    bool ok = true;
    for (const Host& host : hosts()) {
        const bool ours = socket.lookupHostAddr(host.name) == host.address
            && socket.lookupHostName(host.address) == host.name;
        const bool bare = bareByName(host.name, buffer) && bareByAddress(host.binary, buffer);
        if (!ours || !bare) {
            std::fprintf(
                stderr, "%s %s does not resolve\n", host.address.c_str(), host.name.c_str());
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    const char* path = std::getenv("NSS_WRAPPER_HOSTS");
    if (path == nullptr) {
        std::fprintf(stderr, "Run with nss_wrapper: NSS_WRAPPER_HOSTS names the hosts file\n");
        return 2;
    }
    hosts() = readHosts(path);
    if (hosts().empty()) {
        std::fprintf(stderr, "No hosts in %s\n", path);
        return 2;
    }
    if (!hostsResolve())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
