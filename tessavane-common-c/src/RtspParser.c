// RTSP message parser and serialiser of the stream handshake.
#include "Rtsp.h"

#include <ctype.h>

// Turns RTSP text into an RTSP_MESSAGE and back, and reads single numbers out of SDP bodies. The
// parser works on a private copy of the input, cutting it in place with NUL bytes, so the names,
// values and payload of a parsed message point into that one buffer and live only as long as it
// does. Options form a linked list that insertOption keeps free of duplicate names. Flags on the
// message and on each option record what is owned, and freeMessage releases just that, both for
// callers and for the parser's own failure path.
static bool isTokenEnd(char c)
{
    return c == ' ' || c == '\r' || c == '\n' || c == '\0';
}

// Cuts the token at *cursor (ending at space, CR, LF or the end) and steps past one delimiter.
static char* takeToken(char** cursor, char* end)
{
    char* start = *cursor;
    char* p = start;
    while (p < end && !isTokenEnd(*p)) {
        p++;
    }
    // An empty token leaves the cursor where it was. Two spaces in a row therefore give NULL for
    // the second token, and the message counts as malformed.
    if (p == start) {
        return NULL;
    }
    // At the end of the text there is no delimiter to overwrite; the NUL behind the buffer already
    // ends the token.
    if (p < end) {
        *p++ = '\0';
    }
    *cursor = p;
    return start;
}

// Cuts the rest of the line at *cursor and steps past its line end ("\r\n" or "\n").
static char* takeRestOfLine(char** cursor, char* end)
{
    char* start = *cursor;
    char* p = start;
    while (p < end && *p != '\r' && *p != '\n') {
        p++;
    }
    // CR and LF are tested one after the other, so "\r\n", a lone "\n" and a line cut off after
    // "\r" are all consumed by the same code.
    if (p < end && *p == '\r') {
        *p++ = '\0';
    }
    if (p < end && *p == '\n') {
        *p++ = '\0';
    }
    *cursor = p;
    return start;
}

// The item borrows both strings. calloc leaves its flags at zero, so freeOptionItem frees the item
// but not the text, which belongs to the message buffer.
static POPTION_ITEM newOption(char* name, char* value)
{
    POPTION_ITEM item = calloc(1, sizeof(*item));
    if (item != NULL) {
        item->option = name;
        item->content = value;
    }
    return item;
}

