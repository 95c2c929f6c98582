// Any packet must parse or fail cleanly; whatever parses must write back and read back the same.
#include "../../app/backend/mdns/dnsmessage.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DnsMessage message;
    if (dnsParseMessage(data, size, message) != DPR_OK) {
        return 0;
    }

    std::vector<uint8_t> written;
    if (!dnsWriteMessage(message, written)) {
        fprintf(stderr, "a parsed message could not be written back\n");
        abort();
    }
    DnsMessage again;
    if (dnsParseMessage(written.data(), written.size(), again) != DPR_OK) {
        fprintf(stderr, "a written message could not be parsed\n");
        abort();
    }
    // Records dropped on the first read are not written, so only the second count must be 0.
    message.droppedRecords = 0;
    if (!(again == message)) {
        fprintf(stderr, "a written message reads back differently\n");
        abort();
    }

    for (const DnsRecord& record : message.answers) {
        std::vector<std::string> labels;
        if (!dnsSplitName(record.name, labels) || !dnsNamesEqual(dnsJoinName(labels), record.name)) {
            fprintf(stderr, "a parsed name does not split and join back\n");
            abort();
        }
    }
    return 0;
}
