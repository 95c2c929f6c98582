// Reliable UDP throughput and CPU over loopback: the core's transport against Debian's libenet,
// each sending to a receiver of its own kind, with 1 KB and 64 KB reliable messages, 4 MB kept
// queued. Runs alternate between the two and the medians are printed with ratios (ours / libenet):
// throughput (acknowledged payload per second, ratio above 1 is better), sender and receiver
// CPU per MB of payload (below 1 is better), at equal MTU (900 and libenet's default 1400) and as
// shipped (ours 900, libenet 1400), and the bytes each sender wrote per payload byte (resends show there).
//
// bench_enet [RUNS [SECONDS]]; with the arguments recv/send it is one peer (enet_throughput.c).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern "C" int enetThroughputPeer(int argc, char** argv);

namespace {

constexpr unsigned long kBacklog = 4u << 20;

struct Sample
{
    double mbps = 0;        // MB/s of acknowledged payload
    double senderMsPerMb = 0, receiverMsPerMb = 0;
    double datagramBytes = 0;   // average datagram the sender wrote
    double wirePerPayload = 0;  // bytes the sender wrote per payload byte acknowledged (resends show here)
    bool ok = false;
};

// Starts PROGRAM ARGS... with its standard output on a pipe.
FILE* spawn(const std::vector<std::string>& args, pid_t* pid)
{
    int out[2];
    if (pipe(out) != 0) return nullptr;
    *pid = fork();
    if (*pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    return fdopen(out[0], "r");
}

Sample runOnce(const std::string& program, size_t size, unsigned mtu, double seconds)
{
    Sample s;
    pid_t receiver = 0, sender = 0;
    FILE* r = spawn({ program, "recv", std::to_string(mtu) }, &receiver);
    unsigned port = 0;
    if (r == nullptr || fscanf(r, "PORT %u", &port) != 1) {
        if (r != nullptr) fclose(r);
        return s;
    }
    FILE* w = spawn({ program, "send", std::to_string(port), std::to_string(size), std::to_string(mtu),
                      std::to_string(seconds), std::to_string(kBacklog) },
                    &sender);
    unsigned long long acked = 0, datagrams = 0, wire = 0, received = 0;
    double elapsed = 0, senderCpu = 0, receiverCpu = 0;
    const bool sent = w != nullptr &&
                      fscanf(w, "SEND %llu %lf %lf %llu %llu", &acked, &elapsed, &senderCpu, &datagrams, &wire) == 5;
    const bool got = fscanf(r, " RECV %llu %lf", &received, &receiverCpu) == 2;
    if (w != nullptr) fclose(w);
    fclose(r);
    waitpid(sender, nullptr, 0);
    waitpid(receiver, nullptr, 0);
    if (!sent || !got || acked == 0 || elapsed <= 0) return s;
    const double mb = double(acked) / 1e6;
    s.mbps = mb / elapsed;
    s.senderMsPerMb = senderCpu * 1000 / mb;
    // The receiver also counted what arrived before and after the sender's measured span.
    s.receiverMsPerMb = receiverCpu * 1000 / (double(received) / 1e6);
    s.datagramBytes = datagrams > 0 ? double(wire) / double(datagrams) : 0;
    s.wirePerPayload = double(wire) / double(acked);
    s.ok = true;
    return s;
}

double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Medians
{
    double mbps, senderMsPerMb, receiverMsPerMb, datagramBytes, wirePerPayload;
    int runs;
};

Medians medians(const std::vector<Sample>& samples)
{
    std::vector<double> a, b, c, d, e;
    for (const Sample& s : samples) {
        if (!s.ok) continue;
        a.push_back(s.mbps);
        b.push_back(s.senderMsPerMb);
        c.push_back(s.receiverMsPerMb);
        d.push_back(s.datagramBytes);
        e.push_back(s.wirePerPayload);
    }
    return { median(a), median(b), median(c), median(d), median(e), int(a.size()) };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && (strcmp(argv[1], "recv") == 0 || strcmp(argv[1], "send") == 0)) {
        return enetThroughputPeer(argc, argv);
    }
    const int runs = argc > 1 && atoi(argv[1]) > 0 ? atoi(argv[1]) : 3;
    const double seconds = argc > 2 && atof(argv[2]) > 0 ? atof(argv[2]) : 2.0;
    const std::string self = "/proc/self/exe";
    char path[4096];
    const ssize_t n = readlink(self.c_str(), path, sizeof(path) - 1);
    if (n <= 0) return 1;
    path[n] = '\0';
    const std::string ours = path;
    const std::string ref = ours.substr(0, ours.rfind('/') + 1) + "enet_throughput_ref";

    printf("Reliable messages over loopback, %d alternating runs of %.1f s each, medians; 4 MB kept queued\n", runs,
           seconds);
    printf("%8s %6s %10s %10s %7s %12s %12s %7s %12s %12s %7s %9s %9s %9s %9s\n", "message", "MTU", "ours MB/s",
           "libenet", "ratio", "ours snd ms/MB", "libenet", "ratio", "ours rcv ms/MB", "libenet", "ratio", "ours dgram",
           "libenet", "ours wire", "libenet");
    const unsigned mtus[] = { 900, 1400 };
    for (size_t size : { size_t(1024), size_t(65536) }) {
        std::map<unsigned, Medians> oursBy, refBy;
        for (unsigned mtu : mtus) {
            std::vector<Sample> o, r;
            for (int i = 0; i < runs; i++) {
                o.push_back(runOnce(ours, size, mtu, seconds));
                r.push_back(runOnce(ref, size, mtu, seconds));
            }
            oursBy[mtu] = medians(o);
            refBy[mtu] = medians(r);
        }
        auto row = [&](const char* label, const Medians& o, const Medians& r) {
            printf("%8zu %6s %10.1f %10.1f %7.2f %12.3f %12.3f %7.2f %12.3f %12.3f %7.2f %9.0f %9.0f %9.2f %9.2f%s\n", size,
                   label, o.mbps, r.mbps, o.mbps / r.mbps, o.senderMsPerMb, r.senderMsPerMb,
                   o.senderMsPerMb / r.senderMsPerMb, o.receiverMsPerMb, r.receiverMsPerMb,
                   o.receiverMsPerMb / r.receiverMsPerMb, o.datagramBytes, r.datagramBytes, o.wirePerPayload,
                   r.wirePerPayload, o.runs < runs || r.runs < runs ? "  (some runs failed)" : "");
        };
        row("900", oursBy[900], refBy[900]);
        row("1400", oursBy[1400], refBy[1400]);
        row("shipped", oursBy[900], refBy[1400]);
        fflush(stdout);
    }
    printf("shipped: ours at its MTU of 900, libenet at its default of 1400; wire: bytes written per payload byte "
           "acknowledged (headers and resends)\n");
    return 0;
}