// Returns RTSP_ERROR_SUCCESS with a message the caller must pass to freeMessage, or an error with
// nothing left to release. The input is copied and not modified.
int parseRtspMessage(PRTSP_MESSAGE msg, char* rtspMessage, int length)
{
    memset(msg, 0, sizeof(*msg));
    // Stays -1 when the message has no CSeq header.
    msg->sequenceNumber = -1;
    if (length < 0) {
        return RTSP_ERROR_MALFORMED;
    }

    // The extra byte holds a terminator, since the input is given by length and need not end in
    // NUL.
    char* buffer = malloc((size_t)length + 1);
    if (buffer == NULL) {
        return RTSP_ERROR_NO_MEMORY;
    }
    memcpy(buffer, rtspMessage, (size_t)length);
    buffer[length] = '\0';
    msg->messageBuffer = buffer;
    // Set as soon as the buffer is attached: from here on every failure goes through freeMessage,
    // which relies on these flags to free the copy and the options gathered so far.
    msg->flags = FLAG_ALLOCATED_MESSAGE_BUFFER | FLAG_ALLOCATED_OPTION_ITEMS;

    // An embedded NUL would end every string early; treat the text as ending there.
    char* end = buffer + strlen(buffer);
    char* cursor = buffer;
    int err = RTSP_ERROR_MALFORMED;

    char* first = takeToken(&cursor, end);
    if (first == NULL) {
        goto fail;
    }
    // Only the first four characters decide between response and request; the full protocol text
    // is compared further down, for both kinds.
    if (strncmp(first, "RTSP", 4) == 0) {
        msg->type = TYPE_RESPONSE;
        msg->protocol = first;
        char* code = takeToken(&cursor, end);
        if (code == NULL) {
            goto fail;
        }
        char* codeEnd;
        long status = strtol(code, &codeEnd, 10);
        // The whole token must be a number: "200" passes, while "20x" stops at the x and fails.
        if (*codeEnd != '\0' || status < 0 || status > 999) {
            goto fail;
        }
        msg->message.response.statusCode = (int)status;
        // The status line may end right after the code: the text is then empty.
        msg->message.response.statusString = takeRestOfLine(&cursor, end);
    }
    else {
        msg->type = TYPE_REQUEST;
        msg->message.request.command = first;
        msg->message.request.target = takeToken(&cursor, end);
        msg->protocol = takeToken(&cursor, end);
        // One check is enough for both tokens: a missing target leaves the cursor in place, so the
        // protocol comes back NULL too.
        if (msg->message.request.target == NULL || msg->protocol == NULL) {
            goto fail;
        }
        takeRestOfLine(&cursor, end);
    }
    if (strcmp(msg->protocol, RTSP_PROTOCOL) != 0) {
        goto fail;
    }

    // Header lines, at least one, until an empty line or the end of the text.
    for (;;) {
        char* name = cursor;
        char* p = name;
        // A space also stops the name, so "CSeq : 1" is rejected because the character found is
        // not a colon.
        while (p < end && *p != ' ' && *p != ':' && *p != '\r' && *p != '\n') {
            p++;
        }
        // Also catches a message without any header line, where the name starts at the end of the
        // text.
        if (p == name || p >= end || *p != ':') {
            goto fail;
        }
        *p++ = '\0';
        // The value starts after the one separator character that follows the colon.
        if (p < end && *p == ' ') {
            p++;
        }
        cursor = p;
        char* value = takeRestOfLine(&cursor, end);

        POPTION_ITEM item = newOption(name, value);
        if (item == NULL) {
            err = RTSP_ERROR_NO_MEMORY;
            goto fail;
        }
        // The list takes the item over. If the name is already present, the item is freed inside
        // the call, so only name and value, which lie in the buffer, may be used afterwards.
        insertOption(&msg->options, item);
        if (strcmp(name, "CSeq") == 0) {
            msg->sequenceNumber = atoi(value);
        }

        if (cursor >= end) {
            break;
        }
        // This test must come before the next one, which reads cursor[1] and needs a character
        // there.
        if (cursor[0] == '\r' && cursor + 1 == end) {
            break;
        }
        if (cursor[0] == '\r' && cursor[1] == '\n') {
            cursor += 2;
            if (cursor < end) {
                msg->payload = cursor;
                msg->payloadLength = (int)(end - cursor);
            }
            break;
        }
        if (cursor[0] == '\n') {
            cursor++;
            if (cursor < end) {
                msg->payload = cursor;
                msg->payloadLength = (int)(end - cursor);
            }
            break;
        }
    }
    // A body may hold NUL bytes: its length counts from the original bytes.
    if (msg->payload != NULL) {
        // Example: with 100 bytes received and the body starting at offset 40, the length is 60,
        // even if strlen stopped earlier inside the body.
        msg->payloadLength = length - (int)(msg->payload - buffer);
    }
    return RTSP_ERROR_SUCCESS;

fail:
    freeMessage(msg);
    return err;
}

// Fills a request from the caller's pointers without copying. The flags decide which of them
// freeMessage will later free. The memset drops old contents unreleased, so a message that still
// owns memory must be freed first.
void createRtspRequest(PRTSP_MESSAGE msg, char* messageBuffer, int flags, char* command, char* target,
                       char* protocol, int sequenceNumber, POPTION_ITEM optionsHead, char* payload,
                       int payloadLength)
{
    memset(msg, 0, sizeof(*msg));
    msg->type = TYPE_REQUEST;
    msg->flags = (char)flags;
    msg->messageBuffer = messageBuffer;
    msg->message.request.command = command;
    msg->message.request.target = target;
    msg->protocol = protocol;
    msg->sequenceNumber = sequenceNumber;
    msg->options = optionsHead;
    msg->payload = payload;
    msg->payloadLength = payloadLength;
}

