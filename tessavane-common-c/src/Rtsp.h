/* RTSP messages of the stream handshake: records, parser and serialiser. */
#ifndef SKARVA_RTSP_H
#define SKARVA_RTSP_H

#include "SkarvaInternal.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TYPE_REQUEST 0
#define TYPE_RESPONSE 1

#define RTSP_PROTOCOL "RTSP/1.0"

/* Ownership bits of RTSP_MESSAGE.flags and OPTION_ITEM.flags. */
#define FLAG_ALLOCATED_OPTION_FIELDS 0x1 /* the item owns option and content */
#define FLAG_ALLOCATED_MESSAGE_BUFFER 0x2
#define FLAG_ALLOCATED_OPTION_ITEMS 0x4
#define FLAG_ALLOCATED_PAYLOAD 0x8

/* parseRtspMessage results. */
#define RTSP_ERROR_SUCCESS 0
#define RTSP_ERROR_NO_MEMORY (-1)
#define RTSP_ERROR_MALFORMED (-2)

typedef struct _OPTION_ITEM {
    char flags;
    char* option;  /* header name */
    char* content; /* header value */
    struct _OPTION_ITEM* next;
} OPTION_ITEM, *POPTION_ITEM;

typedef struct _RTSP_MESSAGE {
    char type; /* TYPE_REQUEST or TYPE_RESPONSE */
    char flags;
    int sequenceNumber; /* CSeq of a parsed message, -1 when absent */
    char* protocol;
    POPTION_ITEM options;
    char* payload;
    int payloadLength;
    char* messageBuffer; /* raw text a parsed message points into */
    union {
        struct {
            char* command;
            char* target;
        } request;
        struct {
            char* statusString;
            int statusCode;
        } response;
    } message;
} RTSP_MESSAGE, *PRTSP_MESSAGE;

/* 0, RTSP_ERROR_NO_MEMORY or RTSP_ERROR_MALFORMED. The message owns a copy of the bytes. */
int parseRtspMessage(PRTSP_MESSAGE msg, char* rtspMessage, int length);
/* Newly allocated wire bytes (caller frees) or NULL; the length excludes any terminator. */
char* serializeRtspMessage(PRTSP_MESSAGE msg, int* serializedLength);
void createRtspRequest(PRTSP_MESSAGE msg, char* messageBuffer, int flags, char* command, char* target,
                       char* protocol, int sequenceNumber, POPTION_ITEM optionsHead, char* payload,
                       int payloadLength);
void createRtspResponse(PRTSP_MESSAGE msg, char* messageBuffer, int flags, char* protocol, int statusCode,
                        char* statusString, int sequenceNumber, POPTION_ITEM optionsHead, char* payload,
                        int payloadLength);
/* Value of the header of exactly this name, or NULL. */
char* getOptionContent(POPTION_ITEM optionsHead, const char* option);
/* Appends item, or replaces the value of an existing header of that name and frees item. */
void insertOption(POPTION_ITEM* optionsHead, POPTION_ITEM opt);
void freeOptionList(POPTION_ITEM optionsHead);
void freeMessage(PRTSP_MESSAGE msg);

/* SDP attribute lookups in a DESCRIBE body: the number after the first ':' following the
 * first occurrence of name, with base detection. */
bool parseSdpAttributeToUInt(const char* payload, const char* name, unsigned int* val);
bool parseSdpAttributeToInt(const char* payload, const char* name, int* val);

/* The ANNOUNCE body for the current configuration (caller frees), or NULL. */
char* getSdpPayloadForStreamConfig(int rtspClientVersion, int* length);

#ifdef __cplusplus
}
#endif

#endif /* SKARVA_RTSP_H */
