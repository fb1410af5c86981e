// The socket component's two lookups against the plain glibc code that gives
// the same text, over every host of an nss_wrapper hosts file: its address
// and canonical name per line. The file is the one NSS_WRAPPER_HOSTS names, so the
// process must run with nss_wrapper preloaded (bench/run does that, inside a
// network namespace with loopback only).

#include "vcl/IpSocket.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <cerrno>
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

// The straightforward glibc code that gives the same text as each of our
// lookups: the reentrant call with a buffer grown while it is too small (kept
// from call to call, as ours is), then the text made from the entry.
class PlainLookups {
public:
    // gethostbyname_r, then the first address as dotted decimal.
    std::string hostAddr(const std::string& name)
    {
        hostent entry {};
        hostent* result = nullptr;
        int error = 0;
        while (gethostbyname_r(name.c_str(), &entry, buffer_.data(), buffer_.size(), &result, &error)
            == ERANGE)
            buffer_.resize(buffer_.size() * 2);
        if (result == nullptr || result->h_addr_list[0] == nullptr)
            return {};
        char text[INET_ADDRSTRLEN];
        inet_ntop(AF_INET, result->h_addr_list[0], text, sizeof text);
        return text;
    }

    // glibc's inet_addr, gethostbyaddr_r, then the official name.
    std::string hostName(const std::string& address)
    {
        const in_addr_t binary = ::inet_addr(address.c_str());
        if (binary == INADDR_NONE)
            return {};
        hostent entry {};
        hostent* result = nullptr;
        int error = 0;
        while (gethostbyaddr_r(&binary, sizeof binary, AF_INET, &entry, buffer_.data(),
                   buffer_.size(), &result, &error)
            == ERANGE)
            buffer_.resize(buffer_.size() * 2);
        if (result == nullptr)
            return {};
        return result->h_name;
    }

private:
    std::vector<char> buffer_ = std::vector<char>(1024);
};

// One pass over every host of the file, each lookup once. Kept out of line so
// that an instruction count can be taken of exactly one pass's work.
[[gnu::noinline]] void passOursHostAddr(const vcl::TTcpServer& socket)
{
    for (const Host& host : hosts())
        benchmark::DoNotOptimize(socket.lookupHostAddr(host.name));
}
[[gnu::noinline]] void passPlainHostAddr(PlainLookups& plain)
{
    for (const Host& host : hosts())
        benchmark::DoNotOptimize(plain.hostAddr(host.name));
}
[[gnu::noinline]] void passOursHostName(const vcl::TTcpServer& socket)
{
    for (const Host& host : hosts())
        benchmark::DoNotOptimize(socket.lookupHostName(host.address));
}
[[gnu::noinline]] void passPlainHostName(PlainLookups& plain)
{
    for (const Host& host : hosts())
        benchmark::DoNotOptimize(plain.hostName(host.address));
}

void BM_lookupHostAddr_ours(benchmark::State& state)
{
    const vcl::TTcpServer socket;
    for (auto _ : state)
        passOursHostAddr(socket);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hosts().size()));
}

void BM_lookupHostAddr_plain(benchmark::State& state)
{
    PlainLookups plain;
    for (auto _ : state)
        passPlainHostAddr(plain);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hosts().size()));
}

void BM_lookupHostName_ours(benchmark::State& state)
{
    const vcl::TTcpServer socket;
    for (auto _ : state)
        passOursHostName(socket);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hosts().size()));
}

void BM_lookupHostName_plain(benchmark::State& state)
{
    PlainLookups plain;
    for (auto _ : state)
        passPlainHostName(plain);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hosts().size()));
}

BENCHMARK(BM_lookupHostAddr_ours);
BENCHMARK(BM_lookupHostAddr_plain);
BENCHMARK(BM_lookupHostName_ours);
BENCHMARK(BM_lookupHostName_plain);

// Timing lookups that fail would measure the wrong thing: every host must
// resolve both ways, through both paths, to what the file says.
bool hostsResolve()
{
    const vcl::TTcpServer socket;
    PlainLookups plain;
    bool ok = true;
    for (const Host& host : hosts()) {
        const bool ours = socket.lookupHostAddr(host.name) == host.address
            && socket.lookupHostName(host.address) == host.name;
        const bool bare
            = plain.hostAddr(host.name) == host.address && plain.hostName(host.address) == host.name;
        if (!ours || !bare) {
            std::fprintf(
                stderr, "%s %s does not resolve\n", host.address.c_str(), host.name.c_str());
            ok = false;
        }
    }
    return ok;
}

// For an instruction count: "--passes N NAME" runs N passes of one of the
// four (ours-addr, plain-addr, ours-name, plain-name) and nothing else.
int runPasses(long count, const std::string& name)
{
    const vcl::TTcpServer socket;
    PlainLookups plain;
    for (long i = 0; i < count; ++i) {
        if (name == "ours-addr")
            passOursHostAddr(socket);
        else if (name == "plain-addr")
            passPlainHostAddr(plain);
        else if (name == "ours-name")
            passOursHostName(socket);
        else if (name == "plain-name")
            passPlainHostName(plain);
        else
            return 2;
    }
    return 0;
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
    if (argc == 4 && std::string(argv[1]) == "--passes")
        return runPasses(std::atol(argv[2]), argv[3]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