// The response counterpart of createRtspRequest, with the same ownership rules.
void createRtspResponse(PRTSP_MESSAGE msg, char* messageBuffer, int flags, char* protocol, int statusCode,
                        char* statusString, int sequenceNumber, POPTION_ITEM optionsHead, char* payload,
                        int payloadLength)
{
    memset(msg, 0, sizeof(*msg));
    msg->type = TYPE_RESPONSE;
    msg->flags = (char)flags;
    msg->messageBuffer = messageBuffer;
    msg->protocol = protocol;
    msg->message.response.statusCode = statusCode;
    msg->message.response.statusString = statusString;
    msg->sequenceNumber = sequenceNumber;
    msg->options = optionsHead;
    msg->payload = payload;
    msg->payloadLength = payloadLength;
}

// Names are compared exactly, including case. The result still belongs to the option and must not
// be freed by the caller.
char* getOptionContent(POPTION_ITEM optionsHead, const char* option)
{
    for (POPTION_ITEM item = optionsHead; item != NULL; item = item->next) {
        if (strcmp(item->option, option) == 0) {
            return item->content;
        }
    }
    return NULL;
}

static void freeOptionItem(POPTION_ITEM item)
{
    if (item->flags & FLAG_ALLOCATED_OPTION_FIELDS) {
        free(item->option);
        free(item->content);
    }
    free(item);
}

// Takes ownership of opt in every case: it is either linked at the end or, when the name exists,
// freed after its value has moved to the existing item. That item keeps its place in the list.
void insertOption(POPTION_ITEM* optionsHead, POPTION_ITEM opt)
{
    opt->next = NULL;
    // link points at the pointer to be changed, so an empty list and the end of a longer one need
    // no separate handling.
    POPTION_ITEM* link = optionsHead;
    while (*link != NULL) {
        POPTION_ITEM existing = *link;
        if (strcmp(existing->option, opt->option) == 0) {
            if (existing->flags & FLAG_ALLOCATED_OPTION_FIELDS) {
                // The copy is made before the old content is freed, so a failed allocation leaves
                // the old value intact.
                char* copy = strdup(opt->content);
                if (copy != NULL) {
                    free(existing->content);
                    existing->content = copy;
                }
            }
            else if (opt->flags & FLAG_ALLOCATED_OPTION_FIELDS) {
                // The new value dies with its item: give the existing item copies of its own.
                char* name = strdup(existing->option);
                char* value = strdup(opt->content);
                if (name != NULL && value != NULL) {
                    existing->option = name;
                    existing->content = value;
                    existing->flags |= FLAG_ALLOCATED_OPTION_FIELDS;
                }
                else {
                    free(name);
                    free(value);
                }
            }
            else {
                // Neither item owns its text, so passing the pointer on is enough; the text
                // outlives the freed item.
                existing->content = opt->content;
            }
            freeOptionItem(opt);
            return;
        }
        link = &existing->next;
    }
    *link = opt;
}

void freeOptionList(POPTION_ITEM optionsHead)
{
    while (optionsHead != NULL) {
        POPTION_ITEM next = optionsHead->next;
        freeOptionItem(optionsHead);
        optionsHead = next;
    }
}

// Resets flags and owned pointers, so a second call does nothing. The protocol, command, target
// and status text pointers are not cleared and must not be read once the buffer is gone.
void freeMessage(PRTSP_MESSAGE msg)
{
    if (msg->flags & FLAG_ALLOCATED_OPTION_ITEMS) {
        freeOptionList(msg->options);
    }
    if (msg->flags & FLAG_ALLOCATED_MESSAGE_BUFFER) {
        free(msg->messageBuffer);
    }
    if (msg->flags & FLAG_ALLOCATED_PAYLOAD) {
        free(msg->payload);
    }
    msg->options = NULL;
    msg->messageBuffer = NULL;
    msg->payload = NULL;
    msg->flags = 0;
}

// Returns a malloc'd buffer the caller frees, or NULL when memory runs out or the first line is
// too long. The length is written only on success.
char* serializeRtspMessage(PRTSP_MESSAGE msg, int* serializedLength)
{
    char firstLine[512];
    int n;
    if (msg->type == TYPE_REQUEST) {
        n = snprintf(firstLine, sizeof(firstLine), "%s %s %s\r\n", msg->message.request.command,
                     msg->message.request.target, msg->protocol);
    }
    else {
        n = snprintf(firstLine, sizeof(firstLine), "%s %d %s\r\n", msg->protocol,
                     msg->message.response.statusCode,
                     msg->message.response.statusString != NULL ? msg->message.response.statusString : "");
    }
    // snprintf reports the length it needed, so a value of 512 or more means the line was cut.
    if (n < 0 || (size_t)n >= sizeof(firstLine)) {
        return NULL;
    }

    // The 2 is the empty line after the headers. Each option adds its ": " and "\r\n": "CSeq" with
    // "1" takes 4 + 2 + 1 + 2 = 9 bytes.
    size_t total = (size_t)n + 2 + (size_t)(msg->payload != NULL ? msg->payloadLength : 0);
    for (POPTION_ITEM item = msg->options; item != NULL; item = item->next) {
        total += strlen(item->option) + 2 + strlen(item->content) + 2;
    }

    char* out = malloc(total + 1);
    if (out == NULL) {
        return NULL;
    }
    size_t offset = 0;
    memcpy(out, firstLine, (size_t)n);
    offset += (size_t)n;
    for (POPTION_ITEM item = msg->options; item != NULL; item = item->next) {
        size_t nameLength = strlen(item->option);
        size_t valueLength = strlen(item->content);
        memcpy(out + offset, item->option, nameLength);
        offset += nameLength;
        memcpy(out + offset, ": ", 2);
        offset += 2;
        memcpy(out + offset, item->content, valueLength);
        offset += valueLength;
        memcpy(out + offset, "\r\n", 2);
        offset += 2;
    }
    memcpy(out + offset, "\r\n", 2);
    offset += 2;
    if (msg->payload != NULL && msg->payloadLength > 0) {
        memcpy(out + offset, msg->payload, (size_t)msg->payloadLength);
        offset += (size_t)msg->payloadLength;
    }
    // The terminator lies in the extra byte allocated above and is not part of the reported
    // length.
    out[offset] = '\0';
    *serializedLength = (int)offset;
    return out;
}

// Returns a pointer into payload, just behind the colon. The payload must be NUL-terminated,
// because strstr and strchr look for its end.
static const char* findSdpValue(const char* payload, const char* name)
{
    const char* at = strstr(payload, name);
    if (at == NULL) {
        return NULL;
    }
    const char* colon = strchr(at + strlen(name), ':');
    return colon != NULL ? colon + 1 : NULL;
}

// Base 0 lets the prefix choose the notation: "0x87" gives 135, "135" gives the same. Conversion
// stops at the blank or line end behind the number. Without the attribute, val stays untouched.
bool parseSdpAttributeToUInt(const char* payload, const char* name, unsigned int* val)
{
    const char* value = findSdpValue(payload, name);
    if (value == NULL) {
        return false;
    }
    *val = (unsigned int)strtoul(value, NULL, 0);
    return true;
}

// Signed variant of parseSdpAttributeToUInt, with the same handling of prefixes and of a missing
// attribute.
bool parseSdpAttributeToInt(const char* payload, const char* name, int* val)
{
    const char* value = findSdpValue(payload, name);
    if (value == NULL) {
        return false;
    }
    *val = (int)strtol(value, NULL, 0);
    return true;
}
